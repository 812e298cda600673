// The user's commands on a trade offer: start one (or open the one for a player from his menus), choose the partner,
// add and remove players, rights, picks and money, offer it, and finalize (or, as commissioner, force) an agreed
// one.
#pragma once

#include "commands/trade_offer_rules.h"
#include "commands/command_result.h"

class CPlayer;
class CTeam;
class TradeOffer;

namespace commands {

// A refusal whose reason is for the record only: the screen has nothing to tell (a row of neither club, an item
// of no kind); every other refusal's reason is the message the screen shows.
constexpr int kNothingToTell = 1;

// A new offer of the own club (-1 while none is chosen) to the partner; its id, the offer in hand, goes to
// `offerId`.
CommandResult startTrade(int32_t ownClubId, int32_t partnerTeamId, int32_t* offerId = nullptr);
// "Trade Offer" / "Transfer Offer" of a player's menus, for the user's club: its open offer whose main player he is,
// else a fresh trade with his organisation or transfer from it (rostermoves::OpenTradeOffer); the offer's id goes to
// `offerId`. Refused, no offer made, without a club of the user's, for a player who has retired or is the club's
// own, when the rules allow no trade (transfer) of him today, and for a transfer of a foreigner the club has no
// room for on its active roster.
CommandResult openTradeOffer(const CPlayer& player, CTeam* userClub, bool transfer, int32_t* offerId);
// The partner chosen in the team box; refused for a club that does not exist.
CommandResult chooseTradePartner(TradeOffer& offer, int32_t partnerTeamId);
// Adds a browse club's row to its side (kind: player, rights, first or second pick); refused with the rule's
// message (waivers, no-trade clause, the five items) and nothing changed. managersClub: the human manager's.
CommandResult addToTrade(TradeOffer& offer, int32_t browseTeamId, int kind, int32_t personId, int32_t pickIndex,
                         int32_t issuerId, const CTeam* managersClub = nullptr);
// Removes a side table's row (a person, the money row or a pick by its draft number).
CommandResult removeFromTrade(TradeOffer& offer, int side, int32_t personId, int draftNumber, int32_t pickIndex,
                              int32_t issuerId);
// The money of a side's box.
CommandResult setTradeMoney(TradeOffer& offer, int side, int32_t amount);
// "Offer Trade" as the human manager of managerIndex: graded at once or sent (the proposal, with the offer in hand
// afterwards and the player the window selects, goes to `proposal`); refused with the rule's message.
CommandResult offerTrade(int32_t offerId, int32_t managerIndex, TradeProposal* proposal);
// The offer a letter brought is turned down (the letter deleted); refused for a closed one or one that waits for
// its answer.
CommandResult declineTradeOffer(TradeOffer& offer);
// "Finalize Trade" / "Force Trade": carries the agreed offer out; refused with the reason it no longer can be.
CommandResult finalizeTrade(int32_t offerId);

}  // namespace commands
