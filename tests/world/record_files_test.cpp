// The framed world files of injury types, league events and historical challenges: versions, counts,
// damaged and cut-short files.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/test_environment.h"
#include "world/hist_challenges.h"
#include "world/injury_type.h"
#include "world/leagues/league_event.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <functional>
#include <ostream>

namespace {

// One framed file: how to write a file of n records and how to read one, giving the number of records
// read into a list that already holds one record (which must survive a failed read).
struct FramedFile {
    const char* name;
    // Highest version the reader must accept. The tests write this value plus one to get a file
    // that has to be refused.
    int32_t newestVersion;
    // The version goes into the header only. Save() takes no version, so the record bytes are the
    // same whatever version is asked for.
    std::function<QByteArray(int records, int32_t version)> make;
    std::function<bool(const QByteArray&, int* listSize, int32_t* version)> read;
    // Reads the bytes into an empty list; when they are accepted, writes what was read as a newest-version
    // file and reads that. True when the bytes were refused, or when the second file gives the same records
    // (compared by their written bytes).
    std::function<bool(const QByteArray&)> refusedOrSavedAgain;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FramedFile. Failure messages then show the file name instead of a raw dump of the struct.
void PrintTo(const FramedFile& file, std::ostream* os)
{
    *os << file.name;
}

// T can't be deduced from a lambda passed as std::function, so callers name it:
// makeFile<InjuryType>(...).
template <class T>
QByteArray makeFile(int records, int32_t version, const std::function<void(T&, int)>& fill)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The header is two 32-bit integers: version at bytes 0-3, count at bytes 4-7, records from
    // byte 8. The tests that patch the count or damage the records rely on these offsets.
    out << version << int32_t(records);
    for (int i = 0; i < records; ++i) {
        // A fresh record each time, so every field that fill leaves alone keeps its default.
        T r;
        fill(r, i);
        r.Save(out);
    }
    return bytes;
}

template <class T>
bool readWithPresetList(const QByteArray& bytes, int* listSize, int32_t* version,
                        const std::function<bool(QDataStream&, QList<T*>&, int32_t*)>& reader)
{
    // The preset record makes both outcomes visible in the size: a file of 3 records gives 4, a
    // refused one must still give 1.
    QList<T*> list{new T};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    const bool ok = reader(in, list, version);
    *listSize = list.size();
    // The list owns the preset record and whatever the reader appended, so all are freed here
    // whether or not the read succeeded.
    qDeleteAll(list);
    return ok;
}

// Same framing as makeFile, but for records already in memory. Every pointer is dereferenced, so
// the list must hold no null entries.
template <class T>
QByteArray savedFile(const QList<T*>& list, int32_t version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << int32_t(list.size());
    for (const T* r : list)
        r->Save(out);
    return bytes;
}

template <class T>
bool refusedOrReadAgain(const QByteArray& bytes, int32_t newestVersion,
                        const std::function<bool(QDataStream&, QList<T*>&)>& reader)
{
    QList<T*> first;
    QDataStream in(bytes);
    if (!reader(in, first))
        return first.isEmpty();  // refused: nothing may be left behind
    // The comparison is between the first and second save, not with the input: the input may carry
    // an older version number in its header and would then differ even when all records were read
    // correctly.
    const QByteArray written = savedFile(first, newestVersion);
    QList<T*> second;
    QDataStream again(written);
    // The second list is saved only if its read succeeded. Equal bytes mean the same count and the
    // same saved fields in the same order.
    const bool same = reader(again, second) && savedFile(second, newestVersion) == written;
    qDeleteAll(first);
    qDeleteAll(second);
    return same;
}

// Each row runs through all FramedFiles tests, so a further file format needs only a row here. The
// entries follow the member order of FramedFile: name, newest version, make, read,
// refusedOrSavedAgain.
const FramedFile kFiles[] = {
    {"injuries.dat", kInjuryFileVersion,
     [](int n, int32_t v) {
         return makeFile<InjuryType>(n, v, [](InjuryType& r, int i) {
             r.id = i;
             r.name = QStringLiteral("Injury %1").arg(i);
         });
     },
     [](const QByteArray& b, int* size, int32_t* v) {
         return readWithPresetList<InjuryType>(b, size, v, [](QDataStream& in, QList<InjuryType*>& l, int32_t* ver) {
             return readInjuryTypes(in, l, ver);
         });
     },
     [](const QByteArray& b) {
         return refusedOrReadAgain<InjuryType>(b, kInjuryFileVersion, [](QDataStream& in, QList<InjuryType*>& l) {
             return readInjuryTypes(in, l, nullptr);
         });
     }},
    {"league_event.dat", kLeagueEventFileVersion,
     [](int n, int32_t v) {
         return makeFile<LeagueEvent>(n, v, [](LeagueEvent& r, int i) {
             r.type = i;
             // Record 0 gets 1 September 2017, record 2 gets 3 September. The date stays valid for
             // up to 30 records; the tests here write at most three.
             r.date = QDate(2017, 9, 1 + i);
         });
     },
     [](const QByteArray& b, int* size, int32_t* v) {
         return readWithPresetList<LeagueEvent>(b, size, v, [](QDataStream& in, QList<LeagueEvent*>& l, int32_t* ver) {
             return readLeagueEvents(in, l, ver);
         });
     },
     [](const QByteArray& b) {
         return refusedOrReadAgain<LeagueEvent>(b, kLeagueEventFileVersion, [](QDataStream& in, QList<LeagueEvent*>& l) {
             return readLeagueEvents(in, l, nullptr);
         });
     }},
    {"hist_challenges.dat", kHistChallengeFileVersion,
     [](int n, int32_t v) {
         return makeFile<CHistChallenges>(n, v, [](CHistChallenges& r, int i) {
             r.id = i;
             r.title = QStringLiteral("Challenge %1").arg(i);
         });
     },
     [](const QByteArray& b, int* size, int32_t* v) {
         *v = kHistChallengeFileVersion;
         // readHistChallenges hands back no version, so the out value is set to the newest version
         // beforehand and doesn't come from the header.
         return readWithPresetList<CHistChallenges>(
             b, size, v, [](QDataStream& in, QList<CHistChallenges*>& l, int32_t*) { return readHistChallenges(in, l); });
     },
     [](const QByteArray& b) {
         return refusedOrReadAgain<CHistChallenges>(
             b, kHistChallengeFileVersion, [](QDataStream& in, QList<CHistChallenges*>& l) { return readHistChallenges(in, l); });
     }},
};

class FramedFiles : public ::testing::TestWithParam<FramedFile>
{
protected:
    void SetUp() override
    {
        // The flag is global. It is on during each test because expectRejected counts trace lines,
        // and TearDown puts the old value back for tests that follow.
        m_wasTracing = g_trace_mode;
        g_trace_mode = true;
    }
    void TearDown() override { g_trace_mode = m_wasTracing; }

