// The user's commands on a trade offer.
#include "commands/trade_commands.h"

#include "ai/trade_completion.h"
#include "commands/trade_offer_rules.h"
#include "ai/trade_offer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

namespace {

// Placeholders such as %1 are filled by the callers after translation, so the lookup uses the
// unfilled text.
QString tr(const char* text)
{
    return QCoreApplication::translate("TradeCommands", text);
}

// Turns an edit's result into a command's. A change counts as success, even if a message came with
// it; no change with a message is refused with that message; no change without one is refused with
// quietReason and marked kNothingToTell.
CommandResult edited(const TradeEditResult& result, const char* quietReason)
{
    if (result.changed)
        return CommandResult::done();
    if (result.message.isEmpty())
        return CommandResult::refused(tr(quietReason), kNothingToTell);
    return CommandResult::refused(result.message);
}

}  // namespace

CommandResult startTrade(int32_t ownClubId, int32_t partnerTeamId, int32_t* offerId)
{
    const TradeOffer* offer = ::startTradeOffer(ownClubId, partnerTeamId);
    if (offerId)
        *offerId = offer->id;
    return CommandResult::done();
}

CommandResult openTradeOffer(const CPlayer& player, CTeam* userClub, bool transfer, int32_t* offerId)
{
    // Must come first, since the later checks call through userClub.
    if (!userClub)
        return CommandResult::refused(tr("You need a club of your own to make an offer."));
    if (player.retired || player.InRetiredList)
        return CommandResult::refused(tr("%1 has retired.").arg(player.GetFullName()));
    // The player's franchise id decides whose player he is, and that club also becomes the other
    // side of the offer below.
    CTeam* organisation = CTeam::get(player.GetFranchiseId());
    if (organisation == userClub)
        return CommandResult::refused(tr("%1 is a player of your own club.").arg(player.GetFullName()));
    if (!transfer) {
        if (!userClub->IsTradePossible(&player))
            return CommandResult::refused(tr("The rules allow no trade for %1 today.").arg(player.GetFullName()));
        // As when he is put into an offer by hand: a clause that names the user's club keeps him out of it.
        if (const QString clause = noTradeClauseRefusal(player, userClub->id); !clause.isEmpty())
            return CommandResult::refused(clause);
    } else {
        // A transfer has its own rule check and does not ask for the no-trade clause, which is
        // read only on the trade path.
        if (!userClub->IsTransferPossible(&player))
            return CommandResult::refused(tr("The rules allow no transfer of %1 today.").arg(player.GetFullName()));
        // The limit stops only a player who counts as a foreigner for this club: with the limit
        // reached, any other player still passes. Without a league the check is skipped.
        const CLeague* league = CLeague::get(userClub->GetLeagueId());
        if (league && league->IsPlayerForeigner(&player, userClub) && !userClub->CheckForeignerLimit())
            return CommandResult::refused(tr("Too many Foreigners on the Active Roster."));
    }
    // OpenTradeOffer gives an id, and looking it up shows whether an offer really exists. offerId
    // is written only after that, so a refusal leaves the caller's variable as it was.
    const TradeOffer* offer = TradeOffer::get(rostermoves::OpenTradeOffer(player, userClub, organisation, transfer));
    if (!offer)
        return CommandResult::refused(tr("No offer could be opened."));
    if (offerId)
        *offerId = offer->id;
    return CommandResult::done();
}

CommandResult chooseTradePartner(TradeOffer& offer, int32_t partnerTeamId)
{
    // An unknown team is turned away before the offer is touched, so it keeps its present partner.
    if (!CTeam::get(partnerTeamId))
        return CommandResult::refused(tr("There is no such club."), kNothingToTell);
    ::chooseTradePartner(offer, partnerTeamId);
    return CommandResult::done();
}

CommandResult addToTrade(TradeOffer& offer, int32_t browseTeamId, int kind, int32_t personId, int32_t pickIndex,
                         int32_t issuerId, const CTeam* managersClub)
{
    return edited(addTradeItem(offer, browseTeamId, kind, personId, pickIndex, issuerId, managersClub),
                  "The row belongs to neither club of the offer.");
}

CommandResult removeFromTrade(TradeOffer& offer, int side, int32_t personId, int draftNumber, int32_t pickIndex,
                              int32_t issuerId)
{
    return edited(removeTradeItem(offer, side, personId, draftNumber, pickIndex, issuerId), "There is no such side.");
}

CommandResult setTradeMoney(TradeOffer& offer, int side, int32_t amount)
{
    // The leading :: names the global rule function; an unqualified call would also find this
    // function itself.
    return edited(::setTradeMoney(offer, side, amount), "There is no such side.");
}

CommandResult offerTrade(int32_t offerId, int32_t managerIndex, TradeProposal* proposal)
{
    const TradeProposal p = proposeTradeOffer(offerId, managerIndex);
    // Copied out before the outcome is judged, so the caller gets the proposal on a refusal too.
    // An empty message is what marks success.
    if (proposal)
        *proposal = p;
    if (!p.message.isEmpty())
        return CommandResult::refused(p.message);
    return CommandResult::done();
}

CommandResult declineTradeOffer(TradeOffer& offer)
{
    // Closed is tested before the delay, so a closed offer with days left is reported as closed.
    if (offer.status == TRADE_STATUS_CLOSED)
        return CommandResult::refused(tr("This trade offer is closed."), kNothingToTell);
    // With an answerDelay of 2 the offer cannot be declined; at 0 it can.
    if (offer.answerDelay > 0)
        return CommandResult::refused(tr("The offer waits for its answer."), kNothingToTell);
    // Only the status changes here; the offer and its contents stay. Declining an already refused
    // offer succeeds again.
    offer.status = TRADE_STATUS_REFUSED;
    return CommandResult::done();
}

CommandResult finalizeTrade(int32_t offerId)
{
    // Checked here so that a vanished offer gets its own message; the completion then works from
    // the id.
    if (!TradeOffer::get(offerId))
        return CommandResult::refused(tr("This trade offer no longer exists."));
    const TradeCompletion result = completeTradeOffer(offerId);
    if (!result.done)
        return CommandResult::refused(result.message);
    return CommandResult::done();
}

}  // namespace commands
