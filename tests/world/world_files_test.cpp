// Tests of the geography, arena and penalty record streams and their world files.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "support/mini_world.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/penalty_type.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QDataStream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

using rkv_test::MiniWorld;

// Writes world records to bytes in memory and reads them back, whole, cut short, with impossible
// counts, with random damage and with other versions. The fixture fills a MiniWorld and describes
// each file as a FileKind, so that one loop can run the same check over all of them;
// readAndCompare does the checking and frees what was read. References between records are
// compared as pointers into the global lists, so a world must exist while files are read. The last
// tests skip the fixture and call single Load and Save methods on hand-made bytes.
template <class Write>
QByteArray bytesOfWorldFiles(Write write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// One kind of world file: writes the mini world's records of that kind, reads bytes back into a fresh list
// (returning whether the reader accepted them) and compares what came back with the originals.
struct FileKind
{
    // More than a label for failures: tests compare it to find where a file keeps its version and
    // count, so a renamed or added kind needs those places checked too.
    const char* name;
    std::function<QByteArray()> write;
    // With compare true, the bytes must be accepted and match the originals. With compare false,
    // refusal is allowed, and accepted records must survive being saved again; the caller judges
    // the returned value.
    std::function<bool(const QByteArray&, bool compare)> readBack;
};

// A damaged file the reader accepts must give records the program can save and read again unchanged: what
// loads from it is what the next save writes, and that save loads.
template <class T, class Read, class Write>
void expectWrittenBackReadsTheSame(const QList<T*>& records, Read read, Write write)
{
    // Bytes are compared instead of fields, because damaged records have no originals to be held
    // against. The first save may differ from the damaged input; only the two saves must agree.
    const QByteArray first = bytesOfWorldFiles([&](QDataStream& o) { write(o, records); });
    QList<T*> again;
    QDataStream in(first);
    EXPECT_TRUE(read(in, again)) << "the accepted records, saved, are refused";
    const QByteArray second = bytesOfWorldFiles([&](QDataStream& o) { write(o, again); });
    EXPECT_EQ(first, second) << "the accepted records change between a save and the next";
    qDeleteAll(again);
}

// Reads the bytes into a fresh list and takes one of three ways: comparing with the originals,
// saving accepted records again, or checking that a refusal left the list empty. It owns the
// records it reads and deletes them at the end, so nothing may keep a pointer to them. The result
// is whether the reader accepted the bytes.
template <class T, class Read, class Write, class Same>
bool readAndCompare(const QByteArray& bytes, const QList<T*>& originals, Read read, Write write, Same same,
                    bool compare)
{
    QList<T*> back;
    QDataStream in(bytes);
    const bool ok = read(in, back);
    if (ok && !compare)
        expectWrittenBackReadsTheSame(back, read, write);
    if (compare) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(back.size(), originals.size());
        // The size check above does not stop the test, so the loop ends at the shorter list and a
        // missing record gives a failure instead of an index out of range.
        for (int i = 0; i < qMin(back.size(), originals.size()); ++i) {
            SCOPED_TRACE(i);
            same(*originals.at(i), *back.at(i));
        }
    } else if (!ok) {
        EXPECT_TRUE(back.isEmpty()) << "a refused file must not leave records behind";
    }
    qDeleteAll(back);
    return ok;
}

