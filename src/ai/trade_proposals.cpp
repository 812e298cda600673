// The computer clubs' trade building blocks: random pickers, balancing picks and players, one-for-one and
// player-for-pick trades with their foreigner, floor and cap checks, and the offers for a player a human
// manager must move.
#include "ai/trade_planner.h"
#include "foundation/routine_clock.h"

#include "ai/trade_offer.h"
#include "ai/trade_support.h"
#include "database/database.h"
#include "world/club_members.h"

#include <algorithm>
#include <cmath>

using namespace trade_ai;

namespace {

// A gap of at most 0.3 either way needs no balancing piece. Otherwise the accepted gap starts at
// 0.2 and grows by 0.3 a round, and the offer is dropped once it passes 4.0.
constexpr double kBalancedGap = 0.3;
constexpr double kFirstTolerance = 0.2;
constexpr double kToleranceStep = 0.3;
constexpr double kLastTolerance = 4.0;

// The value of a pick of the club's first table.
double pickValue(CLeague* league, CTeam* owner, int index)
{
    Draft* draft = draftOf(league);
    if (!league || !draft)
        return 0.0;
    const int16_t round = owner->GetDraftPicks(index, DraftPick::Round);
    // A negative round is raised to 0 before the cast, since -1 as an unsigned 16-bit number would
    // be round 65535.
    return league->GetDraftPickValue(uint16_t(std::max<int16_t>(round, 0)), owner, draft);
}

int pickCountOf(const CTeam& team)
{
    // The table is flat, with a fixed number of values for each pick, so its size is divided to
    // get the number of picks.
    return team.draftPicks.size() / DraftPick::kValuesPerPick;
}

void addPickFor(TradeOffer& offer, const CTeam& adder, int index)
{
    // The pick is entered under the adder's own id, so the index must be one of the adder's table.
    // A club that is not the proposer is taken as the partner.
    if (adder.id == offer.proposerTeamId)
        offer.AddProposerPick(index, adder.id);
    else
        offer.AddPartnerPick(index, adder.id);
}

// Tells addBalancingPlayer to look for a pick in place of the player. One matching test is enough,
// and a player without a contract is still judged by the tests that need none.
bool isProtectedPiece(const CPlayer& player)
{
    const Contract* contract = player.GetContract(false, false);
    if (player.RosterStatus == 1)
        return true;
    // The id must be a real one before it is compared, so that a player without a club cannot
    // match a favourite team that is also unset.
    if (player.FranchiseId >= 0 &&
        (player.FranchiseId == player.GetFavouriteTeam() || player.FranchiseId == player.GetFavouriteTeam2()))
        return true;
    if (contract && (contract->NoTradeClause || contract->NoMovementClause || contract->Type == CONTRACT_TYPE_ENTRY_LEVEL))
        return true;
    return joinedLately(player) || player.TradedThisSeason || player.IsUntouchableProspect();
}

// What moves in an offer: each person with the club he leaves and the club he joins.
struct Move
{
    CPlayer* player;
    CTeam* from;
    CTeam* to;
};

// Only the two player lists are walked: people in the rights lists add no move and so do not enter
// the floor, cap and foreigner checks. An id that names no player is skipped.
QList<Move> playerMoves(const TradeOffer& offer, CTeam* proposer, CTeam* partner)
{
    QList<Move> moves;
    for (int32_t id : offer.proposerPlayers)
        if (CPlayer* player = playerAt(id))
            moves.append({player, proposer, partner});
    for (int32_t id : offer.partnerPlayers)
        if (CPlayer* player = playerAt(id))
            moves.append({player, partner, proposer});
    return moves;
}

// Room left under the cap for this season and the next; a negative value is the amount by which
// the club is over.
struct CapRooms
{
    double proposer = 0.0;
    double partner = 0.0;
    double proposerNext = 0.0;
    double partnerNext = 0.0;
};

double payrollOf(const CTeam& team)
{
    return team.GetPayroll(true, true, true);
}

double capRoomOf(const CTeam& team)
{
    // Five per cent of the room is held back and fractions are dropped: a room of 1,000,000 counts
    // as 950,000.
    return std::trunc(0.95 * (team.GetSalaryCap(true, false) - team.CurrentCapPenalty() - payrollOf(team)));
}

double nextCapRoomOf(const CTeam& team)
{
    return std::trunc(0.95 * team.GetSalaryCapSpareNext(false));
}

// Floor rooms after the moves; false when either club would fall below the floor.
bool floorHolds(const QList<Move>& moves, CTeam* proposer, CTeam* partner, const LeagueRules& rules)
{
    if (rules.SalaryFloor <= 0)
        return true;
    // The room is how far payroll and penalties stand above the floor. With a payroll of 50, a
    // penalty of 2 and a floor of 48 it is 4; giving up a salary of 6 for one of 1 makes it -1,
    // and the trade fails.
    double proposerRoom = payrollOf(*proposer) + proposer->CurrentCapPenalty() - rules.SalaryFloor;
    double partnerRoom = payrollOf(*partner) + partner->CurrentCapPenalty() - rules.SalaryFloor;
    for (const Move& move : moves) {
        const double salary = seasonSalary(*move.player, 0);
        (move.to == proposer ? proposerRoom : partnerRoom) += salary;
        (move.from == proposer ? proposerRoom : partnerRoom) -= salary;
    }
    return proposerRoom >= 0 && partnerRoom >= 0;
}

CapRooms capRoomsAfter(const QList<Move>& moves, CTeam* proposer, CTeam* partner)
{
    // The signs run opposite to those in floorHolds: an arriving salary uses up cap room and a
    // leaving one frees it. A room of 3 that takes on 5 and sends away 4 ends at 2.
    CapRooms rooms{capRoomOf(*proposer), capRoomOf(*partner), nextCapRoomOf(*proposer), nextCapRoomOf(*partner)};
    for (const Move& move : moves) {
        const double now = seasonSalary(*move.player, 0);
        const double next = seasonSalary(*move.player, 1);
        (move.to == proposer ? rooms.proposer : rooms.partner) -= now;
        (move.from == proposer ? rooms.proposer : rooms.partner) += now;
        (move.to == proposer ? rooms.proposerNext : rooms.partnerNext) -= next;
        (move.from == proposer ? rooms.proposerNext : rooms.partnerNext) += next;
    }
    return rooms;
}

// The giver keeps `amount` of the player's salary on its cap for the rest of his contract.
void retainSalary(CTeam& giver, CPlayer* player, double amount)
{
    Contract* contract = player ? player->GetContract(false, false) : nullptr;
    if (!contract)
        return;
    // The giver keeps at most the whole cap hit and never less than nothing: the player's own hit stays at or
    // above zero, and the giver's charge is no credit.
    const double hit = contract->GetCapHit(player, true, false, false, false, true);
    // The inner maximum keeps the upper bound at or above the lower one, which std::clamp
    // requires. Keeping 2,500,000 of a hit of 2,000,000 is cut to 2,000,000.
    amount = std::clamp(amount, 0.0, std::max(0.0, hit));
    // From a hit of 3,000,000 with 1,000,000 kept, the player's fixed hit becomes 2,000,000 and
    // the giver is charged the other 1,000,000.
    contract->FixedCapHit = int32_t(hit - amount);
    const int years = contract->GetYearsLeft();
    // The charge is added to what each season already holds, and stops at the end of the contract
    // or of the penalty table, whichever comes first.
    for (int season = 0; season < years && season < giver.capPenalties.size(); ++season)
        giver.capPenalties[season] += int32_t(amount);
}

// The places a balancing player may come from: the club's organisation and, where rights count, the players
// whose rights it holds, each once, in list order.
ClubPlaces balancingPlaces(const CTeam& adder, bool rights)
{
    const ClubPlaces own = playerPlacesOfOrganisation(adder.id);
    if (!rights)
        return own;
    const QVector<int32_t> both = unitedPlaces(own, playerPlacesWithRightsOf(adder.id));
    return ClubPlaces(both, 0, both.size());
}

void fail(TradeOffer* offer, uint16_t status)
{
    // Only the status is set: the offer keeps its lists and its slot. The two states passed in
    // this file, closed and refused, both take it off the list of open offers.
    offer->status = status;
}

}  // namespace

