// Computer transfers: clubs buy a goalie, a defenceman or a forward for a fee from their own or another league,
// and bid for players of human-run clubs; the transfer offer is executed at once or sent as a letter.
#include "ai/trade_planner.h"
#include "foundation/routine_clock.h"

#include "ai/trade_offer.h"
#include "ai/trade_support.h"
#include "database/database.h"
#include "news/trade_news.h"
#include "world/orders/player_ranking_orders.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace trade_ai;

namespace {

// Together with kSellerTries this bounds one search: 5 league rounds of 5 seller draws, so at most
// 25 sellers are looked at before the buyer gives up. A draw that finds no seller uses up a try as
// well.
constexpr int kLeagueRounds = 5;
constexpr int kSellerTries = 5;
// A draw below this picks the own league directly. The own league can also come out of
// pickRandomTransferLeague, which does not exclude it, so this is a lower bound for its share.
constexpr double kOwnLeagueShare = 0.3;

// The two flags have opposite senses: a club without room for one more contract gets proposerOpen
// 0 and partnerClosed 1. They live on the clubs and still hold the marks of earlier searches, so a
// search must call this before its first draw. The list must not contain null.
void markByContractRoom(const QList<CTeam*>& teams)
{
    for (CTeam* team : teams) {
        const bool room = team->HasContractRoom(1, true);
        team->proposerOpen = room ? 1 : 0;
        team->partnerClosed = room ? 0 : 1;
    }
}

bool transfersOpen(const LeagueRules& rules)
{
    // One of the two permissions is enough. The comparison is strict, so on the deadline day
    // itself the window already counts as closed.
    return (rules.TransfersInLeague || rules.TransfersOtherLeagues) &&
           (!rules.TransferDeadline || rules.TransferDeadlineDate > today());
}

int32_t maximumSalaryOf(const CLeague* league)
{
    return LeagueRules::MaxSingleSalaryOf(rulesOf(league));
}

// The money, salary and cap tests of a bought player; the fee may rise by 10 % when the source league's
// salary scale rates it no higher than his ability. False when the buyer cannot afford him.
bool affordable(CPlayer& player, double value, CTeam& buyer, const CLeague* ownLeague, const CLeague* sourceLeague,
                int32_t& fee)
{
    const int32_t money = buyer.GetAvailableMoneyFas(true);
    fee = player.GetTransferValue(&buyer, 0.0);
    if (fee > money)
        return false;
    // The score is cut to a whole number before the comparison: 7.9 becomes 7, which is not above
    // a value of 7.5, so the fee rises. Without a source league the rating is 0.
    const int rating = int(sourceLeague ? sourceLeague->GetSalaryLevelScore(fee) : 0.0);
    if (!(rating > value)) {
        // The raised fee has to be tested again: with 1,050,000 available, a fee of 1,000,000
        // passes the first test but fails as 1,100,000.
        fee = int32_t(1.1 * fee);
        if (fee > money)
            return false;
    }
    const int32_t salary = player.CalculateSalaryValue(ownLeague, &buyer, false, false, false);
    if (salary > maximumSalaryOf(ownLeague))
        return false;
    const LeagueRules* buyerRules = rulesOf(leagueOf(&buyer));
    if (buyerRules && buyerRules->SalaryCap > 0) {
        double room = double(buyer.GetSalaryCap(false, true)) - buyer.CurrentCapPenalty() - buyer.GetPayroll(true, true, true);
        // The smaller of the two figures counts. With 3,000,000 left after penalty and payroll and
        // a GetSalaryCapSpareNext of 2,000,000, room is 1,900,000 and a salary of 1,950,000 is
        // refused.
        room = std::min(room, std::trunc(0.95 * buyer.GetSalaryCapSpareNext(false)));
        if (salary > room)
            return false;
    }
    return salary <= buyer.GetAvailableMoneyFas(true);
}

// The callers fill this by position in braces. topTwo and candidate have the same type, so
// swapping them would still compile.
struct TransferNeed
{
    std::function<CPlayer*(const CTeam& buyer)> buyersPlayer;
    double needBelow;
    // Selects the players on whom the seller's depth is judged, while candidate selects those who
    // may be bought. TransferForForward passes different tests for the two.
    std::function<bool(const CPlayer*)> topTwo;
    std::function<bool(const CPlayer*)> candidate;
    double candidateAbove;
    bool contractRequired;
};

// Settles on one needy computer club first and keeps it as buyer through all league rounds. The
// first affordable player ends the search, so a call creates at most one offer.
bool runTransferNeed(QList<CTeam*>& teams, CLeague* league, const TransferNeed& need)
{
    RKV_TIME_ROUTINE("trade turn: transfer need");
    markByContractRoom(teams);
    CTeam* buyer = nullptr;
    for (;;) {
        buyer = pickRandomTransferProposer(teams, false);
        if (!buyer)
            return false;
        const CPlayer* own = need.buyersPlayer(*buyer);
        if (own && !own->IsInOpenTradeOffer() && own->GetPerceivedAbility(buyer, nullptr) < need.needBelow)
            break;
        // Closing the club takes it out of the next draw, which is what ends this loop. A club
        // that has no player for the role is closed here too.
        buyer->proposerOpen = 0;
    }
    // pickRandomTransferLeague accepts a league only while its mark is exactly 0.0, so marks left
    // by an earlier search must be cleared.
    for (CLeague* each : qAsConst(g_LeagueList))
        if (each)
            each->transferTriedMark = 0.0;
    for (int round = 0; round < kLeagueRounds; ++round) {
        CLeague* source = uniform() < kOwnLeagueShare ? league : pickRandomTransferLeague(league);
        if (!source) {
            buyer->proposerOpen = 0;
            return false;
        }
        // Reopens the sellers turned down in earlier rounds. It also wipes the contract room
        // marks, so a club with no room left can still sell.
        for (CTeam* team : qAsConst(g_TeamList))
            if (team)
                team->partnerClosed = 0;
        for (int attempt = 0; attempt < kSellerTries; ++attempt) {
            CTeam* seller = pickRandomTransferPartner(teams, buyer, source, source == league, nullptr);
            if (!seller)
                continue;
            QList<CPlayer*> roster;
            for (CPlayer* p : seller->franchiseRoster)
                if (p) {
                    // sortValue is a scratch field that LessBySortValueDesc reads, so it must be
                    // set for the whole roster before the sort. This order uses the rating without
                    // a club; the thresholds below use the buyer's rating, so a2 can be higher
                    // than a1.
                    p->sortValue = p->GetPerceivedAbility(nullptr, nullptr);
                    roster.append(p);
                }
            std::stable_sort(roster.begin(), roster.end(), LessBySortValueDesc);
            QList<CPlayer*> top;
            for (CPlayer* p : roster)
                if (top.size() < 2 && need.topTwo(p) && !p->HasTryoutContract() && !p->IsInOpenTradeOffer())
                    top.append(p);
            const double a1 = top.size() > 0 ? top.at(0)->GetPerceivedAbility(buyer, nullptr) : 0.0;
            const double a2 = top.size() > 1 ? top.at(1)->GetPerceivedAbility(buyer, nullptr) : 0.0;
            // The seller needs two players above 7.5, or one if its competitiveTier is 0 and he is
            // over 30: 8.1 and 7.0 pass with a first man of 31, not of 30. top.at(0) is reached
            // only when a1 is above 7.5, which an empty list cannot give.
            const bool sells = a1 > 7.5 && (a2 > 7.5 || (seller->competitiveTier == 0 && top.at(0)->GetAge() > 30));
            if (!sells) {
                seller->partnerClosed = 1;
                continue;
            }
            CPlayer* chosen = nullptr;
            double chosenValue = 0.0;
            for (CPlayer* p : seller->franchiseRoster) {
                if (!p || !need.candidate(p) || p->HasTryoutContract() || p->IsInOpenTradeOffer())
                    continue;
                if (p->FranchiseId == p->GetFavouriteTeam() || p->FranchiseId == p->GetFavouriteTeam2() ||
                    p->GetDislikedTeam() == buyer->id)
                    continue;
                const Contract* contract = p->GetContract(false, false);
                if (contract && (contract->NoTradeClause || contract->NoMovementClause))
                    continue;
                if (joinedLately(*p) || p->TradedThisSeason)
                    continue;
                if (need.contractRequired && (!contract || contract->Type == CONTRACT_TYPE_ENTRY_LEVEL))
                    continue;
                const double value = p->GetPerceivedAbility(buyer, nullptr);
                // Takes the lowest rated player who still clears the bar: with a bar of 7.5 and
                // ratings of 8.8, 7.9 and 7.4, the 7.9 is chosen. On equal ratings the earlier one
                // in the roster stays.
                if (value > need.candidateAbove && (!chosen || value < chosenValue)) {
                    chosen = p;
                    chosenValue = value;
                }
            }
            const CLeague* buyersLeague = leagueOf(buyer);
            const LeagueRules* buyersRules = rulesOf(buyersLeague);
            bool fits = chosen && buyersLeague && buyersRules && !chosen->retired &&
                        buyer->KiCheckPlayerMinMaxAge(chosen, false, false);
            if (fits && buyersLeague->IsPlayerForeigner(chosen, buyer)) {
                const uint16_t limit = buyersRules->GetForeignPlayerLimit();
                // A limit of 99 or more means no limit. With a limit of 4, a club with 3 active
                // foreigners may buy one more, a club with 4 may not.
                fits = limit >= 99 || buyer->CountActiveForeigners() < limit;
            }
            int32_t fee = 0;
            // fits must be tested first, because chosen may be null and is dereferenced for the
            // second test.
            if (!fits || !affordable(*chosen, chosenValue, *buyer, league, source, fee)) {
                seller->partnerClosed = 1;
                continue;
            }
            createTransferOffer(chosen, fee, buyer, seller);
            return true;
        }
        // Keeps pickRandomTransferLeague from drawing this league again in later rounds; the
        // direct own-league draw ignores the mark.
        source->transferTriedMark = -1.0;
    }
    buyer->proposerOpen = 0;
    return false;
}

}  // namespace

