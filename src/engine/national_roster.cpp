// CTeam::KiSelectNationalTeamRoster: the computer picks a national team's tournament roster unit by unit.
#include "foundation/globals.h"
#include "engine/tactic.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Stands for "no choice found" and is also the floor a real score must exceed. It is added into a
// player's total like any score, which pickOne relies on.
constexpr double kNoChoice = -1000.0;

// One unit's picks: the tactics' category lists of the unit (null for the fourth line, which has none), the
// slot range it fills, and what is already taken in it.
struct UnitPick
{
    const CTactic* offence = nullptr;
    const CTactic* defence = nullptr;
    int unit = 0;
    int firstSlot = 0;
    int lastSlot = 2;
    bool withCategories = true;
    int mode = 0;
    bool forwards = true;
    bool positionTaken[6] = {};
    // Indexed by the slot in the unit's category list, 0 to 2 for forwards and 3 to 4 for
    // defenders, so lastSlot must stay below 5.
    bool offenceSlotTaken[5] = {};
    bool defenceSlotTaken[5] = {};
};

struct Choice
{
    double score = kNoChoice;
    int slot = -1;
    int role = -1;
    int position = -1;
};

bool fillsCategory(const PlayerRole& role, int32_t category, double& offset)
{
    // The second category is tested first, so a role that has the category in both places gets the
    // offset 0.5.
    if (int32_t(role.category_b) == category) {
        offset = 0.5;
        return true;
    }
    offset = 0.0;
    return int32_t(role.category_a) == category;
}

// Where the player would play the role in the unit, and the position rating the rating is given with.
bool positionFor(const CPlayer& player, const PlayerRole& role, const UnitPick& pick, int& position, int& rating)
{
    // A position already taken in the unit is refused, so the picks sharing one UnitPick all play
    // different positions.
    const auto usable = [&](int p) { return p >= 0 && p < 6 && role.IsUsableIn(p) && !pick.positionTaken[p]; };
    const int best = player.GetBestPosition();
    const bool bestInGroup = pick.forwards ? best >= POSITION_LEFT_WING && best <= POSITION_RIGHT_WING
                                           : best >= POSITION_LEFT_DEFENCE && best <= POSITION_RIGHT_DEFENCE;
    // The player's best position comes first, with a flat rating of 20. If it is taken, outside
    // the group or barred by the role, the second one counts with its own rating, and for forwards
    // also the third. A return of false leaves position and rating unset.
    if (bestInGroup && usable(best)) {
        position = best;
        rating = 20;
        return true;
    }
    const int second = player.GetBestPositionInGroup(2, pick.forwards);
    // A 0 here, like the 20 in the third lookup, counts as no position.
    if (second != 0 && usable(second)) {
        position = second;
        rating = player.GetBestPositionRatingInGroup(2, pick.forwards);
        return true;
    }
    if (!pick.forwards)
        return false;
    const int lowest = player.GetBestPositionInGroup(3, true);
    if (lowest != 20 && usable(lowest)) {
        position = lowest;
        rating = player.GetBestPositionRatingInGroup(3, true);
        return true;
    }
    return false;
}

int slotCount(const CTactic* tactic, int unit)
{
    return tactic && unit >= 0 && unit < CTactic::kUnitCount ? tactic->unitCategories[unit].size() : 0;
}

