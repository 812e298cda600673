// The orders of plain tables' rows: by a world object a column names (player, nation, team) or by the cell value.
#pragma once

#include <QtCore/QVariant>

// What a sorted column compares (the roles the table widgets assign to column indexes).
enum class TableSortRole {
    None,                   // the cell values themselves
    PositionName,           // players' positions, then last names
    LastName,               // players' last names, case-sensitive
    Overall,                // players' overall ratings, then last names
    Potential,              // players' overall potential ratings, then last names
    PersonValue,            // the 16-bit mood value of the players' person records, then last names
    NationName,             // the nations' names
    NationPopulation,       // the nations' populations
    CapHit,                 // players' current cap hits, then last names
    Number,                 // the cell text read as a number (not a number: 0)
    HomeAttendanceTotal,    // teams' attendance, then full names
    AwayAttendanceTotal,
    HomeAttendanceAverage,
    AwayAttendanceAverage
};

// One row as a comparison sees it: the object id of its id column, whether that id names a retired player, and
// the display value of the sorted column.
struct TableSortRow {
    int id = -1;
    bool retired = false;
    QVariant value;
};

// Whether row a sorts before row b in ascending order. A strict weak order for every role and any mix of rows:
// an id naming no object counts as one fixed key before every object (two such rows are equal); each row reads its
// player from its own list (retired or active); empty cells come after filled ones and equal each other; values
// of different kinds order by kind (numbers, characters, dates, times, date-times, texts), numbers of any type by
// their value.
bool tableRowLess(TableSortRole role, const TableSortRow& a, const TableSortRow& b);

// The display value ordering of a column without a role (the last rule above).
bool tableValueLess(const QVariant& a, const QVariant& b);