CTeam* pickRandomTradePartner(const QList<CTeam*>& teams, const CTeam* excluded)
{
    return pickUniformly(teams, [excluded](CTeam* team) {
        // Besides the club to leave out, this needs the club's own flag to be clear and its trades
        // to be run by the computer. The flag is one that findTradeOffersForPlayer also sets.
        return team->partnerClosed == 0 && team != excluded && team->IsAiControlled(TASK_TRADES);
    });
}

CTeam* pickRandomProposerTeam(const QList<CTeam*>& teams, bool human)
{
    // The human argument must match exactly, so a call asks either for human clubs or for computer
    // clubs, not for both.
    return pickUniformly(teams, [human](CTeam* team) { return team->proposerOpen && team->humanTeam == human; });
}

CPlayer* pickRandomTradablePlayer(const CTeam* team)
{
    if (!team)
        return nullptr;
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->FranchiseId == team->id)
            players.append(player);
    return pickUniformly(players, [team](CPlayer* player) {
        // An injury of up to 19 days does not rule a player out; 20 days or more does.
        return !player->IsInOpenTradeOffer() && player->InjuryDaysLeft < 20;
    });
}

double addBalancingPick(TradeOffer* offer, CTeam* adder, double gap)
{
    CLeague* league = leagueOf(adder);
    if (!offer || !adder || !draftOf(league))
        return gap;
    // No pick chosen yet. If it stays -1 the gap is returned unchanged, which is how a caller sees
    // that nothing was added.
    int best = -1;
    double bestValue = 0.0;
    for (int i = 0; i < pickCountOf(*adder); ++i) {
        // A pick that has passed to another club still stands in this table, so its owner is
        // checked before it can be offered.
        if (adder->GetDraftPicks(i, DraftPick::Owner) != adder->id)
            continue;
        const double value = pickValue(league, adder, i);
        // The pick must be worth less than the gap, so what is left stays above zero. For a gap of
        // 5 and picks worth 2, 4 and 6, the 4 is taken and 1 is returned. Of equal picks the first
        // is kept.
        if (value < gap && (best < 0 || value > bestValue)) {
            best = i;
            bestValue = value;
        }
    }
    if (best < 0)
        return gap;
    addPickFor(*offer, *adder, best);
    return gap - bestValue;
}