// A world with every stored field set to something other than its default.
class WorldFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.northAmerica->secondText = QStringLiteral("NA");
        world.northAmerica->thirdText = QStringLiteral("third");
        world.northAmerica->fourthValue = -7;
        // Four values make two pairs. The pair count is stored as a field of its own, so it has to
        // be set along with the list; the nation below has two values and a count of 1.
        world.quebec->ethnicMix = {3, 70, 4, 30};
        world.quebec->ethnicPairCount = 2;
        world.montreal->secondName = QStringLiteral("Montreal");
        Nation& c = *world.canada;
        c.ethnicMix = {1, 100};
        c.ethnicPairCount = 1;
        c.furtherValue = 42;
        c.valueList = {5, -6};
        c.thirdText = QStringLiteral("Kanada");
        // The shares become 0.5, 0.25, 0.1666... and so on. No two are equal, so shares read back
        // in the wrong order are noticed.
        for (int i = 0; i < Nation::kTalentShareCount; ++i)
            c.talentShares[i] = 0.5 / (i + 1);
        // The two results differ in points, year, flag and value, so neither swapped entries nor a
        // field taken from the wrong entry can pass.
        c.results = {{100, 2016, true, -1}, {80, 2017, false, 9}};
        world.quebecRegion->regionListA = {1, 2};
        world.quebecRegion->regionListC = {65535};
        // Only the first arena is filled in below, and only the second penalty. The other record
        // of each list keeps its defaults, so both sorts of record go through the streams.
        arenas = {new Arena, new Arena};
        arenas[0]->id = 3;
        arenas[0]->name = QStringLiteral("Bell Centre");
        arenas[0]->quality = 5;
        arenas[0]->capacity = 21273;
        arenas[0]->extraCapacity = 135;
        penalties = {new PenaltyType, new PenaltyType};
        penalties[1]->id = 1;
        penalties[1]->name = QStringLiteral("Hi-Sticking");
        penalties[1]->kind = PENALTY_DOUBLE_MINOR;
        penalties[1]->minutes = 4;
        penalties[1]->firstFlag = true;
        penalties[1]->thirdFlag = true;
        penalties[1]->pim = 9999;
        penalties[1]->evenWeight = 0.25;
        penalties[1]->shortHandedWeight = 0.5;
        penalties[1]->powerPlayWeight = 1.5;
    }
    void TearDown() override
    {
        // The fixture allocates the arenas and penalties itself and keeps them in its own lists,
        // so it has to delete them.
        qDeleteAll(arenas);
        qDeleteAll(penalties);
    }

    // Builds the table the looping tests run over. Each entry ties a writer, a reader and a field
    // comparison to one list. The arena and penalty entries capture this, so the returned kinds
    // must not outlive the fixture. A field added to a record is covered only once it is set in
    // SetUp and compared here.
    QList<FileKind> kinds()
    {
        return {
            {"continents.dat", [] { return bytesOfWorldFiles([](QDataStream& o) { writeContinentsFile(o, g_ContinentList); }); },
             [](const QByteArray& b, bool compare) {
                 return readAndCompare(b, g_ContinentList, readContinentsFile, writeContinentsFile, [](const Continent& a, const Continent& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.secondText, a.secondText);
                     EXPECT_EQ(r.thirdText, a.thirdText);
                     EXPECT_EQ(r.fourthValue, a.fourthValue);
                 }, compare);
             }},
            {"states.dat", [] { return bytesOfWorldFiles([](QDataStream& o) { writeStatesFile(o, g_StateList); }); },
             [](const QByteArray& b, bool compare) {
                 return readAndCompare(b, g_StateList, readStatesFile, writeStatesFile, [](const State& a, const State& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.nationIndex, a.nationIndex);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.abbreviation, a.abbreviation);
                     EXPECT_EQ(r.population, a.population);
                     EXPECT_EQ(r.ethnicPairCount, a.ethnicPairCount);
                     EXPECT_EQ(r.ethnicMix, a.ethnicMix);
                 }, compare);
             }},
            {"cities.dat", [] { return bytesOfWorldFiles([](QDataStream& o) { writeCitiesFile(o, g_CityList); }); },
             [](const QByteArray& b, bool compare) {
                 return readAndCompare(b, g_CityList, readCitiesFile, writeCitiesFile, [](const City& a, const City& r) {
                     EXPECT_EQ(r.index, a.index);
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.stateIndex, a.stateIndex);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.secondName, a.secondName);
                     EXPECT_EQ(r.population, a.population);
                     EXPECT_EQ(r.latitude, a.latitude);
                     EXPECT_EQ(r.longitude, a.longitude);
                 }, compare);
             }},
            {"nations.dat", [] { return bytesOfWorldFiles([](QDataStream& o) { writeNationsFile(o, g_NationList); }); },
             [](const QByteArray& b, bool compare) {
                 return readAndCompare(b, g_NationList, readNationsFile, writeNationsFile, [](const Nation& a, const Nation& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.continentIndex, a.continentIndex);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.abbreviation, a.abbreviation);
                     EXPECT_EQ(r.thirdText, a.thirdText);
                     EXPECT_EQ(r.population, a.population);
                     // The shares are compared without a tolerance: a value such as 0.5 / 3 has to
                     // come back exactly.
                     for (int i = 0; i < Nation::kTalentShareCount; ++i)
                         EXPECT_EQ(r.talentShares[i], a.talentShares[i]);
                     EXPECT_EQ(r.ethnicPairCount, a.ethnicPairCount);
                     EXPECT_EQ(r.ethnicMix, a.ethnicMix);
                     EXPECT_EQ(r.furtherValue, a.furtherValue);
                     // This compares City pointers, not their contents. It holds only if the
                     // reader finds the cities in the global list instead of making new ones.
                     EXPECT_EQ(r.cities, a.cities);
                     EXPECT_EQ(r.valueList, a.valueList);
                     EXPECT_EQ(r.index, a.index);
                     // ASSERT protects the indexing below. It returns from this lambda only, which
                     // is possible because the lambda returns nothing; the remaining records are
                     // still compared.
                     ASSERT_EQ(r.results.size(), a.results.size());
                     for (int i = 0; i < a.results.size(); ++i) {
                         EXPECT_EQ(r.results[i].points, a.results[i].points);
                         EXPECT_EQ(r.results[i].year, a.results[i].year);
                         EXPECT_EQ(r.results[i].flag, a.results[i].flag);
                         EXPECT_EQ(r.results[i].value, a.results[i].value);
                     }
                 }, compare);
             }},
            {"regions.dat", [] { return bytesOfWorldFiles([](QDataStream& o) { writeRegionsFile(o, g_RegionList); }); },
             [](const QByteArray& b, bool compare) {
                 // readRegionsFile has an optional third parameter for the version. A default
                 // argument is lost when a function is passed as a template argument value, so a
                 // lambda supplies the two-parameter form that readAndCompare calls.
                 auto read = [](QDataStream& in, QList<Region*>& list) { return readRegionsFile(in, list); };
                 return readAndCompare(b, g_RegionList, read, [](QDataStream& o, const QList<Region*>& l) { writeRegionsFile(o, l); }, [](const Region& a, const Region& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.name, a.name);
                     // Nations, and likewise the states and cities below, are compared as
                     // pointers, so they must be the very objects of the world.
                     EXPECT_EQ(r.nations, a.nations);
                     EXPECT_EQ(r.states, a.states);
                     EXPECT_EQ(r.byStates, a.byStates);
                     EXPECT_EQ(r.regionListA, a.regionListA);
                     EXPECT_EQ(r.regionListB, a.regionListB);
                     EXPECT_EQ(r.regionListC, a.regionListC);
                     EXPECT_EQ(r.cities, a.cities);
                 }, compare);
             }},
            {"arenas.dat", [this] { return bytesOfWorldFiles([this](QDataStream& o) { writeArenasFile(o, arenas); }); },
             [this](const QByteArray& b, bool compare) {
                 return readAndCompare(b, arenas, readArenasFile, writeArenasFile, [](const Arena& a, const Arena& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.quality, a.quality);
                     EXPECT_EQ(r.capacity, a.capacity);
                     EXPECT_EQ(r.extraCapacity, a.extraCapacity);
                 }, compare);
             }},
            {"penalty list", [this] { return bytesOfWorldFiles([this](QDataStream& o) { writePenaltyTypeList(o, penalties); }); },
             [this](const QByteArray& b, bool compare) {
                 return readAndCompare(b, penalties, readPenaltyTypeList, writePenaltyTypeList, [](const PenaltyType& a, const PenaltyType& r) {
                     EXPECT_EQ(r.id, a.id);
                     EXPECT_EQ(r.name, a.name);
                     EXPECT_EQ(r.kind, a.kind);
                     EXPECT_EQ(r.minutes, a.minutes);
                     EXPECT_EQ(r.firstFlag, a.firstFlag);
                     EXPECT_EQ(r.secondFlag, a.secondFlag);
                     EXPECT_EQ(r.thirdFlag, a.thirdFlag);
                     EXPECT_EQ(r.pim, a.pim);
                     EXPECT_EQ(r.evenWeight, a.evenWeight);
                     EXPECT_EQ(r.shortHandedWeight, a.shortHandedWeight);
                     EXPECT_EQ(r.powerPlayWeight, a.powerPlayWeight);
                 }, compare);
             }},
        };
    }

    // Being a member, the world is built before SetUp fills it in and is destroyed only after
    // TearDown.
    MiniWorld world;
    QList<Arena*> arenas;
    QList<PenaltyType*> penalties;
};

