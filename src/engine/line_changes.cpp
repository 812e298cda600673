// CSim: the line-change worker: placing players on the ice, replacements, and the weighted choice of the next
// even-strength line or pair or special-teams unit.
#include "engine/ice_time_targets.h"
#include "engine/player_bits.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>

namespace {

// Special-teams kinds as one side plays them, with everything the choice reads of them.
struct SpecialKind
{
    int list;           // UnitPlayerList
    int units;
    int unitSize;
    int forwards;       // forward members per unit (slots +0 ..)
    int defence;        // defence members per unit (slots +forwards ..)
    int firstForwardCode;
    int firstDefenceCode;
    int targetAt;       // club position of the kind's shares
    bool unitFirst;     // shares run unit by unit (forwards, defence) instead of group by group
};

enum Kind { EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34 };

const SpecialKind kSpecial[9] = {
    {PLAYERS_FORWARDS, 4, 3, 3, 0, 0, 21, TARGET_FORWARD_LINES, false},  // unused
    {PLAYERS_4_ON_4, 2, 4, 2, 2, 13, 25, TARGET_4_ON_4, true},
    {PLAYERS_3_ON_3, 2, 3, 2, 1, 15, 27, TARGET_3_ON_3, true},
    {PLAYERS_POWER_PLAY_5_ON_4, 2, 5, 3, 2, 4, 29, TARGET_PP_5_ON_4, false},
    {PLAYERS_POWER_PLAY_5_ON_3, 2, 5, 3, 2, 6, 34, TARGET_PP_5_ON_3, false},
    {PLAYERS_PENALTY_KILL_4_ON_5, 3, 4, 2, 2, 8, 31, TARGET_PK_4_ON_5, false},
    {PLAYERS_PENALTY_KILL_3_ON_5, 2, 3, 1, 2, 11, 36, TARGET_PK_3_ON_5, false},
    {PLAYERS_POWER_PLAY_4_ON_3, 2, 4, 2, 2, 17, 38, TARGET_PP_4_ON_3, true},
    {PLAYERS_PENALTY_KILL_3_ON_4, 2, 3, 1, 2, 19, 40, TARGET_PK_3_ON_4, true},
};

Kind kindOf(int side, int32_t situation)
{
    static const Kind kHome[9] = {EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34};
    static const Kind kAway[9] = {EVEN, FOUR, THREE, PK45, PK35, PP54, PP53, PK34, PP43};
    return side == SIDE_HOME ? kHome[situation] : kAway[situation];
}

constexpr int kMaxUnits = 4;

// gameTargetIndex of each special kind's unit shares, by side, kind, group (forwards, defence) and unit: looked up
// once at start-up instead of at every weighed unit.
struct SpecialTargets
{
    int at[2][9][2][kMaxUnits] = {};
};

SpecialTargets makeSpecialTargets()
{
    SpecialTargets table;
    for (int side = 0; side < 2; ++side)
        for (int kind = FOUR; kind <= PK34; ++kind) {
            const SpecialKind& layout = kSpecial[kind];
            for (int d = 0; d < 2; ++d)
                for (int u = 0; u < layout.units; ++u) {
                    const int position =
                        layout.unitFirst ? layout.targetAt + 2 * u + d : layout.targetAt + d * layout.units + u;
                    table.at[side][kind][d][u] = CSim::gameTargetIndex(side, position);
                }
        }
    return table;
}

const SpecialTargets kSpecialTargets = makeSpecialTargets();

constexpr int kMaxMembers = 3;  // members of one group of a unit

// One candidate unit of a group: its members after availability and replacement.
struct Candidate
{
    CPlayer* members[kMaxMembers] = {};
    int count = 0;     // members of the group in a unit
    int minutes = 0;   // time target m_u
    bool loaded = false;
    int32_t code = -1;
    int weight = 0;
    bool unresolved = false;  // members still as listed: availability and replacement not yet applied
};

int iceTimeSoFar(const CPlayer* player)
{
    return player->GameSkaterLine ? player->GameSkaterLine->timeOnIce : 0;
}

bool allPresent(const Candidate& unit)
{
    if (!unit.loaded)
        return false;
    for (int i = 0; i < unit.count; ++i)
        if (!unit.members[i])
            return false;
    return true;
}

// The draw shared by every situation: r in 1..T (T + 1 only at the generator's largest value); the first unit
// whose running sum reaches r, else the last. A fresh-start preference passes r = 0 through preferFirst.
int drawUnit(const Candidate* units, int count, bool (*preferFirst)(const Candidate&) = nullptr)
{
    int total = 0;
    for (int u = 0; u < count; ++u)
        total += units[u].weight;
    int r = int(g_Random.randScaled(double(total)) + 1.0);
    if (preferFirst && preferFirst(units[0]))
        r = 0;
    int sum = 0;
    for (int u = 0; u < count; ++u) {
        sum += units[u].weight;
        if (sum >= r)
            return u;
    }
    return count - 1;
}

bool restedFirstUnit(const Candidate& unit)
{
    if (!allPresent(unit))
        return false;
    int energy = 0;
    for (int i = 0; i < unit.count; ++i)
        energy += unit.members[i]->GameEnergy;
    return energy > 20 * unit.count;
}

// The coach's deployment on the forward lines' weights: faceoff zone and line matching at a stoppage, then
// the offensive risk.
void adjustEvenForwardWeights(const CSim& sim, int side, Candidate* lines)
{
    if (sim.gameState == 10) {
        const int zone = sim.currentZone;
        const uint16_t* ranks = zone >= 16 ? sim.offZoneFaceoffRank[side] : zone <= 9 ? sim.defZoneFaceoffRank[side]
                                                                                     : nullptr;
        if (ranks)
            for (int k = 0; k < 4; ++k)
                if (lines[k].weight > 0)
                    lines[k].weight += 3 * (4 - ranks[k]);
        bool match = side == SIDE_HOME;
        if (!match) {
            CPlayer* const* home = sim.playersOnIce[SIDE_HOME];
            if (home[0] && home[1] && home[2]) {
                const int average = int((home[0]->GameEnergy + home[1]->GameEnergy + home[2]->GameEnergy) / 3.0);
                match = int(g_Random.randScaled(30.0) + (average - 14)) > 30;
            }
        }
        if (match) {
            const int32_t* opponentCodes = side == SIDE_HOME ? sim.awayUnitCodes : sim.homeUnitCodes;
            const int32_t opponentLine = opponentCodes[UNIT_CODE_EVEN_FORWARDS] + 1;
            for (int k = 0; k < 4; ++k)
                if (sim.lineMatching[side][k] == opponentLine && lines[k].weight > 0) {
                    lines[k].weight += 30;
                    break;
                }
        }
    }
    int& w1 = lines[0].weight;
    int& w2 = lines[1].weight;
    int& w3 = lines[2].weight;
    switch (sim.offRisk[side]) {
    case 4:
        w1 = 2 * w1;
        w2 = int(1.5 * w2);
        break;
    case 3:
        w1 = int(1.5 * w1);
        w2 = int(1.25 * w2);
        break;
    case 1:
        w2 = int(1.25 * w2);
        w3 = int(1.5 * w3);
        break;
    case 0:
        w2 = int(1.5 * w2);
        w3 = 2 * w3;
        break;
    default:
        break;
    }
}

// Late in a close third period the fourth line or pair rests while another unit can go.
void restFourthUnitLate(const CSim& sim, int side, Candidate* units)
{
    if (units[3].weight <= 0 || (units[0].weight <= 0 && units[1].weight <= 0 && units[2].weight <= 0) ||
        sim.periodIndex != 2 || !sim.game)
        return;
    const int home = sim.game->m_nHomeGoals;
    const int away = sim.game->m_nAwayGoals;
    const int lead = side == SIDE_HOME ? home - away : away - home;
    const int clock = sim.clockSeconds;
    if ((clock <= 840 && (lead == -1 || lead == -2)) || (clock <= 720 && lead == 0) || (clock <= 600 && lead == 1))
        units[3].weight = 0;
}

// The side's dressed players free to come on as a replacement, in the game roster's order: on the side, not in
// the box, not out of the game and on the ice nowhere. None of it changes while a unit is being chosen, so a line
// change lists them once for all its replacements.
using FreePlayers = QVarLengthArray<CPlayer*, 64>;

// CSim::isOnIce for a player known not to be null, written in place over both sides' slots: the line changes ask
// it of nearly every dressed player of a side.
inline bool onIceAt(const CPlayer* const* iceSlots, const CPlayer* player)
{
    for (int i = 0; i < 2 * CSim::kOnIceSlots; ++i)
        if (iceSlots[i] == player)
            return true;
    return false;
}

// The players on both sides' ice slots set at most twelve bits: one whose bit is clear is on the ice nowhere.
uint64_t iceBitsOf(const CPlayer* const* iceSlots)
{
    uint64_t iceBits = 0;
    for (int i = 0; i < 2 * CSim::kOnIceSlots; ++i)
        if (iceSlots[i])
            iceBits |= engine::playerBit(iceSlots[i]);
    return iceBits;
}

// iceBits: iceBitsOf(iceSlots).
void listFreePlayers(const QList<CPlayer*>& dressed, const CPlayer* const* iceSlots, uint64_t iceBits, int side,
                     FreePlayers& free)
{
    // Room for every dressed player first, cut to those listed after: no check of the room per player.
    free.resize(dressed.size());
    CPlayer** listed = free.data();
    int count = 0;
    for (CPlayer* player : dressed) {
        // Both clocks at -1 exactly when their bits anded are all set.
        if (!player || player->GameIsHome != side ||
            (player->penaltySecondsLeft() & player->misconductSecondsLeft()) != -1 || player->outOfGame ||
            ((iceBits & engine::playerBit(player)) != 0 && onIceAt(iceSlots, player)))
            continue;
        listed[count++] = player;
    }
    free.resize(count);
}

// The best of the free players for the position who is none of the excluded: the highest rank key among those
// rated at least 13 there, else 7, else any. Every player ranked gets his key in pickKey.
template <int Excluded>
CPlayer* pickFreePlayer(const FreePlayers& free, int position, const CPlayer* const* excluded)
{
    static const int kPassFloor[3] = {13, 7, 0};
    // GetPositionRating(position, 0), read in place: the rating is the store's entry, 0 where it has none.
    const int index = 2 * int(uint16_t(position));
    for (int floor : kPassFloor) {
        CPlayer* best = nullptr;
        for (CPlayer* player : free) {
            bool out = false;
            for (int k = 0; k < Excluded; ++k)
                out = out || player == excluded[k];
            if (out)
                continue;
            const QVector<uint16_t>& ratings = player->PositionRatings;
            const int rating = index < ratings.size() ? ratings.at(index) : 0;
            if (rating < floor)
                continue;
            // Whole minutes of endurance left: the same as int(seconds / 60.0) for a 16-bit count.
            const int whole = rating + int(player->GameEnduranceLeft) / 60;
            player->pickKey = int32_t(whole + player->Ability);
            // Equal keys keep the earlier player of the game roster.
            if (!best || player->pickKey > best->pickKey)
                best = player;
        }
        if (best)
            return best;
    }
    return nullptr;
}

}  // namespace

