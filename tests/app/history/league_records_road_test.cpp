// A league's records through the day advance: league games played day by day as the continue driver plays them,
// after which the single-game records, the season top list and the player index show what the games produced.
#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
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
#include "world/players/player_totals.h"
#include "world/players/preferred_number.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class LeagueRecordsRoad : public ::testing::Test
{
protected:
    LeagueRecordsRoad()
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
    ~LeagueRecordsRoad() override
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

TEST_F(LeagueRecordsRoad, TheDaysGamesFillTheLeaguesRecordsTopListAndIndex)
{
    DATABASE::CreateRecordBooks(true);
    const QDate first = g_WorldState->current_date.addDays(1);
    schedule(first, 0, 1);
    schedule(first, 2, 3);
    schedule(first.addDays(1), 2, 0);
    schedule(first.addDays(1), 1, 3);
    // Each day as the continue driver runs it: the day's games, then the day advance.
    for (int day = 0; day < 3; ++day) {
        sim.simulateDay(false);
        AdvanceWorldDate();
    }
    for (const Game* game : world.league->m_lGames)
        ASSERT_TRUE(game->m_bPlayed);
    const int year = g_WorldState->current_year;

    // The most goals of a season's player, from his lines.
    int bestGoals = 0;
    int skaters = 0;
    for (CPlayer* p : g_PlayerList) {
        if (!p || p->IsSlotFree())
            continue;
        p->SumSkaterSeasonStats(year, world.league->m_iId, -1, 1, -1);
        if (p->SkaterTotals().GamesPlayed > 0) {
            ++skaters;
            bestGoals = std::max<int>(bestGoals, p->SkaterTotals().Goals);
        }
    }
    ASSERT_GT(skaters, 0);
    const QVector<LeagueHistoryTopRow> goals = leagueHistorySeasonTop(world.league, nullptr, 518);
    if (bestGoals > 0) {
        ASSERT_FALSE(goals.isEmpty());
        EXPECT_EQ(goals.first().value, bestGoals);
        EXPECT_EQ(goals.first().year, year);
    }
    const LeagueHistoryIndex index = leagueHistoryPlayerIndex(world.league, nullptr, false, 1);
    EXPECT_EQ(index.players.size(), skaters);
    EXPECT_EQ(index.pages, 1);

    // The league's book holds the best single game: its holder scored that many in one of these games.
    const QVector<LeagueGameRecordBox> boxes = leagueGameRecordBoxes(world.league, nullptr, false);
    ASSERT_EQ(boxes.size(), 25);
    const LeagueGameRecordBox& shifts = boxes.at(16);
    ASSERT_NE(shifts.player, nullptr) << "every dressed skater takes shifts";
    EXPECT_GT(shifts.value.toInt(), 0);
    EXPECT_NE(shifts.date, QStringLiteral("-"));
    if (bestGoals > 0) {
        ASSERT_NE(boxes.at(0).player, nullptr);
        EXPECT_GE(boxes.at(0).value.toInt(), 1);
        EXPECT_LE(boxes.at(0).value.toInt(), bestGoals);
    }
}

// The goals-against board of a new game's blank books, where the smaller average ranks first: every goalie who
// reaches the season's 16 games stands on it, and the places nobody takes hold 100000, so that they rank after him.
TEST_F(LeagueRecordsRoad, GoaliesOfSixteenGamesEnterTheBlankSeasonGoalsAgainstBoard)
{
    DATABASE::CreateRecordBooks(true);
    const QDate first = g_WorldState->current_date.addDays(1);
    constexpr int kDays = 36;
    for (int day = 0; day < kDays; ++day) {
        schedule(first.addDays(day), day % 2 == 0 ? 0 : 1, day % 2 == 0 ? 1 : 0);
        schedule(first.addDays(day), day % 2 == 0 ? 2 : 3, day % 2 == 0 ? 3 : 2);
    }
    for (int day = 0; day <= kDays; ++day) {
        sim.simulateDay(false);
        AdvanceWorldDate();
    }
    const int year = g_WorldState->current_year;
    QMap<CPlayer*, int32_t> qualified;  // his average x 1000, as the board keeps it
    for (CPlayer* p : g_PlayerList) {
        if (!p || p->IsSlotFree() || p->Position != POSITION_GOALIE)
            continue;
        p->SumGoalieSeasonStats(year, world.league->m_iId, -1, 1, -1);
        if (p->GoalieTotals().GamesPlayed >= 16)
            qualified.insert(p, int32_t(p->GoalieTotals().GoalsAgainstAverage * 1000.0));
    }
    ASSERT_FALSE(qualified.isEmpty()) << "a club's first goalie plays most of its 36 games";

    const RecordBoardEntry2* board = nullptr;
    for (const RecordBoardEntry2* entry : g_RecordLists.boards2[0])
        if (entry && entry->league == world.league && !entry->team && entry->kind == kGoalsAgainstAverageBoardKind)
            board = entry;
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->holders.size(), 10);
    int taken = 0;
    for (const RecordHolder2& holder : board->holders) {
        if (!holder.player) {
            EXPECT_EQ(holder.value_b, 100000) << "an empty place";
            continue;
        }
        ++taken;
        ASSERT_TRUE(qualified.contains(holder.player)) << "only goalies of 16 games or more";
        EXPECT_EQ(holder.value_b, qualified.value(holder.player));
        EXPECT_EQ(holder.value_a, year);
    }
    EXPECT_EQ(taken, qualified.size());
    // The career board needs more than 100 games: still empty, and open to the first who gets there.
    for (const RecordBoardEntry* entry : g_RecordLists.boards[0])
        if (entry && entry->league == world.league && !entry->team && entry->kind == kGoalsAgainstAverageBoardKind) {
            for (const RecordHolder& holder : entry->holders)
                EXPECT_TRUE(!holder.player && holder.value == 100000);
        }
}

