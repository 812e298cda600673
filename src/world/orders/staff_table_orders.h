// The orders of the staff tables' columns: the key each kind and column sorts by, under either sort indicator.
#pragma once

#include "world/staff_career_totals.h"

#include <QtCore/QList>

class CPersonal;

// The staff table's column sets.
enum PersonnelTableKind {
    PersonnelInfo = 0,
    PersonnelScouting = 1,
    PersonnelTraining = 2,
    PersonnelTrainingNoSalary = 3,
    PersonnelLeagueHistory = 4,
    PersonnelAssignments = 5,
    PersonnelCareer = 6,
    PersonnelGmRankings = 7,
    PersonnelMiscSkills = 8,
    PersonnelTeamHistory = 9,
};

// Whether the kind's column has an order (kinds 0 to 9; none past a kind's last column).
bool StaffTableHasOrder(int kind, int column);

// The column's order as a less-than predicate, true when a goes before b under the indicator; false for a column
// without an order. A strict weak order: the ascending indicator puts the larger value of numeric columns first
// (except the manager and world scores, the smaller first) and texts A to Z (the assignment Z to A); the
// descending indicator reverses the keys but never the last-name tie-break. A null member goes last. The view
// gives the league of the general managers' scores and the record set of the career views.
bool StaffTableLess(int kind, int column, bool ascending, const CPersonal* a, const CPersonal* b,
                    const StaffTableView& view);

// Sorts the list by the column's order (the career sums worked out once per member first). Returns false, the
// list left in its order, when the column has no order.
bool SortStaffTable(QList<CPersonal*>& staff, int kind, int column, bool ascending, const StaffTableView& view);

// The job's place in the job column: owner 0, general manager and coach 1, general manager 2, head coach 3,
// assistant coach 4, scout 5, every other job 99.
int StaffJobRank(int job);
