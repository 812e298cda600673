// Tests of filling the clubs of a new fictional world: roster size and positions, quality tiers, nations,
// contracts and rights, foreigners, prospects, staff, payroll fitting and the coaching slots.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "support/world_date_hook.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/league_test_helpers.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_fictional.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The players appended to g_PlayerList from `first` on.
QList<CPlayer*> playersFrom(int first)
{
    // Fills append to the end of the global list, so a caller notes the list's size beforehand and
    // passes it here. The result is a copy of the pointers and owns no player.
    return g_PlayerList.mid(first);
}

// A senior club takes the smaller of its active roster and contract maximum, and a farm club adds
// its own share: 23 + 23 = 46, still under 50 contracts. Without any limit the size is 30. Junior
// clubs get their active roster but at least 30. In a world of one league ten more are made: 23
// becomes 33 and 30 becomes 40.
TEST(FictionalRosterSize, FollowsTheRulesLimitsTheFarmClubAndTheNumberOfLeagues)
{
    struct Row {
        const char* name;
        int32_t kind;
        uint16_t activeRoster;
        uint16_t contractMaximum;
        bool farm;  // a farm club in a second league allowing 23 and 50
        bool secondLeague;
        uint16_t expected;
    };
    const Row rows[] = {
        {"senior club with a farm club", LEAGUE_SENIOR, 23, 50, true, true, 46},
        {"senior club alone", LEAGUE_SENIOR, 23, 50, false, true, 23},
        {"the contract maximum is the smaller", LEAGUE_SENIOR, 40, 30, false, true, 30},
        {"contract maximum 0 is no limit", LEAGUE_SENIOR, 23, 0, false, true, 23},
        {"contract maximum 99 is no limit", LEAGUE_SENIOR, 23, 99, false, true, 23},
        {"active roster 0 is no limit", LEAGUE_SENIOR, 0, 50, false, true, 50},
        {"no limit at all", LEAGUE_SENIOR, 0, 0, false, true, 30},
        {"senior club in a world of one league", LEAGUE_SENIOR, 23, 50, false, false, 33},
        {"junior club: at least 30", 0, 25, 50, false, true, 30},
        {"junior club with a larger roster", 2, 35, 50, false, true, 35},
        {"junior club in a world of one league", 0, 25, 50, false, false, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row builds its own world, so changed rules and parent links do not reach the next
        // row.
        rkv_test::FixtureWorld world(1);
        world.league->m_iLeagueType = row.kind;
        world.rules->ActiveRoster = row.activeRoster;
        world.rules->ContractMaximum = row.contractMaximum;
        if (row.secondLeague) {
            // The second league gets one club when a farm club is wanted and none otherwise. The
            // row without a farm club thus still counts as a world of two leagues.
            CLeague* second = world.addLeague(row.farm ? 1 : 0);
            g_RulesList.at(second->m_nRulesIndex)->ActiveRoster = 23;
            g_RulesList.at(second->m_nRulesIndex)->ContractMaximum = 50;
            if (row.farm)
                world.teams.last()->parentTeams[0] = world.teams.first()->id;
        }
        EXPECT_EQ(fictionalRosterSize(*world.teams.first()), row.expected);
    }
}

TEST(FictionalRosterSize, AClubWithoutLeagueOrRulesGetsNoPlayers)
{
    // The two clubs fail in different ways: club 0 names a league that does not exist, while club
    // 1 keeps its league, whose rules index points past the rules list.
    rkv_test::FixtureWorld world(2);
    world.teams.at(0)->leagueId = 7;
    world.league->m_nRulesIndex = 9;
    const int before = g_PlayerList.size();
    for (CTeam* club : world.teams) {
        EXPECT_EQ(fictionalRosterSize(*club), 0);
        // The fill has to end before it makes anybody; the unchanged list size below shows it for
        // both clubs.
        club->FillFictionalRoster(false, false);
    }
    EXPECT_EQ(g_PlayerList.size(), before);
}

TEST(FictionalQualityTier, ByPositionRankAndDraws)
{
    struct Row {
        int position;
        int k;
        bool prospect;
        std::vector<double> draws;
        uint16_t expected;
    };
    // The order of the two steps shows in the goalie of rank 5 with 0.2: 5 - 5 = 0 is first lifted
    // to 1, and the shift makes it 2. Shifting before lifting would give 1.
    const Row rows[] = {
        // Goalies: 5 or 4 by the first draw, less one per rank, at least 1; then the shift.
        {0, 0, false, {0.4, 0.5}, 5},
        {0, 0, false, {0.5, 0.5}, 4},
        {0, 0, false, {0.0, 0.1}, 6},
        {0, 0, false, {0.9, 0.8}, 3},
        {0, 3, false, {0.0, 0.8}, 1},
        {0, 5, false, {0.0, 0.8}, 1},
        {0, 5, false, {0.0, 0.2}, 2},
        // Skaters: 5 less the rank, 1 from the fifth on; a draw of 0.25 or 0.75 shifts nothing.
        {3, 0, false, {0.25}, 5},
        {4, 0, false, {0.75}, 5},
        {5, 0, false, {0.76}, 4},
        {1, 0, false, {0.1}, 6},
        {2, 4, false, {0.1}, 2},
        {2, 4, false, {0.9}, 1},
        {3, 7, false, {0.1}, 2},
        {3, 7, false, {1.0}, 1},
        // Prospects: 2 for the first of a position, 1 for the others, without a draw.
        {0, 0, true, {}, 2},
        {4, 0, true, {}, 2},
        {4, 1, true, {}, 1},
        {0, 6, true, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "position " << row.position << ", rank " << row.k);
        size_t used = 0;
        const uint16_t tier = fictionalQualityTier(row.position, row.k, row.prospect, [&] {
            return used < row.draws.size() ? row.draws.at(used++) : (++used, 0.5);
        });
        EXPECT_EQ(tier, row.expected);
        // The number of draws is part of the contract: one more or one fewer would change what
        // every later draw from a shared generator yields.
        EXPECT_EQ(used, row.draws.size());
    }
}

TEST(FictionalNationShares, EachNationOfTheLeaguesClubsByItsShare)
{
    // Club cities by nation: 0 Canada, 2 the United States, 4 Sweden; -1 no city (no nation).
    struct Row {
        // Cities and nations are numbered differently: city 0 lies in nation 0, city 2 in nation 1
        // and city 4 in nation 2.
        const char* name;
        std::vector<int> cities;
        std::vector<std::pair<int, int>> expected;  // {nation index, percentage}
    };
    // Shares are cut to whole percents and the last nation takes the rest, so they add up to 100.
    // Two clubs of three give 66, not 67, and the other nation gets 34; three equal nations give
    // 33, 33 and 34.
    const Row rows[] = {
        {"two nations", {0, 0, 4}, {{0, 66}, {2, 34}}},
        {"three nations", {0, 2, 4}, {{0, 33}, {1, 33}, {2, 34}}},
        {"in order of first appearance", {4, 0, 4, 4}, {{2, 75}, {0, 25}}},
        {"a club without a nation is left out", {0, -1, 4, 0}, {{0, 66}, {2, 34}}},
        {"no club with a nation", {-1}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The world starts without clubs, because each row builds them by hand with the cities it
        // needs.
        rkv_test::FixtureWorld world(0);
        for (int city : row.cities) {
            auto* club = new CTeam;
            // The id is the club's position in the global list, so it has to be read before the
            // append.
            club->id = g_TeamList.size();
            club->leagueId = world.league->m_iId;
            club->cityId = city;
            g_TeamList.append(club);
        }
        // Neither an inactive club nor a club of another league counts.
        auto* inactive = new CTeam;
        inactive->id = g_TeamList.size();
        inactive->leagueId = world.league->m_iId;
        // No row uses this city, so counting the inactive club would change the shares.
        inactive->cityId = 6;
        inactive->active = false;
        g_TeamList.append(inactive);
        world.addLeague(1);

        // The shares are asked through the first club but cover its whole league. In the last row
        // that club itself has no nation, and the list comes back empty.
        const QList<FictionalNationShare> shares = fictionalNationShares(*g_TeamList.first());
        ASSERT_EQ(shares.size(), int(row.expected.size()));
        for (int i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares.at(i).nation, row.expected.at(i).first);
            EXPECT_EQ(shares.at(i).percentage, row.expected.at(i).second);
        }
    }
}

// League 0 with four clubs in four nations (Canada, the United States, Sweden, Finland), a farm league whose
// club 4 feeds club 0, and rules that keep rosters of 23 and contracts of 50.
class FictionalRosters : public ::testing::Test
{
protected:
    // Both leagues get the same limits, so club 0 with its farm club is due 46 players and a club
    // without one 23. Tests change single rules before they fill.
    void SetUp() override
    {
        world.rules->ActiveRoster = 23;
        world.rules->ContractMaximum = 50;
        world.rules->DressedList = 20;
        world.rules->LeagueRights = true;
        farmLeague = world.addLeague(1);
        farmRules = g_RulesList.at(farmLeague->m_nRulesIndex);
        farmRules->ActiveRoster = 23;
        farmRules->ContractMaximum = 50;
        farmRules->DressedList = 20;
        club = world.teams.at(0);
        farm = world.teams.at(4);
        farm->parentTeams[0] = club->id;
    }

    void TearDown() override
    {
        // Staff are made with new and kept in a global list. Emptying it here also lets ids start
        // from 0 again, which the staff tests rely on.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // Foreign is judged by the league given, for a player in the given team, over the franchise
    // roster. Players made but not signed are not seen.
    static int countForeigners(const CLeague& league, const CTeam& team)
    {
        int count = 0;
        for (const CPlayer* player : team.franchiseRoster)
            count += league.IsPlayerForeigner(player, &team) ? 1 : 0;
        return count;
    }

    rkv_test::FixtureWorld world{4};
    CLeague* farmLeague = nullptr;
    LeagueRules* farmRules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

TEST_F(FictionalRosters, ASeniorClubGetsItsPositionsContractsAndRights)
{
    // 46 players: 6 goalies, 5 and 5 defencemen, 9, 9 and 9 forwards, and three places drawn first.
    int expected[6] = {6, 5, 5, 9, 9, 9};
    // This is a copy, so drawing from it foretells the three places without advancing the
    // generator the fill will use. It holds as long as the fill draws these places before anything
    // else.
    RandomGenerator replay = g_Random;
    for (int place = 0; place < 3; ++place) {
        const double u = replay.rand();
        // The draw splits into 10 percent goalies, 15 percent for each defence side and 20 percent
        // for each forward position. A draw of 0.3, for example, adds a right defenceman, position
        // 2. The fixed places make 43, and these three bring them to 46.
        ++expected[u < 0.1 ? 0 : u < 0.25 ? 1 : u < 0.4 ? 2 : u < 0.6 ? 5 : u < 0.8 ? 4 : 3];
    }
    const int first = g_PlayerList.size();

    club->FillFictionalRoster(false, false);

    const QList<CPlayer*> players = playersFrom(first);
    ASSERT_EQ(players.size(), 46);
    int counts[6] = {};
    for (const CPlayer* player : players) {
        SCOPED_TRACE(player->id);
        ++counts[player->Position];
        // A player's id has to equal his place in the global list. The cast is needed because the
        // list holds non-const pointers; indexOf just compares them.
        EXPECT_EQ(g_PlayerList.indexOf(const_cast<CPlayer*>(player)), player->id);
        EXPECT_EQ(player->teamId, club->id);
        EXPECT_EQ(player->FranchiseId, club->id);
        EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), club->id);
        const Contract* contract = player->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->TeamId, club->id);
    }
    for (int position = 0; position < 6; ++position)
        EXPECT_EQ(counts[position], expected[position]) << "position " << position;
    // Players are made goalies first, then left and right defence, left wing, centre and right wing.
    for (int i = 1; i < players.size(); ++i)
        EXPECT_LE(players.at(i - 1)->Position, players.at(i)->Position);
    // The roster holds the same players in the order they were made.
    EXPECT_EQ(club->franchiseRoster, players);
}

