// Carrying out a trade offer from the user's side (the trade screen's commands, the inbox answers): the offer is
// looked at again against the world of today before anything moves.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class TradeOffer;

// The outcome of completeTradeOffer: done, or the refusal's words for the user (empty when nothing names an
// offer at all).
struct TradeCompletion
{
    bool done = false;
    QString message;
};

// Why an offer can no longer be carried out as it stands: the trading deadline (a transfer: either league's
// transfer deadline) must not have passed, every player must still be under contract with the organisation of his
// side, not on waivers and without a no-trade or no-movement clause naming the club that receives him, every
// rights holder still held by it in its league, every pick still owned by its side and not yet made, a transfer's
// player still the selling club's, and both clubs must stay within their league's contract maximum. Empty when
// the offer still holds.
QString tradeOfferProblem(const TradeOffer& offer);

// The contract-maximum test of a proposal: empty, or "%1 have already %2 players under contract." naming the
// club that would exceed the maximum while receiving more players than it gives (the proposer is tested first
// only when it stays within the maximum, then the partner). Only players count; a club already over the maximum
// may still trade when it does not receive more players than it gives.
QString tradeContractMaxProblem(const TradeOffer& offer);

// The salary-cap test of carrying out a trade: empty, or "This trade would take the payroll of the %1 over the
// salary cap." naming a human manager's club whose cap hits the trade would raise beyond its cap space, in a league
// with a cap during its regular season or playoffs (when the day's checks stop for a payroll over the cap). A
// club already over the cap may still trade when it takes on no more cap hit than it gives.
QString tradeSalaryCapProblem(const TradeOffer& offer);

// The one road that carries out an offer ("Finalize Trade", "Force Trade", the inbox's "Complete Trade" and
// "Finalize Offer"). An offer that is missing or already done or cancelled is refused without any change; an offer
// that no longer holds (tradeOfferProblem) is closed with the reason as message and nothing moves; otherwise it
// is carried out (TradeOffer::Execute) exactly once. An offer that gives nothing on either side, or that would take
// a human manager's club over the salary cap (tradeSalaryCapProblem), is refused and left open. Either way a closed
// offer's waiting inbox letters are marked done, so that their answers can no longer act on it.
TradeCompletion completeTradeOffer(int32_t offerId);

// Marks the human manager's inbox letters about the offer done (the letters name it by its slot).
void settleTradeOfferLetters(int32_t offerId);