double addBalancingPlayer(TradeOffer* offer, CTeam* adder, CTeam* receiver, double gap, double ceiling)
{
    if (!offer || !adder || !receiver)
        return gap;
    const LeagueRules* rules = rulesOf(leagueOf(adder));
    // Players held only by their rights come into question just where the league's rules use such
    // rights.
    const bool rights = rules && rules->UsesPlayerRights();
    CPlayer* chosen = nullptr;
    double chosenValue = 0.0;
    const auto consider = [&](CPlayer* player) {
        if (!player || player->retired)
            return;
        const bool own = player->FranchiseId == adder->id;
        // The lists of places can hold players who do not belong here, so membership or rights are
        // tested again for each one.
        if (!own && !(rights && player->GetLeagueRightsTeam(adder->leagueId) == adder->id))
            return;
        if (player->HasTryoutContract() || player->IsInOpenTradeOffer() || !adder->KiCheckPlayerMinMaxAge(player, false, false))
            return;
        const double value = player->GetTradeValue(adder, receiver);
        // The limit is the ceiling, not the gap, so the result can be negative. With a gap of 3
        // and a ceiling of 8, a player worth 7 gives -4, and the other club then has to add
        // something. The strict comparison keeps the first of equal players.
        if (value <= ceiling && (!chosen || value > chosenValue)) {
            chosen = player;
            chosenValue = value;
        }
    };
    if (adder->id >= 0) {
        // Every player the tests let through is of the club's organisation or, with rights, held by it: the
        // lists by organisation and by rights hold all of them (and a few the tests turn away), in list order,
        // so the first of the highest values is the one a walk of every player finds.
        for (const int32_t place : balancingPlaces(*adder, rights))
            consider(g_PlayerList.at(place));
    } else {
        for (CPlayer* player : qAsConst(g_PlayerList))
            consider(player);
    }
    if (!chosen)
        return gap;
    // For a protected player worth 10, the first own pick worth more than 8 and less than 10 goes
    // in his place. If there is no such pick, or no draft, the player is added after all.
    if (isProtectedPiece(*chosen)) {
        CLeague* league = leagueOf(adder);
        if (draftOf(league)) {
            for (int i = 0; i < pickCountOf(*adder); ++i) {
                if (adder->GetDraftPicks(i, DraftPick::Owner) != adder->id)
                    continue;
                const double value = pickValue(league, adder, i);
                if (value > 0.8 * chosenValue && value < chosenValue) {
                    addPickFor(*offer, *adder, i);
                    return gap - value;
                }
            }
        }
    }
    const bool proposerAdds = adder->id == offer->proposerTeamId;
    const bool own = chosen->FranchiseId == adder->id;
    // The list depends on two things: which side adds, and whether the player belongs to the club
    // or is held only by his rights. A wrong choice would put him on the other side of the trade.
    QVector<int32_t>& list = proposerAdds ? (own ? offer->proposerPlayers : offer->proposerRights)
                                          : (own ? offer->partnerPlayers : offer->partnerRights);
    list.append(chosen->id);
    return gap - chosenValue;
}

