// A national team's roster queries, its running tournament and the computer's replacement of an injured goalie.
#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// The world of one national team whose tournament is already running and whose only rostered
// player is an injured goalie. Tests change the tournament's date or type to switch off single
// conditions.
class NationalGoalieWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        national = new CTeam;
        // The id equals the team's index in the list, which is empty before the append.
        national->id = 0;
        national->teamType = TEAM_TYPE_NATIONAL;
        g_NationalTeamList.append(national);
        tournament = new CTournament;
        tournament->m_iType = TOURNAMENT_FIRST_NATIONAL;
        tournament->m_dateStart = world.state.current_date.addDays(-3);
        tournament->m_lParticipants.append(national);
        g_TournamentList.append(tournament);
        injured = world.addPlayer(-1, 500);
        injured->Position = 0;
        // Any value but 0 would do here: the replacement test checks that leaving the roster
        // resets it to 0.
        injured->RosterStatus = 5;
        national->nationalRoster.append(injured);
    }
    // The tournament refers to the team, so it is deleted first. The player was added through the
    // world member, which outlives this call, and is not deleted here.
    void TearDown() override
    {
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }

    LeagueWorld world;
    CTeam* national = nullptr;
    CTournament* tournament = nullptr;
    CPlayer* injured = nullptr;
};

TEST_F(NationalGoalieWorld, OnlyAStartedRunningTournamentWithTheTeamCounts)
{
    EXPECT_TRUE(national->IsOnNationalRoster(injured));
    EXPECT_FALSE(national->IsOnNationalRoster(world.addPlayer()));
    EXPECT_EQ(national->GetRunningTournament(), tournament);
    tournament->m_dateStart = world.state.current_date.addDays(1);
    EXPECT_EQ(national->GetRunningTournament(), nullptr);
    // Without a running tournament the call must return with the roster untouched.
    national->ReplaceInjuredNationalGoalie(injured);
    EXPECT_TRUE(national->IsOnNationalRoster(injured)) << "no running tournament: the injured goalie stays";
    // The start goes back to today so that a future date can no longer be the reason for the null
    // result below; only the type is left.
    tournament->m_dateStart = world.state.current_date;
    tournament->m_iType = TOURNAMENT_LAST_NATIONAL + 1;  // a club tournament
    EXPECT_EQ(national->GetRunningTournament(), nullptr);
}

TEST_F(NationalGoalieWorld, TheInjuredGoalieLeavesEvenWithoutAReplacement)
{
    // No candidate goalie is left outside the roster: nobody joins, the injured goalie still goes home.
    national->ReplaceInjuredNationalGoalie(injured);
    EXPECT_FALSE(national->IsOnNationalRoster(injured));
    EXPECT_EQ(injured->RosterStatus, 0);
    EXPECT_TRUE(national->nationalRoster.isEmpty());
}

}  // namespace
