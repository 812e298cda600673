// The computer's cap-hit reduction for a club over its cap: thinning forwards and defencemen, salary dumps for a
// late pick, releases of expensive players and the bench cut.
#include "ai/trade_offer.h"
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/contract.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative leagueId means no league, and an unknown one also gives null, so callers must test
// the result.
CLeague* leagueOf(const CTeam& team)
{
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
}

// A player on a tryout or without a current contract is not movable for cap room: the measures need his
// contract's cap hit and clauses.
bool movableForCap(const CPlayer* player)
{
    return player && !player->HasTryoutContract() && player->GetContract(false, false);
}

// The counts are unsigned, so taking one from 0 would wrap to 65535.
void lowerCount(uint16_t& count)
{
    if (count > 0)
        --count;
}

// Returns the club's own list by reference, because callers remove the player from it directly.
// Positions other than 0, 1 and 2 count as forwards.
QList<CPlayer*>& positionList(CTeam& team, const CPlayer& player)
{
    const int best = player.GetBestPosition();
    if (best == 0)
        return team.rosterGoalies;
    if (best == 1 || best == 2)
        return team.rosterDefencemen;
    return team.rosterForwards;
}

}  // namespace

// Works through ever harsher measures until the overage is gone: thinning, trades, releases, then
// the bench cut. capRoom is both input and result, negative while the club is over its cap;
// without a league or rules it stays as it was. A referencePlayer shields players of at least his
// ability from the trades and the bench cut, and sets the thresholds for trades and releases to 0.
void CTeam::KiReduceCapHit(int32_t& capRoom, CPlayer* referencePlayer)
{
    CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    // The sign is turned here and back at each later exit: a capRoom of -3,000,000 becomes an
    // overage of 3,000,000.
    int32_t over = -capRoom;
    const double referenceAbility = referencePlayer ? referencePlayer->GetPerceivedAbility(this, nullptr) : 99.0;

    // Thins a position group down to its minimum, cheapest of two nearly equal players first.
    const auto thin = [&](QList<CPlayer*>& group, int minimum) {
        if (group.size() <= minimum || over < 1)
            return;
        // The loop walks a sorted copy, since KiRemoveForCapRoom takes players out of the real
        // list. The size checks use the real list, so the minimum is measured against who is still
        // there.
        QList<CPlayer*> sorted = group;
        // Players go weakest first; the extra point for waiver eligibility pushes such a player
        // back in the order. sortValue is a shared scratch field that later steps overwrite.
        for (CPlayer* player : sorted)
            player->sortValue =
                player->GetPerceivedAbility(nullptr, nullptr) + (player->IsWaiverEligible(true, false) ? 1.0 : 0.0);
        std::sort(sorted.begin(), sorted.end(), LessBySortValueAsc);
        for (int i = 0; i < sorted.size(); ++i) {
            CPlayer* p = sorted.at(i);
            if (!movableForCap(p))
                continue;
            CPlayer* takeOff = p;
            if (i + 1 < sorted.size()) {
                CPlayer* q = nullptr;
                for (int j = i + 1; j < sorted.size() && !q; ++j)
                    if (movableForCap(sorted.at(j)))
                        q = sorted.at(j);
                // The next movable player goes instead when he is barely better but clearly
                // dearer. With p at 60 and 2,000,000, and q at 62 and 3,000,000, 58.9 is below 60
                // and 2,000,000 is below 2,700,000, so q is taken off.
                if (q && q->sortValue * 0.95 < p->sortValue && currentCapHit(*p, true) < 0.9 * currentCapHit(*q, true))
                    takeOff = q;
            }
            if (KiRemoveForCapRoom(takeOff, over))
                sorted.removeOne(takeOff);
            if (group.size() <= minimum || over < 1)
                break;
        }
    };

    const int roster = rules->ActiveRoster;
    // Rounded up, so an active roster of 23 keeps at least 13 forwards (12.995) and 7 defencemen
    // (6.992).
    const int minimumForwards = int(std::ceil(0.565 * roster));
    const int minimumDefencemen = int(std::ceil(0.304 * roster));
    thin(rosterForwards, minimumForwards);
    thin(rosterDefencemen, minimumDefencemen);
    if (over < 1) {
        capRoom = -over;
        return;
    }

    // A separate list without null entries, so trades and releases cannot disturb the two loops
    // that walk it.
    QList<CPlayer*> franchise;
    for (CPlayer* player : qAsConst(franchiseRoster))
        if (player)
            franchise.append(player);
    for (CPlayer* player : franchise) {
        const double ability = player->GetPerceivedAbility(this, nullptr);
        double value = ability;
        // Players under 24 get half the gap to their potential on top: ability 60 and potential 80
        // sort as 70, which makes a promising youngster go later.
        if (player->GetAge() < 24)
            value += (player->GetPerceivedPotential(this, nullptr) - ability) / 2.0;
        player->sortValue = value;
    }
    std::sort(franchise.begin(), franchise.end(), LessBySortValueAsc);

    const double average = league->m_iSalaryAnchors[kAverageSalaryAnchor];
    // t2 is the cap hit a player must exceed to be traded or released here, t1 the overage these
    // two steps tolerate. With an average of 2,000,000 they are 3,300,000 and 2,300,000. t1 is
    // above 0 only when the club has more players than it dresses, as the bench cut can then deal
    // with the rest.
    int32_t t2 = int32_t(1.65 * average);
    const int onRoster = rosterGoalies.size() + rosterDefencemen.size() + rosterForwards.size();
    int32_t t1 = onRoster > rules->DressedList ? int32_t(1.15 * average) : 0;
    if (referencePlayer)
        t1 = t2 = 0;

    const auto lowerCounts = [&](const CPlayer* player) {
        if (IsProspect(player))
            lowerCount(prospectCount);
        if (league->IsPlayerForeigner(player, this))
            lowerCount(foreignerCount);
    };

    const Draft* draft = league->m_iDraftIndex >= 0 ? g_DraftList.value(league->m_iDraftIndex, nullptr) : nullptr;
    // Trades are still allowed on the deadline day itself.
    const bool beforeDeadline = !rules->TradingDeadline || worldCurrentDate() <= rules->TradingDeadlineDate;
    if (over > t1 && rules->Trading && draft && draft->m_nRounds >= 4 && beforeDeadline) {
        QList<CTeam*> partners;
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || team == this || !team->active || team->leagueId != leagueId || team->humanTeam)
                continue;
            // Stored once per club, so the sort compares fixed numbers. Clubs with the lowest
            // payroll are asked first, and the stable sort keeps list order among equals.
            team->scratchCapPayroll = team->GetPayroll(true, true, false);
            partners.append(team);
        }
        std::stable_sort(partners.begin(), partners.end(),
                         [](const CTeam* a, const CTeam* b) { return a->scratchCapPayroll < b->scratchCapPayroll; });
        for (CPlayer* player : franchise) {
            if (over < t1)
                break;
            const Contract* contract = player->GetContract(false, false);
            if (player->HasTryoutContract() || player->GetPerceivedAbility(this, nullptr) >= referenceAbility ||
                !contract)
                continue;
            const int32_t hit = int32_t(currentCapHit(*player, true));
            if (hit <= t2)
                continue;
            const int32_t major = std::max<int32_t>(0, contract->GetSalary(contract->CurrentSeason, 0));
            bool traded = false;
            // The first and last rounds are never asked for: a draft of 4 rounds leaves rounds 2
            // and 3. Starting at 2 tries for the better pick first.
            for (int n = 2; n <= draft->m_nRounds - 1 && !traded; ++n) {
                for (CTeam* partner : partners) {
                    // The partner needs more than two picks and must still hold its own pick of
                    // this round.
                    if (partner->pickCount <= 2 || partner->GetDraftPicks(n, DraftPick::Owner) != partner->id)
                        continue;
                    if (partner->GetFreeContractSlots(true) <= 0)
                        continue;
                    // The partner needs cap room above the player's hit and, below, money above
                    // his salary. Both sums are done in 64 bits because several large amounts are
                    // combined.
                    const int64_t room = int64_t(partner->GetSalaryCap(true, true)) - partner->CurrentCapPenalty() -
                                         partner->scratchCapPayroll;
                    if (room <= hit)
                        continue;
                    const int64_t money = int64_t(partner->playerBudget) + partner->transferFeesIn -
                                          partner->CurrentCapPenalty() - partner->transferFeesOut -
                                          partner->playerExpensesToDate - partner->offeredMoneySum -
                                          partner->GetRemainingExpenses(true);
                    if (money <= major)
                        continue;
                    if (KiDumpSalaryForPick(player, partner, n)) {
                        over -= hit;
                        payroll -= hit;
                        lowerCounts(player);
                        traded = true;
                    }
                    // Only the first club that passes every check gets an offer in a round. If it
                    // refuses, the search starts over with the next round.
                    break;
                }
            }
        }
    }

    // Releases follow only if the trades left more than t1. The cap hit is read before
    // ReleasePlayer, as the release ends the contract it comes from.
    if (over > t1) {
        for (CPlayer* player : franchise) {
            if (over < t1)
                break;
            if (player->HasTryoutContract())
                continue;
            if (!player->GetContract(false, false)) {
                if (g_trace_mode)
                    writeTraceLine(QStringLiteral("Reduce Cap Hit -> %1 No Contract").arg(player->GetFullName()));
                continue;
            }
            const int32_t hit = int32_t(currentCapHit(*player, player->teamId != player->FranchiseId));
            if (hit <= t2)
                continue;
            ReleasePlayer(player, false);
            over -= hit;
            payroll -= hit;
            lowerCounts(player);
        }
    }

    if (over > 0) {
        QList<CPlayer*> candidates;
        // Goalies are left out of the bench cut.
        for (QList<CPlayer*>* group : {&rosterDefencemen, &rosterForwards})
            for (CPlayer* player : *group)
                if (movableForCap(player) && player->GetPerceivedAbility(this, nullptr) < referenceAbility)
                    candidates.append(player);
        for (CPlayer* player : candidates)
            player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
        std::sort(candidates.begin(), candidates.end(), LessBySortValueAsc);
        // Estimates what a removal would save, using the same split by franchise as the saving in
        // KiRemoveForCapRoom. The two should be changed together.
        const auto relief = [this](const CPlayer* player) {
            return player->FranchiseId == id ? double(player->GetCapHitChangeOnAssignment(true))
                                             : std::trunc(currentCapHit(*player, false));
        };
        // Each pass looks at more of the weakest players and accepts a smaller relief. With a
        // minimum salary of 750,000 and an overage of 1,000,000, a is 1,750,000: the first pass
        // wants more than that from the 7 weakest, the third more than 875,000 from 13, the last
        // more than 175,000 from 15.
        const int passSizes[6] = {7, 12, 13, 14, 15, 15};
        const double passFactors[6] = {1.0, 0.75, 0.5, 0.25, 0.2, 0.1};
        // A club with room for a minimum-salary player needs no further cuts; cutting on would only leave it
        // short of players.
        for (;;) {
            const double a = double(rules->MinimumSalary) + over;
            if (a <= 0)
                break;
            int passTaken = -1;
            for (int pass = 0; pass < 6 && passTaken < 0; ++pass) {
                const int count = std::min<int>(passSizes[pass], candidates.size());
                for (int i = 0; i < count; ++i) {
                    CPlayer* player = candidates.at(i);
                    if (relief(player) > passFactors[pass] * a && KiRemoveForCapRoom(player, over)) {
                        candidates.removeAt(i);
                        passTaken = pass;
                        break;
                    }
                }
            }
            // A removal in the first pass was chosen to cover all of a, so the work ends there, as
            // it does when nobody could be removed. After a later pass a is worked out anew; each
            // repeat has one candidate fewer, so the loop must end.
            if (passTaken <= 0)
                break;
        }
    }
    capRoom = -over;
}