TEST_F(FictionalRosters, RightsOnlyWhereTheRulesKeepThem)
{
    // With this rule off the players are still made, but the rights query answers -1 for each of
    // them.
    world.rules->LeagueRights = false;
    const int first = g_PlayerList.size();
    club->FillFictionalRoster(false, false);
    for (const CPlayer* player : playersFrom(first))
        EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), -1);
}

// The first argument announces an initial draft. Senior players are then made without club,
// contract or rights so that they can be drafted, while a junior club keeps its players.
TEST_F(FictionalRosters, ForTheInitialDraftSeniorPlayersStayFreeWhileJuniorPlayersSign)
{
    int first = g_PlayerList.size();
    club->FillFictionalRoster(true, false);
    ASSERT_EQ(g_PlayerList.size() - first, 46);
    for (const CPlayer* player : playersFrom(first)) {
        EXPECT_EQ(player->teamId, -1);
        EXPECT_EQ(player->GetContract(false, false), nullptr);
        EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), -1);
    }
    EXPECT_TRUE(club->franchiseRoster.isEmpty());

    // League type 0 turns the farm league into a junior league. Its active roster of 23 is then
    // raised to the junior minimum of 30.
    farmLeague->m_iLeagueType = 0;
    farmRules->MaximumAge = 20;
    first = g_PlayerList.size();
    farm->FillFictionalRoster(true, false);
    ASSERT_EQ(g_PlayerList.size() - first, 30);
    for (const CPlayer* player : playersFrom(first)) {
        EXPECT_EQ(player->teamId, farm->id);
        EXPECT_NE(player->GetContract(false, false), nullptr);
    }
    EXPECT_EQ(farm->franchiseRoster.size(), 30);
}

