// The sums of a staff member's regular-season records for the staff tables' career views.
#include "world/staff_career_totals.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"

#include <QtCore/QList>

namespace {

const CLeague* leagueOf(const StaffTableView& view)
{
    // The default index 0xFFFF lies past the end of a shorter list and gives null, as an empty
    // slot does; callers must test for it.
    return view.leagueIndex < g_LeagueList.size() ? g_LeagueList.at(view.leagueIndex) : nullptr;
}

}  // namespace

// Applies the same league and club tests that make StaffCareerTotalsFor return early, so the two
// must change together.
bool StaffCareerSetAvailable(int kind, const StaffTableView& view)
{
    if (kind == 4)
        return leagueOf(view) != nullptr;
    if (kind == 9)
        return view.teamId >= 0;
    return true;
}

StaffCareerTotals StaffCareerTotalsFor(const CPersonal& staff, int kind, const StaffTableView& view)
{
    StaffCareerTotals totals;
    // -1 means no filter; kinds 6 and 7 leave both ids so, and every league and club passes.
    int32_t leagueId = -1;
    int32_t teamId = -1;
    if (kind == 4) {
        const CLeague* league = leagueOf(view);
        if (!league)
            return totals;
        leagueId = league->GetId();
    } else if (kind == 9) {
        if (view.teamId < 0)
            return totals;
        teamId = view.teamId;
    } else if (kind != 6 && kind != 7) {
        return totals;
    }
    bool first = true;
    for (const StaffSeasonRecord* record : staff.seasonRecords) {
        if (!record || record->gameKind != 1)
            continue;
        // With kind 9 and club 12, leagueId stays -1: a record of club 12 counts in whichever
        // league, one of club 5 is skipped.
        if ((leagueId != -1 && record->leagueId != leagueId) || (teamId != -1 && record->teamId != teamId))
            continue;
        totals.games += record->gamesPlayed;
        totals.wins += record->wins;
        totals.losses += record->losses;
        totals.ties += record->ties;
        totals.overtimeLosses += record->overtimeLosses;
        totals.points += record->points;
        totals.championships += record->champion ? 1 : 0;
        totals.managerOfYearAwards += record->managerOfYear ? 1 : 0;
        totals.dismissals += record->fired ? 1 : 0;
        totals.score += record->score;
        // Counts records, not distinct years: two matching records of one year add 2.
        ++totals.seasons;
        // Without the flag firstYear would stay at its initial 0. Years 2003, 2001, 2005 end as
        // 2001 and 2005, so record order doesn't matter.
        if (first || record->year < totals.firstYear)
            totals.firstYear = record->year;
        if (first || record->year > totals.lastYear)
            totals.lastYear = record->year;
        first = false;
    }
    return totals;
}
