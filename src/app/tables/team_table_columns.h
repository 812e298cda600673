// The team table's two column sets: headers, the cells of a club's row and of the totals row, and the sort by a
// column, which orders by the figure the column shows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CTeam;
class CTournament;
class TeamStatLine;

// The column that keeps a row's team id (-1 in the totals row); it lies past the shown columns.
constexpr int kTeamTableIdColumn = 24;

// 0 "Team Stats 1", 1 "Team Stats 2"; any other set counts as the first.
QStringList teamTableHeaders(int columnSet);
QList<int> teamTableWidths(int columnSet);

// The line a club's figures come from: its running season, or with a tournament its competition record of that
// tournament in the current season (null: the club gets no row).
const TeamStatLine* teamTableStatLine(const CTeam& team, const CTournament* tournament);

// The cells of a club's row from column 1 on (column 0, the row number, is the table's) and the figure each column
// sorts by; false when the club has no line to show.
struct TeamTableCells
{
    QStringList texts;     // index = column; texts[0] empty
    QVector<double> keys;  // index = column; a cell shown as "-" sorts below every figure
};
bool teamTableCells(const CTeam& team, int columnSet, const CTournament* tournament, TeamTableCells& out);

// The totals row of the listed clubs (column 1 "Total").
QStringList teamTableTotals(const QList<CTeam*>& teams, int columnSet, const CTournament* tournament);

// Sorts the clubs by a column: ascending puts the highest figure first (names A to Z), descending the lowest
// first (names Z to A); ties go by full name A to Z, then by id, in both orders. Column 0 and columns the set
// does not have keep the list's order. Clubs without a line go last.
void sortTeamTableTeams(QList<CTeam*>& teams, int columnSet, int column, bool ascending, const CTournament* tournament);
