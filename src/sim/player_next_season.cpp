// The players' part of the change of season.
#include "sim/day_advance.h"

#include "foundation/globals.h"
#include "world/players/player.h"

void setPlayerNextSeason()
{
    // A season's single games are read only while it runs (form, players of the month, the box scores of the
    // screens); what the history keeps is in the season lines. Releasing them here keeps the world's memory
    // and "players.dat" from growing season after season.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->ReleaseSeasonGameLines();
    // Once a year each player decides anew whether he would leave his club.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired)
            player->RollWillingToLeave();
}