// The season line a game enters shows the number its player wears, so the club's number history lists him under
// it; a later number in the same season is the one the line shows.
TEST_F(LeagueRecordsRoad, TheSeasonLinesOfTheDaysGamesShowTheNumbersWornAndTheClubsNumberHistoryListsThem)
{
    DATABASE::CreateRecordBooks(true);
    // The fixture's players get their numbers from their clubs, as a signing gives them.
    for (CPlayer* p : g_PlayerList)
        if (p && !p->IsSlotFree() && p->GetTeamId() >= 0 && p->GetJerseyNumber() == 0)
            p->AssignJerseyNumber();
    const QDate first = g_WorldState->current_date.addDays(1);
    schedule(first, 0, 1);
    schedule(first.addDays(1), 1, 0);
    CPlayer* renumbered = nullptr;
    for (int day = 0; day < 3; ++day) {
        sim.simulateDay(false);
        AdvanceWorldDate();
        // After the first game one of the home club's skaters changes his number.
        if (day == 1 && !renumbered)
            for (CPlayer* p : g_PlayerList)
                if (p && !p->IsSlotFree() && p->Position != POSITION_GOALIE &&
                    p->GetTeamId() == world.teams.at(0)->id && !p->SkaterSeasonLines.isEmpty()) {
                    renumbered = p;
                    p->JerseyNumber = 98;
                    break;
                }
    }
    ASSERT_NE(renumbered, nullptr);
    const int year = g_WorldState->current_year;
    int lines = 0;
    for (const CPlayer* p : g_PlayerList) {
        if (!p || p->IsSlotFree() || p == renumbered)
            continue;
        const auto check = [&](const auto& list) {
            for (const auto* line : list) {
                if (!line || line->year != year || line->gameKind != 1)
                    continue;
                ++lines;
                EXPECT_NE(numberWorn(*line), 0) << qPrintable(p->GetFullName());
                EXPECT_EQ(numberWorn(*line), p->GetJerseyNumber()) << qPrintable(p->GetFullName());
            }
        };
        if (p->Position == POSITION_GOALIE)
            check(p->GoalieSeasonLines);
        else
            check(p->SkaterSeasonLines);
    }
    ASSERT_GT(lines, 20) << "both clubs' dressed players played";
    ASSERT_EQ(renumbered->SkaterStatLines.size(), 2) << "he played both games";
    EXPECT_EQ(numberWorn(*renumbered->SkaterSeasonLines.last()), 98);

    // The club's number history: every dressed skater under the number he wore.
    const QVector<TeamHistoryNumberRow> rows = teamHistoryJerseyNumbers(world.teams.at(0));
    QString under98;
    for (const TeamHistoryNumberRow& row : rows)
        if (row.number == 98)
            under98 = row.players;
    EXPECT_TRUE(under98.contains(renumbered->GetFullName())) << qPrintable(under98);
    int named = 0;
    for (const TeamHistoryNumberRow& row : rows)
        named += row.players.isEmpty() ? 0 : 1;
    EXPECT_GT(named, 10);
}

