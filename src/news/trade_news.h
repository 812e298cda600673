// The news of executed trades and transfers, and the letters to a human manager about an offer that waits for
// him (the offer's id is the letter's answer code).
#pragma once

#include <cstdint>

class QString;

class CTeam;
class TradeOffer;

// Public news after TradeOffer::Execute: the fee of a transfer, what each side of a trade gave.
void PostTransferNews(const TradeOffer* offer);
void PostTradeNews(const TradeOffer* offer);
// Letters to the human manager: a computer club bids for his player or proposes a trade, or answers his own
// offer with the grade it gave.
void PostTransferProposalMessage(CTeam* buyer, CTeam* seller, const TradeOffer* offer);
void PostTradeProposalMessage(CTeam* proposer, CTeam* receiver, const TradeOffer* offer);
void PostTradeReactionMessage(CTeam* answering, CTeam* proposer, const TradeOffer* offer, uint16_t grade);
// A letter to the human manager about an offer that waits on his side or for him and is about to be closed because
// a player or pick it names has gone (traded, released, retired, claimed, drafted): his own offer, sent or agreed by
// the other club ("Trade Proposal to <club>: CANCELED!"), or a computer club's trade proposal or bid waiting for
// his answer ("Trade Proposal from <club>: CANCELED!", "Transfer Proposal from ..."): which offer, and the reason in
// one sentence. Call it before the offer's status changes; any other offer (between computer clubs, refused,
// closed or not yet sent) gets nothing, so a closed offer is told once.
void PostTradeOfferGoneMessage(const TradeOffer* offer, const QString& reason);
