// The trade offer screen's entry, with the top bar's trade commands.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "app/trades/trade_clubs.h"
#include "foundation/globals.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/salary_obligations_screen.h"
#include "ui/screens/roster/search_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"

namespace {

using namespace screen_rows;

// The trade offer screen on the request's offer (-1: a new offer); on view already nothing changes. From the
// history it reopens the offer its slot names, and a slot whose offer is gone, closed or given to other clubs
// gets the history error. The top bar's "Offer Trade" reaches its OfferTradeSlot and its enable signals the top
// bar's actions.
void openTradeOffer(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int offerId = r.item;
    ScreenOpening opening;
    opening.id = ScreenId::TradeOffer;
    opening.hist = hist;
    opening.build = [shell, offerId]() { return new TradeOfferScreen(shell->widget(), offerId); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TradeOfferScreen(entry, shell->widget()); };
    opening.fits = [](const ScreenHistoryEntry& entry) {
        return entry.request.screen == ScreenId::TradeOffer &&
               tradeOfferToReopen(entry.request.item, tradeOwnClub()) != nullptr;
    };
    // The request the shell noted names the offer on view, a new one made on the way in too.
    opening.store = [](ScreenBase* screen, ScreenRoad) {
        static_cast<TradeOfferScreen*>(screen)->noteOfferInRequest();
    };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TradeOfferScreen*>(screen), ScreenHost::kRowK | ScreenHost::kRowA);
        if (!shell->upperArea())
            return;
        auto* trade = static_cast<TradeOfferScreen*>(screen);
        UpperArea* bar = shell->upperArea();
        QObject::connect(trade, &TradeOfferScreen::enableOfferTrade, bar, &UpperArea::enableOfferTrade);
        QObject::connect(trade, &TradeOfferScreen::enableFinalizeTrade, bar, &UpperArea::enableFinalizeTrade);
        QObject::connect(trade, &TradeOfferScreen::enableForceTrade, bar, &UpperArea::enableForceTrade);
        QObject::connect(bar, &UpperArea::offerTrade, trade, &TradeOfferScreen::OfferTradeSlot);
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openTradeOffer, Row(ScreenId::TradeOffer, "TradeOfferScreen", S::Nothing, T::Team).calls(kAm)
            .rebuilt([](bool) { return ScreenRequest::tradeOffer(); }).r},
};

}  // namespace
