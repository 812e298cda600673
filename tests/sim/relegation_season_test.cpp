// Promotion and relegation: a relegation round's table marks the clubs that move when its last game is played,
// and the change of season exchanges them between the two leagues (leagues, farm links, budgets, owners' goals and
// the scheduled games); a round without its lower league moves nobody.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class RelegationSeasonTest : public ::testing::Test
{
protected:
    RelegationSeasonTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        lower = world.addLeague(4);
        lower->m_bPlayable = false;
        world.league->m_bPlayable = true;
        world.rules->RelegationTeams = 2;
        for (CTeam* team : world.teams)
            team->playerBudget = 1000000;
        // The round: the two last clubs of the upper league against the two first of the lower one.
        round = new CTournament;
        round->m_iId = 0;
        round->m_iKey = 77;
        round->m_iType = 25;
        round->m_iLeagueId = world.league->m_iId;
        round->m_iSecondLeagueId = lower->m_iId;
        round->m_dateStart = QDate(2021, 4, 1);
        round->m_bArchived = false;
        round->m_bNotHeld = false;
        g_TournamentList.append(round);
    }
    ~RelegationSeasonTest() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // The club's points in the round this season.
    void score(CTeam* team, uint16_t points)
    {
        auto* record = new TeamStatLine;
        record->tournamentId = round->m_iKey;
        record->season = uint16_t(g_WorldState->current_year);
        record->points = points;
        team->competitionRecords.append(record);
        round->m_lParticipants.append(team);
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};
    CLeague* lower = nullptr;
    CTournament* round = nullptr;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
};

TEST_F(RelegationSeasonTest, TheTableMarksTheClimbersAndTheLastUpperClubsAndTheChangeOfSeasonSwapsThem)
{
    CTeam* upper2 = world.teams.at(2);
    CTeam* upper3 = world.teams.at(3);
    CTeam* lower4 = world.teams.at(4);
    CTeam* lower5 = world.teams.at(5);
    // Table: lower 4 (9), upper 2 (7), lower 5 (5), upper 3 (3). One climber: only upper 3 goes down.
    score(lower4, 9);
    score(upper2, 7);
    score(lower5, 5);
    score(upper3, 3);
    // Club 5 is a farm club of club 0 of the upper league: it does not move, but a farm link to the club that
    // comes up is cut and the parent's players there join it.
    lower4->parentTeams[0] = world.teams.at(0)->id;
    CPlayer* prospect = world.addFictionalPlayer(lower4, 0, -1, 3, 20);
    prospect->FranchiseId = world.teams.at(0)->id;

    ASSERT_TRUE(round->CheckRoundEnd());
    EXPECT_TRUE(lower4->changesLeague);
    EXPECT_FALSE(upper2->changesLeague);
    EXPECT_FALSE(lower5->changesLeague);
    EXPECT_TRUE(upper3->changesLeague);

    // The new season's schedule, made before the exchange, names club 3 among the upper clubs.
    world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
    g_WorldState->current_date = world.league->m_FreeAgencyDate;
    AdvanceWorldDate();

    EXPECT_EQ(lower4->GetLeagueId(), world.league->m_iId);
    EXPECT_EQ(upper3->GetLeagueId(), lower->m_iId);
    EXPECT_EQ(upper2->GetLeagueId(), world.league->m_iId);
    EXPECT_EQ(lower5->GetLeagueId(), lower->m_iId);
    EXPECT_EQ(lower4->ownersGoal, 4) << "stay in the league";
    EXPECT_EQ(upper3->ownersGoal, 0);
    EXPECT_GE(lower4->playerBudget, 1500000);
    // The lower league's budget, give or take the new season's revenue drift that follows the exchange.
    EXPECT_LE(upper3->playerBudget, 560000);
    EXPECT_FALSE(lower4->changesLeague);
    EXPECT_EQ(lower4->parentTeams[0], -1);
    EXPECT_EQ(prospect->GetTeamId(), world.teams.at(0)->id);
    bool upper3Scheduled = false, lower4Scheduled = false;
    for (const Game* scheduled : world.league->m_lGames) {
        upper3Scheduled = upper3Scheduled || scheduled->m_nHomeTeamId == upper3->id || scheduled->m_nAwayTeamId == upper3->id;
        lower4Scheduled = lower4Scheduled || scheduled->m_nHomeTeamId == lower4->id || scheduled->m_nAwayTeamId == lower4->id;
    }
    EXPECT_FALSE(upper3Scheduled);
    EXPECT_TRUE(lower4Scheduled);
}

TEST_F(RelegationSeasonTest, SemiFinalsMarkTheClimberAndTheClubHeBeatOnlyOnceBothAreDecided)
{
    round->m_iType = 37;
    round->m_iCurrentRound = 1;
    round->m_iSeriesFormat[2] = 4;  // round 1: best of seven
    CTeam* upper2 = world.teams.at(2);
    CTeam* upper3 = world.teams.at(3);
    CTeam* lower4 = world.teams.at(4);
    CTeam* lower5 = world.teams.at(5);
    round->m_lParticipants = {upper2, upper3, lower4, lower5};
    TournamentSeries climbed;
    climbed.m_pTeam1 = lower4;
    climbed.m_pTeam2 = upper3;
    climbed.m_iWins1 = 4;
    climbed.m_iWins2 = 1;
    TournamentSeries held;
    held.m_pTeam1 = upper2;
    held.m_pTeam2 = lower5;
    held.m_iWins1 = 4;
    held.m_iWins2 = 2;
    round->m_lRound1 = {climbed, held};

    EXPECT_TRUE(round->CheckRoundEnd());
    EXPECT_TRUE(lower4->changesLeague);
    EXPECT_TRUE(upper3->changesLeague);
    EXPECT_FALSE(upper2->changesLeague);
    EXPECT_FALSE(lower5->changesLeague);
}

TEST_F(RelegationSeasonTest, ARoundWithoutItsLowerLeagueMovesNobody)
{
    score(world.teams.at(4), 9);
    score(world.teams.at(3), 3);
    round->CheckRoundEnd();
    round->m_iSecondLeagueId = 99;
    world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
    g_WorldState->current_date = world.league->m_FreeAgencyDate;
    AdvanceWorldDate();
    EXPECT_EQ(world.teams.at(4)->GetLeagueId(), lower->m_iId);
    EXPECT_EQ(world.teams.at(3)->GetLeagueId(), world.league->m_iId);
}

}  // namespace