TEST_F(WorldFilesTest, EveryKindReadsBackWhatWasWritten)
{
    for (const FileKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The returned value can be ignored here, since with compare true readAndCompare itself
        // reports a refusal.
        kind.readBack(kind.write(), true);
    }
}

TEST_F(WorldFilesTest, EveryCutShortFileIsRefusedAndLeavesNothing)
{
    g_trace_mode = true;
    for (const FileKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QByteArray full = kind.write();
        // The lengths run from 0 to one byte short of the whole file, so cuts fall inside the
        // header, inside counts and inside fields, as well as between records.
        for (int length = 0; length < full.size(); ++length) {
            // Counted anew for each length, so each refusal has to add a trace line of its own.
            const int tracesBefore = pendingTraceLineCount();
            ASSERT_FALSE(kind.readBack(full.left(length), false)) << "accepted the first " << length << " bytes";
            EXPECT_GT(pendingTraceLineCount(), tracesBefore);
        }
    }
    g_trace_mode = false;
}

TEST_F(WorldFilesTest, ACountOfTwoBillionIsRefusedWithoutAllocating)
{
    for (const FileKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        QByteArray bytes = kind.write();
        // The count sits right after the frame's version (and the data version text of continents.dat).
        const int countAt = QString::fromLatin1(kind.name) == QLatin1String("continents.dat")
                                ? int(4 + g_DataVersion.size() * 2 + 4)
                                : (QString::fromLatin1(kind.name) == QLatin1String("penalty list") ? 0 : 4);
        QByteArray huge;
        QDataStream(&huge, QIODevice::WriteOnly) << int32_t(2000000000);
        // Four bytes replace four, so the rest of the file stays valid and only the count is
        // wrong. In continents.dat the count follows a text, stored as a four-byte length and two
        // bytes per character, and a four-byte version: a text of seven characters puts it at 4 +
        // 14 + 4 = 22. The penalty list has no version, so its count is at 0.
        bytes.replace(countAt, 4, huge);
        EXPECT_FALSE(kind.readBack(bytes, false));
        // This overwrites the two billion at the same place. The length is given explicitly as 4,
        // and the four bytes read as a signed count of -1.
        bytes.replace(countAt, 4, QByteArray("\xff\xff\xff\xff", 4));  // -1
        EXPECT_FALSE(kind.readBack(bytes, false));
    }
}

