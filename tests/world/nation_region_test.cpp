// Tests of nations and regions: ranking, talent level, membership, overlap, flags and the weighted draws.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/mini_world.h"
#include "world/leagues/league.h"
#include "support/test_environment.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"
#include "world/unmarked_name.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

using rkv_test::MiniWorld;

// The weighted draws below take their numbers from the shared g_Random, so a fixed seed at the
// start of a test makes its counts repeatable, whatever drew from it earlier.
void seedNationRegion(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
}

TEST(NationRanking, WeighsTheLastFourYears)
{
    Nation n;
    // The year asked for counts in full, the one before it by 0.75, then by 0.5 and 0.25. A result
    // four years old is worth nothing, which is why 2022 gives 0.
    n.results = {{100, 2016, false, -1}, {80, 2017, false, -1}, {60, 2018, false, -1}};
    struct Case { uint16_t year; uint16_t points; } cases[] = {
        {2018, 170},  // 60 + 80 x 0.75 + 100 x 0.5
        {2019, 110},  // 100 x 0.25 + 80 x 0.5 + 60 x 0.75
        {2021, 15},   // 60 x 0.25
        {2022, 0},
        {2015, 0},    // results after the year add nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(n.GetRankingPoints(c.year), c.points) << c.year;
    // Each weighted addition is cut to a whole number: 3 x 0.75 twice gives 2 + 2, not 4.5.
    n.results = {{3, 2017, false, -1}, {3, 2017, false, -1}};
    EXPECT_EQ(n.GetRankingPoints(2018), 4);
    // A nation with an empty result list has zero points; it is not an error.
    EXPECT_EQ(Nation().GetRankingPoints(2018), 0);
}

TEST(NationRanking, ResultPointsCountFromTheNewest)
{
    Nation n;
    n.results = {{100, 2016, false, -1}, {80, 2017, false, -1}, {60, 2018, false, -1}};
    // The second argument counts back from the newest result and starts at one: 1 reads the 60
    // points of 2018, 3 reads the 100 points of 2016.
    EXPECT_EQ(n.GetResultPoints(2018, 1), 60);
    EXPECT_EQ(n.GetResultPoints(2018, 3), 100);
    EXPECT_EQ(n.GetResultPoints(2017, 1), 0);  // the newest result lies after 2017
    // With three results the valid positions are 1 to 3. Position 4 lies past the oldest and 0
    // before the newest, and both give 0 points.
    EXPECT_EQ(n.GetResultPoints(2018, 4), 0);
    EXPECT_EQ(n.GetResultPoints(2018, 0), 0);
}

// Gives three nations different points for 2020 and a national team each. The teams stand in the
// global g_NationalTeamList, so the fixture has to delete them and empty the list after each test.
class WorldRankingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.canada->results = {{500, 2020, false, -1}};
        world.usa->results = {{900, 2020, false, -1}};
        world.sweden->results = {{700, 2020, false, -1}};
        // The order of this loop fixes the places in the team list: Canada 0, the USA 1, Sweden 2.
        // The next tests reach the USA's team as entry 1.
        for (const Nation* nation : {world.canada, world.usa, world.sweden})
            addTeam(nation->GetIndex(), -1, TEAM_TYPE_NATIONAL, "NAT");
    }
    void TearDown() override
    {
        // The list holds bare pointers, so deleting the teams leaves dangling entries until it is
        // cleared. Without the clearing, the next test would also start with wrong ids and places.
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }
    // A national team of the nation at that index (9999 none) or of a region.
    static CTeam* addTeam(int32_t nationIndex, int32_t regionId, uint16_t type, const char* abbreviation)
    {
        auto* team = new CTeam;
        // Taken before the append, the size of the list is the place this team is about to get, so
        // id and place agree.
        team->id = g_NationalTeamList.size();
        team->teamType = type;
        // A negative index is turned into kNoNation before the cast; cast directly, -1 would
        // become 65535 in 16 bits.
        team->nationId = uint16_t(nationIndex < 0 ? CTeam::kNoNation : nationIndex);
        team->representedRegionId = regionId;
        team->abbreviation = QLatin1String(abbreviation);
        g_NationalTeamList.append(team);
        return team;
    }
    // GoogleTest builds a new fixture object for each test, so changed points, names and
    // memberships do not reach the next one.
    MiniWorld world;
};

