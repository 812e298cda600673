// The user's commands on a contract offer in the talks: its roles and whether it is a two-way contract.
#pragma once

#include "commands/command_result.h"

class ContractOfferTalks;

namespace commands {

// Sets the offer's major role and supplementary role (negative values stand for none).
CommandResult setOfferRoles(ContractOfferTalks& talks, int role, int supplementaryRole);
CommandResult setOfferTwoWay(ContractOfferTalks& talks, bool twoWay);

}  // namespace commands
