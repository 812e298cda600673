// The schedule screen's day without widgets: the games of a date in the order of their cells, the date steps, the
// grid of the cells, the date text, the button of a cell and the history entry.
#pragma once

#include "app/schedule/schedule_game_texts.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QVariant>

struct ScreenHistoryEntry;

// The games of `day` as the keys of their cells, in the order the cells are made.
// League mode: the own games of the league at leagueIndex; then, tournament by tournament in list order, the games
// of every tournament that belongs to the league (as its league or its second league) or, failing that, of a club
// tournament that includes it; then the league's All-Star games. Nothing when the index names no league.
// Tournament mode: the games of the tournament at tournamentIndex, shown with the national teams; nothing when the
// index names none. The league's own games never appear there.
QList<ScheduleGameKey> scheduleDayGames(bool tournamentMode, int leagueIndex, int tournamentIndex, const QDate& day);

// The date steps of the PREV and NEXT buttons. A month step keeps the day where the target month has it and
// otherwise lands on that month's last day (31 January plus a month is the end of February). No bounds; an invalid
// date stays invalid.
enum class ScheduleStep
{
    Day,
    Week,
    Month
};
QDate stepScheduleDate(const QDate& date, ScheduleStep step, bool forward);

// "3 / 5 / 2018" for 5 March 2018: month, day and year without leading zeros; "- / - / -" for an invalid date.
QString scheduleDateText(const QDate& date);

// The cells' places in the grid of a content widget `width` pixels wide: 408 x 100 each, 415 pixels apart in a
// row and 110 between rows, the first at (0, 5); a row holds as many as fit the width, at least one. The content
// height holds every row and is at least `minimumHeight`.
constexpr int kScheduleCellWidth = 408;
constexpr int kScheduleCellHeight = 100;
constexpr int kScheduleCellStepX = 415;
constexpr int kScheduleCellStepY = 110;
constexpr int kScheduleGridTop = 5;
struct ScheduleGrid
{
    QList<QRect> cells;
    int contentHeight = 0;
};
ScheduleGrid scheduleGrid(int count, int width, int minimumHeight);

// The button the cell of `key` shows on the schedule: REPORT for a played game; for an unplayed game dated on the
// world's current date PLAY when the human manager's side (his national team in tournament mode) plays in it, VIEW
// otherwise; nothing for a game of another day and for a cell whose game cannot be found. Reads the selected
// league and tournament as the cell does.
ScheduleGameAction scheduleCellAction(const ScheduleGameKey& key);

// The history entry: the league index, the year, month and day of the date, the tournament mode (0 or 1).
QList<QVariant> scheduleHistoryValues(int leagueIndex, const QDate& date, bool tournamentMode);
struct ScheduleHistoryState
{
    int leagueIndex = -1;
    QDate date;  // invalid when the entry holds no date
    bool tournamentMode = false;
};
ScheduleHistoryState scheduleHistoryState(const ScreenHistoryEntry& entry);
