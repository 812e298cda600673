// Carrying out an accepted trade or transfer: players, rights, picks and money move, both clubs are tidied, the
// history entry and the news are written and every other open offer sharing a player or a pick is cancelled;
// and a computer club's answer to an offer it received.
#include "ai/trade_history.h"
#include "foundation/routine_clock.h"
#include "ai/trade_offer.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "news/storyline.h"
#include "news/trade_news.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kTradeStorylineEvent = 46;
constexpr int32_t kInboxFolderAll = 2010;
constexpr int kScoutingPasses = 4;

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Ids are positions in g_TeamList. Both -1 for no club and an id past the end give null, so
// callers test the result instead of the id.
CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

CLeague* leagueOf(const CTeam* team)
{
    return team && team->leagueId >= 0 && team->leagueId < g_LeagueList.size() ? g_LeagueList.at(team->leagueId)
                                                                               : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league && league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
}

// A club without a league or rules counts as keeping no rights, so no rights team is set for its
// newcomers.
bool keepsRights(const CTeam* team)
{
    const LeagueRules* rules = rulesOf(leagueOf(team));
    return rules && rules->UsesPlayerRights();
}

void clearCaptaincy(CTeam& team, int32_t playerId)
{
    // There is no early exit, so a player entered in more than one post loses each of them. The
    // value -1 marks a vacant post.
    for (int32_t* post : {&team.captain, &team.firstAlternateCaptain, &team.secondAlternateCaptain})
        if (*post == playerId)
            *post = -1;
}

// A moved player starts afresh with his new club.
void resetMood(CPlayer& player)
{
    // 50 is neutral for the grading as well: valueItem takes a discount only below it.
    player.happiness = 50;
    player.HappinessModifiers = {};  // a cleared vector keeps its block
    player.HappinessModifierCount = 0;
}

// Each move may cost one point of loyalty. r runs from 1 to 16, and to 17 at the very top of the
// draw, and must exceed Professionalism: at 10 the values 11 to 16 cost a point, about 6 moves in
// 16. Loyalty of 2 or less is left alone, so this step never takes it below 2.
void loyaltyStep(CPlayer& player)
{
    if (player.Loyalty <= 2)
        return;
    const double u = double(g_Random.randInt()) / 4294967295.0;
    const int r = 1 + int(16.0 * u);
    if (r > int(player.Professionalism))
        --player.Loyalty;
}

// The receiving human club's scouts look at the newcomer: a new report of the best scout, or the club's
// existing report gone over again.
void scoutingStep(CTeam& receiver, CPlayer& player)
{
    const CPersonal* manager = g_PersonalList.value(g_CurrentManagerIndex, nullptr);
    const int32_t managersTeam = manager ? manager->teamId : -1;
    ScoutReport* report = nullptr;
    for (ScoutReport* candidate : player.ScoutReports)
        if (candidate && candidate->teamId == managersTeam) {
            report = candidate;
            break;
        }
    const int32_t scoutIndex = receiver.GetBestScout(true);
    CPersonal* scout = g_PersonalList.value(scoutIndex, nullptr);
    // An existing report is gone over again even without a scout; a new one is started only when
    // there is somebody to write it.
    if (!report && !scout)
        return;
    bool first = false;
    if (!report) {
        report = new ScoutReport;
        report->teamId = receiver.id;
        report->playerId = player.id;
        player.ScoutReports.append(report);
        // Read after the append, so the index is the report's own place in the list: 0 for the
        // first one.
        report->reportIndex = int32_t(player.ScoutReports.size() - 1);
        first = true;
    }
    // The first-report flag is passed just once, on the opening pass of a report created here; the
    // later passes and an existing report are treated as repeats.
    for (int pass = 0; pass < kScoutingPasses; ++pass)
        report->GenerateText(&player, &receiver, scout, first && pass == 0, true);
}

// The trade's own rule for the receiver's list of expiring contracts: his contract runs out after this season and
// no next contract is signed (one who has his next contract has nothing left to extend).
bool expiresWithNothingSigned(const CPlayer& player)
{
    const Contract* current = player.GetContract(false, false);
    return current && current->GetYearsLeft() == 1 && !player.GetContract(true, false);
}

