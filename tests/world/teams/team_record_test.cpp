// Tests of the team record: defaults, season record lookups, row tables, line lists and slots, and captains.
#include "foundation/globals.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Builds bare CTeam objects, sets a few fields by hand and checks what the team's own methods read
// back, without adding a league or a player. The TeamRecord tests cover plain fields, season
// records, the flat two-column tables and the destructor. The TeamLines tests go through the slot
// setters and getters into `lines.lists`, where TeamLineSet::Length gives the size of each list
// and -1 marks an empty slot. The tests make their own teams; what outlives a team is the static
// texture hook and its counter, so the destruction test zeroes the counter first and puts the hook
// back to null at the end.
TEST(TeamRecord, NewTeamHoldsItsDefaults)
{
    // The test stops here if the global tactic list holds four or more entries, so the null
    // tactics below are only checked against a shorter list.
    ASSERT_LT(g_TacticList.size(), 4);
    CTeam team;
    EXPECT_EQ(team.id, -1);
    EXPECT_EQ(team.leagueId, -1);
    EXPECT_EQ(team.cityId, 0);
    EXPECT_TRUE(team.active);
    EXPECT_FALSE(team.humanTeam);
    EXPECT_EQ(team.teamType, TEAM_TYPE_CLUB);
    EXPECT_EQ(team.offenceTactic, nullptr);
    EXPECT_EQ(team.penaltyKillTactic, nullptr);
    EXPECT_EQ(team.GetGamesPlayed(), 0);
    EXPECT_EQ(team.capPenalties, QVector<int32_t>(28, 0));
    EXPECT_EQ(team.waiverClaims, QVector<int32_t>(10, -1));
    EXPECT_EQ(team.tenEntryList, QVector<int32_t>(10, -1));
    for (const QVector<int32_t>& list : team.weightedLeagueLists) {
        // Twenty entries are ten rows of two: an empty row reads -1 in its even index and 0 in its
        // odd one, so index 18 is the first column of row 9. The size is asserted because the
        // fixed indexes below would otherwise run past a shorter list.
        ASSERT_EQ(list.size(), 20);
        EXPECT_EQ(list[0], -1);
        EXPECT_EQ(list[1], 0);
        EXPECT_EQ(list[18], -1);
    }
    EXPECT_EQ(team.GetDefaultUniformColor(1), QColor("#FF0000"));
    EXPECT_EQ(team.GetDefaultUniformColor(4), QColor("#00FF00"));
    EXPECT_EQ(team.GetSecondaryColor(), QColor("#FFFFFF"));
    // The tactic settings: named ones and the ice-time targets. The permutations at the end and the values
    // later record versions added are checked where an old record is read (TeamStream).
    EXPECT_EQ(team.tacticSettings[2], 2);   // "GoalieSwitch"
    EXPECT_EQ(team.tacticSettings[4], 90);  // "PullGoalie2"
    EXPECT_EQ(team.tacticSettings[5], 22);
    EXPECT_EQ(team.tacticSettings[11], 16);
    EXPECT_EQ(team.tacticSettings[46], 25);
    EXPECT_EQ(team.tacticSettings[47], 2);  // "OffRisk"
    EXPECT_EQ(team.fiveSlotTables[3][4], 9999);
    EXPECT_EQ(team.nationId, 9999);
    EXPECT_EQ(team.ownersGoal, 2);
}

TEST(TeamRecord, GamesPlayedCountsOnlyTheSevenResultCounters)
{
    CTeam team;
    team.currentStatLine.regulationWins = 3;
    team.currentStatLine.overtimeLosses = 2;
    team.currentStatLine.ties = 1;
    // Neither this counter nor the points may enter the sum: 3 + 2 + 1 gives 6, while the home
    // wins would make it 11 and the points 15.
    team.currentStatLine.homeRegulationWins = 5;
    team.currentStatLine.points = 9;
    EXPECT_EQ(team.GetGamesPlayed(), 6);
}

TEST(TeamRecord, SeasonRecordLookupsSearchFromOppositeEnds)
{
    CTeam team;
    // Two records of the same year in different leagues show the direction of each search:
    // GetSeasonRecord starts at the end and finds league 7, GetLeagueInSeason starts at the front
    // and finds league 4.
    for (int league : {4, 7}) {
        auto* record = new TeamSeasonRecord(0);
        record->seasonYear = 2019;
        record->leagueId = league;
        team.seasonRecords.append(record);
    }
    team.seasonRecords.insert(1, nullptr);  // an empty entry is passed over
    ASSERT_NE(team.GetSeasonRecord(2019), nullptr);
    EXPECT_EQ(team.GetSeasonRecord(2019)->leagueId, 7);
    EXPECT_EQ(team.GetLeagueInSeason(2019), 4);
    // Only a search that finds nothing walks over the null entry in the middle; both 2019 lookups
    // stop at the end they start from.
    EXPECT_EQ(team.GetLeagueInSeason(2020), -1);
    EXPECT_EQ(team.GetSeasonRecord(2020), nullptr);
    // The year is compared in 16 bits: -1 stands for 65535.
    EXPECT_EQ(team.GetSeasonRecord(-1), nullptr);
    team.seasonRecords.last()->seasonYear = 65535;
    EXPECT_EQ(team.GetSeasonRecord(-1), team.seasonRecords.last());
}

