// CSim: who takes a loose or deflected puck among the players near it, and who is credited as the last passer
// when a side has just won the puck.
#include "engine/on_ice_sort.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>

CPlayer* CSim::chooseRecoveringPlayer(const OnIceList& zonePlayers, const OnIceList& nearPlayers,
                                      bool forKeepingSide)
{
    const int attribute = forKeepingSide ? GAME_OFFENSIVE_READ : GAME_DEFENSIVE_READ;
    // The pool is counted rather than built: a player enters it as many times as his weight, so the drawn index
    // is walked through the same counts in the same order.
    int poolSize = 0;
    for (const CPlayer* player : zonePlayers)
        poolSize += player->GameAttributes[attribute];
    for (const CPlayer* player : nearPlayers)
        poolSize += std::max(1, player->GameAttributes[attribute] / 2);

    const double draw = g_Random.rand();
    if (poolSize == 0) {
        // Every zone player has weight 0 and nobody stands near: the first of them still takes the puck.
        if (!zonePlayers.isEmpty())
            return zonePlayers.first();
        return nearPlayers.isEmpty() ? nullptr : nearPlayers.first();
    }
    int index = int(double(poolSize) * draw);
    if (index >= poolSize)
        index = poolSize - 1;
    for (CPlayer* player : zonePlayers) {
        index -= player->GameAttributes[attribute];
        if (index < 0)
            return player;
    }
    for (CPlayer* player : nearPlayers) {
        index -= std::max(1, player->GameAttributes[attribute] / 2);
        if (index < 0)
            return player;
    }
    return nullptr;  // not reached: the index lies within the pool
}

CPlayer* CSim::chooseLastPasser(int side)
{
    OnIceList& list = stepOnIce[side];
    for (CPlayer* player : list) {
        if (player == puckCarrier)
            player->pickKey = 0;
        else
            player->pickKey = int32_t(10.0 * g_Random.rand() + player->GameAttributes[GAME_TEAMPLAYER] + 1);
    }
    engine::sortBySortKeysDesc(list);
    return list.isEmpty() ? nullptr : list.first();
}
