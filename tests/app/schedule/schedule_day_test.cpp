// The schedule screen's day without widgets: the date steps, the date text, which games a date shows in which
// order in league and tournament mode, the grid of the cells, the button of each cell and the history entry.
#include "app/navigation/app_globals.h"
#include "app/schedule/schedule_day.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/schedule_day_world.h"
#include "support/world_date_hook.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;
using rkv_test::ScheduleDayWorld;

QString iso(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("invalid");
}

QList<QList<int>> keysOf(const QList<ScheduleGameKey>& keys)
{
    QList<QList<int>> out;
    for (const ScheduleGameKey& key : keys)
        out.append({key.gameType, int(key.nationalTeams), key.tournament, key.gameIndex});
    return out;
}

class ScheduleDay : public ::testing::Test
{
protected:
    FixtureWorld world{ScheduleDayWorld::kClubs};
    rkv_test::WorldDateHook today;
    ScheduleDayWorld schedule{world};
};

}  // namespace

TEST(ScheduleDateStep, DaysWeeksAndMonthsForwardAndBackAcrossMonthAndYearEnds)
{
    using S = ScheduleStep;
    struct Case
    {
        QDate from;
        S step;
        bool forward;
        QDate to;
    };
    const Case cases[] = {
        {QDate(2020, 1, 31), S::Month, true, QDate(2020, 2, 29)},   // leap year: the last day of February
        {QDate(2021, 1, 31), S::Month, true, QDate(2021, 2, 28)},
        {QDate(2100, 1, 30), S::Month, true, QDate(2100, 2, 28)},   // a century is no leap year
        {QDate(2000, 1, 31), S::Month, true, QDate(2000, 2, 29)},   // unless it divides by 400
        {QDate(2020, 3, 31), S::Month, false, QDate(2020, 2, 29)},
        {QDate(2020, 5, 31), S::Month, true, QDate(2020, 6, 30)},
        {QDate(2020, 12, 15), S::Month, true, QDate(2021, 1, 15)},  // into the next year
        {QDate(2021, 1, 15), S::Month, false, QDate(2020, 12, 15)},
        {QDate(2020, 2, 29), S::Month, false, QDate(2020, 1, 29)},
        {QDate(2020, 12, 31), S::Day, true, QDate(2021, 1, 1)},
        {QDate(2021, 1, 1), S::Day, false, QDate(2020, 12, 31)},
        {QDate(2020, 2, 28), S::Day, true, QDate(2020, 2, 29)},
        {QDate(2021, 2, 28), S::Day, true, QDate(2021, 3, 1)},
        {QDate(2020, 3, 1), S::Day, false, QDate(2020, 2, 29)},
        {QDate(2020, 12, 28), S::Week, true, QDate(2021, 1, 4)},
        {QDate(2021, 1, 3), S::Week, false, QDate(2020, 12, 27)},
        {QDate(2020, 2, 25), S::Week, true, QDate(2020, 3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.from).toStdString());
        EXPECT_EQ(iso(stepScheduleDate(c.from, c.step, c.forward)), iso(c.to));
    }
    for (S step : {S::Day, S::Week, S::Month})
        for (bool forward : {true, false})
            EXPECT_FALSE(stepScheduleDate(QDate(), step, forward).isValid()) << "an invalid date stays invalid";
}

TEST(ScheduleDateStep, TwelveMonthStepsFromTheTwentyNinthOfFebruaryEndOnTheTwentyEighth)
{
    QDate date(2020, 2, 29);
    for (int i = 0; i < 12; ++i)
        date = stepScheduleDate(date, ScheduleStep::Month, true);
    EXPECT_EQ(date, QDate(2021, 2, 28));
    // Back again the day of the month stays where the months have it.
    for (int i = 0; i < 12; ++i)
        date = stepScheduleDate(date, ScheduleStep::Month, false);
    EXPECT_EQ(date, QDate(2020, 2, 28));
}

