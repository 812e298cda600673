// The user's commands on a contract offer in the talks: its roles and whether it is a two-way contract, and the
// negotiation's commands (meet his demand, ask for his answer, submit, match another club's offer sheet).
#pragma once

#include "commands/contract_offer.h"
#include "commands/command_result.h"

namespace commands {

// Takes his demand as the offer's length and roles; the demand (its terms for the widgets, whether it exceeds the
// budget) goes to `demand`. Refused in the match of an offer sheet.
CommandResult meetDemand(ContractOfferTalks& talks, ContractOfferTalks::Demand* demand);
// Writes the terms into the offer and takes his answer (`accepted`); refused with the talks' reason when he
// cannot be asked now.
CommandResult askForResponse(ContractOfferTalks& talks, const ContractOfferTerms& terms, bool* accepted = nullptr);
// Submits the offer or signs him (`result`); refused with the talks' reason when there is nothing to submit.
CommandResult submitOffer(ContractOfferTalks& talks, const ContractOfferTerms& terms,
                          OfferSubmitResult* result = nullptr);
// The club takes over the accepted offer sheet of another club; refused when there is none.
CommandResult matchOfferSheet(ContractOfferTalks& talks);

// Sets the offer's major role and supplementary role (negative values stand for none).
CommandResult setOfferRoles(ContractOfferTalks& talks, int role, int supplementaryRole);
CommandResult setOfferTwoWay(ContractOfferTalks& talks, bool twoWay);

// The talks cannot go on (the screen's refresh found a rule that forbids the offer): they are blocked and the offer
// is withdrawn. Refused when the talks hold no offer.
CommandResult breakOffTalks(ContractOfferTalks& talks);

// Leaves the talks (their screen closes): an offer that counts as accepted but never got a salary is withdrawn.
// Always done: leaving only closes an offer that cannot stand, there is nothing to refuse.
CommandResult leaveTalks(ContractOfferTalks& talks);

}  // namespace commands