// The buyer is entered as proposer even when the search began with the seller, as in
// ProposeTransfer. The offer must be filled in completely before it is posted or executed.
void createTransferOffer(CPlayer* player, int32_t fee, CTeam* buyer, CTeam* seller)
{
    if (!player || !buyer || !seller)
        return;
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = today();
    offer->proposerTeamId = buyer->id;
    offer->partnerTeamId = seller->id;
    offer->moneyFromProposer = fee;
    offer->partnerPlayers.append(player->id);
    // For a transfer, tradeOfferProblem checks this player against the partner club, so he must be
    // the one listed in partnerPlayers.
    offer->mainPlayerId = player->id;
    offer->isTrade = false;
    if (seller->humanTeam) {
        offer->status = TRADE_STATUS_PROPOSED;
        PostTransferProposalMessage(buyer, seller, offer);
        return;
    }
    offer->status = TRADE_STATUS_AGREED;
    offer->Execute();
}

CTeam* pickRandomTransferProposer(const QList<CTeam*>& teams, bool human)
{
    return pickUniformly(teams, [human](CTeam* team) { return team->proposerOpen && team->humanTeam == human; });
}

// With ownLeague set, the pool is the given list and league is ignored; without it, a null league
// leaves the pool empty. Human-run clubs take part only if their trades are left to the computer.
// player is passed when the partner is to be the buyer and must then be eligible there.
CTeam* pickRandomTransferPartner(const QList<CTeam*>& teams, const CTeam* excluded, const CLeague* league,
                                 bool ownLeague, const CPlayer* player)
{
    QList<CTeam*> pool;
    if (ownLeague) {
        pool = teams;
    } else if (league) {
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->leagueId == league->GetId())
                pool.append(team);
    }
    return pickUniformly(pool, [&](CTeam* team) {
        return team->active && team->partnerClosed == 0 && team != excluded &&
               (!team->humanTeam || team->IsAiControlled(TASK_TRADES)) &&
               (!player || team->IsEligiblePlayer(player, true, false));
    });
}

