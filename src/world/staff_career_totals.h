// The sums of a staff member's regular-season records over the record set of a staff table's career view.
#pragma once

#include <cstdint>

class CPersonal;

// Sums wide enough that no career wraps; counts of the marked seasons; the first and last year (0 without records).
struct StaffCareerTotals {
    uint32_t games = 0;
    uint32_t wins = 0;
    uint32_t losses = 0;
    uint32_t ties = 0;
    uint32_t overtimeLosses = 0;
    uint32_t points = 0;
    uint32_t championships = 0;
    uint32_t managerOfYearAwards = 0;
    uint32_t dismissals = 0;
    uint32_t score = 0;  // the seasons' manager score points
    uint16_t firstYear = 0;
    uint16_t lastYear = 0;
    uint32_t seasons = 0;
};

// What a staff table on view shows: the league (its index in the league list, 0xFFFF none) and the club (-1 none).
struct StaffTableView {
    uint16_t leagueIndex = 0xFFFF;
    int32_t teamId = -1;
};

// The record set of a career view: kind 4 the seasons in the view's league, kind 9 those with the view's club,
// kinds 6 and 7 every season. Only regular-season records count, of any competition. Without the league or club
// the set is empty; another kind gives the empty totals.
StaffCareerTotals StaffCareerTotalsFor(const CPersonal& staff, int kind, const StaffTableView& view);

// Whether the career views 4 and 9 have what they select by (the view's league; for kind 9 its club); other kinds
// always.
bool StaffCareerSetAvailable(int kind, const StaffTableView& view);