// Rebuilds the list from the players found, so ids that lead to no player drop out. The stable
// sort keeps the earlier order between players whom the comparison treats as equal.
void sortExpiringContracts(CTeam& team)
{
    QList<CPlayer*> players;
    for (int32_t id : team.expiringContracts)
        if (CPlayer* player = playerAt(id))
            players.append(player);
    std::stable_sort(players.begin(), players.end(), LessByOverallRatingDesc);
    team.expiringContracts.clear();
    for (const CPlayer* player : players)
        team.expiringContracts.append(player->id);
}

// Takes him out of his playing club's lines and lists, his league's trading block and waivers, and his
// organisation's franchise roster.
void detachFromClubs(CPlayer& player)
{
    // The organisation and its league are looked up through FranchiseId, so this has to run before
    // setPlayerOrganisation. Afterwards the trading block and waivers of the new club's league
    // would be searched and the old entries would stay.
    CTeam* organisation = clubAt(player.FranchiseId);
    CLeague* league = leagueOf(organisation);
    CTeam* playsFor = clubAt(player.GetTeamId());
    if (player.GetTeamId() != -1 && playsFor) {
        playsFor->RemoveFromLines(player.id);
        playsFor->RemoveCaptain(player.id);
    }
    if (playsFor)
        playsFor->RemoveFromRosterLists(&player);
    if (league)
        league->RemoveFromTradingBlock(&player);
    player.RemoveFromFranchiseRoster();
    if (league)
        league->RemoveFromWaivers(player.id);
}

// Only his contracts change: the lists by contract club take his place with the new club instead of being taken
// again from every player.
void setContractTeams(CPlayer& player, int32_t teamId)
{
    // A named object lives until the function returns and so spans both contract changes; an
    // unnamed temporary would be gone before the first of them.
    const ContractClubsKept kept(player);
    if (Contract* current = player.GetContract(false, false))
        current->TeamId = teamId;
    if (Contract* next = player.GetContract(true, false))
        next->TeamId = teamId;
}

