// The trade offer screen's rules without widgets: the money boxes' limits and rounding, whether a browse row opens
// the Add menu, the side tables' rows and titles, the texts of a sent offer and of the summary box, and the
// action entries for the offer in hand. The offer's changes are the trade commands' (commands/trade_commands.h).
#pragma once

#include "commands/trade_offer_rules.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CTeam;
class TradeOffer;

// The highest sum side one's box takes: 10,000,000, or the club's money for free agents when that is less.
int32_t tradeMoneyLimitOne(const CTeam* managersClub);
constexpr int32_t kTradeMoneyLimitTwo = 100000000;
// A money box's value rounded: up when it rose from the previous value, else down.
int32_t roundTradeMoney(int32_t value, int32_t previous);
// Whether a browse row opens the Add menu: never for a player on a tryout contract.
bool tradeRowOpensMenu(int kind, int32_t personId);

// A row of a side table: its text and hidden data.
struct TradeSideRow
{
    QString text;
    int32_t personId = -1;   // players and rights; kTradeMoneyRowId for money
    int32_t pickIndex = -1;
    int draftNumber = -1;    // 1 first draft, 2 second draft
    int32_t issuerId = -1;
};
// Players, rights, first-draft and second-draft picks, then the money when above 0.
QVector<TradeSideRow> tradeSideRows(const TradeOffer& offer, int side);
// "%1 OFFER:" with the club's full name in capitals.
QString tradeSideTitle(const CTeam* club);

// What the user is told when his offer is sent: the club that answers, and that its answer comes to his inbox
// after the offer's answer delay.
QString tradeOfferSentText(const TradeOffer& offer, const CTeam& answering);
// The summary box: the scout's view, the appraisal, the answer or the rejection with the GM line.
QString tradeSummaryText(const TradeOffer& offer);
// The trade screen's action entries for the offer in hand: "Offer Trade" once the user's side gives something and
// the other club has not yet agreed, "Finalize Trade" once it has, "Force Trade" for a commissioner. The menu is
// built with them, so an agreed offer opened again (from its letter) can be finalized at once.
struct TradeOfferEntryStates
{
    bool offer = false;
    bool finalize = false;
    bool force = false;
};
TradeOfferEntryStates tradeOfferEntryStates(const TradeOffer* offer, bool commissioner);
