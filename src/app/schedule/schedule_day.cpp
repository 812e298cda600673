// The schedule screen's day: the games of a date, the date steps, the grid, the date text, a cell's button and the
// history entry.
#include "app/schedule/schedule_day.h"

#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

// Tells whether a tournament's games belong among a league's. The two league ids count for any
// kind of tournament, but the wider IncludesLeague test counts only for a club tournament.
bool tournamentOfLeague(const CTournament& tournament, int leagueIndex)
{
    if (tournament.m_iLeagueId == leagueIndex || tournament.m_iSecondLeagueId == leagueIndex)
        return true;
    return tournament.IsClubTournament() && tournament.IncludesLeague(leagueIndex);
}

// Copies the pattern for each game of the day and fills in only the index. That index is the place
// in the whole list, null entries counted, because gameAt later reads the same list with it: games
// at places 4 and 9 give keys 4 and 9, not 0 and 1.
void appendDatedGames(QList<ScheduleGameKey>& keys, const QList<Game*>& games, const QDate& day,
                      const ScheduleGameKey& pattern)
{
    for (int i = 0; i < games.size(); ++i) {
        const Game* game = games.at(i);
        if (game && game->GetDate() == day) {
            ScheduleGameKey key = pattern;
            key.gameIndex = i;
            keys.append(key);
        }
    }
}

}  // namespace

QList<ScheduleGameKey> scheduleDayGames(bool tournamentMode, int leagueIndex, int tournamentIndex, const QDate& day)
{
    QList<ScheduleGameKey> keys;
    if (!day.isValid())
        return keys;
    if (tournamentMode) {
        // These keys carry nationalTeams, so findScheduleGame resolves them through
        // g_CurrentTournamentIndex and not through the index stored here. The two must name the
        // same tournament for a cell to show its own game.
        if (const CTournament* tournament = CTournament::get(tournamentIndex))
            appendDatedGames(keys, tournament->m_lGames, day, ScheduleGameKey{-1, true, tournamentIndex, -1});
        return keys;
    }
    const CLeague* league = CLeague::get(leagueIndex);
    if (!league)
        return keys;
    for (int i = 0; i < league->m_lGames.size(); ++i)
        if (league->m_lGames.at(i) && league->IsGameOnDate(i, day))
            keys.append(ScheduleGameKey{-1, false, -1, i});
    // The key stores t itself, so null entries are skipped without renumbering the tournaments
    // behind them.
    for (int t = 0; t < g_TournamentList.size(); ++t) {
        const CTournament* tournament = g_TournamentList.at(t);
        if (tournament && tournamentOfLeague(*tournament, leagueIndex))
            appendDatedGames(keys, tournament->m_lGames, day, ScheduleGameKey{-1, false, t, -1});
    }
    // Tournament is -1 here as for a league game. The type alone keeps the index from being read
    // as one into the league's own games.
    appendDatedGames(keys, league->m_lAllStarGames, day, ScheduleGameKey{GAME_ALL_STAR, false, -1, -1});
    return keys;
}

QDate stepScheduleDate(const QDate& date, ScheduleStep step, bool forward)
{
    const int sign = forward ? 1 : -1;
    switch (step) {
    case ScheduleStep::Day:
        return date.addDays(sign);
    case ScheduleStep::Week:
        return date.addDays(7 * sign);
    case ScheduleStep::Month:
        // QDate clamps to the last day of a shorter target month.
        return date.addMonths(sign);
    }
    return date;
}

QString scheduleDateText(const QDate& date)
{
    // An invalid QDate reports 0 for month, day and year, so without this test the text would be
    // "0 / 0 / 0".
    if (!date.isValid())
        return QStringLiteral("- / - / -");
    return QStringLiteral("%1 / %2 / %3").arg(date.month()).arg(date.day()).arg(date.year());
}

// Places the cells from left to right, wrapping by width. At width 830 the second cell ends at 823
// and fits, while a third would end at 1238 and wraps to (0, 115); three cells then end at 215 and
// give a content height of 220.
ScheduleGrid scheduleGrid(int count, int width, int minimumHeight)
{
    ScheduleGrid grid;
    int x = 0;
    int y = kScheduleGridTop;
    int bottom = 0;
    for (int i = 0; i < count; ++i) {
        grid.cells.append(QRect(x, y, kScheduleCellWidth, kScheduleCellHeight));
        // Taken before y moves on: after a cell that fills its row, y already points at a row that
        // may stay empty.
        bottom = y + kScheduleCellHeight;
        // The next cell joins the row only when it ends inside the width.
        if (x + kScheduleCellStepX + kScheduleCellWidth <= width) {
            x += kScheduleCellStepX;
        } else {
            x = 0;
            y += kScheduleCellStepY;
        }
    }
    // Below the last row the same margin as above the first.
    grid.contentHeight = std::max(count > 0 ? bottom + kScheduleGridTop : 0, minimumHeight);
    return grid;
}

ScheduleGameAction scheduleCellAction(const ScheduleGameKey& key)
{
    const ScheduleGameSource source = findScheduleGame(key, false);
    return scheduleGameAction(source, false, CPersonal::get(g_CurrentManagerIndex), worldCurrentDate());
}

// The order is a contract with scheduleHistoryState, which reads the values back by position. An
// invalid date is stored as zeros and comes back invalid.
QList<QVariant> scheduleHistoryValues(int leagueIndex, const QDate& date, bool tournamentMode)
{
    return {leagueIndex, date.year(), date.month(), date.day(), tournamentMode ? 1 : 0};
}

ScheduleHistoryState scheduleHistoryState(const ScreenHistoryEntry& entry)
{
    ScheduleHistoryState state;
    state.leagueIndex = historyInt(entry, 0, -1);
    // A missing part of the date leaves it invalid (QDate refuses 0 and -1).
    state.date = QDate(historyInt(entry, 1, 0), historyInt(entry, 2, 0), historyInt(entry, 3, 0));
    // Anything but 1, a missing value included, means league mode.
    state.tournamentMode = historyInt(entry, 4, 0) == 1;
    return state;
}