Choice offensiveChoice(const CPlayer& player, const UnitPick& pick, const CLeague* league)
{
    Choice best;
    const auto consider = [&](int slot, int roleIndex, double offset) {
        const PlayerRole* role = g_PlayerRoleList.at(roleIndex);
        int position = -1;
        int rating = 0;
        if (!positionFor(player, *role, pick, position, rating))
            return;
        const double score = player.GetRoleRating(league, uint16_t(roleIndex), offset, rating, pick.offence,
                                                   pick.mode, false, false, 0.0);
        // Only a strictly higher score replaces the best, so on a tie the earlier slot, then the
        // earlier role in the list, stays.
        if (score > kNoChoice && (best.role < 0 || score > best.score))
            best = {score, slot, roleIndex, position};
    };
    // Without categories each role in the list is open and the slot stays -1, so pickOne marks no
    // slot as taken.
    if (!pick.withCategories) {
        for (int r = 0; r < g_PlayerRoleList.size(); ++r)
            if (g_PlayerRoleList.at(r))
                consider(-1, r, 0.0);
        return best;
    }
    // A short category list ends the search early: with four entries a defence pair, whose slots
    // are 3 and 4, only gets slot 3.
    const int slotEnd = std::min(pick.lastSlot + 1, slotCount(pick.offence, pick.unit));
    for (int slot = pick.firstSlot; slot < slotEnd; ++slot) {
        if (pick.offenceSlotTaken[slot])
            continue;
        const int32_t category = pick.offence->unitCategories[pick.unit].at(slot);
        for (int r = 0; r < g_PlayerRoleList.size(); ++r) {
            double offset = 0.0;
            if (g_PlayerRoleList.at(r) && fillsCategory(*g_PlayerRoleList.at(r), category, offset))
                consider(slot, r, offset);
        }
    }
    return best;
}

Choice defensiveChoice(const CPlayer& player, const UnitPick& pick, const Choice& offence, const CLeague* league)
{
    Choice best;
    // Without an offensive role there is no position to rate, and offence.position is still -1.
    if (offence.role < 0)
        return best;
    const int rating = player.GetPositionRating(uint16_t(offence.position), 0);
    const auto consider = [&](int slot, int roleIndex, double offset) {
        const PlayerRole* role = g_PlayerRoleList.at(roleIndex);
        // The defensive role must differ from the offensive one and be usable in the same
        // position, since the player holds one place in the unit.
        if (roleIndex == offence.role || !role->IsUsableIn(offence.position))
            return;
        const double score = player.GetRoleRating(league, uint16_t(roleIndex), offset, rating, pick.defence, pick.mode,
                                                   false, false, 0.0);
        if (score > kNoChoice && (best.role < 0 || score > best.score))
            best = {score, slot, roleIndex, offence.position};
    };
    if (!pick.withCategories) {
        for (int r = 0; r < g_PlayerRoleList.size(); ++r)
            if (g_PlayerRoleList.at(r))
                consider(-1, r, 0.0);
        return best;
    }
    const int slotEnd = std::min(pick.lastSlot + 1, slotCount(pick.defence, pick.unit));
    for (int slot = pick.firstSlot; slot < slotEnd; ++slot) {
        if (pick.defenceSlotTaken[slot])
            continue;
        const int32_t category = pick.defence->unitCategories[pick.unit].at(slot);
        for (int r = 0; r < g_PlayerRoleList.size(); ++r) {
            double offset = 0.0;
            if (g_PlayerRoleList.at(r) && fillsCategory(*g_PlayerRoleList.at(r), category, offset))
                consider(slot, r, offset);
        }
    }
    return best;
}

// One pick of the unit: the best-fitting player of the pool joins the roster and leaves the pool.
void pickOne(QList<CPlayer*>& pool, UnitPick& pick, const CLeague* league, QList<CPlayer*>& roster)
{
    int winner = -1;
    double winnerTotal = kNoChoice;
    Choice winnerOffence;
    Choice winnerDefence;
    for (int i = 0; i < pool.size(); ++i) {
        const Choice offence = offensiveChoice(*pool.at(i), pick, league);
        const Choice defence = defensiveChoice(*pool.at(i), pick, offence, league);
        // A player without an offensive role totals -2000 and can never win. One with an offensive
        // score of 40 but no defensive role totals -960: he is picked only if nobody totals more.
        // On equal totals the earlier player in the pool wins.
        const double total = offence.score + defence.score;
        if (total > winnerTotal) {
            winner = i;
            winnerTotal = total;
            winnerOffence = offence;
            winnerDefence = defence;
        }
    }
    // An empty pool, or one where nobody fits, adds no one, so a unit can stay short.
    if (winner < 0)
        return;
    roster.append(pool.takeAt(winner));
    if (winnerOffence.position >= 0)
        pick.positionTaken[winnerOffence.position] = true;
    if (winnerOffence.slot >= 0)
        pick.offenceSlotTaken[winnerOffence.slot] = true;
    if (winnerDefence.slot >= 0)
        pick.defenceSlotTaken[winnerDefence.slot] = true;
}