TEST_F(WorldFilesTest, GarbageAfterTheHeaderIsRefusedOrReadAsRecordsThatSaveAgain)
{
    // The fixed seed gives the same damage in each run, so a failure can be repeated. All kinds
    // draw from this one generator, so adding a kind or changing the size of a file changes the
    // damage done to the kinds after it.
    std::mt19937 bytes(7);
    for (const FileKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QByteArray good = kind.write();
        for (int round = 0; round < 50; ++round) {
            // Each round starts from the good bytes again, so damage does not pile up. The first
            // 12 bytes are kept, and after them about one byte in four is replaced by a random
            // one.
            QByteArray damaged = good;
            for (int i = 12; i < damaged.size(); ++i)
                if (bytes() % 4 == 0)
                    damaged[i] = char(bytes());
            // Either refused, leaving nothing, or read as records that save and read again unchanged.
            kind.readBack(damaged, false);
        }
    }
}

// Replaces the record version (the int32 after the data version text, or at the start) of a file.
QByteArray withVersion(QByteArray bytes, int at, int32_t version)
{
    QByteArray v;
    QDataStream(&v, QIODevice::WriteOnly) << version;
    return bytes.replace(at, 4, v);
}

TEST_F(WorldFilesTest, RegionsOfVersionZeroAreReadAndNewerVersionsRefused)
{
    const QByteArray current = bytesOfWorldFiles([](QDataStream& o) { writeRegionsFile(o, g_RegionList); });
    // Only the version changes between the cases; the bytes after it are the same. A refusal of 2
    // or -1 can therefore come only from the version check.
    struct Case { int32_t version; bool accepted; } cases[] = {{0, true}, {1, true}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        QList<Region*> back;
        // The changed bytes are a temporary, which is fine here: a QDataStream made from a
        // QByteArray to read keeps its own shared copy.
        QDataStream in(withVersion(current, 0, c.version));
        // -5 is none of the versions tried, so a match below shows that the reader really stored
        // the version it found.
        int32_t versionRead = -5;
        EXPECT_EQ(readRegionsFile(in, back, &versionRead), c.accepted);
        EXPECT_EQ(back.size(), c.accepted ? g_RegionList.size() : 0);
        if (c.accepted) {
            EXPECT_EQ(versionRead, c.version);
            // The states are pointers into the world, so equal lists mean that a version 0 file
            // finds the same State objects as the current one.
            EXPECT_EQ(back.at(1)->states, g_RegionList.at(1)->states);
        }
        qDeleteAll(back);
    }
}

