// The trade offer screen's clubs from the selection.
#include "app/trades/trade_clubs.h"

#include "app/navigation/app_globals.h"
#include "commands/trade_offer_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"

CTeam* tradeManagersClub()
{
    return tradeManagersClubOf(g_CurrentManagerIndex);
}

CTeam* tradeOwnClub()
{
    if (CTeam* club = tradeManagersClub())
        return club;
    return CTeam::get(g_CurrentTeam);
}