bool CSim::placeOnIce(int side, int slot, CPlayer* player)
{
    if (!player || slot < 0 || slot > 4 || playersOnIce[side][slot] == player)
        return false;
    // His held rest is given before he leaves the bench; nothing here reads or moves anyone else's.
    settleOwnBenchRest(player);
    const bool fromExtraAttacker = playersOnIce[side][5] == player;
    if (fromExtraAttacker)
        playersOnIce[side][5] = nullptr;
    if (game) {
        // His place's record of running lines, trusted as the credits trust it (the dressed list still holds him at
        // the place the sheet copy remembers, and he still points at both lines of this game): the shift's own
        // routine would find them running and only count the shift.
        const DressedPlace& placed = dressedPlaces[playerTableEntry(player)];
        const int place = placed.player == player && placed.place >= 0 && placed.place < kBenchLinePlaces &&
                                  placed.place < game->m_lPlayers.size() && game->m_lPlayers.at(placed.place) == player
                              ? placed.place
                              : -1;
        const RunningSkaterLines* known = place >= 0 ? &benchLines[place] : nullptr;
        if (known && known->player == player && known->game == game && known->gameId == game->GetId() &&
            known->line && player->GameSkaterLine == known->line && player->GameSkaterSeasonLine == known->season)
            known->line->extraCountersD[1] = uint16_t(known->line->extraCountersD[1] + 1);
        else
            player->AddSkaterGameShift(game);
    }
    playersOnIce[side][slot] = player;
    return fromExtraAttacker;
}