void makeComputerTrade(CPlayer* wanted, CPlayer* offered, CTeam* proposer, CTeam* partner, CLeague* league)
{
    RKV_TIME_ROUTINE("makeComputerTrade");
    if (!wanted || !offered || !proposer || !partner)
        return;
    const double wantedValue = wanted->GetTradeValue(partner, proposer);
    const double offeredValue = offered->GetTradeValue(proposer, partner);
    // Positive when the wanted player is worth more, so that the proposer must add; negative when
    // the partner must. Wanted at 9 and offered at 6 gives 3.
    double gap = wantedValue - offeredValue;
    // From here on the offer exists, so each early exit below sets it to closed or refused first.
    // A plain return would leave it among the open offers.
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = today();
    offer->proposerTeamId = proposer->id;
    offer->partnerTeamId = partner->id;
    (offered->FranchiseId == proposer->id ? offer->proposerPlayers : offer->proposerRights).append(offered->id);
    if (wanted->FranchiseId == partner->id) {
        offer->partnerPlayers.append(wanted->id);
        offer->mainPlayerId = wanted->id;
    } else {
        // A player held by his rights does not become the main player; mainPlayerId is left as it
        // was.
        offer->partnerRights.append(wanted->id);
    }
    offer->status = TRADE_STATUS_PROPOSED;
    // Read once and then kept by hand: each player added for balance takes a slot from the club
    // that receives him. The first two players are not deducted.
    int proposerSlots = proposer->GetFreeContractSlots(true);
    int partnerSlots = partner->GetFreeContractSlots(true);
    const bool hasDraft = draftOf(league) != nullptr;

    if (gap < -kBalancedGap || gap > kBalancedGap) {
        double tolerance = kFirstTolerance;
        do {
            const bool partnerAdds = gap < 0;
            CTeam* adder = partnerAdds ? partner : proposer;
            CTeam* receiver = partnerAdds ? proposer : partner;
            // A reference, so that the deduction further down reaches the count of the right club,
            // whichever side adds in this round.
            int& receiverSlots = partnerAdds ? proposerSlots : partnerSlots;
            const bool room = receiverSlots > 0;
            bool addPlayer = false;
            // Without a draft there are no picks to give, so a player is the only choice. With a
            // draft but no free slot at the receiver, it is the other way round and a pick is
            // tried.
            if (!hasDraft) {
                addPlayer = true;
            } else if (room) {
                const double u = uniform();
                const uint16_t tier = adder->competitiveTier;
                // The chance of a player instead of a pick rises with the adder's tier: 25 per
                // cent at 0, 50 at 1 and 75 at 2. Any other tier gives a pick.
                addPlayer = (tier == 0 && u < 0.25) || (tier == 1 && u < 0.5) || (tier == 2 && u < 0.75);
            }
            const double open = std::abs(gap);
            double rest = open;
            if (addPlayer) {
                // Reached only in a league without a draft, since otherwise a player is chosen
                // only when there is room.
                if (!room) {
                    fail(offer, TRADE_STATUS_CLOSED);
                    return;
                }
                // The extra player must be worth at least 2.0 less than the main piece the adder
                // receives. If the offered player is worth 9, the partner may add one worth up to
                // 7.
                const double ceiling = (partnerAdds ? offeredValue : wantedValue) - 2.0;
                rest = addBalancingPlayer(offer, adder, receiver, open, ceiling);
                // An unchanged gap means that nothing was added, so no slot is used up.
                if (rest != open)
                    --receiverSlots;
            } else {
                rest = addBalancingPick(offer, adder, open);
            }
            // Grows even in a round that added nothing, which guarantees that the loop ends.
            tolerance += kToleranceStep;
            // The helpers work with a positive gap, so the sign is put back here. If the partner
            // was 3 short and added 7, rest is -4 and the gap becomes 4: now the proposer has to
            // add.
            gap = partnerAdds ? -rest : rest;
            // After twelve rounds the tolerance is 3.8, after the thirteenth 4.1. This test comes
            // before the loop condition, so the thirteenth round closes the offer even if the gap
            // has just been met.
            if (tolerance > kLastTolerance) {
                fail(offer, TRADE_STATUS_CLOSED);
                return;
            }
        } while (gap < -tolerance || gap > tolerance);
    }

    const LeagueRules* rules = rulesOf(league);
    if (rules) {
        // Built after the balancing, so that the players added there count in the checks that
        // follow.
        const QList<Move> moves = playerMoves(*offer, proposer, partner);
        // A maximum of 99 or more is treated as no limit, and the counting is skipped.
        if (rules->MaxForeignPlayers < 99) {
            int proposerForeigners = proposer->CountActiveForeigners();
            int partnerForeigners = partner->CountActiveForeigners();
            for (const Move& move : moves)
                if (league->IsPlayerForeigner(move.player, move.to))
                    ++(move.to == proposer ? proposerForeigners : partnerForeigners);
            if (proposerForeigners > rules->GetForeignPlayerLimit() || partnerForeigners > rules->GetForeignPlayerLimit()) {
                fail(offer, TRADE_STATUS_CLOSED);
                return;
            }
        }
        if (!floorHolds(moves, proposer, partner, *rules)) {
            fail(offer, TRADE_STATUS_REFUSED);
            return;
        }
        if (rules->SalaryCap > 0) {
            const CapRooms rooms = capRoomsAfter(moves, proposer, partner);
            // Retained salary can help only one club, and only with a shortfall of this season. If
            // both are over now, or either would be over next season, the offer is refused.
            if ((rooms.proposer < 0 && rooms.partner < 0) || rooms.proposerNext < 0 || rooms.partnerNext < 0) {
                fail(offer, TRADE_STATUS_REFUSED);
                return;
            }
            if (rooms.proposer < 0 && rooms.partner > -rooms.proposer) {
                // The giver of the player keeps the salary. With the proposer at -1 and the
                // partner at 3, the partner keeps 1 of the wanted player's hit. Its room must be
                // larger than the shortfall, not just equal. This changes the contract at once, so
                // it has to stay behind every check that can refuse the trade.
                retainSalary(*partner, wanted, -rooms.proposer);
            } else if (rooms.partner < 0 && rooms.proposer > -rooms.partner) {
                // The mirrored case: the partner is over, so the proposer keeps part of the salary
                // of the player it sends.
                retainSalary(*proposer, offered, -rooms.partner);
            } else if (rooms.proposer < 0 || rooms.partner < 0) {
                // One club is over and the other has too little room to take on the shortfall.
                fail(offer, TRADE_STATUS_REFUSED);
                return;
            }
        }
    }
    offer->status = TRADE_STATUS_AGREED;
    offer->Execute();
}

