// The user's commands on a contract offer in the talks.
#include "commands/contract_commands.h"

#include "app/contracts/contract_offer.h"
#include "world/players/contract.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace commands {

namespace {

CommandResult noOffer()
{
    return CommandResult::refused(QCoreApplication::translate("ContractCommands", "There is no offer to change."));
}

}  // namespace

CommandResult setOfferRoles(ContractOfferTalks& talks, int role, int supplementaryRole)
{
    Contract* offer = talks.offer();
    if (!offer)
        return noOffer();
    offer->MajorRole = uint16_t(std::max(0, role));
    offer->SupplementaryRole = uint16_t(std::max(0, supplementaryRole));
    return CommandResult::done();
}

CommandResult setOfferTwoWay(ContractOfferTalks& talks, bool twoWay)
{
    Contract* offer = talks.offer();
    if (!offer)
        return noOffer();
    offer->TwoWay = twoWay;
    return CommandResult::done();
}

}  // namespace commands