TEST_F(WorldFilesTest, OtherFilesRefuseAnyVersionButZero)
{
    for (const FileKind& kind : kinds()) {
        const QString name = QString::fromLatin1(kind.name);
        // Regions also accept version 1, and the penalty list begins with its count and has no
        // version to change.
        if (name == QLatin1String("regions.dat") || name == QLatin1String("penalty list"))
            continue;
        SCOPED_TRACE(kind.name);
        // The version of continents.dat comes right after the data version text, so this is the
        // count's place less the four bytes of the version. The other files begin with it.
        const int at = name == QLatin1String("continents.dat") ? int(4 + g_DataVersion.size() * 2) : 0;
        EXPECT_FALSE(kind.readBack(withVersion(kind.write(), at, 1), false));
    }
}

TEST_F(WorldFilesTest, ContinentsOfAnotherDataVersionAreRefusedWithATraceLine)
{
    g_trace_mode = true;
    const int before = pendingTraceLineCount();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A complete file of record version 0 with no continents. Apart from its data version text
        // nothing in it is wrong, so the text must cause the refusal. The test needs g_DataVersion
        // to differ from this text.
        out << QStringLiteral("2.9.120") << int32_t(0) << int32_t(0);
    }
    QList<Continent*> back;
    QDataStream in(bytes);
    EXPECT_FALSE(readContinentsFile(in, back));
    EXPECT_TRUE(back.isEmpty());
    // Exactly one line is expected, so a reader that also reported a follow-up error would fail
    // here.
    EXPECT_EQ(pendingTraceLineCount(), before + 1);
    // The braces matter: with QByteArray() this line would declare a function instead of a stream.
    QDataStream empty(QByteArray{});
    EXPECT_FALSE(readContinentsFile(empty, back));
    g_trace_mode = false;
}

TEST(WorldRecordStreams, FieldsPastTheEndComeOutEmpty)
{
    QByteArray bytes;
    // Eight bytes, enough for the two leading numbers only. Both City and State begin with two
    // int32 values, so the same bytes serve for both.
    QDataStream(&bytes, QIODevice::WriteOnly) << int32_t(5) << int32_t(2);
    City city;
    // Set beforehand so that the checks below show Load overwriting old values, not merely leaving
    // fields at their defaults.
    city.name = QStringLiteral("stale");
    city.population = 99;
    city.latitude = 4.0;
    QDataStream in(bytes);
    // Load still returns true although the stream ran out, so a caller that must detect a short
    // stream has to check the stream's state as well.
    EXPECT_TRUE(city.Load(in));
    EXPECT_EQ(city.id, 5);
    EXPECT_EQ(city.stateIndex, 2);
    EXPECT_TRUE(city.name.isEmpty());
    EXPECT_EQ(city.population, 0);
    EXPECT_EQ(city.latitude, 0.0);

    State state;
    state.ethnicMix = {1, 2};
    QDataStream inState(bytes);
    state.Load(inState);
    EXPECT_EQ(state.id, 5);
    EXPECT_EQ(state.nationIndex, 2);
    EXPECT_TRUE(state.ethnicMix.isEmpty());
    EXPECT_EQ(state.population, 0);
}

