// The walk over every player who has a career, which the history pages, boards and draft logs take.
#pragma once

#include "foundation/globals.h"
#include "world/players/player.h"

// The active list's players, and then the retired list's: visit(player, archived). A player who retires in the
// course of a season stays in the active list, his retired mark set, until the season's rollover archives him, and
// his career is read there meanwhile (a walk that passed over retired players in the active list lost a star who
// retired in February from every club and league history until July). An archived player is found by his place in
// the retired list, the others by theirs in the active list.
template <class Visit>
void forEachCareer(Visit visit)
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree())
            visit(player, false);
    for (CPlayer* player : qAsConst(g_RetiredPlayerList))
        if (player)
            visit(player, true);
}