    // Reads the bytes and expects a failure that left the list alone and wrote a trace line.
    void expectRejected(const QByteArray& bytes, const QString& what)
    {
        const int tracesBefore = pendingTraceLineCount();
        // Starts at a value no list size can have, so the check for 1 also shows that the read
        // reported a size.
        int size = -1;
        int32_t version = -7;
        EXPECT_FALSE(GetParam().read(bytes, &size, &version)) << what.toStdString();
        EXPECT_EQ(size, 1) << what.toStdString() << ": a failed read must leave the list as it was";
        EXPECT_GT(pendingTraceLineCount(), tracesBefore) << what.toStdString();
    }

private:
    bool m_wasTracing = false;
};

TEST_P(FramedFiles, WrittenFileReadsBackAppendedToTheList)
{
    int size = 0;
    int32_t version = -7;
    EXPECT_TRUE(GetParam().read(GetParam().make(3, GetParam().newestVersion), &size, &version));
    EXPECT_EQ(size, 4);
    EXPECT_EQ(version, GetParam().newestVersion);
}

TEST_P(FramedFiles, EmptyFileWithCountZeroReadsNothing)
{
    // The file is just the 8-byte header. Zero records is a successful read, and the size of 1 is
    // the preset record alone.
    int size = 0;
    int32_t version = -7;
    EXPECT_TRUE(GetParam().read(GetParam().make(0, 0), &size, &version));
    EXPECT_EQ(size, 1);
}

TEST_P(FramedFiles, LaterOrNegativeVersionIsRejected)
{
    expectRejected(GetParam().make(1, GetParam().newestVersion + 1), QStringLiteral("later version"));
    expectRejected(GetParam().make(1, -1), QStringLiteral("negative version"));
}

TEST_P(FramedFiles, DamagedCountsAreRejectedWithoutAllocating)
{
    // A count far beyond the data, a negative one, and one only slightly wrong: 4 announced with a
    // single record present.
    for (int32_t count : {2000000000, -1, 4}) {
        QByteArray bytes = GetParam().make(1, 0);
        // Opening a byte array WriteOnly doesn't truncate it, so after the seek only bytes 4-7 are
        // overwritten and version and record stay intact.
        QDataStream patch(&bytes, QIODevice::WriteOnly);
        patch.device()->seek(4);
        patch << count;
        expectRejected(bytes, QStringLiteral("count %1").arg(count));
    }
}

TEST_P(FramedFiles, EveryCutShortFileIsRejected)
{
    const QByteArray bytes = GetParam().make(2, GetParam().newestVersion);
    // Lengths 0-7 cut inside the header, 8 leaves a count of 2 with no records, and longer ones
    // end within the records. The full length is left out because that file is valid.
    for (int length = 0; length < bytes.size(); ++length)
        expectRejected(bytes.left(length), QStringLiteral("cut at %1").arg(length));
}

// Random bytes, and a good file with a byte or two changed after its header: either refused, leaving nothing
// behind, or read as records that write and read again unchanged.
TEST_P(FramedFiles, RandomBytesAreRefusedOrReadAsRecordsThatSaveAgain)
{
    // A fixed seed makes the rounds repeatable, so the round number in a failure message leads
    // back to the same bytes.
    g_Random.seed(1234);
    g_Random.reload();
    int rejected = 0;
    int accepted = 0;
    const QByteArray good = GetParam().make(3, GetParam().newestVersion);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        if (round % 2 == 0) {
            const int length = int(g_Random.randIntUpTo(200));
            for (int i = 0; i < length; ++i)
                bytes.append(char(g_Random.randIntUpTo(255)));
        } else {
            // One or two bytes after the header: often a file that still reads.
            bytes = good;
            // Two changes may hit the same byte, and a new value may equal the old one, so some
            // rounds can leave the good file as it was.
            const int changes = 1 + int(g_Random.randIntUpTo(1));
            for (int n = 0; n < changes; ++n)
                bytes[8 + int(g_Random.randIntUpTo(uint32_t(bytes.size() - 9)))] = char(g_Random.randIntUpTo(255));
        }
        int size = -1;
        int32_t version = 0;
        if (GetParam().read(bytes, &size, &version)) {
            ++accepted;
            // Only a lower bound is possible, since an accepted file of random bytes may announce
            // any count, including 0.
            EXPECT_GE(size, 1) << "round " << round;
        } else {
            ++rejected;
            EXPECT_EQ(size, 1) << "round " << round << ": a refused file leaves the list as it was";
        }
        EXPECT_TRUE(GetParam().refusedOrSavedAgain(bytes)) << "round " << round;
    }
    // Half of the 200 rounds are purely random bytes, whose first eight rarely form an acceptable
    // version and count, so 50 leaves a wide margin.
    EXPECT_GT(rejected, 50);
    EXPECT_GT(accepted, 0) << "no damaged file was read, so nothing read was checked";
}

