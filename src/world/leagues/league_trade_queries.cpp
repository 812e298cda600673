// What the trade AI asks of a league: whether a player of a human-run club stands on its trading block.
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

bool CLeague::HasHumanPlayerOnTradingBlock() const
{
    for (const CPlayer* player : m_lTradingBlock) {
        const int32_t organisation = player ? player->FranchiseId : -1;
        const CTeam* club = organisation >= 0 && organisation < g_TeamList.size() ? g_TeamList.at(organisation) : nullptr;
        if (club && club->humanTeam)
            return true;
    }
    return false;
}
