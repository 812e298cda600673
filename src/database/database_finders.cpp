// DATABASE: trade offer slots.
#include "database/database.h"
#include "database/message_offers.h"

#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/players/player.h"

void DATABASE::ReleaseTradeOfferLetters(int32_t offerId)
{
    if (!g_DATABASE || offerId < 0)
        return;
    // The letters naming the slot are kept apart as they are added.
    for (const int32_t slot : takeMessageSlotsNamingOffer(*g_DATABASE, offerId)) {
        Message* message = g_DATABASE->m_lMessages.value(slot, nullptr);
        if (message && message->action == offerId) {
            message->action = -1;
            // Its offer is gone: nothing in it is left to answer, so it never stops a run as mail that waits for
            // the manager.
            if (MessageLink* link = g_DATABASE->FindMessageLink(message->id, message->recipientId))
                link->done = true;
        }
    }
}

TradeOffer* DATABASE::NewTradeOffer()
{
    for (TradeOffer* offer : qAsConst(g_TradeOfferList)) {
        if (offer && offer->status == TRADE_STATUS_CLOSED) {
            // A letter names its offer by the slot; once the slot holds another offer the old letters name none,
            // so that their answers cannot reach the new one.
            ReleaseTradeOfferLetters(offer->id);
            offer->Reset();
            return offer;
        }
    }
    auto* offer = new TradeOffer;
    g_TradeOfferList.append(offer);
    offer->id = int32_t(g_TradeOfferList.size() - 1);
    return offer;
}