TEST(TeamRecord, GoalTierFollowsTheOwnersGoal)
{
    // Indexed by ownersGoal: goals 0 and 1 give tier 2, goals 2 and 3 give tier 1, goal 4 gives
    // tier 0. UpdateGoalTier both returns the tier and stores it in competitiveTier, so the two
    // are checked separately.
    const uint16_t tiers[5] = {2, 2, 1, 1, 0};
    for (uint16_t goal = 0; goal < 5; ++goal) {
        CTeam team;
        team.ownersGoal = goal;
        EXPECT_EQ(team.UpdateGoalTier(), tiers[goal]) << goal;
        EXPECT_EQ(team.competitiveTier, tiers[goal]);
    }
}

// The league and free-agent tables are flat lists of {value, value} rows: a row and column pick one entry, and
// a row past the end reads as the empty value of its table.
TEST(TeamRecord, RowTablesReadPairsAndRowsPastTheEndAreEmpty)
{
    CTeam team;
    // An entry sits at row * 2 + column, so row 2 takes indexes 4 and 5. Placement is read from
    // list 3.
    team.weightedLeagueLists[3][2 * 2] = 7;
    team.weightedLeagueLists[3][2 * 2 + 1] = 55;
    team.weightedLeagueLists[2][2 * 2 + 1] = 99;  // another list: never read for placement
    // Twenty entries make 10 rows, so row 10 is the first one past the end. The needs appended
    // below make two rows, {3, 2} and {4, 101}, so there row 2 is the first past the end. The
    // empty value differs: -1 for placement, 0 for needs.
    const int rows = team.weightedLeagueLists[3].size() / 2;
    team.freeAgentNeeds << 3 << 2 << 4 << 101;
    const struct {
        const char* what;
        int32_t got;
        int32_t expected;
    } cases[] = {
        {"placement row 2 league", team.GetPlacementLeagueValue(2, 0), 7},
        {"placement row 2 weight", team.GetPlacementLeagueValue(2, 1), 55},
        {"placement row 1 untouched", team.GetPlacementLeagueValue(1, 0), -1},
        {"placement past the end", team.GetPlacementLeagueValue(uint16_t(rows), 0), -1},
        {"need row 0 position", team.GetFreeAgentNeed(0, 0), 3},
        {"need row 0 count", team.GetFreeAgentNeed(0, 1), 2},
        {"need row 1 position", team.GetFreeAgentNeed(1, 0), 4},
        {"need row 1 count", team.GetFreeAgentNeed(1, 1), 101},
        {"need past the end", team.GetFreeAgentNeed(2, 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(TeamRecord, ResettingTheFiveSlotTablesEmptiesEverySlot)
{
    CTeam team;
    // A new team's slots may already read 9999, so they are overwritten first; otherwise a reset
    // that did nothing would pass.
    for (auto& table : team.fiveSlotTables)
        for (uint16_t& slot : table)
            slot = 4;
    team.ResetFiveSlotTables();
    for (const auto& table : team.fiveSlotTables)
        for (uint16_t slot : table)
            EXPECT_EQ(slot, 9999);
}

// A global, because countRelease receives only the texture id and has no other place to keep a
// count.
int g_releasedTextures = 0;
void countRelease(uint32_t) { ++g_releasedTextures; }

TEST(TeamRecord, DestructionReleasesOnlySetTextures)
{
    CTeam::s_textureRelease = countRelease;
    g_releasedTextures = 0;
    { CTeam team; }
    // The team in the inner scope is already destroyed here, and with no texture set the hook must
    // not have been called.
    EXPECT_EQ(g_releasedTextures, 0);
    {
        CTeam team;
        team.uniformTextures[1] = 17;
        team.uniformTextures[3] = 18;
    }
    EXPECT_EQ(g_releasedTextures, 2);
    // The hook is static and shared by all teams, so leaving it set would have teams destroyed in
    // later tests call the counter.
    CTeam::s_textureRelease = nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Line slots and captains

// Each player list holds whole units of the skaters its strength puts on the ice, and each of its slots has
// a slot in every role list that goes with it; every role list belongs to one player list.
TEST(TeamLines, PlayerListsHoldWholeUnitsAndTheirRoleListsMatchThem)
{
    using L = TeamLineSet;
    const struct {
        int players;
        int unitSize;
        std::vector<int> roles;
    } units[] = {
        {L::Forwards, 3, {L::ForwardOffensiveRoles, L::ForwardDefensiveRoles}},
        {L::Defence, 2, {L::DefenceOffensiveRoles, L::DefenceDefensiveRoles}},
        {L::PowerPlay5on4, 5, {L::PowerPlay5on4Roles}},
        {L::PowerPlay5on3, 5, {L::PowerPlay5on3Roles}},
        {L::PenaltyKill4on5, 4, {L::PenaltyKill4on5Roles}},
        {L::PenaltyKill3on5, 3, {L::PenaltyKill3on5Roles}},
        {L::FourOnFour, 4, {L::FourOnFourOffensiveRoles, L::FourOnFourDefensiveRoles}},
        {L::ThreeOnThree, 3, {L::ThreeOnThreeOffensiveRoles, L::ThreeOnThreeDefensiveRoles}},
        {L::PowerPlay4on3, 4, {L::PowerPlay4on3Roles}},
        {L::PenaltyKill3on4, 3, {L::PenaltyKill3on4Roles}},
    };
    // Kept across all the units, so that a role list claimed by two player lists fails the insert.
    std::set<int> roleLists;
    for (const auto& u : units) {
        SCOPED_TRACE(u.players);
        const int length = L::Length(u.players);
        EXPECT_GT(length, 0);
        EXPECT_EQ(length % u.unitSize, 0) << "a unit cut in two";
        for (int roles : u.roles) {
            EXPECT_EQ(L::Length(roles), length) << "role list " << roles;
            EXPECT_TRUE(roleLists.insert(roles).second);
        }
    }
    // Player lists are numbered first and role lists after them. As the collected ids are
    // distinct, the right count and the right lowest id together show that the table above leaves
    // no role list out.
    EXPECT_EQ(int(roleLists.size()), L::ListCount - L::kPlayerListCount);
    EXPECT_EQ(*roleLists.begin(), L::kPlayerListCount);
    EXPECT_EQ(L::Length(L::Goalies), 2);  // the two dressed goalies
    // An index outside the lists has length 0, so a loop up to Length does nothing for it.
    EXPECT_EQ(L::Length(-1), 0);
    EXPECT_EQ(L::Length(L::ListCount), 0);
}

TEST(TeamLines, NewTeamHasEveryListAtItsLengthAndEmpty)
{
    CTeam team;
    for (int list = 0; list < TeamLineSet::ListCount; ++list) {
        EXPECT_EQ(team.lines.lists[list].size(), TeamLineSet::Length(list)) << list;
        EXPECT_EQ(team.lines.lists[list].count(-1), TeamLineSet::Length(list)) << list;
    }
}

TEST(TeamLines, RemoveFromLinesClearsEverySlotOfThePlayerButKeepsRoles)
{
    CTeam team;
    team.SetForwardSlot(42, 0);
    team.SetForwardSlot(42, 7);
    team.SetShootoutSlot(42, 2);
    team.SetGoalieSlot(9, 0);
    team.SetForwardOffensiveRole(3, 0);
    team.SetForwardOffensiveRole(42, 1);  // a role value equal to the id is not a slot
    team.captain = 42;
    team.RemoveFromLines(42);
    EXPECT_EQ(team.GetForwardSlot(0), -1);
    EXPECT_EQ(team.GetForwardSlot(7), -1);
    EXPECT_EQ(team.GetShootoutSlot(2), -1);
    EXPECT_EQ(team.GetGoalieSlot(0), 9);
    EXPECT_EQ(team.GetForwardOffensiveRole(0), 3);
    EXPECT_EQ(team.GetForwardOffensiveRole(1), 42);
    // Being captain is not a line slot; RemoveCaptain is what takes the post away.
    EXPECT_EQ(team.captain, 42);

    // -1 is the mark of an empty slot and names no player, so removing it must leave filled and
    // empty slots as they are.
    team.RemoveFromLines(-1);
    EXPECT_EQ(team.GetGoalieSlot(0), 9);
    EXPECT_EQ(team.GetGoalieSlot(1), -1);
}

TEST(TeamLines, RemoveCaptainClearsEveryPostHeHolds)
{
    CTeam team;
    team.captain = 5;
    team.firstAlternateCaptain = 5;
    team.secondAlternateCaptain = 6;
    // All three posts have to be looked at: stopping at the first match would leave player 5 as
    // first alternate. Nobody moves up into the emptied posts here, so player 6 stays second
    // alternate.
    team.RemoveCaptain(5);
    EXPECT_EQ(team.captain, -1);
    EXPECT_EQ(team.firstAlternateCaptain, -1);
    EXPECT_EQ(team.secondAlternateCaptain, 6);
}

TEST(TeamLines, ClearLinesEmptiesAllSlotsAndKeepsCaptains)
{
    CTeam team;
    // Every slot gets a value from 100 up, in role lists too, because ClearLines empties those as
    // well, unlike RemoveFromLines.
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        for (int i = 0; i < TeamLineSet::Length(list); ++i)
            team.SetLineSlot(list, 100 + i, uint16_t(i));
    team.captain = 3;
    EXPECT_EQ(team.SetPowerPlay5on4Role(7, 9), 7);
    team.ClearLines();
    for (int list = 0; list < TeamLineSet::ListCount; ++list) {
        // Emptying means writing -1 into the slots; the lists keep their length, so slot indexes
        // stay valid afterwards.
        EXPECT_EQ(team.lines.lists[list].size(), TeamLineSet::Length(list));
        for (int i = 0; i < TeamLineSet::Length(list); ++i)
            EXPECT_EQ(team.GetLineSlot(list, uint16_t(i)), -1);
    }
    EXPECT_EQ(team.captain, 3);
}

}  // namespace
