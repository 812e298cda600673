// A club's and its league's history through the day advance: league games played by AdvanceWorldDate, then the
// change of season, after which the finished season's rows, tables and leaders show the figures the games produced.
#include "app/history/league_history.h"
#include "app/history/team_history.h"
#include "app/history/league_history_records.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "newgame/playable_leagues.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/record_book.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class TeamHistoryRoad : public ::testing::Test
{
protected:
    TeamHistoryRoad()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.generateRosters();
        world.readyForGames();
    }
    ~TeamHistoryRoad() override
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
        g_RecordLists.clear();
        g_CurrentManagerIndex = m_previousManager;
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // A regular-season game of the fixture league on the date.
    Game* schedule(const QDate& date, int home, int away)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        return game;
    }

    // Four games over the next two days, each club in two of them, played day by day as the continue driver runs
    // them: the day's games, then the day advance.
    void playTwoGameDays()
    {
        const QDate first = g_WorldState->current_date.addDays(1);
        schedule(first, 0, 1);
        schedule(first, 2, 3);
        schedule(first.addDays(1), 2, 0);
        schedule(first.addDays(1), 1, 3);
        for (int day = 0; day < 3; ++day) {
            sim.simulateDay(false);
            AdvanceWorldDate();
        }
    }
    // The league's change of season on its free-agency date, played as the driver plays the day.
    void changeOfSeason()
    {
        world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
        g_WorldState->current_date = world.league->m_FreeAgencyDate;
        sim.simulateDay(false);
        AdvanceWorldDate();
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
    int m_previousManager;
};

TEST_F(TeamHistoryRoad, AfterTheChangeOfSeasonTheFinishedSeasonShowsWhatItsGamesProduced)
{
    CTeam* club = world.teams.at(0);
    DATABASE::CreateRecordBooks(true);
    playTwoGameDays();
    ASSERT_EQ(club->currentStatLine.GetGamesPlayed(), 2);
    const TeamStatLine played = club->currentStatLine;
    int goalsFor = 0;
    for (const Game* game : world.league->m_lGames) {
        ASSERT_TRUE(game->m_bPlayed);
        if (game->m_nHomeTeamId == club->id)
            goalsFor += game->m_nHomeGoals;
        else if (game->m_nAwayTeamId == club->id)
            goalsFor += game->m_nAwayGoals;
    }
    // The club's book holds its best single games: every dressed skater takes shifts, so that record has a holder of
    // this club with a figure and a date; a kind nobody reached stays "-".
    const QVector<TeamHistoryGameRecordRow> records = teamHistoryGameRecords(club, false, false, false);
    ASSERT_EQ(records.size(), kTeamHistoryGameRecordKinds);
    const TeamHistoryGameRecordRow& shifts = records.at(16);
    ASSERT_NE(shifts.player, nullptr);
    EXPECT_GT(shifts.value.toInt(), 0);
    EXPECT_EQ(shifts.club, club->GetFullName(-1));
    EXPECT_FALSE(shifts.date.isEmpty());

    // While the season runs its row comes from the live counters.
    TeamHistorySeasons seasons = teamHistorySeasons(club, false);
    ASSERT_EQ(seasons.rows.size(), 1);
    EXPECT_TRUE(seasons.rows.at(0).running);
    EXPECT_EQ(seasons.rows.at(0).gamesPlayed, 2);

    // The change of season on the league's free-agency date.
    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);
    ASSERT_NE(club->GetSeasonRecord(2020), nullptr);

    seasons = teamHistorySeasons(club, false);
    ASSERT_EQ(seasons.rows.size(), 2);
    EXPECT_TRUE(seasons.rows.at(0).running);
    EXPECT_EQ(seasons.rows.at(0).year, 2021);
    const TeamHistorySeasonRow& finished = seasons.rows.at(1);
    EXPECT_EQ(finished.year, 2020);
    EXPECT_FALSE(finished.running);
    EXPECT_EQ(finished.gamesPlayed, 2);
    EXPECT_EQ(finished.wins, played.regulationWins + played.overtimeWins + played.shootoutWins);
    EXPECT_EQ(finished.points, played.points);
    EXPECT_EQ(finished.competitionText, world.league->GetName());

    // The season's table: every dressed skater of the club with his games, their goals the club's goals.
    const TeamHistoryStatTable table = teamHistorySeasonStats(club, 2020, false, 1, false, nullptr);
    ASSERT_FALSE(table.rows.isEmpty());
    for (const TeamHistoryStatRow& row : table.rows)
        EXPECT_LE(row.cells.at(0).toInt(), 2) << row.name.toStdString();
    EXPECT_EQ(table.totals.at(1).toInt(), goalsFor);
    EXPECT_EQ(teamHistorySeasonChoices(club), (QVector<int>{2020, 2021}));
    const QVector<TeamHistoryLeaderBox> leaders = teamHistorySeasonLeaderBoxes(club, 2020, false, nullptr);
    ASSERT_EQ(leaders.size(), 7);
    EXPECT_NE(leaders.at(0).leader, nullptr);  // the points leader of the two games
    EXPECT_EQ(teamHistoryPlayerIndex(club, false, 1, false, QChar()).rows.size(), table.rows.size());
}