// The second argument makes prospects instead of club players. In a league with a draft, index 0
// here, their rights read -2; in the league with index -1 they read -1, the value for no rights.
TEST_F(FictionalRosters, ProspectsJoinNobodyAndTheirRightsAreReleasedInDraftLeagues)
{
    world.league->m_iDraftIndex = 0;
    farmLeague->m_iDraftIndex = -1;
    farmLeague->m_iLeagueType = 0;
    farmRules->MaximumAge = 20;
    farmRules->MinimumAge = 16;
    const int first = g_PlayerList.size();
    farm->FillFictionalRoster(false, true);
    const QList<CPlayer*> prospects = playersFrom(first);
    ASSERT_EQ(prospects.size(), 30);
    for (const CPlayer* player : prospects) {
        SCOPED_TRACE(player->id);
        // Both links must be empty: the club he plays for and the club whose organisation he
        // belongs to.
        EXPECT_EQ(player->teamId, -1);
        EXPECT_EQ(player->FranchiseId, -1);
        EXPECT_EQ(player->GetContract(false, false), nullptr);
        EXPECT_EQ(player->GetLeagueRightsTeam(world.league->m_iId), -2);
        EXPECT_EQ(player->GetLeagueRightsTeam(farmLeague->m_iId), -1);
        EXPECT_LE(int(player->GetAge()), 20);
    }
    EXPECT_TRUE(farm->franchiseRoster.isEmpty());
}