INSTANTIATE_TEST_SUITE_P(WorldFiles, FramedFiles, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FramedFile>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the dot has to go: "league_event.dat" becomes
                             // "leagueeventdat". The results must also differ from row to row.
                             return QString::fromLatin1(info.param.name).remove(QLatin1Char('.')).remove(QLatin1Char('_')).toStdString();
                         });

// The bytes are written by hand rather than with Save(), so this pins the version 0 layout even if
// Save() changes.
TEST(InjuryFile, VersionZeroFileReadsTheSameRecord)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The casts fix the width of each field in the stream: four bytes for int32_t, two for
    // uint16_t. A bare literal 5 would be written as four bytes and shift everything after it.
    out << int32_t(0) << int32_t(1) << int32_t(12) << uint16_t(5) << QStringLiteral("Flu") << QString() << uint16_t(0)
        << uint16_t(2) << uint16_t(5) << false;
    // Six weights, with only the last one non-zero: finding 9 at index 5 shows that all the fields
    // before it were read at their right widths.
    for (uint16_t w : {0, 0, 0, 0, 0, 9})
        out << w;
    QDataStream in(bytes);
    QList<InjuryType*> list;
    int32_t version = -1;
    ASSERT_TRUE(readInjuryTypes(in, list, &version));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(list[0]->id, 12);
    EXPECT_EQ(list[0]->injury_class, 5);
    EXPECT_EQ(list[0]->name, QStringLiteral("Flu"));
    EXPECT_EQ(list[0]->max_days, 5);
    EXPECT_EQ(list[0]->occasion_weights[5], 9);
    qDeleteAll(list);
}

