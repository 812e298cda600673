// Tests of the name table file, the ethnicity draws, GeneratePersonName and the world's distinct full names.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/distinct_person_names.h"
#include "world/name_table.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QDataStream>
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::addNameEntry;

// The name tables and the ethnicity list are process-wide globals, so both are emptied before and
// after each test to keep one test's entries out of the next. The random generator is not reset
// here; a test whose result depends on the draws seeds it itself.
class NameTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearNameTable();
        g_EthnicityList.clear();
    }
    void TearDown() override
    {
        clearNameTable();
        g_EthnicityList.clear();
        // Some tests switch tracing on and leave it on. Resetting it here also covers a test that
        // stops early at a failed ASSERT, because TearDown still runs then.
        g_trace_mode = false;
    }
};

// Serializes whatever the globals hold at the moment of the call. A failed save marks the test as
// failed, but the bytes written so far are still returned.
QByteArray savedTable()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(saveNameTable(out));
    return bytes;
}

// The random value the next draw of a generator seeded with s gives.
double firstRand(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
    const double r = g_Random.rand();
    // Seeding a second time rewinds the generator, so the code under test draws the same r that is
    // returned here. Without this, its first draw would be the second number of the sequence and
    // the predictions would not match.
    g_Random.seed(s);
    g_Random.reload();
    return r;
}

}  // namespace

TEST_F(NameTableTest, EntryRecordRoundTrip)
{
    NameEntry e;
    e.name = QStringLiteral("Émile");
    e.kind = 69;
    e.id = 4000;
    // A negative weight shows that the sign survives the record.
    e.weight = -3;
    e.isFirstName = true;
    e.isNickName = true;
    e.excluded = true;
    // Set to true only so that the check at the end means something: the loaded entry must keep
    // its own false.
    e.marked = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        e.Save(out);
    }
    NameEntry r;
    QDataStream in(bytes);
    EXPECT_TRUE(r.Load(in));
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.kind, 69);
    EXPECT_EQ(r.id, 4000);
    EXPECT_EQ(r.weight, -3);
    EXPECT_TRUE(r.isFirstName);
    EXPECT_TRUE(r.isNickName);
    EXPECT_TRUE(r.excluded);
    EXPECT_FALSE(r.marked);  // not stored
}

TEST_F(NameTableTest, FileRoundTripRebuildsKindLists)
{
    addNameEntry(QStringLiteral("Ann"), 3, 5, true);
    addNameEntry(QStringLiteral("Berg"), 3, 2, false);
    addNameEntry(QStringLiteral("Cruz"), 68, 7, false);
    addNameEntry(QStringLiteral("Dee"), 3, 1, true);
    const QByteArray bytes = savedTable();

    // Emptying the globals first makes sure that what is checked below came from the stream and is
    // not left over from the setup.
    clearNameTable();
    QDataStream in(bytes);
    ASSERT_TRUE(loadNameTable(in));
    ASSERT_EQ(g_NameTable.size(), 4);
    EXPECT_EQ(g_NameTable[2]->name, QStringLiteral("Cruz"));
    ASSERT_EQ(g_FirstNamesByKind.size(), NAME_KIND_COUNT);
    ASSERT_EQ(g_FirstNamesByKind[3].size(), 2);
    // The kind lists point at the same entry objects as the table, so pointers are compared. Table
    // index 3 is Dee, the second first name of kind 3 after Ann.
    EXPECT_EQ(g_FirstNamesByKind[3][1], g_NameTable[3]);
    EXPECT_EQ(g_LastNamesByKind[68].value(0), g_NameTable[2]);
    // First and last names are summed separately per kind: Ann 5 plus Dee 1 gives 6, while Berg
    // alone gives 2 for the last names of the same kind.
    EXPECT_EQ(g_FirstNameWeightSums[3], 6);
    EXPECT_EQ(g_LastNameWeightSums[3], 2);
    EXPECT_EQ(g_LastNameWeightSums[68], 7);
}

