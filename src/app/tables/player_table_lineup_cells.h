// The lineup pools of the two lines editors (player table kinds 32 to 39): the view choice, columns and row cells.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class CPlayer;
class CTeam;

// The pools' column sets: a wide form (even kind) and a narrow one (the next kind) of each content entry.
enum LineupPoolKind : int {
    PLAYER_TABLE_LINEUP_STATUS = 32,          // "Info"
    PLAYER_TABLE_LINEUP_STATUS_NARROW = 33,
    PLAYER_TABLE_LINEUP_SCORING = 34,         // "Offense Stats"
    PLAYER_TABLE_LINEUP_SCORING_NARROW = 35,
    PLAYER_TABLE_LINEUP_DEFENSE = 36,         // "Defense Stats"
    PLAYER_TABLE_LINEUP_DEFENSE_NARROW = 37,
    PLAYER_TABLE_LINEUP_GOALIES = 38,         // "Goalie Stats"
    PLAYER_TABLE_LINEUP_GOALIES_NARROW = 39
};

// The hidden column of every pool that holds the row's player id (the editors' id and drag id column).
constexpr int kLineupPoolIdColumn = 17;
// The window width from which the pre-game editor shows the wide forms.
constexpr int kLineupPoolWideFrom = 1400;

bool isLineupPoolKind(int kind);
// The texts of the content box above the pool, in entry order.
QStringList lineupPoolEntryTexts();
// The kind of content entry 0 to 3 (an entry outside them gives "Info"), narrow or wide.
int lineupPoolKind(int entry, bool narrow);
// The content entry a kind shows; 0 for a kind outside the pools.
int lineupPoolEntry(int kind);
// The pre-game editor's form for the window's width: narrow below 1400 pixels. The in-game editor is always wide.
bool lineupPoolNarrow(int windowWidth, bool pregame);
// The statistics views show the team league's figures; "Info" keeps the table's league.
bool lineupPoolUsesLeagueStatistics(int kind);

// The visible columns of a kind; empty for another kind.
QList<PlayerTableColumn> lineupPoolColumns(int kind);

// A row has the check box that marks a player for the board: every row of the goalie views; in the others only
// dressed players, or any player of a team that is not a club (All-Star and national teams dress anyone).
bool lineupPoolRowChecks(int kind, const CPlayer& player, bool clubTeam);

// "FIT": an injured player "DTD" (day-to-day) while his injury lets him play, else "0%"; a skater his condition, a
// goalie his fitness.
QString lineupPoolFitnessText(const CPlayer& player);

// The cells of columns 3 onward (display data, index 0 is column 3). The statistics views read the totals as they
// stand (the table's sort sums them); "Info" reads his game rating per game in the league `statsLeagueId` (his
// team's league when it names none) and his ability in stars as the viewing club sees it ("3.5").
QVector<QVariant> lineupPoolCells(CPlayer& player, int kind, int statsLeagueId, const CTeam* managerTeam);

// The id column of the pools (17), -1 for another kind.
int lineupPoolIdColumn(int kind);
