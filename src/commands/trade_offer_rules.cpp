// The trade offer's world changes: a new offer, the partner, the edits, the counter-offer and the proposal.
#include "commands/trade_offer_rules.h"

#include "ai/trade_completion.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

constexpr int32_t kInboxFolderAll = 2010;
constexpr int32_t kEventTradingDeadline = 5;
constexpr int32_t kEventDraft = 2;

// The texts are looked up under the context "TradeOfferScreen", so a changed wording or context no
// longer matches its translation and the source text is shown instead. Placeholders such as %1 are
// filled after the lookup.
QString tr(const char* text)
{
    return QCoreApplication::translate("TradeOfferScreen", text);
}

// Without a loaded world this is the invalid QDate, which sorts before any valid date; the
// deadline test in tradeOfferModes then finds no valid deadline passed.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Null for a negative id, one past the end of the list or a freed slot, so callers may pass an
// offer's unset id straight in and need to test only the pointer.
CPlayer* playerAt(int32_t id)
{
    CPlayer* player = id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
    return player && !player->IsSlotFree() ? player : nullptr;
}

// Null when the club, its league or the league's rules cannot be found; tradeOfferModes skips its
// rule checks in that case.
const LeagueRules* rulesOf(const CTeam* team)
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

bool humanRun(const CTeam* team)
{
    return team && team->humanTeam;
}

// Hands out the offer's own list, so edits through the reference change the offer. Any side but 0
// means the partner, which is why callers must turn away -1 first.
QVector<int32_t>& players(TradeOffer& offer, int side)
{
    return side == 0 ? offer.proposerPlayers : offer.partnerPlayers;
}

QVector<int32_t>& rights(TradeOffer& offer, int side)
{
    return side == 0 ? offer.proposerRights : offer.partnerRights;
}

// An answered offer must be answered again after any change.
void reopen(TradeOffer& offer)
{
    // An offer in any other status keeps it: an edit neither reopens a closed offer nor recalls
    // one that was sent.
    if (offer.status == TRADE_STATUS_REFUSED || offer.status == TRADE_STATUS_AGREED)
        offer.status = TRADE_STATUS_NEW;
}

// Maps a uniform number from 0 up to, but not including, 1 onto one, two or three days by cutting
// off the fraction: 0.2 gives 1 + 0 = 1, 0.5 gives 1 + 1 = 2 and 0.9 gives 1 + 2 = 3. An input of
// 1.0 would give 4.
uint16_t answerDelayFrom(double uniform)
{
    return uint16_t(1 + int(3.0 * uniform));
}

}  // namespace

