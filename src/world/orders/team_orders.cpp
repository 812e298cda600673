// The orders of club lists: farm clubs, past seasons, job offers, scratch keys, junior placement, colour sets.
#include "world/orders/team_orders.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/orders/order_support.h"
#include "world/teams/team.h"

#include <algorithm>
#include <tuple>

namespace {

// Compares two clubs at a time for sorts of club lists, and finds a club's league and the colour
// set of a year. The club predicates settle missing records first, so the keys after that check
// are read from real ones. The two league-level orders go from the club, or from its first parent
// club, through g_TeamList and g_LeagueList to a league, while the others read the clubs
// themselves. Scratch fields used as keys must be filled before a sort starts and stay unchanged
// until it ends.
const CTeam* firstParentOf(const CTeam* club)
{
    const int32_t parent = club->parentTeams[0];
    return parent >= 0 ? g_TeamList.value(parent, nullptr) : nullptr;
}

}  // namespace

CLeague* LeagueOfTeam(const CTeam* team)
{
    return team && team->leagueId >= 0 ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
}

bool LessByTeamLeagueLevel(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    const CLeague* leagueA = LeagueOfTeam(a);
    const CLeague* leagueB = LeagueOfTeam(b);
    // Passing the leagues instead of the clubs puts a club without a league behind those with one,
    // and makes two such clubs tie whatever their names.
    if (!leagueA || !leagueB)
        return orders::missingGoesLast(leagueA, leagueB);
    if (leagueA->m_dLevel != leagueB->m_dLevel)
        return leagueA->m_dLevel > leagueB->m_dLevel;
    return a->GetFullName() < b->GetFullName();
}

bool LessByPastSeasonStanding(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The tuples compare from left to right, so a later key counts only when the earlier ones are
    // equal; the greater-than turns all three keys to descending.
    return std::make_tuple(a->pastSeasonPoints, a->pastSeasonRegulationWins, a->pastSeasonGoalDifference) >
           std::make_tuple(b->pastSeasonPoints, b->pastSeasonRegulationWins, b->pastSeasonGoalDifference);
}

bool LessByLeagueThenTeamName(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    if (a->sortLeagueName != b->sortLeagueName)
        return a->sortLeagueName < b->sortLeagueName;
    return a->GetFullName() < b->GetFullName();
}

bool LessBySortKeyThenValue(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return std::make_tuple(a->sortKey, a->sortValue) < std::make_tuple(b->sortKey, b->sortValue);
}

bool LessByTeamSortKeyDesc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->sortKey > b->sortKey;
}

bool LessByTeamSortKeyAsc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->sortKey < b->sortKey;
}

bool LessByOrderNumberDesc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->divisionRankWork > b->divisionRankWork;
}

bool LessByOrderNumberAsc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->divisionRankWork < b->divisionRankWork;
}

namespace {

// The sort value as the whole number stored in it; values outside the 32-bit range are clamped to it, so that
// the conversion stays defined.
int32_t intSortValue(const CTeam* team)
{
    const double value = team->sortValue;
    // The test is negated because NaN fails every comparison: it lands on INT32_MIN here, which
    // gives it a fixed place in the order and keeps it away from the cast below.
    if (!(value > -2147483648.0))  // also NaN
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return int32_t(value);
}

}  // namespace

bool LessByIntSortValueDesc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return intSortValue(a) > intSortValue(b);
}

bool LessByIntSortValueAsc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return intSortValue(a) < intSortValue(b);
}

bool LessByParentLeagueLevel(const CTeam* a, const CTeam* b)
{
    const CTeam* parentA = a ? firstParentOf(a) : nullptr;
    const CTeam* parentB = b ? firstParentOf(b) : nullptr;
    const CLeague* leagueA = LeagueOfTeam(parentA);
    const CLeague* leagueB = LeagueOfTeam(parentB);
    // A league found implies that its parent club was found, so this one check also covers null
    // clubs and missing parents, and parentA and parentB can be dereferenced below.
    if (!leagueA || !leagueB)
        return orders::missingGoesLast(leagueA, leagueB);
    return std::make_tuple(leagueA->m_dLevel, parentA->playerBudget, parentA->fans, parentA->averageHomeAttendance) >
           std::make_tuple(leagueB->m_dLevel, parentB->playerBudget, parentB->fans, parentB->averageHomeAttendance);
}

bool LessByColourSetSeason(const UniformColours& a, const UniformColours& b)
{
    return a.key < b.key;
}

const UniformColours* PickColourSetOfYear(QList<UniformColours>& sets, int year)
{
    // Sorts the caller's own list, so its order changes. The loop relies on it: with seasons 2005,
    // 2010 and 2018 and the year 2012, the last match is 2010.
    std::sort(sets.begin(), sets.end(), LessByColourSetSeason);
    const UniformColours* picked = nullptr;
    for (const UniformColours& set : qAsConst(sets))
        if (int(set.key) <= year)
            picked = &set;
    // Points into the caller's list, so it holds only until that list is changed or destroyed.
    return picked;
}