TEST_F(WorldRankingTest, CountsRankedNationsWithMorePoints)
{
    // The ranking is one plus the number of counted nations with strictly more points: nobody is
    // above 900, one nation is above 700 and two are above 500.
    EXPECT_EQ(world.usa->GetWorldRanking(2020), 1);
    EXPECT_EQ(world.sweden->GetWorldRanking(2020), 2);
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 3);
    // Equal points share a position.
    world.sweden->results = {{900, 2020, false, -1}};
    EXPECT_EQ(world.sweden->GetWorldRanking(2020), 1);
    EXPECT_EQ(world.usa->GetWorldRanking(2020), 1);
    // Both nations at 900 points stand above Canada, so the shared first place is followed by 3,
    // not 2.
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 3);
}

TEST_F(WorldRankingTest, LeavesOutHomeNationsNationsWithoutARankedTeamAndNonMembers)
{
    // Scotland, a member with a team and more points, does not push Canada down.
    Nation scotland;
    scotland.id = 40;
    // The index is read before the append, so it equals the place Scotland takes in the nation
    // list, and the team added below can refer to it.
    scotland.index = g_NationList.size();
    scotland.name = QStringLiteral("Scotland");
    scotland.results = {{1000, 2020, false, -1}};
    g_NationList.append(&scotland);
    // Scotland now meets the other conditions for being counted: it is a member, has a team of a
    // ranked type and has more points. Only its being a home nation can keep Canada at 3.
    world.iihf->nations.append(&scotland);
    addTeam(scotland.index, -1, TEAM_TYPE_NATIONAL, "SCO");
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 3);

    // A nation whose only team is of a type above 5 does not count, nor one without a team.
    g_NationalTeamList.at(1)->teamType = 6;
    // Entry 1 is the USA's team. With type 6 the USA drop out and only Sweden's 700 points stand
    // above Canada's 500, which gives 2; type 5 brings them back.
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 2);
    g_NationalTeamList.at(1)->teamType = 5;
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 3);
    g_NationalTeamList.at(1)->nationId = CTeam::kNoNation;
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 2);

    // Nor does one outside the IIHF region.
    world.iihf->nations.removeAll(world.sweden);
    // The USA are still without a team from the step before, so with Sweden gone too no counted
    // nation has more points than Canada.
    EXPECT_EQ(world.canada->GetWorldRanking(2020), 1);

    // Scotland is a local object, destroyed when this body ends and before TearDown runs. Left in
    // the two lists, its address would outlive it.
    world.iihf->nations.removeAll(&scotland);
    g_NationList.removeAll(&scotland);
}