CLeague* pickRandomTransferLeague(const CLeague* ownLeague)
{
    if (!ownLeague)
        return nullptr;
    const int32_t ownMaximum = maximumSalaryOf(ownLeague);
    return pickUniformly(g_LeagueList, [&](CLeague* league) {
        const LeagueRules* rules = rulesOf(league);
        // rules is tested before it is dereferenced, so the order of these conditions matters.
        return league->IsActive() && league->m_bPlayable && !league->m_bGeneric && league->transferTriedMark == 0.0 &&
               rules && transfersOpen(*rules) && rules->MinimumSalary <= ownMaximum &&
               league->m_nAbilityLevels[2] >= ownLeague->m_nAbilityLevels[1];
    });
}

// Goes through the whole player list by FranchiseId. Players in an open offer are left out, so
// that no second offer is made for them.
CPlayer* pickRandomOrganisationPlayer(const CTeam* team)
{
    if (!team)
        return nullptr;
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == team->id)
            players.append(player);
    return pickUniformly(players, [](CPlayer* player) { return !player->IsInOpenTradeOffer(); });
}

bool TransferDayPlanner::TransferForGoalie(CLeague* league)
{
    auto goalie = [](const CPlayer* p) { return p->Position == 0; };
    // The buyer's best goalie is below 7.5 and the new one above it, both in the buyer's rating,
    // so the purchase is an improvement.
    return league && runTransferNeed(teams, league,
                                     {[](const CTeam& buyer) { return buyer.GetBestGoalie(); }, 7.5, goalie, goalie,
                                      7.5, true});
}