TEST_F(NameTableTest, EntriesWithEmptyKindListsReadBack)
{
    // These entries go straight into the table and not through addNameEntry, so no kind list
    // refers to them. Loading must accept that and still produce 70 empty lists on each side.
    for (int i = 0; i < 3; ++i) {
        auto* e = new NameEntry;
        e->name = QStringLiteral("X%1").arg(i);
        e->id = i;
        g_NameTable.append(e);
    }
    const QByteArray bytes = savedTable();
    clearNameTable();
    QDataStream in(bytes);
    ASSERT_TRUE(loadNameTable(in));
    EXPECT_EQ(g_NameTable.size(), 3);
    ASSERT_EQ(g_FirstNamesByKind.size(), 70);
    ASSERT_EQ(g_LastNamesByKind.size(), 70);
    for (int k = 0; k < 70; ++k) {
        EXPECT_TRUE(g_FirstNamesByKind[k].isEmpty());
        EXPECT_TRUE(g_LastNamesByKind[k].isEmpty());
    }
}

TEST_F(NameTableTest, DamagedFilesFailWithAnEmptyTableAndATraceLine)
{
    addNameEntry(QStringLiteral("Ann"), 3, 5, true);
    addNameEntry(QStringLiteral("Berg"), 3, 2, false);
    const QByteArray good = savedTable();
    auto header = [](int32_t version, int32_t count) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << version << count;
        return bytes;
    };
    QByteArray badId = good;
    {
        // The last-name list of kind 3 follows the two entries and the lists of kinds 0-2.
        QDataStream probe(good);
        int32_t v, n;
        probe >> v >> n;
        NameEntry skip;
        skip.Load(probe);
        skip.Load(probe);
        // The probe stands just behind the second entry. Three empty lists take 4 bytes each for
        // their counts, and 4 more bytes hold the count of kind 3, so the offset lands on the
        // first id in that list.
        const int at = int(probe.device()->pos()) + 3 * 4 + 4;
        QByteArray id;
        QDataStream w(&id, QIODevice::WriteOnly);
        // The table has two entries, so the valid ids are 0 and 1 and 9 points outside it.
        w << int32_t(9);
        badId.replace(at, 4, id);
    }
    struct Case {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"future version", header(1, 0)},
        {"count two billion", header(0, 2000000000)},
        {"negative count", header(0, -1)},
        {"truncated inside an entry", good.left(20)},
        {"truncated inside the kind lists", good.left(good.size() - 300)},
        {"truncated inside the sums", good.left(good.size() - 8)},
        {"id outside the table", badId},
    };
    for (const Case& c : cases) {
        g_trace_mode = true;
        // Pending lines pile up from case to case, so each failure is measured as a difference of
        // exactly one line.
        const int before = pendingTraceLineCount();
        QDataStream in(c.data);
        EXPECT_FALSE(loadNameTable(in)) << c.what;
        EXPECT_EQ(pendingTraceLineCount(), before + 1) << c.what;
        // For the first case the table still holds Ann and Berg from the setup, so a failed load
        // must also drop what was there before.
        EXPECT_TRUE(g_NameTable.isEmpty()) << c.what;
        // The lists keep their full length after a failure, so indexing them by kind stays valid.
        EXPECT_EQ(g_FirstNamesByKind.size(), 70) << c.what;
    }
}

TEST_F(NameTableTest, NameOrEmpty)
{
    // Addresses are compared because the function returns a reference: null and empty strings both
    // give the shared empty string, and other text gives the argument itself. The result therefore
    // lives only as long as the string passed in.
    EXPECT_EQ(&nameOrEmpty(QString()), &g_EmptyString);
    EXPECT_EQ(&nameOrEmpty(QStringLiteral("")), &g_EmptyString);
    const QString jim = QStringLiteral("Jim");
    EXPECT_EQ(&nameOrEmpty(jim), &jim);
}