void CSim::refillExtraAttacker(int side)
{
    settleBenchRest();
    const auto usable = [&](const CPlayer* player) {
        if (player->ServesPenalty() || player->outOfGame)
            return false;
        for (const CPlayer* onIce : playersOnIce[side])
            if (onIce == player)
                return false;
        return true;
    };
    for (CPlayer* attacker : extraAttackers[side]) {
        if (!attacker) {
            playersOnIce[side][5] = nullptr;
            return;
        }
        if (usable(attacker)) {
            playersOnIce[side][5] = attacker;
            return;
        }
    }
    CPlayer* best = nullptr;
    double bestAbility = 0.0;
    if (game)
        for (CPlayer* player : game->m_lPlayers) {
            if (!player || player->GameIsHome != side || player->Position < 3 || isOnIce(player) ||
                player->outOfGame || player->ServesPenalty())
                continue;
            if (player->Ability > bestAbility) {
                best = player;
                bestAbility = player->Ability;
            }
        }
    playersOnIce[side][5] = best;
}

CPlayer* CSim::pickReplacement(int side, int position, const CPlayer* excluded1, const CPlayer* excluded2,
                               const CPlayer* excluded3, const CPlayer* excluded4)
{
    if (!game)
        return nullptr;
    FreePlayers free;
    listFreePlayers(game->m_lPlayers, &playersOnIce[0][0], iceBitsOf(&playersOnIce[0][0]), side, free);
    const CPlayer* const excluded[4] = {excluded1, excluded2, excluded3, excluded4};
    return pickFreePlayer<4>(free, position, excluded);
}