bool TransferDayPlanner::TransferForDefenceman(CLeague* league)
{
    auto defence = [](const CPlayer* p) { return p->Position == 1 || p->Position == 2; };
    // The bars overlap here: a club whose own man rates 8.2 may buy one rated 7.1, who adds depth
    // rather than replacing him.
    return league && runTransferNeed(teams, league,
                                     {[](const CTeam& buyer) { return buyer.GetNthBestDefenceman(1); }, 8.5, defence,
                                      defence, 7.0, false});
}

bool TransferDayPlanner::TransferForForward(CLeague* league, uint16_t position)
{
    auto atPosition = [position](const CPlayer* p) { return p->GetBestPosition() == position; };
    auto skater = [](const CPlayer* p) { return p->Position != 0; };
    return league && runTransferNeed(teams, league,
                                     {[position](const CTeam& buyer) { return buyer.GetBestPlayer(position); }, 8.0,
                                      atPosition, skater, 7.0, true});
}

// Runs the other way round: a human-run club is drawn as seller, one of its players is picked, and
// then a buyer is sought for him.
bool TransferDayPlanner::ProposeTransfer(CLeague* league)
{
    if (!league)
        return false;
    markByContractRoom(teams);
    for (;;) {
        CTeam* seller = pickRandomTransferProposer(teams, true);
        if (!seller)
            return false;
        CPlayer* player = pickRandomOrganisationPlayer(seller);
        if (!player) {
            seller->proposerOpen = 0;
            continue;
        }
        // A player under 24 counts by his potential: at 22 with ability 6 and potential 8 the
        // value is 8. In affordable a higher value makes the 10 % rise of the fee more likely.
        const double value = player->GetAge() < 24 ? player->GetPerceivedPotential(seller, nullptr)
                                                   : player->GetPerceivedAbility(seller, nullptr);
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                each->transferTriedMark = 0.0;
        bool sent = false;
        for (;;) {
            CLeague* source = uniform() < kOwnLeagueShare ? league : pickRandomTransferLeague(league);
            CTeam* buyer = source ? pickRandomTransferPartner(teams, seller, source, source == league, player) : nullptr;
            if (!buyer) {
                seller->proposerOpen = 0;
                break;
            }
            int32_t fee = 0;
            if (!affordable(*player, value, *buyer, league, source, fee)) {
                // Each refused buyer leaves the draw, so the inner loop ends with an offer or
                // without a buyer. The mark also holds for the sellers tried later in this call.
                buyer->partnerClosed = 1;
                continue;
            }
            createTransferOffer(player, fee, buyer, seller);
            sent = true;
            break;
        }
        if (sent)
            return true;
    }
}