// Takes one player off the roster by assignment, waivers, reserve or release, then updates counts,
// position list, over and payroll in one place at the end. When it returns false, over and payroll
// are unchanged.
bool CTeam::KiRemoveForCapRoom(CPlayer* player, int32_t& over)
{
    CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!player || !league || !rules)
        return false;
    // A franchise player without a current contract counts as not movable.
    if (!player->GetContract(false, false))
        return false;
    CTeam* farm1 = teamAt(g_TeamList, GetFarmTeam(1));
    CTeam* farm2 = teamAt(g_TeamList, GetFarmTeam(2));
    // His rights belong to a club other than the one he plays for. Such a player is credited with
    // his cap hit as read here, before any move, and is never released below.
    const bool otherOrganisation = player->FranchiseId != player->teamId;
    const int32_t minimumRelief = otherOrganisation ? int32_t(currentCapHit(*player, false)) : 0;
    // Taken before a release or waiver placement ends his contract.
    const int32_t realHit = int32_t(currentCapHit(*player, true));
    const int32_t compensation = GetPlayerCompensationValue(player);

    const auto toReserve = [&]() {
        player->RosterStatus = 3;
        player->Dressed = false;
        RemoveFromLines(player->id);
        player->AddTransaction(11, player->id, id, id, QStringLiteral("Sent To Reserve"), -1);
    };
    bool releasedOrWaived = false;
    bool noDestination = false;
    if (player->CanBeAssignedToAffiliate()) {
        CTeam* destination = nullptr;
        if (farm1 && farm1->IsEligiblePlayer(player, true, false))
            destination = farm1;
        else if (farm2 && farm2->IsEligiblePlayer(player, true, false))
            destination = farm2;
        // Without any farm club he goes to reserve; with farm clubs of which none accepts him, the
        // release branch further down decides.
        if (!farm1 && !farm2) {
            toReserve();
        } else if (destination) {
            // A retirement on 30 June moves him to the retired list under a new id.
            const int32_t playerId = player->id;
            const bool affiliate = destination->IsParentTeam(player->FranchiseId);
            // A waiver-eligible player must pass through waivers with the farm club as
            // destination; others move at once. Either way he may retire instead, which is settled
            // before the move.
            if (player->IsWaiverEligible(true, false)) {
                if (player->DecidesToRetire())
                    player->Retire();
                else
                    league->MoveOnWaiver(player, rules->WaiverCounter, destination->id);
            } else {
                // If the farm club does not belong to his franchise, he leaves the franchise
                // roster here and joins the farm club's only when its league is playable.
                if (!affiliate)
                    player->RemoveFromFranchiseRoster();
                if (player->DecidesToRetire()) {
                    player->Retire();
                } else {
                    setPlayerClub(*player, destination->id);
                    player->AssignJerseyNumber();
                    player->RosterStatus = 0;
                    destination->RemoveFromRosterLists(player);
                    player->AddTransaction(11, player->id, id, destination->id, QStringLiteral("Sent Down"), -1);
                    const CLeague* farmLeague = leagueOf(*destination);
                    if (!affiliate && farmLeague && farmLeague->m_bPlayable)
                        destination->AddToFranchiseRoster(player);
                    if (destination->humanTeam)
                        destination->sentDownPlayer = player->id;
                }
            }
            // Uses the id saved above, since player->id may have changed on retirement.
            RemoveFromLines(playerId);
            RemoveCaptain(playerId);
        } else {
            noDestination = true;
        }
    } else if (!player->SendDown(this)) {
        // With a farm club available a failed send-down means he stays; without one, reserve is
        // the way out.
        if (farm1 || farm2)
            return false;
        toReserve();
    }

    if (noDestination) {
        if (otherOrganisation)
            return false;
        // Outside the offseason a release needs the rule that permits buyouts in the regular
        // season.
        if (league->m_nSeasonPhase != SEASON_OFFSEASON && !rules->BuyoutRegSeason)
            return false;
        if (rules->UnconditionalWaivers && rules->UsesWaivers && rules->WaiverCounter != 0)
            league->MoveOnWaiver(player, rules->WaiverCounter, -2);
        else
            ReleasePlayer(player, true);
        player->Dressed = false;
        RemoveFromLines(player->id);
        RemoveCaptain(player->id);
        releasedOrWaived = true;
    }

    // He leaves the roster, so he no longer counts as one of its prospects or foreigners.
    if (IsProspect(player))
        lowerCount(prospectCount);
    if (league->IsPlayerForeigner(player, this))
        lowerCount(foreignerCount);
    // KiReduceCapHit relies on this removal, as its thinning loop stops on the size of the real
    // list.
    positionList(*this, *player).removeAll(player);

    int32_t saving = 0;
    // A release saves the hit less the compensation: 2,000,000 with 600,000 owed saves 1,400,000.
    // A player without a cap hit saves nothing.
    if (releasedOrWaived)
        saving = realHit >= 1 ? realHit - compensation : 0;
    else if (otherOrganisation)
        saving = minimumRelief;
    else
        saving = player->GetCapHitChangeOnAssignment(true);
    over -= saving;
    payroll -= saving;
    return true;
}

// Offers the player for the partner's own pick in round pickNumber and returns true once the trade
// is carried out. Only the position list is updated here; the caller adjusts over, payroll and the
// prospect and foreigner counts.
bool CTeam::KiDumpSalaryForPick(CPlayer* player, CTeam* partner, int pickNumber)
{
    if (!player || !partner)
        return false;
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = worldCurrentDate();
    offer->proposerTeamId = id;
    offer->partnerTeamId = partner->id;
    offer->proposerPlayers.append(player->id);
    offer->status = TRADE_STATUS_PROPOSED;
    offer->AddPartnerPick(pickNumber, partner->id);
    // The offer is graded from the partner's side, and a grade of 5 or more is accepted.
    if (gradeTradeOffer(partner, offer) < 5) {
        // A refused dump must not stay open: an open offer keeps the player out of every other deal.
        offer->status = TRADE_STATUS_REFUSED;
        return false;
    }
    offer->Execute();
    positionList(*this, *player).removeAll(player);
    return true;
}