void CSim::changeUnit(int side, bool forwards, bool freshStart, int32_t forcedForwardUnit, int32_t forcedDefenceUnit)
{
    if (side < 0 || side > 1 || strengthSituation < 0 || strengthSituation > 8)
        return;
    settleBenchRest();
    int32_t* codes = side == SIDE_HOME ? homeUnitCodes : awayUnitCodes;
    const bool even = strengthSituation == STRENGTH_5_ON_5;
    const int codeIndex = even ? (forwards ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_EVEN_DEFENCE)
                               : (forwards ? UNIT_CODE_SPECIAL_FORWARDS : UNIT_CODE_SPECIAL_DEFENCE);
    if (forwards && freshStart)
        for (CPlayer*& slot : playersOnIce[side])
            slot = nullptr;

    // The units of the group: list, layout, positions, targets and exclusions.
    const Kind kind = kindOf(side, strengthSituation);
    const SpecialKind& layout = kSpecial[kind];
    const QVector<CPlayer*>& list =
        unitPlayers[side][even ? (forwards ? PLAYERS_FORWARDS : PLAYERS_DEFENCE) : layout.list];
    const int units = layout.units;
    const int unitSize = even ? (forwards ? 3 : 2) : layout.unitSize;
    const int count = even ? unitSize : (forwards ? layout.forwards : layout.defence);
    const int memberOffset = even || forwards ? 0 : layout.forwards;
    const int firstPosition = forwards ? 3 : 1;
    const int32_t forcedValue = forwards ? forcedForwardUnit : forcedDefenceUnit;
    int forced = -1;
    if (forcedValue != -1)
        forced = forcedValue >= 1 && forcedValue <= 3 && forcedValue <= units ? forcedValue - 1 : units - 1;

    Candidate candidates[kMaxUnits];
    // Listed at the first replacement: nothing below changes the ice or a player's box, game or side until the
    // chosen unit goes on.
    FreePlayers free;
    bool freeListed = false;
    const CPlayer* const* iceSlots = &playersOnIce[0][0];
    // The players on the ice as bits, for the availability check and the free list: one whose bit is clear is on
    // the ice nowhere. A forced unit's check does not ask, so its list takes them.
    const uint64_t iceBits = forced < 0 ? iceBitsOf(iceSlots) : 0;
    // Availability and replacement, member by member in slot order. A unit's replacements read only the free list,
    // the unit's own members and the free players' ratings, endurance and ability, none of which changes until the
    // chosen unit goes on: a unit resolved later gets the same members.
    const auto resolve = [&](Candidate& unit) {
        unit.unresolved = false;
        for (int i = 0; i < count; ++i) {
            CPlayer* member = unit.members[i];
            const bool unavailable =
                !member ||
                (forced < 0 && (iceBits & engine::playerBit(member)) != 0 && onIceAt(iceSlots, member)) ||
                member->ServesPenalty() || member->outOfGame;
            if (!unavailable)
                continue;
            // The unit's other members are excluded. So are the players on the ice at the kind's excluded slots,
            // but the free list holds nobody on the ice, so they never come up in it.
            const CPlayer* excluded[kMaxMembers - 1] = {};
            int e = 0;
            for (int j = 0; j < count; ++j)
                if (j != i)
                    excluded[e++] = unit.members[j];
            if (!game) {
                unit.members[i] = nullptr;
                continue;
            }
            if (!freeListed) {
                listFreePlayers(game->m_lPlayers, iceSlots, forced < 0 ? iceBits : iceBitsOf(iceSlots), side, free);
                freeListed = true;
            }
            unit.members[i] = pickFreePlayer<kMaxMembers - 1>(free, firstPosition + i, excluded);
        }
    };
    const int32_t currentCode = codes[codeIndex];
    // gameTargetIndex of the even-strength positions: the side's eight come first, in club order.
    const int evenTargets = (side == SIDE_HOME ? 0 : 8) + (forwards ? TARGET_FORWARD_LINES : TARGET_DEFENCE_PAIRS);
    const int listed = list.size();
    CPlayer* const* entries = list.constData();
    for (int u = 0; u < units; ++u) {
        Candidate& unit = candidates[u];
        unit.count = count;
        if (even) {
            unit.minutes = gameIceTimeTargets[evenTargets + u];
            unit.code = forwards ? u : 21 + u;
        } else {
            const int share = gameIceTimeTargets[kSpecialTargets.at[side][kind][forwards ? 0 : 1][u]];
            unit.minutes = int(share / 100.0 * 60.0 + 0.5);
            unit.code = (forwards ? layout.firstForwardCode : layout.firstDefenceCode) + u;
        }
        if (forced >= 0 && u != forced)
            continue;
        unit.loaded = even ? (unit.minutes != 0 || forced == u) : unit.minutes != 0;
        if (!unit.loaded)
            continue;
        const int base = u * unitSize + memberOffset;
        if (base + count <= listed)
            std::copy(entries + base, entries + base + count, unit.members);
        else
            for (int i = 0; i < count; ++i)
                unit.members[i] = base + i < listed ? entries[base + i] : nullptr;
        // The unit of the group's code is not weighed (it is not sent again): its members, mostly on the ice and so
        // replaced, are needed only when the fresh start reads the first unit or the draw ends on it.
        if (forced < 0 && unit.code == currentCode) {
            unit.unresolved = true;
            continue;
        }
        resolve(unit);
    }

    int chosen = forced;
    if (chosen < 0) {
        // Unit weights from the remaining ice time of rested units.
        bool anyWeight = false;
        // The skaters of the shifts still holding seconds, as bits: a member whose bit is clear stands in none of
        // them, so nothing of his ice time is held. Taken here, as nothing below starts or adds to a shift.
        uint64_t heldShiftBits = 0;
        if (holdIceSeconds)
            for (const IceShift& shift : iceShifts)
                if (shift.seconds != 0 || shift.positionSeconds != 0)
                    for (const CPlayer* player : shift.players)
                        if (player)
                            heldShiftBits |= engine::playerBit(player);
        for (int u = 0; u < units; ++u) {
            Candidate& unit = candidates[u];
            if (unit.code == currentCode || !allPresent(unit))
                continue;
            // No member is on the ice here: without a forced unit every member on it was replaced above, by a
            // free player, and the ice has not changed since.
            int seconds = 0;
            int energy = 0;
            for (int i = 0; i < count; ++i) {
                if ((heldShiftBits & engine::playerBit(unit.members[i])) != 0)
                    settleIceSecondsOf(unit.members[i]);
                seconds += iceTimeSoFar(unit.members[i]);
                energy += unit.members[i]->GameEnergy;
            }
            const int remaining = unit.minutes * 60 * count - seconds;
            // The average of 40 or more without the division: for a whole sum over one to three members,
            // sum / count >= 40 exactly when sum >= 40 * count (40 is exact, and a quotient below it stays below).
            if (int64_t(energy) >= 40 * int64_t(count) && remaining >= 1) {
                unit.weight = remaining;
                anyWeight = true;
            }
        }
        if (!anyWeight)
            for (int u = 0; u < units; ++u) {
                Candidate& unit = candidates[u];
                if (unit.code == currentCode || !allPresent(unit))
                    continue;
                // A few groups weigh some units by their plain minutes.
                bool plain = false;
                if (kind == FOUR && side == SIDE_HOME && !forwards)
                    plain = true;
                else if (kind == PP54 && side == SIDE_HOME && !forwards)
                    plain = true;
                else if ((kind == FOUR || kind == PK45) && side == SIDE_AWAY && forwards)
                    plain = u == 0;
                unit.weight = plain ? unit.minutes : unit.minutes * unit.minutes;
            }
        if (even && forwards)
            adjustEvenForwardWeights(*this, side, candidates);
        if (even)
            restFourthUnitLate(*this, side, candidates);
        const bool prefer = freshStart && kind != EVEN && kind != FOUR;
        if (prefer && candidates[0].unresolved)
            resolve(candidates[0]);
        chosen = drawUnit(candidates, units, prefer ? restedFirstUnit : nullptr);
        if (candidates[chosen].unresolved)
            resolve(candidates[chosen]);
    }

    // The chosen unit fills the working entries of its group and goes on the ice.
    CPlayer* working[5] = {};
    const int firstEntry = forwards ? 0 : 3;
    for (int i = 0; i < count; ++i)
        working[firstEntry + i] = candidates[chosen].members[i];
    bool refill = false;
    for (int i = 0; i < 5; ++i) {
        if (working[i])
            refill = placeOnIce(side, i, working[i]) || refill;
        else if (forwards ? i <= 2 : i >= 3)
            playersOnIce[side][i] = nullptr;
    }
    if (refill)
        refillExtraAttacker(side);
    codes[codeIndex] = candidates[chosen].code;
}
