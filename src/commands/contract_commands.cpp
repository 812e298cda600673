// The user's commands on a contract offer in the talks and the negotiation's commands.
#include "commands/contract_commands.h"

#include "world/players/contract.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace commands {

namespace {

// Puts the screen's commands to a ContractOfferTalks and turns the outcome into a CommandResult.
// What the talks yield goes out through pointers that may be null and are written only when the
// command is done. Done means that the command ran, not that the player agreed: his no to
// askForResponse is a done result with `accepted` false.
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
    // The clamp must come before the cast: -1 would otherwise become 65535 in the unsigned field.
    offer->MajorRole = uint16_t(std::max(0, role));
    offer->SupplementaryRole = uint16_t(std::max(0, supplementaryRole));
    return CommandResult::done();
}

CommandResult meetDemand(ContractOfferTalks& talks, ContractOfferTalks::Demand* demand)
{
    if (talks.matchMode())
        return CommandResult::refused(QCoreApplication::translate("ContractCommands",
                                                                  "The club answers another club's offer sheet."));
    if (talks.submittedAtOpen())
        return CommandResult::refused(talks.submittedText(OfferSubmitResult::Submitted));
    // setLength clamps to the talks' limits while `demand` receives the terms as he made them. If
    // he wants 5 years and the limit is 3, the talks hold 3 and the caller reads 5.
    const ContractOfferTalks::Demand d = talks.meetDemand();
    talks.setLength(d.terms.length);
    // An open offer (the talks keep theirs): setting its roles cannot be refused.
    (void)setOfferRoles(talks, d.terms.role, d.terms.supplementaryRole);
    if (demand)
        *demand = d;
    return CommandResult::done();
}

CommandResult askForResponse(ContractOfferTalks& talks, const ContractOfferTerms& terms, bool* accepted)
{
    // An empty text means he may be asked; any other text is the reason shown to the user.
    const QString refusal = talks.askRefusal();
    if (!refusal.isEmpty())
        return CommandResult::refused(refusal);
    const bool yes = talks.askForResponse(terms);
    if (accepted)
        *accepted = yes;
    return CommandResult::done();
}

CommandResult submitOffer(ContractOfferTalks& talks, const ContractOfferTerms& terms, OfferSubmitResult* result)
{
    const QString refusal = talks.submitRefusal();
    if (!refusal.isEmpty())
        return CommandResult::refused(refusal);
    const OfferSubmitResult r = talks.submit(terms);
    if (result)
        *result = r;
    return CommandResult::done();
}

CommandResult matchOfferSheet(ContractOfferTalks& talks)
{
    if (!talks.matchOfferSheet())
        return CommandResult::refused(
            QCoreApplication::translate("ContractCommands", "No other club's offer sheet waits for an answer."));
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

CommandResult breakOffTalks(ContractOfferTalks& talks)
{
    // Checked here because breakOff blocks the talks even when they hold no offer.
    if (!talks.offer())
        return noOffer();
    talks.breakOff();
    return CommandResult::done();
}

CommandResult leaveTalks(ContractOfferTalks& talks)
{
    talks.leave();
    return CommandResult::done();
}

}  // namespace commands