// The lookup prefers a team of the nation itself and only then takes a team that represents a
// region holding the nation.
TEST_F(WorldRankingTest, NationalTeamByNationThenByRegion)
{
    // SetUp gave each of the three nations its own team, and these would answer before the
    // region's team is ever considered.
    qDeleteAll(g_NationalTeamList);
    g_NationalTeamList.clear();
    // 0: a regional team of type 7, 1: "EUR" of the region, 2: the region's team, 3: Sweden's own.
    addTeam(-1, world.northAmericaRegion->id, 7, "NAX");
    addTeam(-1, world.northAmericaRegion->id, TEAM_TYPE_NATIONAL, "EUR");
    addTeam(-1, world.northAmericaRegion->id, TEAM_TYPE_NATIONAL, "NAM");
    addTeam(world.sweden->GetIndex(), world.northAmericaRegion->id, TEAM_TYPE_NATIONAL, "SWE");
    struct Case
    {
        const Nation* nation;
        int32_t expected;
    };
    // Canada and the USA have no own team here. Entries 0 and 1 name the same region and stand
    // earlier in the list, so the answer 2 shows that type 7 and the abbreviation "EUR" are passed
    // over.
    const Case cases[] = {{world.sweden, 3}, {world.canada, 2}, {world.usa, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(c.nation->GetNationalTeamIndex(), c.expected) << qPrintable(c.nation->GetName());
    // Without the region's team no nation of it has one; a region id that names no region counts nothing.
    g_NationalTeamList.at(2)->representedRegionId = 9999;
    EXPECT_EQ(world.canada->GetNationalTeamIndex(), -1);
    Nation outsider;
    // This index belongs to no nation of the list, so the search by nation and the search by
    // region must both come back empty.
    outsider.index = 9999;
    EXPECT_EQ(outsider.GetNationalTeamIndex(), -1);
}

TEST(NationMembership, TheFirstIihfRegionDecides)
{
    MiniWorld world;
    EXPECT_TRUE(world.sweden->IsIihfMember());
    // Sweden still stands in this region's nation list; the membership is lost through the name
    // alone.
    world.iihf->name = QStringLiteral("Hockey Nations");
    EXPECT_FALSE(world.sweden->IsIihfMember());  // no region's name contains "IIHF"
    // Now this is the only region with "IIHF" in its name, so its nations decide: Canada is among
    // them, Sweden is not.
    world.northAmericaRegion->name = QStringLiteral("IIHF America");
    EXPECT_FALSE(world.sweden->IsIihfMember());
    EXPECT_TRUE(world.canada->IsIihfMember());
    // Sweden belongs to this region but not to the American one, which still carries the matching
    // name, so a match that ignored case could make Sweden a member again.
    world.iihf->name = QStringLiteral("iihf");  // the test is case-sensitive
    EXPECT_FALSE(world.sweden->IsIihfMember());
}

TEST(NationTalent, LevelFollowsTheThresholdsAtPositionsTwoToTen)
{
    Nation n;
    // Positions 1..10 falling: t2 = 0.1, t3 = 0.05, ..., t10 = 0.0002.
    const double positions[10] = {0.5, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002};
    // Positions count from one and the array from zero, so position p is stored at p - 1.
    for (int p = 1; p <= 10; ++p)
        n.talentShares[p - 1] = positions[p - 1];
    // A share that equals a threshold already reaches the better level: 0.0002 equals position 10
    // and gives 9, 0.1 equals position 2 and gives 1. Between thresholds, 0.07 is below position 2
    // but above the 0.05 of position 3, so it gives 2. Position 1 with its 0.5 plays no part.
    struct Case { double share; int level; } cases[] = {
        {0.0001, 10}, {0.0002, 9}, {0.0004, 9}, {0.0007, 8}, {0.0015, 7}, {0.004, 6},
        {0.008, 5},   {0.015, 4},  {0.03, 3},   {0.07, 2},   {0.1, 1},    {0.9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(n.GetLevelForShare(c.share), c.level) << c.share;
    // Position 6 reads the sixth stored share unchanged, so an exact comparison holds. Positions
    // outside the table, such as 0 and 17, give 0.0.
    EXPECT_EQ(n.GetTalentShare(6), 0.005);
    EXPECT_EQ(n.GetTalentShare(0), 0.0);
    EXPECT_EQ(n.GetTalentShare(17), 0.0);
}

TEST(NationRandomCity, DrawsByPopulationAboveTheNationsMinimum)
{
    MiniWorld world;
    seedNationRegion(21);
    QMap<int32_t, int> picks;
    for (int i = 0; i < 3000; ++i)
        ++picks[world.canada->PickRandomCity(false)];
    // QMap keeps its keys sorted, so this one comparison shows that each of the three cities was
    // drawn at least once and that nothing else was.
    ASSERT_EQ(picks.keys(), (QList<int32_t>{0, 1, 2}));
    // Toronto has 2,800,000 of 5,120,000 inhabitants, a share of about 0.547. Over 3000 draws the
    // standard error is about 0.009, so the margin of 0.03 is more than three of them.
    EXPECT_NEAR(picks[2] / 3000.0, 2800000.0 / 5120000.0, 0.03);

    // 60,000,000 inhabitants: the nation's own minimum is 150,000, the region's 100,000.
    world.canada->population = 60000000;
    // One inhabitant below the minimum shuts Montreal out, while Toronto with exactly 150,000
    // stays in, so each of the 200 draws must give city 2.
    world.montreal->population = 149999;
    world.quebecCity->population = 100000;
    world.toronto->population = 150000;
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(world.canada->PickRandomCity(true), 2);
    // The same cities asked through a region need only 100,000 inhabitants, which Quebec City
    // meets exactly, so all three come up although the nation allowed just one.
    Region asRegion;
    asRegion.nations = {world.canada};
    asRegion.cities = {world.montreal, world.quebecCity, world.toronto};
    QMap<int32_t, int> regionPicks;
    for (int i = 0; i < 300; ++i)
        ++regionPicks[asRegion.PickRandomCity(true)];
    EXPECT_EQ(regionPicks.keys(), (QList<int32_t>{0, 1, 2}));

    // A nation without cities, or with none large enough, has no city.
    EXPECT_EQ(Nation().PickRandomCity(false), -1);
    // The minimum grows with the nation's population: at twice the size, the 150,000 of Toronto no
    // longer reach it and no city is left.
    world.canada->population = 120000000;
    EXPECT_EQ(world.canada->PickRandomCity(true), -1);
}

TEST(RegionMembership, NationsStatesAndIndexes)
{
    MiniWorld world;
    EXPECT_TRUE(world.northAmericaRegion->ContainsNation(*world.usa));
    EXPECT_FALSE(world.northAmericaRegion->ContainsNation(*world.sweden));

    // Nation indexes in this world are 0 for Canada, 1 for the USA and 2 for Sweden.
    EXPECT_TRUE(world.northAmericaRegion->ContainsNationIndex(0));
    EXPECT_FALSE(world.northAmericaRegion->ContainsNationIndex(2));
    EXPECT_TRUE(world.quebecRegion->ContainsNationIndex(0));  // through the nation of its state
    EXPECT_FALSE(world.quebecRegion->ContainsNationIndex(1));
    // Negative indexes and those past the nation list must be answered with false, not used to
    // look a nation up.
    for (int32_t bad : {9999, 10000, -1, 3})
        EXPECT_FALSE(world.northAmericaRegion->ContainsNationIndex(bad)) << bad;

    EXPECT_TRUE(world.quebecRegion->ContainsState(*world.quebec));
    EXPECT_FALSE(world.quebecRegion->ContainsState(*world.ontario));
    EXPECT_TRUE(world.northAmericaRegion->ContainsState(*world.ontario));  // through its nation
    State unset;
    // A state without a valid nation cannot belong through its nation, and this region lists
    // nations rather than this state.
    unset.nationIndex = 9999;
    EXPECT_FALSE(world.northAmericaRegion->ContainsState(unset));
}

TEST(RegionMembership, CitiesByStateNameStateOrNation)
{
    MiniWorld world;
    // A region named "Quebec" without any state still holds the cities of "Québec".
    Region byName;
    byName.name = QStringLiteral("Quebec");
    // This region has no states and no nations, so only the comparison of names without their
    // accents can find Montreal.
    EXPECT_TRUE(byName.ContainsCity(*world.montreal));
    EXPECT_FALSE(byName.ContainsCity(*world.toronto));
    EXPECT_TRUE(world.quebecRegion->ContainsCity(*world.quebecCity));
    EXPECT_TRUE(world.northAmericaRegion->ContainsCity(*world.buffalo));
    EXPECT_FALSE(world.northAmericaRegion->ContainsCity(*world.stockholm));
    City lost;
    // With no valid state the city has no state name and no nation either, so none of the three
    // ways into a region is open.
    lost.stateIndex = 9999;
    EXPECT_FALSE(world.northAmericaRegion->ContainsCity(lost));
}

// The state's name is read afresh on every question: a renamed state (accented, decomposed, plain or another
// name) answers by its name as it is now, asked again and again.
TEST(RegionMembership, ARenamedStateAnswersByItsNewName)
{
    MiniWorld world;
    Region byName;
    byName.name = QStringLiteral("Quebec");
    Region other;
    other.name = QStringLiteral("Laurentia");
    // The cases run in turn on the same state object and come back to "Québec" and "Laurentia"
    // spellings, so an answer kept from an earlier name would show as a wrong result.
    const struct
    {
        QString stateName;
        bool inQuebec;
        bool inLaurentia;
    } cases[] = {
        {QStringLiteral("Qu\u00e9bec"), true, false},
        {QStringLiteral("Laurentia"), false, true},
        {QStringLiteral("Que\u0301bec"), true, false},  // decomposed accent
        {QStringLiteral("L\u00e0urentia"), false, true},
        {QStringLiteral("Quebec"), true, false},
        {QStringLiteral("Ontario"), false, false},
        {QStringLiteral("Qu\u00e9bec"), true, false},
    };
    // Each name is asked about twice, first when it is new and then when it has just been
    // answered.
    for (const auto& c : cases)
        for (int again = 0; again < 2; ++again) {
            SCOPED_TRACE(c.stateName.toStdString());
            world.quebec->name = c.stateName;
            EXPECT_EQ(byName.ContainsCity(*world.montreal), c.inQuebec);
            EXPECT_EQ(other.ContainsCity(*world.montreal), c.inLaurentia);
            // Toronto's state is not renamed, and asking about it in between shows that the answer
            // for one state is not given for another.
            EXPECT_FALSE(other.ContainsCity(*world.toronto));
        }
}

// The kept name answers as the plain normalization of the name it is asked for, whatever it was asked before.
TEST(RegionMembership, AKeptUnmarkedNameIsTheNamesOwnNormalization)
{
    // The order matters: the same name twice running, then its decomposed form, an empty name,
    // other names, and at last the first name again.
    const QString names[] = {QStringLiteral("Qu\u00e9bec"), QStringLiteral("Qu\u00e9bec"),
                             QStringLiteral("Que\u0301bec"), QString(),
                             QStringLiteral("\u00c5land"), QStringLiteral("Ontario"),
                             QStringLiteral("Qu\u00e9bec")};
    // One object serves the whole list, so what it kept for one name is present when the next is
    // asked.
    UnmarkedName kept;
    for (const QString& name : names) {
        EXPECT_EQ(kept.of(name), withoutMarks(name)) << name.toStdString();
        EXPECT_EQ(kept.of(name), withoutMarks(name)) << "asked again: " << name.toStdString();
    }
    // The loop only shows that two functions agree; these literal results also show that what they
    // agree on is right.
    EXPECT_EQ(kept.of(QStringLiteral("Qu\u00e9bec")), QStringLiteral("Quebec"));
    EXPECT_EQ(kept.of(QStringLiteral("\u00c5land")), QStringLiteral("Aland"));
}

TEST(RegionOverlap, StatesAndNationsOnEitherSide)
{
    MiniWorld world;
    Region ontarioOnly;
    ontarioOnly.byStates = true;
    ontarioOnly.states = {world.ontario};
    Region swedenOnly;
    swedenOnly.nations = {world.sweden};

    EXPECT_TRUE(world.northAmericaRegion->Overlaps(*world.quebecRegion));  // Québec lies in Canada
    EXPECT_TRUE(world.northAmericaRegion->Overlaps(ontarioOnly));
    // Both regions lie in Canada, but between two regions made of states a shared nation is not
    // enough; they need a state in common.
    EXPECT_FALSE(world.quebecRegion->Overlaps(ontarioOnly));
    EXPECT_TRUE(world.quebecRegion->Overlaps(*world.northAmericaRegion));  // Canada has Québec's nation index
    EXPECT_FALSE(world.northAmericaRegion->Overlaps(swedenOnly));
    EXPECT_TRUE(world.iihf->Overlaps(swedenOnly));
    // A region without states and nations overlaps nothing.
    EXPECT_FALSE(ontarioOnly.Overlaps(Region()));
}

TEST(RegionFigures, PopulationContinentAndIndex)
{
    MiniWorld world;
    // The sum of Canada's 38,000,000 and the USA's 330,000,000.
    EXPECT_EQ(world.northAmericaRegion->GetPopulation(), 368000000);
    EXPECT_EQ(world.quebecRegion->GetPopulation(), 8500000);
    // A region of the whole world exceeds 32 bits.
    Region planet;
    // The same nation is entered thirty times and each entry counts, since the sum does not look
    // for duplicates.
    for (int i = 0; i < 30; ++i)
        planet.nations.append(world.usa);
    // The cast comes before the multiplication, because 9,900,000,000 would overflow a 32-bit int
    // in the test itself.
    EXPECT_EQ(planet.GetPopulation(), int64_t(30) * 330000000);

    EXPECT_EQ(world.iihf->GetContinent(), world.northAmerica);
    EXPECT_EQ(world.quebecRegion->GetContinent(), world.northAmerica);  // through the nation of its state
    EXPECT_EQ(Region().GetContinent(), nullptr);
    // Index 7 names no continent of this world, and the answer must then be null.
    world.sweden->continentIndex = 7;
    Region swedenOnly;
    swedenOnly.nations = {world.sweden};
    EXPECT_EQ(swedenOnly.GetContinent(), nullptr);

    EXPECT_EQ(world.northAmericaRegion->GetIndex(), 2);
    // A region that is not in the region list has no index and gives -1.
    EXPECT_EQ(Region().GetIndex(), -1);
}

TEST(RegionRandomNation, WeighsPopulationAndTalent)
{
    MiniWorld world;
    seedNationRegion(33);
    QMap<int32_t, int> picks;
    for (int i = 0; i < 3000; ++i)
        ++picks[world.northAmericaRegion->PickRandomNation(false)];
    ASSERT_EQ(picks.keys(), (QList<int32_t>{0, 1}));
    EXPECT_NEAR(picks[0] / 3000.0, 38.0 / 368.0, 0.03);

    // By talent, position 6 multiplies the weight: Canada 3,800,000 x 0.01 against 33,000,000 x 0.0001.
    world.canada->talentShares[5] = 0.01;
    world.usa->talentShares[5] = 0.0001;
    // The counts of the first run must go, or they would blur the new shares.
    picks.clear();
    for (int i = 0; i < 3000; ++i)
        ++picks[world.northAmericaRegion->PickRandomNation(true)];
    // The weights are 38,000 and 3,300, so talent lifts Canada from about 10 percent of the draws
    // to about 92 percent.
    EXPECT_NEAR(picks[0] / 3000.0, 38000.0 / (38000.0 + 3300.0), 0.03);

    // No talent anywhere, or no nations at all: nothing to choose.
    world.canada->talentShares[5] = 0.0;
    world.usa->talentShares[5] = 0.0;
    // Both weights are zero here, and a total of zero gives -1 rather than the first nation.
    EXPECT_EQ(world.northAmericaRegion->PickRandomNation(true), -1);
    EXPECT_EQ(Region().PickRandomNation(false), -1);
}

TEST(RegionRandomCity, SkipsEmptyEntries)
{
    MiniWorld world;
    seedNationRegion(4);
    // The draw returns a place in this list, and empty entries keep their places, so Quebec City
    // is 1 and not 0.
    world.quebecRegion->cities = {nullptr, world.quebecCity, nullptr};
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(world.quebecRegion->PickRandomCity(false), 1);
    world.quebecRegion->cities.clear();
    EXPECT_EQ(world.quebecRegion->PickRandomCity(false), -1);
}

TEST(NationFlag, MissingFoldersOrPictureLeaveNoFlag)
{
    rkv_test::ScopedProgramFolders folders;
    Nation n;
    n.abbreviation = QStringLiteral("CAN");
    EXPECT_FALSE(n.LoadFlag());
    const QString flags = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/database/nation_flags");
    // The folder now exists but is empty, so the second attempt fails for want of the picture, not
    // of the folder.
    ASSERT_TRUE(QDir().mkpath(flags));
    EXPECT_FALSE(n.LoadFlag());  // no "can.png"
    // A failed load leaves the flag a null picture.
    EXPECT_TRUE(n.GetFlag().isNull());
}

}  // namespace

namespace {

TEST(NationMenuLeagues, SeniorCollegeJuniorAPlayableOrDeselectedLeaguesInListOrder)
{
    rkv_test::FixtureWorld world(1);
    struct Case
    {
        const char* name;
        int32_t type;
        bool active;
        bool playable;
        bool deselected;
        uint16_t nation;
        bool listed;
    };
    const uint16_t sweden = uint16_t(rkv_test::FixtureWorld::nationIndex(world.sweden));
    const uint16_t finland = uint16_t(rkv_test::FixtureWorld::nationIndex(world.finland));
    // A league is listed when it is active, belongs to the nation and is senior, college, junior
    // A, playable or deselected. "inactive senior" is both playable and deselected and still stays
    // out, so being active is required. Index 500 lies past the nation list and must match no
    // nation.
    const Case cases[] = {
        {"senior", LEAGUE_SENIOR, true, false, false, sweden, true},
        {"college", LEAGUE_COLLEGE, true, false, false, sweden, true},
        {"junior A", LEAGUE_JUNIOR_A, true, false, false, sweden, true},
        {"major junior", LEAGUE_MAJOR_JUNIOR, true, false, false, sweden, false},
        {"European junior", LEAGUE_EUROPEAN_JUNIOR, true, false, false, sweden, false},
        {"playable junior", LEAGUE_MAJOR_JUNIOR, true, true, false, sweden, true},
        {"junior made not playable", LEAGUE_EUROPEAN_JUNIOR, true, false, true, sweden, true},
        {"inactive senior", LEAGUE_SENIOR, false, true, true, sweden, false},
        {"another nation's", LEAGUE_SENIOR, true, true, false, finland, false},
        {"no nation", LEAGUE_SENIOR, true, true, false, 9999, false},
        {"a nation past the list", LEAGUE_SENIOR, true, true, false, 500, false},
    };
    // The first list keeps the new leagues for the clean-up, the second holds those the menu
    // should show, in the order of the league list.
    QList<CLeague*> added;
    QList<CLeague*> expected;
    for (const Case& c : cases) {
        auto* league = new CLeague;
        league->m_sName = QString::fromLatin1(c.name);
        league->m_iLeagueType = c.type;
        league->m_bActive = c.active;
        league->m_bPlayable = c.playable;
        league->m_bReserved10 = c.deselected;
        league->m_nNationIndex = c.nation;
        league->m_iId = int32_t(g_LeagueList.size());
        g_LeagueList.append(league);
        added.append(league);
        if (c.listed)
            expected.append(league);
    }
    // A second entry of the nation list with Sweden's id names Sweden too.
    auto* twin = new Nation;
    // The twin shares Sweden's id but has an index of its own, so its league is found only if
    // nations are compared by id rather than by index.
    twin->id = world.sweden->id;
    twin->index = int32_t(g_NationList.size());
    g_NationList.append(twin);
    auto* byTwin = new CLeague;
    byTwin->m_sName = QStringLiteral("by id");
    byTwin->m_bActive = true;
    byTwin->m_nNationIndex = uint16_t(twin->index);
    g_LeagueList.append(byTwin);
    added.append(byTwin);
    expected.append(byTwin);

    const QList<CLeague*> menu = world.sweden->GetMenuLeagues();
    QStringList names;
    for (const CLeague* league : menu)
        names << league->m_sName;
    QStringList expectedNames;
    for (const CLeague* league : expected)
        expectedNames << league->m_sName;
    // Comparing the lists as a whole checks the order as well as the content.
    EXPECT_EQ(names, expectedNames);
    EXPECT_TRUE(world.japan->GetMenuLeagues().isEmpty());

    // The leagues and the twin were created here, so they leave the global lists before they are
    // deleted; otherwise those lists would hold dangling pointers.
    for (CLeague* league : added)
        g_LeagueList.removeOne(league);
    qDeleteAll(added);
    g_NationList.removeOne(twin);
    delete twin;
}

}  // namespace