TEST_F(NameTableTest, EthnicityDrawFollowsTheWeights)
{
    // A mix is a flat list of ethnicity and weight pairs, and its count is in pairs, not values:
    // here ethnicity 3 weighs 60 and ethnicity 7 weighs 40.
    const QList<int32_t> pairs = {3, 60, 7, 40};
    const EthnicMix mix{&pairs, 2};
    int seen3 = 0, seen7 = 0;
    for (uint32_t s = 1; s <= 300; ++s) {
        // Repeats the scaling of the draw to predict its result: r = 0.595 gives t = 59 and
        // ethnicity 3, r = 0.605 gives t = 60 and ethnicity 7.
        const int t = int(firstRand(s) * 100);
        const int32_t e = drawEthnicity(mix);
        EXPECT_EQ(e, t < 60 ? 3 : 7) << "t=" << t;
        (e == 3 ? seen3 : seen7)++;
    }
    // Guards against seeds that all fall on one side, which would leave the other branch untested.
    EXPECT_GT(seen3, 0);
    EXPECT_GT(seen7, 0);

    const QList<int32_t> zeros = {3, 0, 7, 0};
    const QList<int32_t> none = {-1, 10};
    g_Random.seed(1);
    g_Random.reload();
    // The result -1 stands for no ethnicity. It comes from weights that sum to zero, from a pair
    // that itself carries -1, and from a default mix.
    EXPECT_EQ(drawEthnicity(EthnicMix{&zeros, 2}), -1);
    EXPECT_EQ(drawEthnicity(EthnicMix{&none, 1}), -1);
    EXPECT_EQ(drawEthnicity(EthnicMix{}), -1);
    // A pair count larger than the values never reads past them.
    EXPECT_EQ(drawEthnicity(EthnicMix{&none, 5}), -1);
}

TEST_F(NameTableTest, FaceGroupByPerMilleWeights)
{
    g_EthnicityList.append(QVector<uint16_t>{600, 300, 50, 30, 20});
    for (uint32_t s = 1; s <= 400; ++s) {
        // r runs from 1 to 1000 and is compared with the running sums 600, 900, 950, 980 and 1000.
        // For example, r = 901 lies just past the second bound and gives group 3.
        const int r = int(firstRand(s) * 1000 + 1);
        const int expected = r <= 600 ? 1 : r <= 900 ? 2 : r <= 950 ? 3 : r <= 980 ? 4 : r <= 1000 ? 5 : 0;
        EXPECT_EQ(drawFaceGroup(0), expected) << "r=" << r;
    }
}

namespace {
// An EthnicMix only points at its values, so the lists live at namespace scope, where they outlast
// the callback that hands them out.
QList<int32_t> g_nationMixes[3];
EthnicMix nationMixAt(int index, const void*)
{
    return EthnicMix{&g_nationMixes[index], int32_t(g_nationMixes[index].size() / 2)};
}
}  // namespace