bool makePlayerForPickTrade(CTeam* pickOwner, int pickNumber, CPlayer* player, CTeam* proposer, CTeam* partner,
                            CLeague* league)
{
    if (!pickOwner || !player || !proposer || !partner)
        return false;
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = today();
    offer->proposerTeamId = proposer->id;
    offer->partnerTeamId = partner->id;
    offer->proposerPlayers.append(player->id);
    // Pick number 1 is index 0. The pick is named by the club whose table lists it, which may be
    // another club than the partner giving it away.
    offer->AddPartnerPick(pickNumber - 1, pickOwner->id);
    offer->status = TRADE_STATUS_PROPOSED;
    if (const LeagueRules* rules = rulesOf(league)) {
        // The player is the only move here: his salary leaves the proposer and joins the partner,
        // and the pick weighs on neither payroll.
        const QList<Move> moves = playerMoves(*offer, proposer, partner);
        if (!floorHolds(moves, proposer, partner, *rules)) {
            fail(offer, TRADE_STATUS_REFUSED);
            return false;
        }
        if (rules->SalaryCap > 0) {
            const CapRooms rooms = capRoomsAfter(moves, proposer, partner);
            if ((rooms.proposer < 0 && rooms.partner < 0) || rooms.proposerNext < 0 || rooms.partnerNext < 0) {
                fail(offer, TRADE_STATUS_REFUSED);
                return false;
            }
            // The receiving club may not end over the cap: the giver keeps the shortfall or the trade fails.
            if (rooms.partner < 0 && rooms.proposer > -rooms.partner) {
                // With the partner at -2 and the proposer at 5, the proposer keeps 2 of the
                // player's hit. No check that can refuse the trade follows, so the contract is not
                // changed for a trade that fails here.
                retainSalary(*proposer, player, -rooms.partner);
            } else if (rooms.partner < 0) {
                fail(offer, TRADE_STATUS_REFUSED);
                return false;
            }
        }
    }
    offer->status = TRADE_STATUS_AGREED;
    offer->Execute();
    // True means that the offer passed the checks here and was handed to Execute.
    return true;
}