// The move of one traded player from the giver to the receiver.
void movePlayer(CPlayer& player, CTeam& giver, CTeam& receiver, CLeague* tradeLeague, int& gainGiver,
                int& gainReceiver)
{
    // Raised before anything moves, while the player still belongs to the giver. The loaned and
    // the ordinary case both pass through here.
    if (g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(kTradeStorylineEvent, {{tradeLeague, SOT_LEAGUE},
                                                                 {&player, SOT_PLAYER},
                                                                 {&giver, SOT_TEAM},
                                                                 {&receiver, SOT_TEAM}});
    if (player.IsLoaned()) {
        // He keeps playing where he is on loan: only the club holding his contract changes, and with it the list
        // of expiring contracts he stands on.
        if (expiresWithNothingSigned(player) && !receiver.expiringContracts.contains(player.id))
            receiver.expiringContracts.append(player.id);
        setPlayerOrganisation(player, receiver.id);
        setContractTeams(player, receiver.id);
        --gainGiver;
        if (keepsRights(&receiver))
            player.SetLeagueRightsTeam(receiver.leagueId, receiver.id);
        player.TradedThisSeason = true;
        player.RoleDate = today();
    } else {
        // These three values are taken before the move because the calls below change what they
        // are read from: the contracts' club, the player's club and his organisation.
        const bool expiring = expiresWithNothingSigned(player);
        const int32_t oldTeam = player.GetTeamId();
        const int32_t oldOrganisation = player.FranchiseId;
        detachFromClubs(player);
        setPlayerOrganisation(player, receiver.id);
        clearCaptaincy(giver, player.id);
        resetMood(player);
        if (receiver.humanTeam)
            scoutingStep(receiver, player);
        // A human club that has handed roster moves to the computer gets the roles assigned like a
        // computer club.
        if (!receiver.humanTeam || receiver.IsAiControlled(TASK_ROSTER_MOVES)) {
            receiver.AssignPrimaryRole(&player);
            receiver.AssignSecondaryRole(&player);
        }
        if (expiring && !receiver.expiringContracts.contains(player.id))
            receiver.expiringContracts.append(player.id);
        setContractTeams(player, receiver.id);
        if (receiver.humanTeam) {
            CTeam* farm = clubAt(receiver.GetFarmTeam(1));
            // He keeps his level: a player from the giver's main club joins the receiver itself,
            // one who played elsewhere goes to the receiver's farm club. Without a farm club he
            // joins the receiver in both cases.
            CTeam* destination = oldTeam == oldOrganisation || !farm ? &receiver : farm;
            setPlayerClub(player, destination->id);
            destination->KiAssignPlayerTraining(&player);
        } else {
            // Left without a club for now. commonTail first lets computer-run clubs place their
            // newcomers and then puts a traded player who is still at -1 with his organisation.
            setPlayerClub(player, -1);
        }
        receiver.AddToFranchiseRoster(&player);
        giver.RemoveFromLines(player.id);
        clearCaptaincy(giver, player.id);
        --gainGiver;
        if (keepsRights(&receiver))
            player.SetLeagueRightsTeam(receiver.leagueId, receiver.id);
        player.RosterStatus = 0;
        player.Dressed = false;
        // Zero means that no fee has been quoted, so GetTradeOfferInfoText works out a fresh one
        // for the new club at the next bid.
        player.askingFee = 0;
        player.TradedThisSeason = true;
        player.RoleDate = today();
        player.WithdrawContractOffers();
    }
    // Counted for loaned players too, matching the decrement of the giver in both branches.
    // commonTail reads the two counters as net change in persons.
    ++gainReceiver;
    loyaltyStep(player);
}

bool samePickPair(const QVector<int32_t>& a, int i, const QVector<int32_t>& b, int j)
{
    // The two numbers of a pair are the pick's index and the club whose table holds it. Only their
    // low 16 bits are compared, so -1 and 65535 count as equal.
    return uint16_t(a.at(i)) == uint16_t(b.at(j)) && uint16_t(a.at(i + 1)) == uint16_t(b.at(j + 1));
}

bool sharesPick(const QVector<int32_t>& own, const QVector<int32_t>& other)
{
    // Lists are walked in steps of two, and the i + 1 test passes over a last number that has no
    // partner.
    for (int i = 0; i + 1 < own.size(); i += 2)
        for (int j = 0; j + 1 < other.size(); j += 2)
            if (samePickPair(own, i, other, j))
                return true;
    return false;
}

// A player counts as shared whichever side names him in either offer. Picks of the first and the
// second draft are compared separately, because the same pair of numbers points into two different
// tables.
bool conflicts(const TradeOffer& executed, const TradeOffer& other)
{
    for (const QVector<int32_t>* mine : {&executed.proposerPlayers, &executed.partnerPlayers})
        for (int32_t id : *mine)
            if (other.proposerPlayers.contains(id) || other.partnerPlayers.contains(id))
                return true;
    for (const QVector<int32_t>* mine : {&executed.proposerPicks, &executed.partnerPicks})
        for (const QVector<int32_t>* theirs : {&other.proposerPicks, &other.partnerPicks})
            if (sharesPick(*mine, *theirs))
                return true;
    for (const QVector<int32_t>* mine : {&executed.proposerSecondPicks, &executed.partnerSecondPicks})
        for (const QVector<int32_t>* theirs : {&other.proposerSecondPicks, &other.partnerSecondPicks})
            if (sharesPick(*mine, *theirs))
                return true;
    return false;
}

bool pickExists(const QVector<int32_t>& picks, bool second)
{
    for (int i = 0; i + 1 < picks.size(); i += 2) {
        // The pick table is flat, with kValuesPerPick numbers to a pick, so its length is divided
        // to get the number of picks. A missing club has a count of 0, which makes each index
        // fail. An empty pick list passes.
        const CTeam* holder = clubAt(picks.at(i + 1));
        const int count = holder ? (second ? holder->draftTwoPicks.size() : holder->draftPicks.size()) /
                                       DraftPick::kValuesPerPick
                                 : 0;
        if (picks.at(i) < 0 || picks.at(i) >= count)
            return false;
    }
    return true;
}

void transferToComputerBuyer(TradeOffer& offer, CTeam& buyer, CTeam& seller, CPlayer& player)
{
    // The buyer is the proposer here, so his money is the fee. It is booked on both clubs before
    // the player moves.
    const int32_t fee = offer.moneyFromProposer;
    seller.transferFeesIn += fee;
    buyer.transferFeesOut += fee;
    detachFromClubs(player);
    setPlayerOrganisation(player, buyer.id);
    clearCaptaincy(seller, player.id);
    buyer.AssignPrimaryRole(&player);
    buyer.AssignSecondaryRole(&player);
    if (CLeague* league = leagueOf(&seller))
        league->RemoveFromWaivers(player.id);
    // Both the running and the next contract are ended before a new one is created with the buyer,
    // so no agreement with the seller outlives the sale.
    for (bool next : {false, true})
        if (Contract* contract = player.GetContract(next, false))
            contract->Status = CONTRACT_STATUS_ENDED;
    resetMood(player);
    player.CreateNewContract(true, 1, false, false, false);
    player.askingFee = 0;
    // He has no playing club yet; commonTail asks computer-run clubs to place their players once
    // the offers are settled.
    setPlayerClub(player, -1);
    loyaltyStep(player);
    player.WithdrawContractOffers();
    buyer.AddToFranchiseRoster(&player);
    // A contract of one season is due for an extension with the buyer as a signing's would be.
    buyer.TakeOnExpiringContract(&player);
    seller.RemoveFromLines(player.id);
    clearCaptaincy(seller, player.id);
    player.RosterStatus = 0;
    player.Dressed = false;
    if (keepsRights(&buyer))
        player.SetLeagueRightsTeam(buyer.leagueId, buyer.id);
    player.TradedThisSeason = true;
    player.RoleDate = today();
    PostTransferNews(&offer);
}

// Money is booked first, then players, jersey numbers, rights and picks follow, and the news is
// posted last. gainP and gainQ collect the net number of persons for proposer and partner: two
// players given for one leave gainP at -1 and gainQ at +1. Picks don't count.
void trade(TradeOffer& offer, CTeam& proposer, CTeam& partner, int& gainP, int& gainQ)
{
    partner.transferFeesIn += offer.moneyFromProposer;
    partner.transferFeesOut += offer.moneyFromPartner;
    proposer.transferFeesIn += offer.moneyFromPartner;
    proposer.transferFeesOut += offer.moneyFromProposer;
    CLeague* league = leagueOf(&proposer);
    auto moveAll = [&](const QVector<int32_t>& ids, CTeam& giver, CTeam& receiver, int& gainGiver, int& gainReceiver) {
        bool resort = false;
        for (int32_t id : ids) {
            CPlayer* player = playerAt(id);
            if (!player)
                continue;
            const Contract* current = player->GetContract(false, false);
            // Read before the move. One contract in its last season is enough to sort the
            // receiver's list, and that is done once, after the whole group has been added.
            resort = resort || (current && current->GetYearsLeft() == 1);
            movePlayer(*player, giver, receiver, league, gainGiver, gainReceiver);
        }
        if (resort)
            sortExpiringContracts(receiver);
    };
    moveAll(offer.proposerPlayers, proposer, partner, gainP, gainQ);
    // The counters change places along with the clubs, so that the partner is now the giver.
    moveAll(offer.partnerPlayers, partner, proposer, gainQ, gainP);
    auto numberAll = [](const QVector<int32_t>& ids) {
        for (int32_t id : ids) {
            CPlayer* player = playerAt(id);
            // Numbers are given after both groups have moved, so that a number is chosen with the
            // departed players already gone. Only human receivers need it at this point, as their
            // newcomers already have a club.
            CTeam* playsFor = player && player->GetTeamId() != -1 ? clubAt(player->GetTeamId()) : nullptr;
            if (playsFor)
                playsFor->AssignJerseyNumber(player);
        }
    };
    if (partner.humanTeam)
        numberAll(offer.proposerPlayers);
    if (proposer.humanTeam)
        numberAll(offer.partnerPlayers);
    // Only the rights club changes for these persons; rosters, lines and contracts stay as they
    // are. They still count in the gains, and contract offers made to them are withdrawn.
    for (int32_t id : offer.proposerRights)
        if (CPlayer* player = playerAt(id)) {
            player->SetLeagueRightsTeam(partner.leagueId, partner.id);
            ++gainQ;
            --gainP;
            player->WithdrawContractOffers();
        }
    for (int32_t id : offer.partnerRights)
        if (CPlayer* player = playerAt(id)) {
            player->SetLeagueRightsTeam(proposer.leagueId, proposer.id);
            ++gainP;
            --gainQ;
            player->WithdrawContractOffers();
        }
    auto movePicks = [](const QVector<int32_t>& picks, const CTeam& to, bool second) {
        for (int i = 0; i + 1 < picks.size(); i += 2)
            if (CTeam* holder = clubAt(picks.at(i + 1))) {
                // A pick stays in the table of the club that the pair names, and just the
                // receiver's id is written to it. Its index therefore remains usable in other
                // lists. The id is narrowed to 16 bits, so club ids have to fit into that.
                if (second)
                    holder->SetDraftTwoPicksDirect(picks.at(i), int16_t(to.id));
                else
                    holder->SetDraftPicksDirect(picks.at(i), int16_t(to.id));
            }
    };
    movePicks(offer.proposerPicks, partner, false);
    movePicks(offer.partnerPicks, proposer, false);
    movePicks(offer.proposerSecondPicks, partner, true);
    movePicks(offer.partnerSecondPicks, proposer, true);
    PostTradeNews(&offer);
}

// The manager's letters about offers cancelled by the world say so.
void tellCancelled(const QList<const TradeOffer*>& cancelled)
{
    if (cancelled.isEmpty() || !g_DATABASE)
        return;
    // The inbox is read once for all cancelled offers. A letter belongs to an offer when its
    // action holds the offer's id, and each such letter gets the note.
    QList<Message*> inbox;
    g_DATABASE->GetInboxMessages(inbox, kInboxFolderAll);
    const QString note = QStringLiteral("<br><br>") +
                         QCoreApplication::translate("TradeOffer", "This trade offer is canceled!");
    for (const TradeOffer* offer : qAsConst(cancelled))
        for (Message* message : qAsConst(inbox))
            if (message && message->action == offer->id)
                message->AppendBody(note);
}

// Why the other offer is gone, in a sentence: the first of its players the executed deal took, else its picks.
QString conflictReason(const TradeOffer& executed, const TradeOffer& other)
{
    const CTeam* proposer = clubAt(executed.proposerTeamId);
    const CTeam* partner = clubAt(executed.partnerTeamId);
    // Each list of moved players is paired with the club that received them, which the sentence
    // then names. An id without a player ends the search in that list and goes on with the other
    // one.
    for (const auto& [ids, receiver] : {std::make_pair(&executed.proposerPlayers, partner),
                                        std::make_pair(&executed.partnerPlayers, proposer)})
        for (int32_t id : *ids)
            if (other.proposerPlayers.contains(id) || other.partnerPlayers.contains(id)) {
                const CPlayer* player = playerAt(id);
                if (!player)
                    break;
                return receiver ? QCoreApplication::translate("TradeOffer", "%1 has been traded to the %2.")
                                      .arg(player->GetFullName(), receiver->GetFullName())
                                : QCoreApplication::translate("TradeOffer", "%1 has been traded.")
                                      .arg(player->GetFullName());
            }
    return QCoreApplication::translate("TradeOffer", "A draft pick it names has been traded.");
}

void cancelConflictingOffers(const TradeOffer& executed)
{
    QList<const TradeOffer*> cancelled;
    for (TradeOffer* other : qAsConst(g_TradeOfferList)) {
        // The executed offer is left out by its address, since it would conflict with itself.
        // Offers that were refused or agreed but not closed are still checked.
        if (!other || other == &executed || other->status == TRADE_STATUS_CLOSED)
            continue;
        if (conflicts(executed, *other)) {
            // The letter goes out before the status changes to closed; the notes on older letters
            // follow together after the loop.
            PostTradeOfferGoneMessage(other, conflictReason(executed, *other));
            other->status = TRADE_STATUS_CLOSED;
            cancelled.append(other);
        }
    }
    tellCancelled(cancelled);
}

bool namesPickOfLeague(const QVector<int32_t>& picks, int32_t leagueId)
{
    // The second number of a pair is the club whose table holds the pick, so the league is that of
    // this club, whoever owns the pick now.
    for (int i = 0; i + 1 < picks.size(); i += 2)
        if (const CTeam* issuer = clubAt(picks.at(i + 1)); issuer && issuer->leagueId == leagueId)
            return true;
    return false;
}

// The shared ending of trades and computer transfers, in a fixed order: close and record, cancel
// rival offers, place players, check farm rosters, clear protected lists and fill the captaincy.
// Each roster step relies on the placing before it; captains come last, when both squads are
// settled.
void commonTail(TradeOffer& offer, CTeam& proposer, CTeam& partner, int gainP, int gainQ)
{
    offer.status = TRADE_STATUS_CLOSED;
    offer.date = today();
    auto* entry = new TradeHistoryEntry;
    g_TradeHistoryList.append(entry);
    // Taken after the append, so the id equals the position in the list, beginning with 0.
    entry->id = int32_t(g_TradeHistoryList.size() - 1);
    entry->Fill(offer);
    cancelConflictingOffers(offer);
    for (CTeam* team : {&partner, &proposer})
        if (team->IsAiControlled(TASK_ROSTER_MOVES))
            team->KiPlaceReturningPlayers(true);
    for (const QVector<int32_t>* ids : {&offer.partnerPlayers, &offer.proposerPlayers})
        for (int32_t id : *ids) {
            CPlayer* player = playerAt(id);
            CTeam* organisation = player ? clubAt(player->FranchiseId) : nullptr;
            // Catches traded players whom the step above left without a club. They join their
            // organisation's own team, whose lines are then marked for rebuilding.
            if (player && player->GetTeamId() == -1 && organisation) {
                setPlayerClub(*player, organisation->id);
                organisation->linesNeedRebuild = true;
            }
        }
    for (CTeam* team : {&partner, &proposer})
        for (CTeam* farm : team->GetFarmTeams(false)) {
            const CLeague* league = leagueOf(farm);
            if (league && league->m_bPlayable && farm->IsAiControlled(TASK_ROSTER_MOVES))
                farm->KiCheckRoster(true);
        }
    // Only a club with a net gain in persons has its protected list cleared. An even exchange, one
    // for one, leaves both lists alone.
    if (gainP > 0)
        proposer.KiClearPlayerProtectedList();
    if (gainQ > 0)
        partner.KiClearPlayerProtectedList();
    for (CTeam* team : {&proposer, &partner})
        if (team->IsAiControlled(TASK_ROSTER_MOVES))
            team->KiFillCaptaincy();
}

}  // namespace