TEST_F(NameTableTest, GeneratePersonNameUsesSecondNationOnAnEvenChance)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true);  // entry 0 is never a drawn name
    addNameEntry(QStringLiteral("Ivan"), 5, 1000, true);
    addNameEntry(QStringLiteral("Petrov"), 5, 1000, false);
    addNameEntry(QStringLiteral("Anna"), 9, 1, false);
    g_EthnicityList.append(QVector<uint16_t>(5, 0));
    // The list is indexed by ethnicity, so ethnicity 5 needs a sixth row. A third weight of 1001
    // lies above the highest r of 1000 and the two before it are 0, which makes group 3 certain.
    for (int i = 1; i < 6; ++i)
        g_EthnicityList.append(QVector<uint16_t>{0, 0, 1001, 0, 0});
    g_nationMixes[0].clear();               // first nation: no pairs
    g_nationMixes[1] = QList<int32_t>{5, 10};  // second nation
    NameOrigin origin;
    origin.nationCount = 2;
    origin.nationMix = &nationMixAt;

    int fromSecond = 0, fromAll = 0;
    for (uint32_t s = 1; s <= 60; ++s) {
        // The first draw of GeneratePersonName chooses the nation, and values below 50 of 100 take
        // the second one. Its mix always gives ethnicity 5, hence Ivan Petrov and face group 3.
        const bool even = int(firstRand(s) * 100) < 50;
        CPerson p;
        p.nation = 0;
        p.secondNation = 1;
        // Starts at 4, a value the rows above cannot produce, so an untouched group can be told
        // from a drawn one.
        p.faceEthnicity = 4;
        GeneratePersonName(&p, origin);
        ASSERT_NE(p.firstName, nullptr);
        ASSERT_NE(p.lastName, nullptr);
        if (even) {
            ++fromSecond;
            EXPECT_EQ(p.GetFullName(), QStringLiteral("Ivan Petrov"));
            EXPECT_EQ(p.faceEthnicity, 3);
        } else {
            ++fromAll;
            EXPECT_EQ(p.faceEthnicity, 4);  // no ethnicity: the group stays
        }
    }
    EXPECT_GT(fromSecond, 0);
    EXPECT_GT(fromAll, 0);
}

TEST_F(NameTableTest, HistoricalGameDrawsFromTheIslandState)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true);
    addNameEntry(QStringLiteral("Angus"), 2, 1000, true);
    addNameEntry(QStringLiteral("MacLeod"), 2, 1000, false);
    addNameEntry(QStringLiteral("Other"), 4, 1000, false);
    // Each source leads to a different last name: the island state to kind 2, the birth state and
    // the nation to kind 4. The name alone thus shows which source was used.
    const QList<int32_t> island = {2, 100};
    const QList<int32_t> birth = {4, 100};
    g_nationMixes[0] = QList<int32_t>{4, 100};
    NameOrigin origin;
    origin.historical = true;
    origin.historicalStateMix = EthnicMix{&island, 1};
    origin.birthStateMix = EthnicMix{&birth, 1};
    origin.nationCount = 1;
    origin.nationMix = &nationMixAt;
    g_Random.seed(5);
    g_Random.reload();
    for (int i = 0; i < 20; ++i) {
        CPerson p;
        p.nation = 0;
        GeneratePersonName(&p, origin);
        EXPECT_EQ(p.GetFullName(), QStringLiteral("Angus MacLeod"));
    }
    // Without the island state the nation decides (the birth state is not used in this mode).
    origin.historicalStateMix = EthnicMix{};
    CPerson p;
    p.nation = 0;
    GeneratePersonName(&p, origin);
    // Kind 4 has a last name but no first name here, so only the last name is predictable.
    EXPECT_EQ(p.GetLastName(), QStringLiteral("Other"));
}

TEST_F(NameTableTest, FaceGroupZeroWritesTheTraceLine)
{
    addNameEntry(QStringLiteral("Zero"), 0, 1, true);
    addNameEntry(QStringLiteral("Al"), 1, 1, true);
    addNameEntry(QStringLiteral("Bo"), 1, 1, false);
    g_EthnicityList.append(QVector<uint16_t>(5, 0));
    g_EthnicityList.append(QVector<uint16_t>(5, 0));  // no group reachable
    // The birth state gives ethnicity 1, whose row is all zeros. As r is at least 1, it exceeds
    // every running sum and the draw ends with group 0.
    const QList<int32_t> birth = {1, 5};
    NameOrigin origin;
    origin.birthStateMix = EthnicMix{&birth, 1};
    g_trace_mode = true;
    const int before = pendingTraceLineCount();
    g_Random.seed(8);
    g_Random.reload();
    CPerson p;
    GeneratePersonName(&p, origin);
    EXPECT_EQ(p.faceEthnicity, 0);
    EXPECT_EQ(pendingTraceLineCount(), before + 1);
}

