// sortBySortKeysDesc: a step's short player list put in the order of LessBySortKeysDesc, written in place.
#pragma once

#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"

#include <algorithm>

namespace engine {

// LessBySortKeysDesc itself, written where the sort can see it: the greater pickKey first, then the greater
// pickTieKey; nobody after everyone.
inline bool beforeBySortKeysDesc(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return a && !b;
    if (a->pickKey != b->pickKey)
        return a->pickKey > b->pickKey;
    return a->pickTieKey > b->pickTieKey;
}

// The order std::sort gives with LessBySortKeysDesc. For sixteen players or fewer std::sort is an insertion sort
// that moves a player before the others only while he comes strictly before them, so equal players keep their
// places; this plain insertion sort gives the same order without a call per comparison. Longer lists take
// std::sort itself.
template <class List>
void sortBySortKeysDesc(List& list)
{
    const int count = int(list.size());
    if (count > 16) {
        std::sort(list.begin(), list.end(), LessBySortKeysDesc);
        return;
    }
    CPlayer** const players = list.data();
    for (int i = 1; i < count; ++i) {
        CPlayer* const player = players[i];
        int j = i;
        for (; j > 0 && beforeBySortKeysDesc(player, players[j - 1]); --j)
            players[j] = players[j - 1];
        players[j] = player;
    }
}

}  // namespace engine
