// The contract screen that follows a transfer a human club bought.
#include "app/trades/bought_transfer.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Only a transfer whose main player still resolves and whose proposing club is human-run sets
// g_SelectedPlayerId and requests the contract screen; in the other cases the selection stays as
// it was.
std::optional<ScreenRequest> contractAfterBoughtTransfer(int32_t offerId)
{
    const TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer || offer->isTrade || !CPlayer::get(offer->mainPlayerId))
        return std::nullopt;
    const CTeam* buyer = CTeam::get(offer->proposerTeamId);
    if (!buyer || !buyer->humanTeam)
        return std::nullopt;
    g_SelectedPlayerId = offer->mainPlayerId;
    return ScreenRequest::contractOffer();
}