CTeam* tradeManagersClubOf(int32_t managerIndex)
{
    const CPersonal* manager = g_PersonalList.value(managerIndex, nullptr);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

// The main player decides the transfer mode when there is one, otherwise the rules of the
// manager's league do. The immediate mode is settled separately: first by the proposer's cap, then
// by its floor, and by the calendar of the manager's league when neither applies. Nothing is
// written to the offer.
TradeOfferModes tradeOfferModes(const TradeOffer& offer, const CTeam* managersClub)
{
    TradeOfferModes modes;
    const LeagueRules* managersRules = rulesOf(managersClub);
    if (const CPlayer* main = playerAt(offer.mainPlayerId)) {
        const CTeam* organisation = CTeam::get(main->FranchiseId);
        // A possible trade wins over everything else. Failing that, the mode stays off just when
        // the player's organisation is human-run and the offer is already marked as a trade; a
        // computer club's player makes it a transfer.
        if (managersClub && managersClub->IsTradePossible(main))
            modes.transfer = false;
        else
            modes.transfer = !humanRun(organisation) || !offer.isTrade;
    } else if (managersRules) {
        // The comparison is strict, so trades are still open on the deadline day itself: a
        // deadline of the 10th turns the mode on from the 11th.
        modes.transfer = !managersRules->Trading ||
                         (managersRules->TradingDeadline && managersRules->TradingDeadlineDate < today());
    }
    const CTeam* proposer = CTeam::get(offer.proposerTeamId);
    const LeagueRules* rules = rulesOf(proposer);
    // A cap or floor below 1 counts as not set, so a league without one does not force an
    // immediate answer. The floor test adds the cap penalty to the payroll: with a floor of 50, a
    // payroll of 45 and a penalty of 6 make 51, which is not under it.
    if (proposer && rules && rules->SalaryCap >= 1 && proposer->GetSalaryCapSpare(true) < 0)
        modes.immediate = true;
    else if (proposer && rules && rules->SalaryFloor >= 1 &&
             proposer->GetPayroll(true, true, false) + proposer->CurrentCapPenalty() < rules->SalaryFloor)
        modes.immediate = true;
    else if (managersClub && g_DATABASE) {
        const int32_t league = managersClub->GetLeagueId();
        modes.immediate = g_DATABASE->IsLeagueEventDay(kEventTradingDeadline, league, false) ||
                          g_DATABASE->IsLeagueEventWithinDays(kEventTradingDeadline, league, 7) ||
                          g_DATABASE->FindLeagueEventToday(kEventDraft, league) != nullptr;
    }
    return modes;
}

TradeOffer* startTradeOffer(int32_t ownClubId, int32_t partnerTeamId)
{
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = today();
    offer->proposerTeamId = ownClubId;
    offer->partnerTeamId = partnerTeamId;
    offer->status = TRADE_STATUS_NEW;
    return offer;
}

void chooseTradePartner(TradeOffer& offer, int32_t partnerTeamId)
{
    // What the old partner agreed to is gone with its side.
    reopen(offer);
    // Each pick list is emptied together with its count, as the two must agree. The proposer's
    // players had their no-trade clauses checked against the old partner, so they have to be added
    // again and pass addTradeItem for the new one.
    offer.partnerTeamId = partnerTeamId;
    offer.partnerPlayers.clear();
    offer.partnerRights.clear();
    offer.partnerPicks.clear();
    offer.partnerPickCount = 0;
    offer.partnerSecondPicks.clear();
    offer.partnerSecondPickCount = 0;
    offer.proposerPlayers.clear();
}

// The proposer is tested first, so a club standing on both sides of an offer counts as side 0.
int tradeSideOf(const TradeOffer& offer, int32_t browseTeamId)
{
    if (browseTeamId == offer.proposerTeamId)
        return 0;
    if (browseTeamId == offer.partnerTeamId)
        return 1;
    return -1;
}

int tradeSideItemCount(const TradeOffer& offer, int side)
{
    return side == 0 ? offer.CountProposerItems() : offer.CountPartnerItems();
}

// Refuses when there is a contract, it carries at least one of the two clauses, and that club is
// on its no-trade list. A player without a contract yields the empty string, which callers read as
// no objection.
QString noTradeClauseRefusal(const CPlayer& player, int32_t partnerTeamId)
{
    const Contract* contract = player.GetContract(false, false);
    if (contract && (contract->NoTradeClause || contract->NoMovementClause) && contract->IsNoTradeTeam(partnerTeamId))
        return tr("%1 is using his No Trade Clause!").arg(player.GetShortName());
    return QString();
}

// The checks run before anything is written, so each refusal leaves the offer and its status
// untouched. Only after an item's branch has run is the offer reopened and reported as changed.
TradeEditResult addTradeItem(TradeOffer& offer, int32_t browseTeamId, int kind, int32_t personId, int32_t pickIndex,
                             int32_t issuerId, const CTeam* managersClub)
{
    TradeEditResult result;
    const int side = tradeSideOf(offer, browseTeamId);
    if (side < 0)
        return result;
    if (kind == TRADE_BROWSE_PLAYERS || kind == TRADE_BROWSE_RIGHTS) {
        CPlayer* player = playerAt(personId);
        if (!player) {
            result.message = tr("This player is no longer in the league.");
            return result;
        }
        if (kind == TRADE_BROWSE_PLAYERS) {
            // The waiver test and the clause below apply to players alone; a row of rights needs
            // just an existing person.
            if (player->WaiverFlags[0] && !player->WaiverFlags[1]) {
                const CTeam* browse = CTeam::get(browseTeamId);
                result.message = browse && browse == managersClub
                                     ? tr("It's not possible to trade %1!").arg(player->GetShortName())
                                     : tr("The %1 will not trade %2!")
                                           .arg(browse ? browse->GetFullName() : QString(), player->GetShortName());
                return result;
            }
            // The clause speaks of the club he would go to: the partner for the proposer's player, the proposer
            // for the partner's.
            result.message =
                noTradeClauseRefusal(*player, side == 0 ? offer.partnerTeamId : offer.proposerTeamId);
            if (!result.message.isEmpty())
                return result;
        }
    }
    // Tested before adding, so the count may reach the limit but not pass it: a side with three
    // players and one pick takes a fifth item, and the next is refused.
    if (tradeSideItemCount(offer, side) >= kTradeItemLimit) {
        result.message = tr("You cannot offer more than five players and/or picks.");
        return result;
    }
    switch (kind) {
    case TRADE_BROWSE_PLAYERS:
        // The list must hold a person once, since it is counted against the limit and copied as it
        // is into a counter-offer.
        if (!players(offer, side).contains(personId))
            players(offer, side).append(personId);
        break;
    case TRADE_BROWSE_RIGHTS:
        if (!rights(offer, side).contains(personId))
            rights(offer, side).append(personId);
        break;
    case TRADE_BROWSE_PICKS:
        if (side == 0)
            offer.AddProposerPick(pickIndex, issuerId);
        else
            offer.AddPartnerPick(pickIndex, issuerId);
        break;
    case TRADE_BROWSE_SECOND_PICKS:
        if (side == 0)
            offer.AddProposerSecondPick(pickIndex, issuerId);
        else
            offer.AddPartnerSecondPick(pickIndex, issuerId);
        break;
    // An unknown kind leaves here, before the reopening, with no change and no message.
    default: return result;
    }
    reopen(offer);
    result.changed = true;
    return result;
}

// The row is identified by personId first: zero or more is a person, kTradeMoneyRowId the money,
// and any other negative value a pick told apart by draftNumber. A pick row must therefore come
// with a negative personId other than -3.
TradeEditResult removeTradeItem(TradeOffer& offer, int side, int32_t personId, int draftNumber, int32_t pickIndex,
                                int32_t issuerId)
{
    TradeEditResult result;
    if (side != 0 && side != 1)
        return result;
    if (personId >= 0) {
        // The caller does not say whether the row was a player or rights, so both lists are
        // searched; removeAll does nothing where the id is absent.
        players(offer, side).removeAll(personId);
        rights(offer, side).removeAll(personId);
    } else if (personId == kTradeMoneyRowId) {
        (side == 0 ? offer.moneyFromProposer : offer.moneyFromPartner) = 0;
    } else if (draftNumber == 1) {
        if (side == 0)
            offer.RemoveProposerPick(pickIndex, issuerId);
        else
            offer.RemovePartnerPick(pickIndex, issuerId);
    } else if (draftNumber == 2) {
        if (side == 0)
            offer.RemoveProposerSecondPick(pickIndex, issuerId);
        else
            offer.RemovePartnerSecondPick(pickIndex, issuerId);
    }
    reopen(offer);
    result.changed = true;
    return result;
}

TradeEditResult setTradeMoney(TradeOffer& offer, int side, int32_t amount)
{
    TradeEditResult result;
    if (side != 0 && side != 1)
        return result;
    (side == 0 ? offer.moneyFromProposer : offer.moneyFromPartner) = qMax(0, amount);
    // A negative amount has become 0, which tradeSideGives does not count as giving anything.
    reopen(offer);
    result.changed = true;
    return result;
}

// The tests run upwards and each relies on the ones before it: a grade of 4 passes the first two
// and stops at the third. What is left, 6 and more, must match the threshold for finalizeEnabled
// in proposeTradeOffer, or the text would ask for a step that is not enabled.
QString tradeGradeSentence(uint16_t grade, const TradeOffer& offer, const CTeam* evaluating)
{
    if (grade == 0)
        return offer.GetRejectionText(evaluating);
    if (grade <= 2)
        return tr("The offer is far too weak and you have to offer much more.");
    if (grade <= 4)
        return tr("The offer is too weak. You have to increase your offer to make this possible.");
    if (grade == 5)
        return tr("This is an interesting offer but you have to increase your offer a little.");
    return tr("Ok, let's make a deal.") + QStringLiteral("<br><br>") + tr("Please finalize the trade.");
}

// Money of at least 1 is enough on its own, which lets a money offer for a player pass the check
// that both sides give something.
bool tradeSideGives(const TradeOffer& offer, int side)
{
    if (side == 0)
        return !offer.proposerPlayers.isEmpty() || !offer.proposerRights.isEmpty() ||
               !offer.proposerPicks.isEmpty() || !offer.proposerSecondPicks.isEmpty() || offer.moneyFromProposer >= 1;
    return !offer.partnerPlayers.isEmpty() || !offer.partnerRights.isEmpty() || !offer.partnerPicks.isEmpty() ||
           !offer.partnerSecondPicks.isEmpty() || offer.moneyFromPartner >= 1;
}

TradeOffer* mirrorTradeOffer(TradeOffer& old)
{
    // Copied before the new slot is taken: the old offer's slot is not reused (it is still open) but the list may
    // grow.
    const TradeOffer copy = old;
    // From here on only the copy is read, because a growing list could leave the reference to the
    // old offer dangling.
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = today();
    offer->proposerTeamId = copy.partnerTeamId;
    offer->partnerTeamId = copy.proposerTeamId;
    offer->proposerPlayers = copy.partnerPlayers;
    offer->proposerRights = copy.partnerRights;
    offer->proposerPicks = copy.partnerPicks;
    offer->proposerPickCount = copy.partnerPickCount;
    offer->proposerSecondPicks = copy.partnerSecondPicks;
    offer->proposerSecondPickCount = copy.partnerSecondPickCount;
    offer->partnerPlayers = copy.proposerPlayers;
    offer->partnerRights = copy.proposerRights;
    offer->partnerPicks = copy.proposerPicks;
    offer->partnerPickCount = copy.proposerPickCount;
    offer->partnerSecondPicks = copy.proposerSecondPicks;
    offer->partnerSecondPickCount = copy.proposerSecondPickCount;
    offer->status = TRADE_STATUS_BY_HUMAN;
    offer->isTrade = true;
    // The factor is 2 to the power of -32 and scales a 32-bit draw to a fraction: 2147483648
    // becomes 0.5, a delay of two days. The tiny addend keeps a draw of 0 above zero.
    offer->answerDelay = answerDelayFrom(double(g_Random.randInt()) * (1.0 / 4294967296.0) + 0x1p-64);
    // The old offer is looked up again by id, since its address may have changed, and is closed
    // before its letters are settled. Callers must go on with the returned offer.
    if (TradeOffer* before = TradeOffer::get(copy.id)) {
        before->status = TRADE_STATUS_CLOSED;
        settleTradeOfferLetters(copy.id);
    }
    return offer;
}

// Refusals come first and change nothing. After them the offer is either graded on the spot,
// returning early, or sent with a delay. On both ways a computer club's proposal is replaced by
// its mirror, so the id in the result can differ from offerId and is the one to use afterwards.
TradeProposal proposeTradeOffer(int32_t offerId, int32_t managerIndex)
{
    TradeProposal proposal;
    proposal.offerId = offerId;
    TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer || offer->status == TRADE_STATUS_CLOSED) {
        proposal.message = tr("This trade offer is closed.");
        return proposal;
    }
    if (!tradeSideGives(*offer, 0) || !tradeSideGives(*offer, 1)) {
        proposal.message = tr("The league requires that both parties in a trade give up a player or pick.");
        return proposal;
    }
    if (const QString problem = tradeContractMaxProblem(*offer); !problem.isEmpty()) {
        proposal.message = problem;
        return proposal;
    }
    CTeam* managersClub = tradeManagersClubOf(managerIndex);
    const TradeOfferModes modes = tradeOfferModes(*offer, managersClub);
    CTeam* proposer = CTeam::get(offer->proposerTeamId);
    if (modes.immediate) {
        proposal.immediate = true;
        TradeOffer* judged = offer;
        // Mirroring puts the computer club on the partner side, where the grading expects the club
        // that answers. If computer club A proposed to the user's club B, the judged offer runs
        // from B to A and A grades it.
        if (proposer && !humanRun(proposer)) {
            judged = mirrorTradeOffer(*offer);
            proposal.mirrored = true;
        }
        CTeam* evaluating = CTeam::get(judged->proposerTeamId);
        // The club that answers is the partner of the offer in hand; the grading judges from the proposer's
        // side when it is given the proposing club.
        CTeam* partner = CTeam::get(judged->partnerTeamId);
        // The offer's own trade flag picks the grading here; the transfer mode worked out above is
        // applied only when the offer is sent.
        if (judged->isTrade)
            proposal.grade = partner && !humanRun(partner) ? gradeTradeOffer(partner, judged, false)
                                                           : gradeTradeOffer(evaluating, judged, true);
        else
            proposal.grade = gradeMoneyOffer(judged, false);
        proposal.sentence = tradeGradeSentence(proposal.grade, *judged, partner ? partner : evaluating);
        // The status is left as it is: the sentence is the answer, and "Finalize Trade" carries the offer out.
        proposal.finalizeEnabled = proposal.grade >= 6;
        proposal.offerId = judged->id;
        return proposal;
    }
    if (modes.transfer) {
        offer->isTrade = false;
        if (CPlayer* main = playerAt(offer->mainPlayerId))
            main->askingFeeDate = today();
    } else {
        offer->isTrade = true;
    }
    if (humanRun(proposer)) {
        // Sent again after a change: the letters of its earlier answer told of other terms, and their links must
        // not carry out these.
        DATABASE::ReleaseTradeOfferLetters(offer->id);
        offer->status = TRADE_STATUS_BY_HUMAN;
        proposal.selectsMainPlayer = true;
        proposal.mainPlayerId = offer->mainPlayerId;
        offer->answerDelay = uint16_t(1 + int(g_Random.randScaled(3.0)));
    } else {
        // The pointer must be replaced, as the old offer is now closed; the new one already has
        // its status and answer delay.
        offer = mirrorTradeOffer(*offer);
        proposal.mirrored = true;
    }
    // The letter that brought the computer club's proposal has been answered.
    if (g_DATABASE) {
        QList<Message*> inbox;
        g_DATABASE->GetInboxMessages(inbox, kInboxFolderAll);
        const CPersonal* manager = g_PersonalList.value(managerIndex, nullptr);
        // The search uses the id passed in, not offer->id, because after mirroring the letter
        // still names the old offer. It stops at the first match, and without a manager no link is
        // marked.
        for (const Message* message : qAsConst(inbox))
            if (message && message->action == offerId && manager) {
                if (MessageLink* link = g_DATABASE->FindMessageLink(message->id, manager->GetId()))
                    link->done = true;
                break;
            }
    }
    proposal.sent = true;
    proposal.offerId = offer->id;
    return proposal;
}