// Execute and KiAnswerTradeOffer rely on this before they use the clubs, players and picks without
// further checks. A club can't deal with itself, a transfer needs its main player, and a trade
// needs at least one item or some money.
bool TradeOffer::IsValid() const
{
    if (!clubAt(proposerTeamId) || !clubAt(partnerTeamId) || proposerTeamId == partnerTeamId)
        return false;
    for (const QVector<int32_t>* ids : {&proposerPlayers, &partnerPlayers, &proposerRights, &partnerRights})
        for (int32_t id : *ids)
            if (!playerAt(id))
                return false;
    if (!isTrade && !playerAt(mainPlayerId))
        return false;
    // A trade in which nothing changes hands is no trade.
    if (isTrade && CountProposerItems() + CountPartnerItems() == 0 && moneyFromProposer <= 0 && moneyFromPartner <= 0)
        return false;
    return pickExists(proposerPicks, false) && pickExists(partnerPicks, false) &&
           pickExists(proposerSecondPicks, true) && pickExists(partnerSecondPicks, true);
}

void CancelTradeOffersWithRolledPicks(int32_t leagueId, bool secondDraft)
{
    QList<const TradeOffer*> cancelled;
    for (TradeOffer* offer : qAsConst(g_TradeOfferList)) {
        // Only open offers are touched, so an offer already settled keeps its status and gets no
        // second letter.
        if (!offer || !offer->IsOpen())
            continue;
        // The two drafts have separate pick lists. Holding one of them leaves offers alone that
        // name only picks of the other.
        const bool names = secondDraft ? namesPickOfLeague(offer->proposerSecondPicks, leagueId) ||
                                             namesPickOfLeague(offer->partnerSecondPicks, leagueId)
                                       : namesPickOfLeague(offer->proposerPicks, leagueId) ||
                                             namesPickOfLeague(offer->partnerPicks, leagueId);
        if (names) {
            PostTradeOfferGoneMessage(offer, QCoreApplication::translate(
                                                 "TradeOffer", "The draft has been held and the picks it names are "
                                                               "no longer there."));
            // Lapsed as an offer left unanswered does: its slot is not taken for a new offer.
            offer->status = TRADE_STATUS_REFUSED;
            cancelled.append(offer);
        }
    }
    tellCancelled(cancelled);
}