TEST_F(FictionalRosters, ForeignersBeyondTheLimitBecomeTheClubsOwn)
{
    // The three limits run in one world, so the club must be emptied between them.
    for (uint16_t limit : {0, 2, 5}) {
        SCOPED_TRACE(limit);
        // All three foreign limits get the same number, so the expected count does not depend on
        // which of them applies to a player.
        world.rules->MaxForeignPlayers = limit;
        world.rules->ForeignLimitLeagueNation = limit;
        world.rules->ForeignLimitOtherNation = limit;
        // Players of the previous pass stay in the global list but lose both club links, and the
        // roster is cleared. Otherwise they would count towards the next pass.
        for (CPlayer* player : club->franchiseRoster)
            player->teamId = player->FranchiseId = -1;
        club->franchiseRoster.clear();

        const int first = g_PlayerList.size();
        club->FillFictionalRoster(false, false);
        // The count has to meet the limit exactly. Turning too many foreigners into locals would
        // fail as surely as turning too few.
        EXPECT_EQ(countForeigners(*world.league, *club), limit);
        const Nation* home = club->GetNation();
        int madeLocal = 0;
        for (const CPlayer* player : playersFrom(first)) {
            // Just the players of the club's own nation are checked: their birth city has to lie
            // there too, so that nation and birthplace agree after a change.
            if (player->nation != home->index)
                continue;
            const City* born = g_CityList.value(player->birthCity, nullptr);
            ASSERT_NE(born, nullptr);
            EXPECT_EQ(born->GetNationIndex(), home->index);
            ++madeLocal;
        }
        // Without this the loop could pass by finding no home player at all.
        EXPECT_GT(madeLocal, 0);
    }
}

// Combines the awkward zeros: nobody dressed, no foreigners allowed, and a club without a city and
// so without a nation to turn foreigners into. The roster still has to reach 23.
TEST_F(FictionalRosters, NoDressedPlayersAndNoClubNationStillGiveAFullRoster)
{
    world.rules->DressedList = 0;
    world.rules->MaxForeignPlayers = 0;
    world.rules->ForeignLimitLeagueNation = 0;
    world.rules->ForeignLimitOtherNation = 0;
    CTeam* homeless = world.teams.at(1);
    homeless->cityId = -1;
    const int first = g_PlayerList.size();
    homeless->FillFictionalRoster(false, false);
    EXPECT_EQ(g_PlayerList.size() - first, 23);
    EXPECT_EQ(homeless->franchiseRoster.size(), 23);
}