TEST(WorldRecordStreams, ReferencesAreCheckedWhenRead)
{
    // The world has to exist before the loads below, because references are looked up in its
    // lists.
    MiniWorld world;
    // A nation naming cities 1, 77 and -3 keeps only the one that exists.
    QByteArray nationBytes;
    {
        QDataStream out(&nationBytes, QIODevice::WriteOnly);
        // Written by hand in the order in which Nation::Load reads, so a change of the stream
        // layout must be made here too. A value too many or too few would shift all that follow.
        out << int32_t(40) << uint16_t(0) << QStringLiteral("Testland") << QString() << QString() << int32_t(0);
        for (int i = 0; i < 16; ++i)
            out << 0.0;
        out << int32_t(0) << int32_t(0) << int32_t(0);             // pairs, no ethnic values, further value
        out << int32_t(3) << int32_t(1) << int32_t(77) << int32_t(-3);  // cities
        out << int32_t(0) << int32_t(3) << int32_t(0);             // no values, index, no results
    }
    Nation read;
    QDataStream in(nationBytes);
    read.Load(in);
    // Dropping unknown cities is not a stream error. All three numbers are still read, so the
    // fields after them, such as the index 3, come from the right place.
    EXPECT_TRUE(streamOk(in));
    EXPECT_EQ(read.cities, QList<City*>{world.quebecCity});
    EXPECT_EQ(read.index, 3);

    // A region keeps an unknown city index as an empty entry and drops unknown nation and state ids.
    QByteArray regionBytes;
    {
        QDataStream out(&regionBytes, QIODevice::WriteOnly);
        out << int32_t(9) << QStringLiteral("Mixed");
        // A region names its nations and states by id but its cities by their index in the list:
        // 30 and 101 are ids, while the 5 further down is the index of Stockholm.
        out << int32_t(2) << int32_t(30) << int32_t(555);  // Sweden, unknown
        out << int32_t(2) << int32_t(-1) << int32_t(101);  // empty, Ontario
        out << true << int32_t(0) << int32_t(0) << int32_t(0);
        // Three entries: 5 exists, 6 does not, and -1 stands for an empty entry. The last two both
        // load as null, so the list keeps its length of three.
        out << int32_t(3) << int32_t(5) << int32_t(6) << int32_t(-1);
    }
    Region region;
    QDataStream inRegion(regionBytes);
    region.Load(inRegion);
    EXPECT_EQ(region.nations, QList<Nation*>{world.sweden});
    EXPECT_EQ(region.states, QList<State*>{world.ontario});
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ(region.cities, (QList<City*>{world.stockholm, nullptr, nullptr}));
    // Written back, the empty city entries keep their places as -1.
    Region again;
    // The cities go out as 5, -1, -1: the unknown 6 is not kept, only its place. Loading them
    // again must give the same list.
    QByteArray rewritten = bytesOfWorldFiles([&](QDataStream& o) { region.Save(o); });
    QDataStream inAgain(rewritten);
    again.Load(inAgain);
    EXPECT_EQ(again.cities, region.cities);
}

TEST(WorldRecordStreams, PenaltyListSkipsEmptyEntriesAndCountsOnlyTheWrittenOnes)
{
    PenaltyType minor;
    minor.name = QStringLiteral("Tripping");
    // The list holds the address of a local variable, so unlike the list read back it must not be
    // passed to qDeleteAll.
    QList<PenaltyType*> list{nullptr, &minor, nullptr};
    const QByteArray bytes = bytesOfWorldFiles([&](QDataStream& o) { writePenaltyTypeList(o, list); });
    QList<PenaltyType*> back;
    QDataStream in(bytes);
    // The written count has to be 1. With a count of 3 the reader would look for two more records
    // past the end of the bytes.
    ASSERT_TRUE(readPenaltyTypeList(in, back));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first()->name, QStringLiteral("Tripping"));
    qDeleteAll(back);
}

}  // namespace