TEST(ScheduleDateText, MonthDayAndYearWithoutLeadingZeros)
{
    EXPECT_EQ(scheduleDateText(QDate(2018, 3, 5)), QStringLiteral("3 / 5 / 2018"));
    EXPECT_EQ(scheduleDateText(QDate(2020, 12, 31)), QStringLiteral("12 / 31 / 2020"));
    EXPECT_EQ(scheduleDateText(QDate()), QStringLiteral("- / - / -"));
}

TEST_F(ScheduleDay, LeagueGamesThenTheTournamentsOfTheLeagueThenItsAllStarGame)
{
    // League games 1, 2, 4; playoff game 1 (tournament 0); the cup's game (tournament 2, type 81, which the league
    // takes part in through a club); the All-Star game. The other league's round (tournament 1) stays out.
    EXPECT_EQ(keysOf(scheduleDayGames(false, schedule.leagueIndex, -1, schedule.day)),
              (QList<QList<int>>{{-1, 0, -1, 1}, {-1, 0, -1, 2}, {-1, 0, -1, 4}, {-1, 0, 0, 1}, {-1, 0, 2, 0},
                                 {GAME_ALL_STAR, 0, -1, 0}}));
    EXPECT_EQ(keysOf(scheduleDayGames(false, schedule.leagueIndex, -1, schedule.day.addDays(-1))),
              (QList<QList<int>>{{-1, 0, -1, 0}, {-1, 0, -1, 5}, {-1, 0, -1, 6}}));
    EXPECT_EQ(keysOf(scheduleDayGames(false, schedule.leagueIndex, -1, schedule.day.addDays(1))),
              (QList<QList<int>>{{-1, 0, -1, 3}, {-1, 0, 0, 0}}));
    // The selected tournament does not matter in league mode.
    EXPECT_EQ(scheduleDayGames(false, schedule.leagueIndex, 3, schedule.day).size(), 6);
}

TEST_F(ScheduleDay, ALeagueAsTheLowerLeagueOfARoundAndClubCupsThatIncludeItShowTheirGames)
{
    // A promotion round in which the league is the second league; a type 38 cup whose sub-round is the league's
    // own playoff round.
    auto* promotion = new CTournament;
    promotion->m_iId = g_TournamentList.size();
    promotion->m_iType = 25;
    promotion->m_iLeagueId = ScheduleDayWorld::kForeignLeague;
    promotion->m_iSecondLeagueId = schedule.leagueIndex;
    g_TournamentList.append(promotion);
    auto* game = new Game;
    game->m_Date = schedule.day;
    promotion->m_lGames.append(game);
    auto* cup = new CTournament;
    cup->m_iId = g_TournamentList.size();
    cup->m_iType = 38;
    cup->m_iLeagueId = ScheduleDayWorld::kForeignLeague;
    cup->m_iSecondLeagueId = -1;
    cup->m_lSubTournaments.append(schedule.playoffs->m_iId);
    g_TournamentList.append(cup);
    cup->m_lGames.append(new Game);
    cup->m_lGames.append(new Game);
    cup->m_lGames.at(1)->m_Date = schedule.day;

    const QList<ScheduleGameKey> keys = scheduleDayGames(false, schedule.leagueIndex, -1, schedule.day);
    ASSERT_EQ(keys.size(), 8);
    EXPECT_EQ(keysOf(keys.mid(5, 3)), (QList<QList<int>>{{-1, 0, 4, 0}, {-1, 0, 5, 1}, {GAME_ALL_STAR, 0, -1, 0}}));
}

