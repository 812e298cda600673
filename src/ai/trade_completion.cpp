// Carrying out a trade offer from the user's side: the checks against today's world, the contract maximum, the
// refusal that closes the offer and the settling of the offer's inbox letters.
#include "ai/trade_completion.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/message.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

constexpr int32_t kInboxFolderAll = 2010;

QString tr(const char* text)
{
    return QCoreApplication::translate("TradeOffer", text);
}

CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

CPlayer* activePlayerAt(int32_t id)
{
    CPlayer* player = id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
    return player && !player->IsSlotFree() && !player->InRetiredList ? player : nullptr;
}

const CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

const LeagueRules* rulesOf(const CTeam* team)
{
    const CLeague* league = leagueOf(team);
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

QString nameOf(const CPlayer& player)
{
    return player.GetShortName();
}

// A player a side gives: still under contract with that organisation, not put on waivers since, and free to
// join the receiving club (a clause may have come with an extension, or named the club from the start in a
// computer club's proposal).
QString playerProblem(int32_t id, const CTeam& side, const CTeam& receiver)
{
    const CPlayer* player = activePlayerAt(id);
    if (!player)
        return tr("A player of this offer is no longer in the league.");
    const Contract* contract = player->GetContract(false, false);
    if (player->FranchiseId != side.id || !contract)
        return tr("%1 is no longer under contract with the %2.").arg(nameOf(*player), side.GetFullName());
    if (player->IsOnWaivers())
        return tr("%1 is on waivers.").arg(nameOf(*player));
    if ((contract->NoTradeClause || contract->NoMovementClause) && contract->IsNoTradeTeam(receiver.id))
        return tr("%1 is using his No Trade Clause!").arg(nameOf(*player));
    return QString();
}

bool passed(bool hasDeadline, const QDate& deadline)
{
    const QDate now = g_WorldState ? g_WorldState->current_date : QDate();
    return hasDeadline && now.isValid() && now > deadline;
}

// An agreed offer may wait up to two weeks for its confirmation: the deadline may have passed meanwhile. A trade
// follows the proposer's league's rules (both clubs play in it), a transfer both leagues' windows.
QString deadlineProblem(const TradeOffer& offer, const CTeam& proposer, const CTeam& partner)
{
    const LeagueRules* rules = rulesOf(&proposer);
    if (offer.isTrade) {
        if (rules && (!rules->Trading || passed(rules->TradingDeadline, rules->TradingDeadlineDate)))
            return tr("The trading deadline has passed.");
        return QString();
    }
    for (const LeagueRules* each : {rules, rulesOf(&partner)})
        if (each && passed(each->TransferDeadline, each->TransferDeadlineDate))
            return tr("The transfer deadline has passed.");
    return QString();
}

QString rightsProblem(int32_t id, const CTeam& side)
{
    const CPlayer* player = activePlayerAt(id);
    if (!player)
        return tr("A player of this offer is no longer in the league.");
    if (player->GetLeagueRightsTeam(side.GetLeagueId()) != side.id)
        return tr("The %1 no longer hold the rights of %2.").arg(side.GetFullName(), nameOf(*player));
    return QString();
}

// Picks are (index in the issuing club's table, issuing club id) pairs; the side must own the pick now and its
// draft must not have made it.
QString picksProblem(const QVector<int32_t>& picks, const CTeam& side, bool second)
{
    for (int i = 0; i + 1 < picks.size(); i += 2) {
        const CTeam* issuer = clubAt(picks.at(i + 1));
        const QVector<int16_t>* table = issuer ? (second ? &issuer->draftTwoPicks : &issuer->draftPicks) : nullptr;
        const int index = picks.at(i);
        if (!table || index < 0 || index >= table->size() / DraftPick::kValuesPerPick)
            return tr("A draft pick of this offer no longer exists.");
        const DraftPick pick = DraftPick::At(*table, index);
        if (pick.owner != side.id)
            return tr("The %1 no longer own a draft pick of this offer.").arg(side.GetFullName());
        const CLeague* league = leagueOf(issuer);
        const int32_t draftIndex = league ? (second ? league->GetSecondDraftIndex() : league->GetDraftIndex()) : -1;
        const Draft* draft = draftIndex >= 0 ? g_DraftList.value(draftIndex, nullptr) : nullptr;
        // The table counts rounds from 1, the draft from 0.
        if (draft && draft->IsPickUsed(uint16_t(std::max(0, pick.round - 1)), issuer->id, uint16_t(pick.year)))
            return tr("A draft pick of this offer has already been made.");
    }
    return QString();
}

QString maximumText(const CTeam& club, uint16_t maximum)
{
    return tr("%1 have already %2 players under contract.").arg(club.GetFullName()).arg(maximum);
}

int64_t capHits(const QVector<int32_t>& ids)
{
    int64_t sum = 0;
    for (int32_t id : ids)
        if (const CPlayer* player = activePlayerAt(id))
            if (const Contract* contract = player->GetContract(false, false))
                sum += contract->GetCapHit(player, true, false, false, false, true);
    return sum;
}

}  // namespace