void appendBest(QList<CPlayer*>& pool, int count, QList<CPlayer*>& roster)
{
    // Needs sortValue set for the whole pool beforehand. The sort is stable, so equal players keep
    // their order. The chosen ones are not taken out of the pool.
    std::stable_sort(pool.begin(), pool.end(), LessBySortValueDesc);
    for (int i = 0; i < count && i < pool.size(); ++i)
        roster.append(pool.at(i));
}

}  // namespace

void CTeam::KiSelectNationalTeamRoster(QList<CPlayer*> candidates)
{
    nationalRoster.clear();
    const CLeague* league = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    QList<CPlayer*> goalies;
    QList<CPlayer*> defence;
    QList<CPlayer*> forwards;
    for (CPlayer* player : qAsConst(candidates)) {
        if (!player)
            continue;
        if (player->Position == POSITION_GOALIE) {
            goalies.append(player);
            continue;
        }
        // Goalies are already set aside here; their value is set later with another formula. The
        // skaters are then split by whether Position lies below POSITION_LEFT_WING.
        player->sortValue = player->GetPerceivedAbility(nullptr, nullptr);
        (player->Position < POSITION_LEFT_WING ? defence : forwards).append(player);
    }

    // Without both tactics the unit picks are skipped, and the roster is at most one forward, one
    // defender and three goalies.
    if (offenceTactic && defenceTactic) {
        for (int unit = 0; unit < CTactic::kUnitCount; ++unit) {
            // A fresh UnitPick for each unit clears the taken positions and slots, while the pool
            // keeps shrinking: earlier units choose first.
            UnitPick pick;
            pick.offence = offenceTactic;
            pick.defence = defenceTactic;
            pick.unit = unit;
            for (int i = 0; i < 3; ++i)
                pickOne(forwards, pick, league, nationalRoster);
        }
        // Both tactics stay null here, so the roles are rated without them and the search must not
        // look into category lists.
        UnitPick fourthLine;
        fourthLine.withCategories = false;
        fourthLine.mode = 1;
        for (int i = 0; i < 3; ++i)
            pickOne(forwards, fourthLine, league, nationalRoster);
        for (int unit = 0; unit < CTactic::kUnitCount; ++unit) {
            UnitPick pair;
            pair.offence = offenceTactic;
            pair.defence = defenceTactic;
            pair.unit = unit;
            pair.firstSlot = 3;
            pair.lastSlot = 4;
            pair.forwards = false;
            for (int i = 0; i < 2; ++i)
                pickOne(defence, pair, league, nationalRoster);
        }
    }
    // The unit picks removed their players from the pools, so these are the best of those left
    // over. With three units and full pools the roster has 12 forwards, 6 defenders, one extra of
    // each and 3 goalies, 23 in all.
    appendBest(forwards, 1, nationalRoster);
    appendBest(defence, 1, nationalRoster);
    // BigGames counts as a percentage on top of the ability: 50 with BigGames 10 sorts as 55.
    for (CPlayer* goalie : qAsConst(goalies))
        goalie->sortValue = goalie->GetPerceivedAbility(nullptr, nullptr) * (1.0 + goalie->BigGames / 100.0);
    appendBest(goalies, 3, nationalRoster);

    for (CPlayer* player : qAsConst(nationalRoster)) {
        player->AddAbsence(ABSENCE_INTERNATIONAL);
        player->RosterStatus = 5;
        player->Dressed = false;
        // A player whose team is not found has no lines to be taken out of.
        if (CTeam* club = teamAt(g_TeamList, player->GetTeamId()))
            club->RemoveFromLines(player->GetId());
    }
    // The posts go by roster order, so with both tactics set they normally fall to the first
    // unit's forwards. A roster of fewer than three leaves the remaining posts unchanged.
    int32_t* posts[3] = {&captain, &firstAlternateCaptain, &secondAlternateCaptain};
    for (int i = 0; i < 3 && i < nationalRoster.size(); ++i)
        *posts[i] = nationalRoster.at(i)->GetId();
}