TEST_F(FictionalRosters, StaffOfTenInTheirJobsAndOfTheClubsNation)
{
    CTeam* swedish = world.teams.at(2);
    swedish->FillFictionalRoster(false, false);
    swedish->CreateFictionalTeamStaff();
    // The order matters as well as the counts: the general manager comes first and the head coach
    // sixth, after the owner and three scouts.
    const int32_t jobs[] = {JOB_GENERAL_MANAGER, JOB_TEAM_OWNER,      JOB_SCOUT,           JOB_SCOUT,
                            JOB_SCOUT,           JOB_HEAD_COACH,      JOB_ASSISTANT_COACH, JOB_ASSISTANT_COACH,
                            JOB_ASSISTANT_COACH, JOB_ASSISTANT_COACH};
    ASSERT_EQ(g_PersonalList.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const CPersonal* person = g_PersonalList.at(i);
        EXPECT_EQ(person->id, i);
        EXPECT_EQ(person->job, jobs[i]);
        EXPECT_EQ(person->teamId, swedish->id);
        EXPECT_EQ(person->nation, world.sweden->index);
        EXPECT_FALSE(person->GetLastName().isEmpty());
    }
    // As the list was empty, ids equal positions in the job table, so the club must have noted 0
    // and 5 for these two posts.
    EXPECT_EQ(swedish->generalManagerId, 0);
    EXPECT_EQ(swedish->headCoachId, 5);

    // A club without a city still gets its ten.
    CTeam* homeless = world.teams.at(3);
    homeless->cityId = -1;
    homeless->CreateFictionalTeamStaff();
    EXPECT_EQ(g_PersonalList.size(), 20);
    EXPECT_EQ(g_PersonalList.last()->teamId, homeless->id);
}

// The wizard's whole sequence on the fixture world: four top clubs, a farm league whose clubs find their parents
// and cities, rosters, staff, payrolls and coaching slots.
TEST_F(FictionalRosters, AWholeFictionalLeagueComesTogether)
{
    // The salary anchors rise from the minimum salary to star pay. The loop writes them to both
    // blocks of four, so the two halves of the table agree.
    const int32_t anchors[4] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        world.league->m_iSalaryAnchors[i] = world.league->m_iSalaryAnchors[4 + i] = anchors[i];
    // In the off-season the cap carries an allowance of 10 percent, so the payrolls are held to
    // 70,730,000.
    world.rules->SalaryCap = 64300000;
    world.rules->SalaryFloor = 44000000;
    world.rules->MinimumSalary = 550000;
    world.rules->EntryLevelMax = 925000;
    world.league->m_nSeasonPhase = 2;  // a new world starts in the off-season
    // Cutting this link leaves club 0 without a farm club, so that the first of the new ones can
    // be given to it.
    farm->parentTeams[0] = -1;
    farm->active = false;  // the fixture's own farm club stays out of this world
    CLeague* minors = world.addLeague(0);
    g_RulesList.at(minors->m_nRulesIndex)->ActiveRoster = 23;
    g_RulesList.at(minors->m_nRulesIndex)->ContractMaximum = 50;
    QList<CTeam*> tops = world.teams.mid(0, 4);
    QList<CTeam*> farms;
    // All farm clubs are set up before any roster is filled, because a top club's size depends on
    // having one: 46 with it, 23 without.
    for (int i = 0; i < 4; ++i) {
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        // The club joins the global list first and is set up there with its id already in place.
        // The clubs are then expected to take the top clubs as parents in turn, farm i under top
        // i.
        g_TeamList.append(team);
        team->SetupFictionalTeam(-1, minors, 0, 0, 1);
        farms << team;
    }
    // The order within the loop matters: the payroll fitting needs the contracts made by the
    // roster fill, and the coaching slots need the assistants made by the staff step.
    for (CTeam* club : tops + farms) {
        club->FillFictionalRoster(false, false);
        club->CreateFictionalTeamStaff();
        club->FitFictionalPayroll();
        club->AssignCoachingStaff();
    }

    QSet<QString> abbreviations;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(farms.at(i)->parentTeams[0], tops.at(i)->id);
        EXPECT_EQ(tops.at(i)->franchiseRoster.size(), 46);
        EXPECT_EQ(farms.at(i)->franchiseRoster.size(), 23);
        const int32_t payroll = tops.at(i)->GetPayroll(true, true, false);
        EXPECT_LE(payroll, tops.at(i)->GetSalaryCap(false, true));
        // The floor of this check is 46 * 550,000 = 25,300,000. A payroll at that sum would mean
        // the fitting had pressed everyone down to the minimum.
        EXPECT_GT(payroll, 46 * 550000);  // not everybody at the minimum
        // A set drops repeats, so its size of 4 below proves that no two farm clubs share an
        // abbreviation.
        abbreviations << farms.at(i)->abbreviation;
    }
    EXPECT_EQ(abbreviations.size(), 4);
    // Eight clubs with ten people each.
    EXPECT_EQ(g_PersonalList.size(), 80);
    for (CTeam* club : tops + farms) {
        SCOPED_TRACE(club->id);
        for (int slot : {COACH_SLOT_GOALIE, COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_SKILL}) {
            // Slots hold ids, which are also positions in the staff list. An empty slot of -1
            // gives null here instead of a bad read.
            const CPersonal* coach = g_PersonalList.value(club->coachingStaffSlots[slot], nullptr);
            ASSERT_NE(coach, nullptr);
            EXPECT_EQ(coach->teamId, club->id);
            EXPECT_EQ(coach->job, JOB_ASSISTANT_COACH);
        }
        EXPECT_GE(club->GetPlayerManagementValue(), 50);
        EXPECT_GE(club->GetPhysicalCoachingValue(), 50);
        // Dividing zero by zero in floating point gives NaN, which an average over no players
        // could produce.
        EXPECT_FALSE(std::isnan(club->GetAverageAge()));
    }
}