// The day's sort of the leaderboards passes over the boards no game has offered a place since their last sort: day
// after day of games, every board stands in the order a sort of every board would give it, including the boards
// the days' games left out of order after an earlier day had sorted them, and boards made between the days (as a
// club joining the league has made for it), one of them out of order.
TEST_F(LeagueRecordsRoad, TheDaysSortLeavesEveryLeaderboardInOrderAsASortOfEveryBoardWould)
{
    DATABASE::CreateRecordBooks(true);
    const QDate first = g_WorldState->current_date.addDays(1);
    constexpr int kDays = 24;
    for (int day = 0; day < kDays; ++day) {
        schedule(first.addDays(day), day % 3, 3 - day % 3);
        if (day % 2 == 0)
            schedule(first.addDays(day), day % 3 == 0 ? 1 : 0, 2);
    }
    const auto inOrder = [](const auto& holders, int kind, auto value) {
        QList<int32_t> values, sorted;
        for (const auto& holder : holders)
            values.append(value(holder));
        sorted = values;
        if (kind == kGoalsAgainstAverageBoardKind)
            std::sort(sorted.begin(), sorted.end());
        else
            std::sort(sorted.begin(), sorted.end(), std::greater<int32_t>());
        return values == sorted;
    };
    const auto careerValue = [](const RecordHolder& holder) { return holder.value; };
    const auto seasonValue = [](const RecordHolder2& holder) { return holder.value_b; };
    // The boards out of order once the day's games are played, and out of order after the day's sort.
    const auto countOutOfOrder = [&] {
        int count = 0;
        for (const QList<RecordBoardEntry*>& list : g_RecordLists.boards)
            for (const RecordBoardEntry* board : list)
                count += !inOrder(board->holders, board->kind, careerValue);
        for (const QList<RecordBoardEntry2*>& list : g_RecordLists.boards2)
            for (const RecordBoardEntry2* board : list)
                count += !inOrder(board->holders, board->kind, seasonValue);
        return count;
    };
    int leftOutOfOrderAfterASortedDay = 0;
    int boardsBefore = 0;
    for (int day = 0; day <= kDays; ++day) {
        if (day == kDays / 2) {
            // Books made for a club between the days, one board out of order as a board read from a file may be.
            boardsBefore = g_RecordLists.boards[2].size();
            DATABASE::CreateRecordBooks(nullptr, world.teams.at(0));
            ASSERT_GT(g_RecordLists.boards[2].size(), boardsBefore);
            RecordBoardEntry* joined = g_RecordLists.boards[2].last();
            joined->holders[joined->holders.size() - 1].value = 7;
        }
        sim.simulateDay(false);
        if (day > 0)
            leftOutOfOrderAfterASortedDay += countOutOfOrder();
        sortRecordBoards();
        ASSERT_EQ(countOutOfOrder(), 0) << "day " << day;
        AdvanceWorldDate();
    }
    for (const Game* game : world.league->m_lGames)
        ASSERT_TRUE(game->m_bPlayed);
    EXPECT_GT(leftOutOfOrderAfterASortedDay, 0) << "the days' games leave boards out of order for the sort";
    EXPECT_EQ(g_RecordLists.boards[2].last()->holders.first().value, 7) << "the joined club's board is sorted";
}

}  // namespace