QList<TradeOffer*> findTradeOffersForPlayer(TradeDayPlanner* planner, CPlayer* player, CTeam* seller)
{
    QList<TradeOffer*> result;
    CLeague* league = leagueOf(seller);
    if (!league || !seller)
        return result;
    if (planner)
        for (CTeam* team : qAsConst(planner->teams)) {
            // A club not run by the computer counts as open even without room for another
            // contract.
            const bool open = team->HasContractRoom(1, true) || !team->IsAiControlled(TASK_TRADES);
            team->proposerOpen = open ? 1 : 0;
            // The two flags are set as opposites for the random pickers. The search below does not
            // read them; it walks the list of all clubs instead.
            team->partnerClosed = open ? 0 : 1;
        }
    if (!player || hasCareerEndingInjury(*player)) {
        // A player who can no longer play gets no offers, and the seller is also withdrawn as a
        // proposer. The flags of the other clubs have been refreshed by then.
        seller->proposerOpen = 0;
        return result;
    }
    const LeagueRules* rules = rulesOf(league);
    const double s0 = seasonSalary(*player, 0);
    const double s1 = seasonSalary(*player, 1);
    const bool young = player->GetAge() < 24;
    // A player under 24 is measured by potential, an older one by ability, in both cases as the
    // seller sees him. The candidates below are measured on the same scale, but through the eyes
    // of their own club.
    const double m = young ? player->GetPerceivedPotential(seller, nullptr) : player->GetPerceivedAbility(seller, nullptr);
    const bool goalie = player->Position == 0;
    const bool defence = player->Position == 1 || player->Position == 2;
    for (CTeam* club : qAsConst(g_TeamList)) {
        // Clubs run by a human are not left out here, so they can appear as proposers too.
        if (!club || club == seller || club->leagueId != seller->leagueId)
            continue;
        const double valueForClub = player->GetTradeValue(club, seller);
        auto abilityOf = [club](const CPlayer* p) {
            // A missing player, or one already in an open offer, counts as 0, so the club looks as
            // if the place were empty.
            return p && !p->IsInOpenTradeOffer() ? p->GetPerceivedAbility(club, nullptr) : 0.0;
        };
        bool needs = true;
        if (goalie) {
            if (m > 7.5) {
                const double best = abilityOf(club->GetBestGoalie());
                // A best goalie of 7.5 or more leaves no need. One of 7.2 leaves a need only when
                // the seller's tier is 2.
                needs = !(best >= 7.5 || (best >= 7.0 && seller->competitiveTier != 2));
            } else if (m > 6.0) {
                needs = abilityOf(club->GetSecondBestGoalie()) < 6.0;
            } else {
                // For a goalie of 6.0 or less it is enough to be better than the club's second
                // one.
                needs = abilityOf(club->GetSecondBestGoalie()) < m;
            }
        } else if (defence) {
            if (m > 7.25) {
                // A top defenceman is wanted unless the club's second best is already at 7.5 or
                // above.
                needs = abilityOf(club->GetNthBestDefenceman(2)) < 7.5;
            } else if (m > 6.0) {
                int capable = 0;
                for (const CPlayer* p : club->franchiseRoster)
                    if (p && (p->Position == 1 || p->Position == 2) && !p->HasTryoutContract() &&
                        !p->IsInOpenTradeOffer() && p->GetPerceivedAbility(club, nullptr) > 6.5)
                        ++capable;
                // Five free defencemen above 6.5 cover the need; with four the club is still
                // looking.
                needs = capable < 5;
            } else {
                // Defencemen of 6.0 or less find no taker, and the same holds for forwards further
                // down. Only goalies of that level can still get offers.
                needs = false;
            }
        } else {
            if (m > 7.25) {
                needs = abilityOf(club->GetThirdBestForward()) < 7.75;
            } else if (m > 6.0) {
                int capable = 0;
                for (const CPlayer* p : club->franchiseRoster)
                    if (p && p->GetBestPosition() == player->GetBestPosition() && !p->HasTryoutContract() &&
                        !p->IsInOpenTradeOffer() && p->GetPerceivedAbility(club, nullptr) > 6.5)
                        ++capable;
                // Counted for the player's best position alone: three men above 6.5 there are
                // enough, however thin the other positions are.
                needs = capable < 3;
            } else {
                needs = false;
            }
        }
        if (!needs)
            continue;
        // The three rooms describe the club before any exchange; each candidate's effect is worked
        // out from them in the loop. Without rules the floor counts as 0.
        const double floorRoom = payrollOf(*club) + club->CurrentCapPenalty() - (rules ? rules->SalaryFloor : 0);
        const double capRoom = capRoomOf(*club);
        const double nextRoom = nextCapRoomOf(*club);
        // The offer is made before it is known whether the club has a fitting player, so the case
        // without one has to close it again.
        TradeOffer* offer = DATABASE::NewTradeOffer();
        offer->date = today();
        offer->proposerTeamId = club->id;
        offer->partnerTeamId = seller->id;
        offer->status = TRADE_STATUS_PROPOSED;
        QList<CPlayer*> close;
        QList<CPlayer*> wide;
        for (CPlayer* q : club->franchiseRoster) {
            if (!q)
                continue;
            const double q0 = seasonSalary(*q, 0);
            const double q1 = seasonSalary(*q, 1);
            // The club takes on s0 and sends away q0. With a floor room of 1, a leaving salary of
            // 5 and an arriving one of 3, the result is -1 and the candidate is passed over.
            if (rules && rules->SalaryFloor > 0 && floorRoom + s0 - q0 < 0)
                continue;
            if (rules && rules->SalaryCap > 0) {
                if (capRoom + q0 - s0 < 0)
                    continue;
                // Next season's room matters only if the player's contract runs for more than one
                // year; otherwise he will be off the payroll by then.
                if (nextRoom + q1 - s1 < 0 && player->GetContractYearsLeft(true) > 1)
                    continue;
            }
            const double mq = young ? q->GetPerceivedPotential(club, nullptr) : q->GetPerceivedAbility(club, nullptr);
            const double qValue = q->GetTradeValue(club, seller);
            // A goalie is exchanged only for a goalie and a skater only for a skater, though a
            // forward may go for a defenceman.
            if ((q->Position == 0) != goalie || q->HasTryoutContract() || q->IsInOpenTradeOffer() ||
                !club->KiCheckPlayerMinMaxAge(q, false, false) || q->InjuryDaysLeft >= 20 ||
                q->IsTradeProtected(q->GetContract(false, false)) || player->TradedThisSeason)
                continue;
            // The candidate may not be rated above the player, and the club must value him less
            // than the player. For a player at 7.0, ratings above 5.75 up to 7.0 are close, and
            // those above 4.0 up to 5.75 are wide.
            if (mq <= m && m < mq + 1.25 && valueForClub > qValue)
                close.append(q);
            else if (mq <= m && m < mq + 3.0 && qValue < valueForClub)
                wide.append(q);
        }
        // The wide group is used only when there is no close candidate at all.
        const QList<CPlayer*>& pool = close.isEmpty() ? wide : close;
        CPlayer* q = pickUniformly(pool, [](CPlayer*) { return true; });
        if (!q) {
            // Closed before the seller's player is entered, so an offer that came to nothing does
            // not name him.
            offer->status = TRADE_STATUS_CLOSED;
            continue;
        }
        offer->proposerPlayers.append(q->id);
        if (draftOf(league)) {
            const double mq = young ? q->GetPerceivedPotential(club, nullptr) : q->GetPerceivedAbility(club, nullptr);
            int best = -1;
            double bestValue = 0.0;
            for (int i = 0; i < pickCountOf(*club); ++i) {
                if (club->GetDraftPicks(i, DraftPick::Owner) != club->id)
                    continue;
                const double value = pickValue(league, club, i);
                // Unlike addBalancingPick, this takes the cheapest pick in the range. For a
                // candidate rated 6.0 the pick must be worth more than 5.1 and less than 6.0; if
                // there is none, the offer goes without a pick.
                if (value > 0.85 * mq && value < mq && value < 99.0 && (best < 0 || value < bestValue)) {
                    best = i;
                    bestValue = value;
                }
            }
            if (best >= 0)
                offer->AddProposerPick(best, club->id);
        }
        offer->partnerPlayers.append(player->id);
        offer->mainPlayerId = player->id;
        // Agreed but not carried out: the offers stay open side by side, all for the same player,
        // and the caller gets the whole list to choose from.
        offer->status = TRADE_STATUS_AGREED;
        result.append(offer);
    }
    return result;
}