// Coaching slots from a club's assistant coaches.
class CoachingSlots : public FictionalRosters
{
protected:
    // Ratings come in the order goalies, forwards, defence, physical. The id must be the list
    // position, because slots are read back through the list, and the default team 0 is the
    // fixture's club.
    CPersonal* addStaff(int32_t job, uint16_t goalies, uint16_t forwards, uint16_t defence, uint16_t physical,
                        int32_t teamId = 0)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->teamId = teamId;
        person->job = job;
        person->coachingGoalies = goalies;
        person->coachingForwards = forwards;
        person->coachingDefense = defence;
        person->physicalTraining = physical;
        g_PersonalList.append(person);
        return person;
    }
    // Returns the slots in the order they are filled, so a test can compare the whole outcome at
    // once.
    std::vector<int32_t> postHolders() const
    {
        return {club->coachingStaffSlots[COACH_SLOT_GOALIE], club->coachingStaffSlots[COACH_SLOT_OFFENSIVE],
                club->coachingStaffSlots[COACH_SLOT_DEFENSIVE], club->coachingStaffSlots[COACH_SLOT_SKILL]};
    }
};

TEST_F(CoachingSlots, EachSlotTakesTheBestRemainingAssistantByItsRating)
{
    // The head coach, the scout and the other club's assistant all have the top rating of 20, so
    // any of them wrongly let in would win a slot and be noticed.
    const CPersonal* head = addStaff(JOB_HEAD_COACH, 20, 20, 20, 20);
    club->headCoachId = head->id;
    addStaff(JOB_SCOUT, 20, 20, 20, 20);                            // not a coach
    addStaff(JOB_ASSISTANT_COACH, 20, 20, 20, 20, club->id + 1);    // another club's
    const CPersonal* a = addStaff(JOB_ASSISTANT_COACH, 15, 18, 5, 9);
    // He beats the others in defence too, 12 against 11, but the goalie slot has already taken
    // him. A slot filled later picks from those left.
    const CPersonal* b = addStaff(JOB_ASSISTANT_COACH, 16, 17, 12, 3);
    const CPersonal* c = addStaff(JOB_ASSISTANT_COACH, 1, 2, 11, 10);
    const CPersonal* d = addStaff(JOB_ASSISTANT_COACH, 2, 1, 1, 11);
    club->AssignCoachingStaff();
    // Goalies: b (16); forwards among a, c, d: a; defence among c, d: c; physical: d.
    EXPECT_EQ(postHolders(), (std::vector<int32_t>{b->id, a->id, c->id, d->id}));
    // The trainer slot is not filled from the assistants and keeps its empty value.
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_TRAINER], -1);
}

TEST_F(CoachingSlots, FewAssistantsFillSeveralSlotsAndNoneLeaveThemToTheHeadCoach)
{
    const CPersonal* head = addStaff(JOB_HEAD_COACH, 1, 1, 1, 1);
    club->headCoachId = head->id;
    const CPersonal* only = addStaff(JOB_ASSISTANT_COACH, 5, 6, 7, 8);
    club->AssignCoachingStaff();
    // The parentheses matter: they build four copies of the id, while braces would build a list of
    // two numbers.
    EXPECT_EQ(postHolders(), (std::vector<int32_t>(4, only->id)));

    // Two assistants: the goalie coach and the forwards' coach; the other two slots take the best of both.
    const CPersonal* second = addStaff(JOB_ASSISTANT_COACH, 1, 9, 9, 2);
    // The slots are emptied so that the second assignment is judged by itself and not by what the
    // first one left.
    for (int32_t& slot : club->coachingStaffSlots)
        slot = -1;
    club->AssignCoachingStaff();
    EXPECT_EQ(postHolders(), (std::vector<int32_t>{only->id, second->id, second->id, only->id}));

    CTeam* other = world.teams.at(1);
    // The head coach belongs to club 0 by his teamId, so the other club can reach him just through
    // this id. Having no assistant of its own, it gives him all four slots.
    other->headCoachId = head->id;
    other->AssignCoachingStaff();
    for (int slot : {COACH_SLOT_GOALIE, COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_SKILL})
        EXPECT_EQ(other->coachingStaffSlots[slot], head->id);
}