TEST_F(NameTableTest, WorldDrawsAvoidFullNamesTheWorldHoldsAndKeepTheirNumbersWhereNoneClashes)
{
    // With entries in these lists, nation or city could narrow the draw, and the expected names
    // below would no longer hold.
    ASSERT_TRUE(g_NationList.isEmpty() && g_CityList.isEmpty()) << "the draw takes names of every kind here";
    addNameEntry(QStringLiteral("Zero"), 0, 1, true, true);
    // One last name and two first names leave just two full names, Owen Roy and Liam Roy, so
    // clashes are frequent.
    NameEntry* owen = addNameEntry(QStringLiteral("Owen"), 1, 1, true);
    NameEntry* liam = addNameEntry(QStringLiteral("Liam"), 1, 1, true);
    NameEntry* roy = addNameEntry(QStringLiteral("Roy"), 1, 1, false);
    const auto draw = [](CPerson& p) {
        p.nation = 60000;
        p.secondNation = 60000;
        p.birthCity = -1;
        GenerateWorldPersonName(&p);
        return p.GetFullName();
    };

    // Two people drawn one after the other, seed by seed: outside a scope as before, inside one apart.
    int apartBefore = 0, apartInScope = 0;
    for (uint32_t s = 1; s <= 30; ++s) {
        g_Random.seed(s);
        g_Random.reload();
        CPerson a, b;
        const QString first = draw(a);
        const QString second = draw(b);
        apartBefore += first != second;
        // Records where the generator stands after two unscoped draws, to show later whether the
        // scoped ones used up more numbers.
        const double next = g_Random.rand();

        g_Random.seed(s);
        g_Random.reload();
        // Created anew for each seed, so names drawn for one seed do not count as held for the
        // next. Inside it, c's name counts for d although c is in no world list.
        const DistinctPersonNames scope;
        CPerson c, d;
        EXPECT_EQ(draw(c), first) << "nobody holds the first name: the same numbers";
        const QString scoped = draw(d);
        apartInScope += scoped != first;
        // Only seeds without a clash can be compared, since a clash forces the scoped draw to take
        // further numbers.
        if (second != first) {
            EXPECT_EQ(scoped, second) << s;
            EXPECT_EQ(g_Random.rand(), next) << "no clash, no extra draw";
        }
    }
    // Shows that unscoped draws do repeat names for some seeds; otherwise the 30 of 30 below would
    // prove nothing.
    EXPECT_LT(apartBefore, 25);
    EXPECT_EQ(apartInScope, 30);

    // The world's players and staff count; where every name is held the draw stops after a few tries.
    auto* player = new CPlayer;
    player->SetFirstName(owen);
    player->SetLastName(roy);
    auto* coach = new CPersonal;
    // The player holds Owen Roy and the coach has no name yet, so Liam Roy is the only free name
    // in the loop below.
    g_PlayerList.append(player);
    g_PersonalList.append(coach);
    for (uint32_t s = 1; s <= 10; ++s) {
        g_Random.seed(s);
        g_Random.reload();
        const DistinctPersonNames scope;
        CPerson p;
        EXPECT_EQ(draw(p), QStringLiteral("Liam Roy")) << s;
    }
    // Now both possible names are held. The draw must still end and return a name, even though it
    // is a duplicate.
    coach->SetFirstName(liam);
    coach->SetLastName(roy);
    {
        const DistinctPersonNames scope;
        CPerson p;
        const QString name = draw(p);
        EXPECT_TRUE(name == QStringLiteral("Owen Roy") || name == QStringLiteral("Liam Roy")) << qPrintable(name);
    }
    // The fixture does not clear these lists, so both objects are taken out before they are
    // deleted; otherwise later tests would find dangling pointers there.
    g_PlayerList.removeOne(player);
    g_PersonalList.removeOne(coach);
    delete player;
    delete coach;
}