void TradeOffer::Execute()
{
    RKV_TIME_ROUTINE("TradeOffer::Execute");
    if (!IsValid()) {
        // An offer from a damaged or outdated saved game: it is closed, never half carried out.
        writeTraceLine(QStringLiteral("TradeOffer::Execute - offer %1 names a missing club, player or pick").arg(id));
        status = TRADE_STATUS_CLOSED;
        return;
    }
    CTeam& proposer = *clubAt(proposerTeamId);
    CTeam& partner = *clubAt(partnerTeamId);
    // Net change in persons for the proposer and the partner, filled by the branch taken below and
    // read by commonTail.
    int gainP = 0;
    int gainQ = 0;
    if (!isTrade) {
        // A human buyer ends here with just an agreement on the fee. The player hasn't moved, so
        // there is no history entry and rival offers stay open.
        if (proposer.humanTeam) {
            // The human buyer may now sign the player for the fee; the deal itself is his contract.
            proposer.AddTransferAgreement(mainPlayerId, moneyFromProposer);
            status = TRADE_STATUS_CLOSED;
            return;
        }
        transferToComputerBuyer(*this, proposer, partner, *playerAt(mainPlayerId));
        // The buyer has one person more, which is enough for commonTail to clear his protected
        // list. The seller's counter stays at 0, since a loss has no effect there.
        gainP = 1;
    } else {
        trade(*this, proposer, partner, gainP, gainQ);
    }
    commonTail(*this, proposer, partner, gainP, gainQ);
}