TEST_F(CoachingSlots, AGeneratedStaffFillsEveryCoachingSlot)
{
    club->CreateFictionalTeamStaff();
    club->AssignCoachingStaff();
    for (int32_t id : postHolders()) {
        // The check comes before at(), which must not be given the -1 of an empty slot.
        ASSERT_GE(id, 0);
        EXPECT_EQ(g_PersonalList.at(id)->job, JOB_ASSISTANT_COACH);
    }
    // Four assistants for four slots: each holds one.
    const std::vector<int32_t> held = postHolders();
    // The set removes repeats, so four entries mean four different people.
    EXPECT_EQ(std::set<int32_t>(held.begin(), held.end()).size(), 4u);
}

// Payroll fitting over hand-made contracts in a league world dated 15 January 2020 whose free agency starts
// on the first of the month, so the money left to spend is the player budget alone.
class FictionalPayroll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        league->m_nSeasonPhase = 2;  // the off-season: the cap is the rules' cap with 10 % allowance
        league->m_FreeAgencyDate = QDate(2020, 1, 1);
        rules = g_RulesList.at(league->GetRulesIndex());
        rules->MinimumSalary = 500000;
        // A cap or floor of -1 means there is none. Each test switches on the one it examines.
        rules->SalaryCap = -1;
        rules->SalaryFloor = -1;
        rules->EntryLevelMax = 925000;
        club = world.addTeam(league->m_iId);
        farm = world.addTeam(league->m_iId);
        farm->parentTeams[0] = club->id;
        // The budget is far above any payroll here, so money does not force a cut unless a test
        // lowers it.
        club->playerBudget = 1000000000;
    }

    // Makes a player whose contract is with the club even when he plays elsewhere: playsFor sets
    // his team, while franchise and contract stay with the club. Seasons gives the number of
    // salary slots filled, each with the same pay.
    CPlayer* add(int32_t major, int32_t minor, uint16_t type = CONTRACT_TYPE_STANDARD, CTeam* playsFor = nullptr,
                 int seasons = 1)
    {
        CPlayer* player = world.addPlayer((playsFor ? playsFor : club)->id);
        player->FranchiseId = club->id;
        player->birthDate = QDate(1995, 3, 1);
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.Type = type;
        for (int slot = 0; slot < seasons; ++slot) {
            contract.SetSalary(slot, 0, major);
            contract.SetSalary(slot, 1, minor);
        }
        // Payroll fitting works from the franchise roster, so a player left out of it would not be
        // reached.
        club->AddToFranchiseRoster(player);
        return player;
    }

    // Gives the first season's major and minor salary of the current contract. There must be one,
    // as the pointer is used unchecked.
    static std::pair<int32_t, int32_t> salaries(const CPlayer* player)
    {
        const Contract* contract = player->GetContract(false, false);
        return {contract->GetSalary(0, 0), contract->GetSalary(0, 1)};
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook dateHook;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

// Each pass changes major salaries by 10 percent, within the minimum salary below and the
// entry-level maximum above, until the target is met or nothing moves. A minor salary equal to the
// major one follows it; a lower one stays.
TEST_F(FictionalPayroll, CutsAndRaisesByTheMeansCapAndFloor)
{
    using Pair = std::pair<int32_t, int32_t>;
    struct Player {
        int32_t major;
        int32_t minor;
        uint16_t type;
        Pair expected;
    };
    struct Row {
        const char* name;
        int32_t cap;
        int32_t floor;
        int32_t budget;
        std::vector<Player> players;
    };
    constexpr uint16_t kStd = CONTRACT_TYPE_STANDARD;
    constexpr uint16_t kEntry = CONTRACT_TYPE_ENTRY_LEVEL;
    // Some rows traced: 12,000,000 cut once is 10,800,000, under 11,000,000. At the minimum,
    // 600,000 goes to 540,000 and then stops at 500,000 instead of 486,000. Towards the floor the
    // totals run 13,200,000, 14,520,000 and 15,972,000, the first to reach 15,400,000. With the
    // entry-level player two passes suffice: 14,125,000, then 15,445,000.
    const Row rows[] = {
        // Cap 10,000,000 with 10 % allowance against 12,000,000: one pass of 10 % cuts, minors follow.
        {"over the cap", 10000000, -1, 1000000000,
         {{4000000, 4000000, kStd, {3600000, 3600000}}, {4000000, 4000000, kStd, {3600000, 3600000}},
          {4000000, 400000, kStd, {3600000, 400000}}}},
        // Cap 500,000 (550,000) against 1,140,000: passes down to the minimum salary, then no further.
        {"down to the minimum", 500000, -1, 1000000000,
         {{600000, 600000, kStd, {500000, 500000}}, {540000, 0, kStd, {500000, 0}}}},
        // No cap, 1,000,000 less money than nothing: the money alone decides.
        {"short of money without a cap", -1, -1, -1000000,
         {{4000000, 400000, kStd, {3600000, 400000}}, {4000000, 400000, kStd, {3600000, 400000}},
          {4000000, 400000, kStd, {3600000, 400000}}}},
        // No cap and money enough: nothing is cut.
        {"no cap, money enough", -1, -1, 1000000000,
         {{4000000, 4000000, kStd, {4000000, 4000000}}, {9000000, 100000, kStd, {9000000, 100000}}}},
        // Floor 14,000,000: 15,400,000 is the aim from 12,000,000; three passes of 10 % raises.
        {"up to the floor", -1, 14000000, 1000000000,
         {{4000000, 4000000, kStd, {5324000, 5324000}}, {4000000, 400000, kStd, {5324000, 400000}},
          {4000000, 4000000, kStd, {5324000, 5324000}}}},
        // An entry-level contract stops at the entry-level maximum.
        {"entry level at most its maximum", -1, 14000000, 1000000000,
         {{4000000, 4000000, kStd, {4840000, 4840000}}, {4000000, 4000000, kStd, {4840000, 4840000}},
          {4000000, 4000000, kStd, {4840000, 4840000}}, {900000, 900000, kEntry, {925000, 925000}}}},
        // Nothing can rise: the raising ends after one pass although the floor is far away.
        {"nothing left to raise", -1, 90000000, 1000000000,
         {{925000, 925000, kEntry, {925000, 925000}}, {925000, 92500, kEntry, {925000, 92500}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one world, so players already made are retired and the roster is emptied;
        // otherwise their salaries would add to the next row's payroll.
        for (CPlayer* player : g_PlayerList)
            player->retired = true;  // earlier rows' players stop counting
        club->franchiseRoster.clear();
        rules->SalaryCap = row.cap;
        rules->SalaryFloor = row.floor;
        club->playerBudget = row.budget;
        QList<CPlayer*> players;
        for (const Player& p : row.players)
            players << add(p.major, p.minor, p.type);

        club->FitFictionalPayroll();

        for (int i = 0; i < players.size(); ++i)
            EXPECT_EQ(salaries(players.at(i)), row.players.at(i).expected) << "player " << i;
    }
}

TEST_F(FictionalPayroll, PlayersAwayFromTheOrganisationKeepTheirSalary)
{
    rules->SalaryCap = 10000000;
    // He belongs to the club's franchise but plays for the other team, so the fitting must pass
    // him over while the payroll is above the limit.
    CPlayer* loaned = add(2000000, 2000000, CONTRACT_TYPE_STANDARD, farm);
    CPlayer* home = add(12000000, 12000000);
    club->FitFictionalPayroll();
    EXPECT_EQ(salaries(loaned), std::make_pair(2000000, 2000000));
    // The exact salary is left open, since it depends on how many passes are needed; what counts
    // is that the cut falls on him.
    EXPECT_LT(salaries(home).first, 12000000);
}

TEST_F(FictionalPayroll, LongerContractsChangeInEverySeasonSoTheCapHitFollows)
{
    rules->SalaryCap = 10000000;  // 11,000,000 with the allowance
    const std::vector<CPlayer*> players = {add(4000000, 4000000, CONTRACT_TYPE_STANDARD, nullptr, 3),
                                           add(4000000, 400000, CONTRACT_TYPE_STANDARD, nullptr, 3),
                                           add(4000000, 4000000, CONTRACT_TYPE_STANDARD, nullptr, 3)};
    // This confirms the start: 12,000,000 against a limit of 11,000,000, so a cut is due.
    ASSERT_EQ(club->GetPayroll(true, true, false), 12000000);
    club->FitFictionalPayroll();
    for (const CPlayer* player : players) {
        const Contract* contract = player->GetContract(false, false);
        for (int season = 0; season < 3; ++season)
            EXPECT_EQ(contract->GetSalary(season, 0), 3600000) << "season " << season;
        EXPECT_EQ(contract->GetSalary(3, 0), -1);  // no season is added
    }
    // The last season follows the same rule for minor salaries: the separate 400,000 stays, while
    // the one equal to the major salary falls with it.
    EXPECT_EQ(players.at(1)->GetContract(false, false)->GetSalary(2, 1), 400000);
    EXPECT_EQ(players.at(2)->GetContract(false, false)->GetSalary(2, 1), 3600000);
    EXPECT_EQ(club->GetPayroll(true, true, false), 10800000);
    EXPECT_LE(club->GetPayroll(true, true, false), club->GetSalaryCap(false, true));
}

}  // namespace
