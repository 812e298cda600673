// The trade offer screen's clubs from the selection, and the offer it may reopen.
#include "app/trades/trade_clubs.h"

#include "ai/trade_offer.h"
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

TradeOffer* tradeOfferToReopen(int32_t offerId, const CTeam* ownClub)
{
    TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer || offer->status == TRADE_STATUS_CLOSED || !ownClub)
        return nullptr;
    return tradeSideOf(*offer, ownClub->id) >= 0 ? offer : nullptr;
}