TEST(InjuryFile, BodyPartTexts)
{
    InjuryType injury;
    // Values 0 to 4 have a text; 5, the first beyond them, and 65535, the largest a uint16_t
    // holds, must give an empty one.
    const struct {
        uint16_t part;
        const char* text;
    } cases[] = {{0, "Undisclosed"}, {1, "Arm"}, {2, "Leg"}, {3, "Torso"}, {4, "Head"}, {5, ""}, {65535, ""}};
    for (const auto& c : cases) {
        injury.body_part = c.part;
        EXPECT_EQ(injury.GetBodyPartText(), QString::fromLatin1(c.text)) << c.part;
    }
}

TEST(InjuryFile, DefaultsOfANewType)
{
    const InjuryType injury;
    EXPECT_EQ(injury.id, -1);
    EXPECT_EQ(injury.injury_class, 0);
    // 1 is the arm in GetBodyPartText(), so a new type does not start as "Undisclosed", which is
    // 0.
    EXPECT_EQ(injury.body_part, 1);
    EXPECT_EQ(injury.min_days, 1);
    EXPECT_EQ(injury.max_days, 1);
    EXPECT_FALSE(injury.flag);
}

TEST(LeagueEventFile, ReadEventsTakeTheirPositionAsIndex)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QList<LeagueEvent*> events;
        for (int i = 0; i < 3; ++i)
            events.append(new LeagueEvent);
        events.insert(1, nullptr);  // an empty slot cannot be written and is not counted
        EXPECT_TRUE(writeLeagueEvents(out, events));
        qDeleteAll(events);
    }
    QDataStream in(bytes);
    // Two events are already there, so the three read ones must get indexes 2, 3 and 4, their
    // places in the whole list and not in the file.
    QList<LeagueEvent*> list{new LeagueEvent, new LeagueEvent};
    ASSERT_TRUE(readLeagueEvents(in, list));
    ASSERT_EQ(list.size(), 5);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(list[i]->index, i);
    qDeleteAll(list);

    const LeagueEvent fresh;
    EXPECT_EQ(fresh.league, -1);
    EXPECT_EQ(fresh.type, -1);
    EXPECT_EQ(fresh.value_b, -1);
    EXPECT_EQ(fresh.parameter, -1);
    EXPECT_FALSE(fresh.date.isValid());
}

TEST(HistChallengeFile, SavedAndReloadedChallengeKeepsItsCompletionCount)
{
    rkv_test::ScopedProgramFolders folders;
    const QString path = histChallengeFilePath();
    // Checked with ASSERT before anything is written, so a path outside the scoped folders ends
    // the test without touching a file there.
    ASSERT_TRUE(path.startsWith(folders.folder(DUDA_CUST_DATA)));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/database/hist_challenges.dat")));

    QList<CHistChallenges*> list{new CHistChallenges, new CHistChallenges};
    // The changed values sit in the second record, so they come back right only if the first was
    // read at its exact length.
    list[1]->id = 1;
    list[1]->completed_count = 4;
    ASSERT_TRUE(writeHistChallengeFile(path, list));
    qDeleteAll(list);

    QList<CHistChallenges*> back;
    ASSERT_TRUE(readHistChallengeFile(path, back));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1]->completed_count, 4);
    qDeleteAll(back);

    // The header is read directly because readHistChallengeFile does not report the version it
    // found.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    int32_t version = -1;
    in >> version;
    EXPECT_EQ(version, 0);
}

TEST(HistChallengeFile, MissingFileOrFolderReadsNothing)
{
    // Nothing has been written to these folders, so the first read meets a missing file; the empty
    // paths must be refused for reading and writing alike.
    rkv_test::ScopedProgramFolders folders;
    QList<CHistChallenges*> list;
    EXPECT_FALSE(readHistChallengeFile(histChallengeFilePath(), list));
    EXPECT_FALSE(readHistChallengeFile(QString(), list));
    EXPECT_FALSE(writeHistChallengeFile(QString(), list));
    EXPECT_TRUE(list.isEmpty());
}

}  // namespace
