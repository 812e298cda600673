// RightsWalkMemo's freshness, and the club's memo of its rights walk.
#include "world/teams/rights_walk_memo.h"

#include "world/players/contract.h"
#include "world/teams/team.h"

// Another league or world drops both lists. A change in the termination clauses drops only the
// refused players, since having played in the league does not depend on any clause.
RightsWalkMemo& RightsWalkMemo::freshFor(int32_t leagueId)
{
    const PlayerLinesWorld world = playerLinesWorldStamp();
    if (m_leagueId != leagueId || m_world != world) {
        m_leagueId = leagueId;
        m_world = world;
        played.clear();
        refused.clear();
    }
    const uint64_t terminations = g_terminationLeagueChanges.load(std::memory_order_relaxed);
    if (m_terminations != terminations) {
        m_terminations = terminations;
        refused.clear();
    }
    return *this;
}

// The memo is created at the first walk and then reused; asking for another league empties its
// kept entries.
RightsWalkMemo& CTeam::RightsWalkKept(int32_t leagueId) const
{
    if (!m_rightsWalkKept)
        m_rightsWalkKept = std::make_unique<RightsWalkMemo>();
    return m_rightsWalkKept->freshFor(leagueId);
}