void CTeam::KiAnswerTradeOffer(int32_t offerIndex)
{
    TradeOffer* offer = TradeOffer::get(offerIndex);
    if (!offer) {
        writeTraceLine(QStringLiteral("CTeam::KiAnswerTradeOffer - Offer -> NULL "));
        return;
    }
    if (!offer->IsValid()) {
        writeTraceLine(QStringLiteral("CTeam::KiAnswerTradeOffer - offer %1 names a missing club, player or pick")
                           .arg(offerIndex));
        offer->status = TRADE_STATUS_CLOSED;
        return;
    }
    // Not null from here on, because IsValid has just confirmed both clubs; the refusal below
    // relies on that.
    CTeam* proposer = clubAt(offer->proposerTeamId);
    const LeagueRules* rules = rulesOf(leagueOf(proposer));
    const QDate now = today();
    // Too late to deal: a human proposer hears it, as he hears every other answer to his offer.
    auto refuseAfterDeadline = [&] {
        offer->status = TRADE_STATUS_REFUSED;
        if (proposer->humanTeam) {
            offer->rejectionReason = TRADE_REASON_DEADLINE;
            PostTradeReactionMessage(this, proposer, offer, 0);
        }
    };
    uint16_t grade = 0;
    if (offer->isTrade) {
        // Deadline day already counts as too late for an answer. Without rules, or with the
        // deadline switched off, the offer goes straight to grading.
        if (rules && rules->TradingDeadline && now >= rules->TradingDeadlineDate) {
            refuseAfterDeadline();
            return;
        }
        grade = gradeTradeOffer(this, offer, false);
    } else {
        if (rules && rules->TransferDeadline && now >= rules->TransferDeadlineDate) {
            refuseAfterDeadline();
            return;
        }
        grade = gradeMoneyOffer(offer, false);
    }
    if (proposer->humanTeam) {
        // Grade 6 is the lowest that is accepted. For a human proposer the offer is only marked as
        // agreed and he gets a message; the deal is not carried out here.
        offer->status = grade < 6 ? TRADE_STATUS_REFUSED : TRADE_STATUS_AGREED;
        PostTradeReactionMessage(this, proposer, offer, grade);
        return;
    }
    if (grade >= 6) {
        offer->status = TRADE_STATUS_AGREED;
        // Between computer clubs the agreed deal is carried out at once, and Execute then sets the
        // final status.
        offer->Execute();
    } else {
        offer->status = TRADE_STATUS_REFUSED;
    }
}