QString tradeSalaryCapProblem(const TradeOffer& offer)
{
    const CTeam* proposer = clubAt(offer.proposerTeamId);
    const CTeam* partner = clubAt(offer.partnerTeamId);
    if (!offer.isTrade || !proposer || !partner)
        return QString();
    const struct
    {
        const CTeam& club;
        const QVector<int32_t>& incoming;
        const QVector<int32_t>& outgoing;
    } sides[] = {{*proposer, offer.partnerPlayers, offer.proposerPlayers},
                 {*partner, offer.proposerPlayers, offer.partnerPlayers}};
    for (const auto& side : sides) {
        if (!side.club.humanTeam)
            continue;
        const LeagueRules* rules = rulesOf(&side.club);
        const CLeague* league = leagueOf(&side.club);
        if (!rules || rules->SalaryCap < 1 || !league || league->m_nSeasonPhase == SEASON_OFFSEASON ||
            league->m_nSeasonPhase == SEASON_PRESEASON)
            continue;
        const int64_t added = capHits(side.incoming) - capHits(side.outgoing);
        if (added > 0 && added > side.club.GetSalaryCapSpare(false))
            return tr("This trade would take the payroll of the %1 over the salary cap.").arg(side.club.GetFullName());
    }
    return QString();
}

QString tradeContractMaxProblem(const TradeOffer& offer)
{
    const CTeam* proposer = clubAt(offer.proposerTeamId);
    const CTeam* partner = clubAt(offer.partnerTeamId);
    if (!proposer || !partner)
        return QString();
    const LeagueRules* rules = rulesOf(proposer);
    if (!rules || rules->ContractMaximum == 0)
        return QString();
    const uint16_t maximum = rules->ContractMaximum;
    const int gives = offer.proposerPlayers.size();
    const int receives = offer.partnerPlayers.size();
    const uint16_t proposerAfter = uint16_t(proposer->CountContracts(false) + receives - gives);
    if (proposerAfter <= maximum) {
        const uint16_t partnerAfter = uint16_t(partner->CountContracts(false) + gives - receives);
        if (partnerAfter > maximum && gives > receives)
            return maximumText(*partner, maximum);
        return QString();
    }
    if (receives > gives)
        return maximumText(*proposer, maximum);
    return QString();
}

QString tradeOfferProblem(const TradeOffer& offer)
{
    const CTeam* proposer = clubAt(offer.proposerTeamId);
    const CTeam* partner = clubAt(offer.partnerTeamId);
    if (!proposer || !partner || proposer == partner)
        return tr("A club of this offer is no longer in the league.");
    if (QString problem = deadlineProblem(offer, *proposer, *partner); !problem.isEmpty())
        return problem;
    if (!offer.isTrade) {
        const CPlayer* player = activePlayerAt(offer.mainPlayerId);
        if (!player)
            return tr("A player of this offer is no longer in the league.");
        if (player->FranchiseId != partner->id)
            return tr("%1 is no longer under contract with the %2.").arg(nameOf(*player), partner->GetFullName());
        return QString();
    }
    struct Side
    {
        const CTeam& club;
        const CTeam& receiver;
        const QVector<int32_t>& players;
        const QVector<int32_t>& rights;
        const QVector<int32_t>& picks;
        const QVector<int32_t>& secondPicks;
    } sides[] = {
        {*proposer, *partner, offer.proposerPlayers, offer.proposerRights, offer.proposerPicks,
         offer.proposerSecondPicks},
        {*partner, *proposer, offer.partnerPlayers, offer.partnerRights, offer.partnerPicks,
         offer.partnerSecondPicks},
    };
    for (const Side& side : sides) {
        for (int32_t id : side.players)
            if (QString problem = playerProblem(id, side.club, side.receiver); !problem.isEmpty())
                return problem;
        for (int32_t id : side.rights)
            if (QString problem = rightsProblem(id, side.club); !problem.isEmpty())
                return problem;
        if (QString problem = picksProblem(side.picks, side.club, false); !problem.isEmpty())
            return problem;
        if (QString problem = picksProblem(side.secondPicks, side.club, true); !problem.isEmpty())
            return problem;
    }
    return tradeContractMaxProblem(offer);
}

void settleTradeOfferLetters(int32_t offerId)
{
    if (!g_DATABASE || offerId < 0)
        return;
    const CPersonal* manager = g_PersonalList.value(g_CurrentManagerIndex, nullptr);
    if (!manager)
        return;
    QList<Message*> inbox;
    g_DATABASE->GetInboxMessages(inbox, kInboxFolderAll);
    for (const Message* message : qAsConst(inbox))
        if (message && message->action == offerId)
            if (MessageLink* link = g_DATABASE->FindMessageLink(message->id, manager->GetId()))
                link->done = true;
}

TradeCompletion completeTradeOffer(int32_t offerId)
{
    TradeCompletion result;
    TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer) {
        result.message = tr("This trade offer no longer exists.");
        return result;
    }
    if (offer->status == TRADE_STATUS_CLOSED) {
        // Carried out or cancelled already: an offer is carried out once.
        result.message = tr("This trade offer is closed.");
        return result;
    }
    const QString problem = tradeOfferProblem(*offer);
    if (!problem.isEmpty()) {
        writeTraceLine(QStringLiteral("completeTradeOffer - offer %1 refused: %2").arg(offerId).arg(problem));
        offer->status = TRADE_STATUS_CLOSED;
        settleTradeOfferLetters(offerId);
        result.message = problem + QStringLiteral("<br><br>") + tr("This trade offer is canceled!");
        return result;
    }
    if (!offer->IsValid()) {
        // Everything it names still holds, so it names nothing at all (a commissioner's Force Trade of an empty
        // offer): nothing is carried out, and it is not told as done; the offer stays to be filled.
        result.message = tr("This trade offer gives nothing.");
        return result;
    }
    if (const QString cap = tradeSalaryCapProblem(*offer); !cap.isEmpty()) {
        // His club would stand over the cap, which the season's days would not let pass; the offer waits as it
        // was, for him to make room or change it.
        result.message = cap;
        return result;
    }
    offer->Execute();
    settleTradeOfferLetters(offerId);
    result.done = offer->status == TRADE_STATUS_CLOSED;
    return result;
}
