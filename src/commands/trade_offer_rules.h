// The trade offer's world changes and their checks: starting an offer, choosing the partner, adding and removing
// players, rights, picks and money within the five-item, waiver and no-trade rules, the transfer and
// immediate-answer modes, proposing (at once or after some days) and the mirrored counter-offer. The user's
// commands over them are commands/trade_commands.h; what the screen shows of the offer is its rules'
// (app/trades/trade_offer_view.h).
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class CTeam;
class TradeOffer;

// What the browse list shows and an added row is.
enum TradeBrowseKind : uint16_t { TRADE_BROWSE_PLAYERS = 0, TRADE_BROWSE_RIGHTS = 1, TRADE_BROWSE_PICKS = 2,
                                  TRADE_BROWSE_SECOND_PICKS = 3 };

// The most items (players, rights, picks) one side may give; money does not count.
constexpr int kTradeItemLimit = 5;
// The hidden id of the money row of a side table.
constexpr int kTradeMoneyRowId = -3;

// The club of the human manager of that index (null when he has none).
CTeam* tradeManagersClubOf(int32_t managerIndex);

// Transfer mode: the offer is a money offer for one player. Immediate-answer mode: the partner answers on the
// spot (a club over the cap or under the floor, the trading deadline today or within seven days, a draft today).
struct TradeOfferModes
{
    bool transfer = false;
    bool immediate = false;
};
// managersClub: the human manager's club (null when he has none).
TradeOfferModes tradeOfferModes(const TradeOffer& offer, const CTeam* managersClub);

// A new offer of the own club to the partner (a closed slot is reused), dated today, in status 0; the window makes
// it the offer in hand.
TradeOffer* startTradeOffer(int32_t ownClubId, int32_t partnerTeamId);
// The partner chosen in the team box: side two is emptied and side one's players go; side one's rights, picks and
// both sums of money stay. A rejected or accepted offer goes back to status 0: it must be offered again.
void chooseTradePartner(TradeOffer& offer, int32_t partnerTeamId);

// The side a browse club's row goes to: 0 the proposer, 1 the partner, -1 neither.
int tradeSideOf(const TradeOffer& offer, int32_t browseTeamId);
int tradeSideItemCount(const TradeOffer& offer, int side);

// Why a no-trade or no-movement clause keeps the player out of a trade with that club ("%1 is using his No Trade
// Clause!"); empty when none does.
QString noTradeClauseRefusal(const CPlayer& player, int32_t partnerTeamId);

// The outcome of an edit: whether the offer changed, and the message to show (empty: none).
struct TradeEditResult
{
    bool changed = false;
    QString message;
};
// Adds the row of the browse club: a player (kind 0, waivers and a no-trade clause naming the club he would go to
// checked first), rights (1) or a pick (2 first draft, 3 second draft; pickIndex and issuerId). A sixth item is
// refused. A rejected or accepted offer goes back to status 0 after a change. A waived player of the manager's club (managersClub) is refused
// with the manager's message, one of another club with that club's.
TradeEditResult addTradeItem(TradeOffer& offer, int32_t browseTeamId, int kind, int32_t personId,
                             int32_t pickIndex = -1, int32_t issuerId = -1, const CTeam* managersClub = nullptr);
// Removes a side table's row: a person (from players and rights), the money row (kTradeMoneyRowId) or a pick by its
// draft number (1 first, 2 second).
TradeEditResult removeTradeItem(TradeOffer& offer, int side, int32_t personId, int draftNumber, int32_t pickIndex,
                                int32_t issuerId);
// The "Confirm" of a money box.
TradeEditResult setTradeMoney(TradeOffer& offer, int side, int32_t amount);
// The sentence of a grade: 0 the rejection text for the evaluating club, 1-2 far too weak, 3-4 too weak, 5
// interesting, 6 or more the deal.
QString tradeGradeSentence(uint16_t grade, const TradeOffer& offer, const CTeam* evaluating);
// Whether a side gives a player, rights, a pick or money.
bool tradeSideGives(const TradeOffer& offer, int side);
// The counter-offer: a new offer with the sides swapped (no money, no main player), status 4, trade flag set,
// answered in one to three days; the old offer is closed. Returns the new offer, which the window makes the offer in
// hand.
TradeOffer* mirrorTradeOffer(TradeOffer& old);

// "Offer Trade": refused with a message when a side gives nothing or the contract maximum is broken; in immediate
// mode graded at once (a computer club's proposal is mirrored first); otherwise sent (status 4, answered after one
// to three days; a computer club's proposal is mirrored) and the letter about the proposal is marked done. An offer
// of the manager's sent again after a change leaves the letters of its earlier answer naming no offer.
struct TradeProposal
{
    QString message;        // a refusal to show; nothing else happened
    bool immediate = false; // graded at once: `sentence` goes into the summary box
    QString sentence;
    uint16_t grade = 0;
    bool finalizeEnabled = false;
    bool mirrored = false;
    bool sent = false;      // the home screen opens
    int32_t offerId = -1;   // the offer in hand afterwards (the counter-offer when mirrored)
    bool selectsMainPlayer = false;  // a human club's offer was sent: the window selects its main player
    int32_t mainPlayerId = -1;
};
// As the human manager of managerIndex (his club's trade modes, his letter).
TradeProposal proposeTradeOffer(int32_t offerId, int32_t managerIndex);