TEST_F(ScheduleDay, TournamentModeShowsOnlyTheSelectedTournamentsGames)
{
    EXPECT_EQ(keysOf(scheduleDayGames(true, schedule.leagueIndex, 3, schedule.day)),
              (QList<QList<int>>{{-1, 1, 3, 0}, {-1, 1, 3, 1}}))
        << "the league has games that day, but they are not the tournament's";
    EXPECT_EQ(keysOf(scheduleDayGames(true, 0xFFFF, 3, schedule.day.addDays(-1))),
              (QList<QList<int>>{{-1, 1, 3, 2}}))
        << "without a league";
    EXPECT_EQ(keysOf(scheduleDayGames(true, schedule.leagueIndex, 0, schedule.day)),
              (QList<QList<int>>{{-1, 1, 0, 1}}));
}

TEST_F(ScheduleDay, NamesThatNameNothingAndDaysWithoutGamesGiveAnEmptyDay)
{
    auto* empty = new CTournament;
    empty->m_iId = g_TournamentList.size();
    empty->m_iType = 40;
    empty->m_iLeagueId = -1;
    empty->m_iSecondLeagueId = -1;
    g_TournamentList.append(empty);
    world.league->m_lGames.append(nullptr);  // a hole in the schedule is skipped

    struct Case
    {
        const char* name;
        bool tournamentMode;
        int league;
        int tournament;
        QDate day;
    };
    const Case cases[] = {
        {"league index past the list", false, 99, -1, schedule.day},
        {"no league selected", false, 0xFFFF, 3, schedule.day},
        {"negative league index", false, -1, -1, schedule.day},
        {"no tournament selected", true, schedule.leagueIndex, -1, schedule.day},
        {"tournament index past the list", true, schedule.leagueIndex, 42, schedule.day},
        {"tournament without games", true, schedule.leagueIndex, empty->m_iId, schedule.day},
        {"invalid date, league", false, schedule.leagueIndex, -1, QDate()},
        {"invalid date, tournament", true, schedule.leagueIndex, 3, QDate()},
        {"a day without games", false, schedule.leagueIndex, -1, schedule.day.addDays(30)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(scheduleDayGames(c.tournamentMode, c.league, c.tournament, c.day).isEmpty()) << c.name;

    // A league without any games.
    qDeleteAll(world.league->m_lGames);
    world.league->m_lGames.clear();
    qDeleteAll(world.league->m_lAllStarGames);
    world.league->m_lAllStarGames.clear();
    EXPECT_EQ(keysOf(scheduleDayGames(false, schedule.leagueIndex, -1, schedule.day)),
              (QList<QList<int>>{{-1, 0, 0, 1}, {-1, 0, 2, 0}}))
        << "only its tournaments' games are left";
}

TEST(ScheduleGridLayout, RowsHoldTheCellsThatFitAndTheContentHoldsEveryRow)
{
    // A 1280-pixel window leaves 1245 pixels of content: three cells a row, the fourth starts the second row.
    ScheduleGrid grid = scheduleGrid(4, 1245, 100);
    ASSERT_EQ(grid.cells.size(), 4);
    EXPECT_EQ(grid.cells.at(0), QRect(0, 5, 408, 100));
    EXPECT_EQ(grid.cells.at(1), QRect(415, 5, 408, 100));
    EXPECT_EQ(grid.cells.at(2), QRect(830, 5, 408, 100));
    EXPECT_EQ(grid.cells.at(3), QRect(0, 115, 408, 100));
    EXPECT_EQ(grid.contentHeight, 220);

    struct Case
    {
        int count;
        int width;
        int columns;
    };
    const Case cases[] = {{13, 1245, 3}, {13, 1405, 3}, {9, 1885, 4}, {5, 300, 1}, {2, 823, 2}, {2, 822, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 cells in %2 pixels").arg(c.count).arg(c.width).toStdString());
        grid = scheduleGrid(c.count, c.width, 0);
        int columns = 0;
        for (const QRect& cell : grid.cells) {
            columns += cell.y() == 5 ? 1 : 0;
            EXPECT_LE(cell.bottom() + 5, grid.contentHeight) << "no row is cut off";
            EXPECT_TRUE(cell.right() < c.width || cell.x() == 0) << "only a cell alone in its row may be too wide";
        }
        EXPECT_EQ(columns, c.columns);
        const int rows = (c.count + c.columns - 1) / c.columns;
        EXPECT_EQ(grid.contentHeight, rows * 110);
    }
    EXPECT_EQ(scheduleGrid(0, 1245, 300).contentHeight, 300) << "an empty day fills the area";
    EXPECT_EQ(scheduleGrid(2, 1245, 300).contentHeight, 300);
}

TEST_F(ScheduleDay, EachCellOffersPlayForTheOwnGameTodayViewForTodaysOthersAndReportForPlayedGames)
{
    using A = ScheduleGameAction;
    struct Case
    {
        const char* name;
        bool tournamentMode;
        QDate day;
        QList<A> actions;  // in the order of the cells
    };
    const Case cases[] = {
        // League games 1 (own), 2, 4; the playoff game; the cup game; the All-Star game, unplayed: no button.
        {"today, league", false, schedule.day, {A::Play, A::View, A::View, A::View, A::View, A::None}},
        {"yesterday, league", false, schedule.day.addDays(-1), {A::Report, A::Report, A::Report}},
        {"tomorrow, league", false, schedule.day.addDays(1), {A::None, A::None}},
        // The manager's national team plays the first game.
        {"today, tournament", true, schedule.day, {A::Play, A::View}},
        {"yesterday, tournament", true, schedule.day.addDays(-1), {A::Report}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CurrentTournamentIndex = c.tournamentMode ? schedule.national->m_iId : -1;
        g_ScheduleDate = c.day;  // the cells find the All-Star game of the shown date
        QList<A> actions;
        for (const ScheduleGameKey& key : scheduleDayGames(c.tournamentMode, schedule.leagueIndex,
                                                           g_CurrentTournamentIndex, c.day))
            actions.append(scheduleCellAction(key));
        EXPECT_EQ(actions, c.actions);
    }

    // A played All-Star game offers its report; without a human manager every game of today is one to view.
    schedule.league->m_lAllStarGames.at(0)->m_bPlayed = true;
    g_CurrentTournamentIndex = -1;
    g_ScheduleDate = schedule.day;
    EXPECT_EQ(scheduleCellAction({GAME_ALL_STAR, false, -1, 0}), A::Report);
    g_CurrentManagerIndex = -1;
    EXPECT_EQ(scheduleCellAction({-1, false, -1, 1}), A::View);
    EXPECT_EQ(scheduleCellAction({-1, false, -1, 99}), A::None) << "a game that is not in the list";
    g_CurrentManagerIndex = schedule.manager->id;
    // The manager's club no longer plays for him once he has no job.
    schedule.manager->teamId = -1;
    EXPECT_EQ(scheduleCellAction({-1, false, -1, 1}), A::View);
}

TEST(ScheduleHistory, TheEntryHoldsLeagueDateAndModeAndAMissingDateStaysInvalid)
{
    const QList<QVariant> values = scheduleHistoryValues(3, QDate(2021, 2, 28), true);
    EXPECT_EQ(values, (QList<QVariant>{3, 2021, 2, 28, 1}));
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::Schedule;
    for (int i = 0; i < values.size(); ++i)
        entry.values[i] = values.at(i);
    ScheduleHistoryState state = scheduleHistoryState(entry);
    EXPECT_EQ(state.leagueIndex, 3);
    EXPECT_EQ(state.date, QDate(2021, 2, 28));
    EXPECT_TRUE(state.tournamentMode);

    ScreenHistoryEntry empty;
    state = scheduleHistoryState(empty);
    EXPECT_FALSE(state.date.isValid());
    EXPECT_FALSE(state.tournamentMode);
    entry.values[2] = 13;  // no thirteenth month
    EXPECT_FALSE(scheduleHistoryState(entry).date.isValid());
}
