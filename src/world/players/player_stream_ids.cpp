// The ids under which the world files name a player who may have retired since he was named.
#include "world/players/player_stream_ids.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

int32_t playerIdForStreamWithRetired(const CPlayer* player)
{
    const int32_t active = activePlayerIdForStream(player);
    if (active >= 0 || !player)
        return active;
    const int32_t id = player->id;
    return player->retired && id >= 0 && id < g_RetiredPlayerList.size() && g_RetiredPlayerList.at(id) == player
               ? -2 - id
               : -1;
}

CPlayer* playerFromStreamWithRetired(int32_t id)
{
    if (id >= 0)
        return id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
    const int32_t retired = -2 - id;
    return retired >= 0 && retired < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(retired) : nullptr;
}
