// A team's points rate over its last games and the seasons since its last title or playoff appearance.
#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/tournament_test_helpers.h"

#include "world/leagues/game.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;
using rkv_test::makeSeries;

// A played league game; period 4 adds an overtime event, 5 a shoot-out event.
Game* playedGame(CLeague* league, const QDate& date, int home, int away, int homeGoals, int awayGoals,
                 uint16_t extraPeriod = 0)
{
    auto* game = new Game;
    game->m_Date = date;
    game->m_bPlayed = true;
    game->m_nHomeTeamId = uint16_t(home);
    game->m_nAwayTeamId = uint16_t(away);
    game->m_nHomeGoals = uint16_t(homeGoals);
    game->m_nAwayGoals = uint16_t(awayGoals);
    if (extraPeriod != 0) {
        auto* event = new GameEvent;
        event->m_nPeriod = extraPeriod;
        game->m_lEvents << event;
    }
    league->m_lGames << game;
    return game;
}

class TeamFormStatistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_league = m_world.addLeague();
        LeagueRules* rules = g_RulesList.at(0);
        rules->PointsWin = 3;
        rules->PointsWinOvertime = 2;
        rules->PointsWinPenaltys = 2;
        rules->PointsLossOvertime = 1;
        rules->PointsLossPenaltys = 1;
        m_team = m_world.addTeam(0);
        m_world.addTeam(0);
    }
    void TearDown() override
    {
        qDeleteAll(m_league->m_lGames);
        m_league->m_lGames.clear();
    }

    LeagueWorld m_world;
    CLeague* m_league = nullptr;
    CTeam* m_team = nullptr;
};

TEST_F(TeamFormStatistics, RecentPointsRateTakesTheNewestGamesByDate)
{
    // Listed out of date order: the newest five are a regulation win, an overtime win, a shoot-out loss, a
    // level game after regulation and an overtime loss; the oldest game, a regulation win, falls outside five.
    playedGame(m_league, QDate(2020, 1, 10), 0, 1, 2, 3, 4);  // overtime loss: 1
    playedGame(m_league, QDate(2019, 12, 1), 0, 1, 5, 0);     // oldest: outside the last five
    playedGame(m_league, QDate(2020, 1, 2), 1, 0, 1, 4);      // regulation win away: 3
    playedGame(m_league, QDate(2020, 1, 4), 0, 1, 3, 2, 4);   // overtime win: 2
    playedGame(m_league, QDate(2020, 1, 6), 1, 0, 3, 2, 5);   // shoot-out loss: 1
    playedGame(m_league, QDate(2020, 1, 8), 0, 1, 2, 2);      // level game: a loss, 0
    Game* unplayed = playedGame(m_league, QDate(2020, 1, 12), 0, 1, 9, 0);
    unplayed->m_bPlayed = false;
    EXPECT_EQ(m_team->GetRecentPointsRate(5), 467);   // 7 / 15, rounded
    EXPECT_EQ(m_team->GetRecentPointsRate(10), 333);  // 10 of 30: the divisor stays at ten games
    EXPECT_EQ(m_team->GetRecentPointsRate(1), 333);   // the overtime loss alone
    // The opponent's side of the same five games: overtime win, level game, shoot-out win, overtime loss,
    // regulation loss.
    EXPECT_EQ(g_TeamList.at(1)->GetRecentPointsRate(5), 333);

    // Without points for a regulation win, or without rules, there is no rate.
    g_RulesList.at(0)->PointsWin = 0;
    EXPECT_EQ(m_team->GetRecentPointsRate(5), 0);
    m_league->m_nRulesIndex = 7;
    EXPECT_EQ(m_team->GetRecentPointsRate(5), 0);
}

TEST_F(TeamFormStatistics, SeasonsSinceTitleOrPlayoffs)
{
    // Current season 2019. In this league: playoffs 2016 and 2017, title 2015; another league's title in 2018
    // does not count.
    const struct {
        int year;
        int league;
        bool playoffs;
        bool champion;
    } records[] = {{2015, 0, true, true}, {2017, 0, true, false}, {2016, 0, true, false}, {2018, 3, true, true}};
    for (const auto& r : records) {
        auto* record = new TeamSeasonRecord(0);
        record->seasonYear = r.year;
        record->leagueId = r.league;
        record->playoffParticipant = r.playoffs;
        record->champion = r.champion;
        m_team->seasonRecords << record;
    }
    EXPECT_EQ(m_team->GetSeasonsSinceSuccess(false), 2);
    EXPECT_EQ(m_team->GetSeasonsSinceSuccess(true), 4);

    // Never a title in the league: the number of its season records, of any league.
    m_team->seasonRecords.at(0)->champion = false;
    EXPECT_EQ(m_team->GetSeasonsSinceSuccess(true), 4);
    EXPECT_EQ(g_TeamList.at(1)->GetSeasonsSinceSuccess(false), 0);

    // The champion of the running playoffs has had no season since its title.
    auto* playoffs = rkv_test::TournamentWorld::addTournament(2);
    playoffs->m_iLeagueId = 0;
    playoffs->m_iSeriesFormat[3] = 1;
    playoffs->m_lRound0 << makeSeries(m_team, g_TeamList.at(1), 1, 0);
    EXPECT_EQ(m_team->GetSeasonsSinceSuccess(true), 0);
    EXPECT_EQ(g_TeamList.at(1)->GetSeasonsSinceSuccess(true), 0);  // no records at all
    playoffs->m_bArchived = true;  // no longer running
    EXPECT_EQ(m_team->GetSeasonsSinceSuccess(true), 4);
    qDeleteAll(g_TournamentList);
    g_TournamentList.clear();
}

}  // namespace
