// BaseScreen: opening the trade offer screen, the search and the salary obligations, and their connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/roster/salary_obligations_screen.h"
#include "ui/screens/roster/search_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"

// Opens the trade offer, search and salary screens, each described by a ScreenOpening whose
// callbacks build, restore and connect it before openScreen() takes over. The trade screen also
// talks to the top bar in both directions: it enables the bar's trade actions, and the bar's offer
// request comes back to it. The search and salary screens instead carry callbacks that adjust a
// screen already on view.
void BaseScreen::openTradeOfferScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TradeOffer;
    opening.hist = hist;
    opening.build = [this]() { return new TradeOfferScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TradeOfferScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TradeOfferScreen*>(screen), kRowK | kRowA);
        // Without a bar the row links are still connected; only the trade actions are left out.
        if (!m_upperArea)
            return;
        auto* trade = static_cast<TradeOfferScreen*>(screen);
        connect(trade, &TradeOfferScreen::enableOfferTrade, m_upperArea, &UpperArea::enableOfferTrade);
        connect(trade, &TradeOfferScreen::enableFinalizeTrade, m_upperArea, &UpperArea::enableFinalizeTrade);
        connect(trade, &TradeOfferScreen::enableForceTrade, m_upperArea, &UpperArea::enableForceTrade);
        // This one runs from the bar to the screen. Qt drops it when the screen is destroyed, so a
        // later trade screen does not share the request with an old one.
        connect(m_upperArea, &UpperArea::offerTrade, trade, &TradeOfferScreen::OfferTradeSlot);
    };
    openScreen(opening);
}

void BaseScreen::openSearchScreen(bool hist, USHORT tab)
{
    ScreenOpening opening;
    opening.id = ScreenId::Search;
    opening.hist = hist;
    opening.build = [this]() { return new SearchScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new SearchScreen(entry, this); };
    // For a search screen already on view: the tab is set first, so that what follows works on the
    // new one. An empty g_StaffSearchList starts a search, while a filled one is only shown again.
    opening.same = [tab](ScreenBase* screen) {
        auto* search = static_cast<SearchScreen*>(screen);
        search->setTab(tab);
        if (g_StaffSearchList.isEmpty())
            search->SearchPlayerSlot();
        else
            search->updateScreen();
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SearchScreen*>(screen)->tab(); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<SearchScreen*>(screen), kRowK);
    };
    openScreen(opening);
}

void BaseScreen::openSalaryObligationsScreen(bool hist, bool salaries)
{
    ScreenOpening opening;
    opening.id = ScreenId::SalaryObligations;
    opening.hist = hist;
    opening.build = [this]() { return new SalaryObligationsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new SalaryObligationsScreen(entry, this); };
    // Only the screen on view takes the mode asked for; a new one keeps the mode its constructor chose.
    opening.store = [salaries](ScreenBase* screen, ScreenRoad road) {
        // The flag maps to a mode number, true to 0 and false to 1; opening.tab below reports the
        // same number.
        if (road == ScreenRoad::Same)
            static_cast<SalaryObligationsScreen*>(screen)->setMode(salaries ? 0 : 1);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<SalaryObligationsScreen*>(screen)->mode(); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<SalaryObligationsScreen*>(screen), kRowK | kRowU5); };
    openScreen(opening);
}
