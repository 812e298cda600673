// CTeam's waiver claims: the players it claimed off waivers, in ten slots (-1 free).
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

bool CTeam::AddWaiverPick(int32_t playerId)
{
    if (playerId < 0)
        return false;
    // One slot per player: a second claim would take a slot that a single withdrawal never frees.
    if (waiverClaims.contains(playerId))
        return false;
    const int slot = waiverClaims.indexOf(-1);
    if (slot < 0)
        return false;
    waiverClaims[slot] = playerId;
    return true;
}

bool CTeam::RemoveWaiverPick(int32_t playerId)
{
    const int slot = waiverClaims.indexOf(playerId);
    if (slot < 0 || playerId < 0)
        return false;
    waiverClaims[slot] = -1;
    return true;
}

void CTeam::DropWaiverClaimsOn(int32_t playerId)
{
    if (playerId < 0)
        return;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            std::replace(team->waiverClaims.begin(), team->waiverClaims.end(), playerId, int32_t(-1));
}

bool CTeam::CheckWaiverForPlayer(int32_t playerIndex) const
{
    const CPlayer* player = playerIndex >= 0 && playerIndex < g_PlayerList.size() ? g_PlayerList.at(playerIndex)
                                                                                  : nullptr;
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("CheckWaiverForPlayer - Player -> NULL "), QString());
        return false;
    }
    return waiverClaims.contains(player->id);
}