TEST_F(TeamHistoryRoad, TheLeaguesHistoryShowsTheFinishedSeasonAsTheWorldHoldsIt)
{
    DATABASE::CreateRecordBooks(true);
    playTwoGameDays();
    int goals = 0;
    for (const Game* game : world.league->m_lGames) {
        ASSERT_TRUE(game->m_bPlayed);
        goals += game->m_nHomeGoals + game->m_nAwayGoals;
    }
    LeagueHistorySubject subject;
    subject.league = world.league;
    LeagueHistoryCareer career = leagueHistoryCareer(subject);
    ASSERT_EQ(career.rows.size(), 1);
    EXPECT_TRUE(career.rows.at(0).running);
    EXPECT_DOUBLE_EQ(career.rows.at(0).goalsPerGame, goals / 4.0);

    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);

    career = leagueHistoryCareer(subject);
    ASSERT_EQ(career.rows.size(), 2);
    EXPECT_EQ(career.rows.at(0).year, 2021);
    const LeagueHistoryCareerRow& finished = career.rows.at(1);
    EXPECT_EQ(finished.year, 2020);
    EXPECT_FALSE(finished.running);
    EXPECT_DOUBLE_EQ(finished.goalsPerGame, goals / 4.0);
    // The champion is the club whose archived record of 2020 carries the title, or none.
    CTeam* champion = nullptr;
    for (CTeam* team : world.teams)
        if (const TeamSeasonRecord* r = team->GetSeasonRecord(2020))
            if (r->champion)
                champion = team;
    EXPECT_EQ(finished.teams[0], champion);

    const LeagueHistorySeason season = leagueHistorySeason(subject, 2020, nullptr);
    ASSERT_TRUE(season.shown);
    ASSERT_EQ(season.rows.size(), world.teams.size());
    EXPECT_EQ(season.totals.counters[0], goals);
    EXPECT_EQ(season.champion, champion);
    const LeagueHistoryStandings standings = leagueHistoryStandings(world.league, 2020, 2);
    ASSERT_EQ(standings.groups.size(), 1);
    int games = 0;
    for (const LeagueHistoryStandingsRow& row : standings.groups.at(0).rows)
        games += row.games;
    EXPECT_EQ(games, 8);

    // The season page's leader boxes: the finished season's skaters and goalies of the league.
    QList<CPlayer*> skaters;
    world.league->GetSeasonLeaders(skaters, 520, 2020, false);
    EXPECT_FALSE(skaters.isEmpty());
    QList<CPlayer*> goalies;
    world.league->GetSeasonLeaders(goalies, 611, 2020, false);
    EXPECT_FALSE(goalies.isEmpty());
    // The record boards: the finished season's best hold their season records.
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(world.league, nullptr, 0, nullptr);
    ASSERT_FALSE(boards.isEmpty());
    int held = 0;
    for (const LeagueHistoryBoardRow& row : boards)
        held += row.seasonHolder ? 1 : 0;
    EXPECT_GT(held, 0);
}

// A new game from a quick start, which carries no record books: the new-game road's preparation of the playable
// leagues gives the league and its clubs blank books, the season's games fill them and after the change of season
// the league's and the club's record boards name the finished season's best (they once stayed empty for good).
TEST_F(TeamHistoryRoad, ANewGamesRecordBoardsHoldTheFinishedSeasonsBestAfterTheChangeOfSeason)
{
    ASSERT_TRUE(g_RecordLists.isEmpty()) << "a quick start carries no books";
    RecordingProgressSink progress;
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), &db, progress);
    ASSERT_FALSE(g_RecordLists.isEmpty());
    playTwoGameDays();
    changeOfSeason();
    ASSERT_EQ(g_WorldState->current_year, 2021);

    // Each board's season holder is a player of the finished season with the board's figure of that season.
    const QVector<LeagueHistoryBoardRow> boards = leagueHistoryBoards(world.league, nullptr, 0, nullptr);
    ASSERT_FALSE(boards.isEmpty());
    int held = 0;
    for (const LeagueHistoryBoardRow& row : boards) {
        if (!row.seasonHolder)
            continue;
        ++held;
        EXPECT_TRUE(row.seasonHolder->PlayedInLeagueSeason(world.league->m_iId, 2020)) << qPrintable(row.caption);
        EXPECT_FALSE(row.seasonValue.isEmpty()) << qPrintable(row.caption);
        EXPECT_EQ(row.seasonText, QStringLiteral("2020/2021")) << qPrintable(row.caption);
    }
    EXPECT_GT(held, 0) << "the league's boards stayed empty";
    int clubEntries = 0;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[2])
        if (entry && entry->team == world.teams.at(0))
            for (const RecordHolder2& holder : entry->holders)
                clubEntries += holder.player && holder.value_a == 2020;
    EXPECT_GT(clubEntries, 0) << "the club's season boards stayed empty";
}

}  // namespace
