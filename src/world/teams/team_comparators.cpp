// Club comparators for ordinary sorts of club lists.
#include "world/teams/team_comparators.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <tuple>

namespace {

// The first parent alone counts; an id outside the list falls back to null.
const CTeam* parentOf(const CTeam* club)
{
    const int32_t parent = club ? club->parentTeams[0] : -1;
    return parent >= 0 ? g_TeamList.value(parent, nullptr) : nullptr;
}

std::tuple<double, int32_t, int, int> parentKey(const CTeam* club)
{
    const CTeam* parent = parentOf(club);
    // The level of -1.0 sorts clubs without a parent behind those whose parent has no league and
    // so counts as 0.0.
    if (!parent)
        return {-1.0, 0, 0, 0};
    const CLeague* league = parent->leagueId >= 0 ? g_LeagueList.value(parent->leagueId, nullptr) : nullptr;
    return {league ? league->m_dLevel : 0.0, parent->playerBudget, parent->fans, parent->market};
}

}  // namespace

bool compareJuniorPlacementClubs(const CTeam* a, const CTeam* b)
{
    // The keys compare field by field, so the budget decides just between equal levels.
    return parentKey(a) > parentKey(b);
}
