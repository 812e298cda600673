// CSim: the line change driver: a side's forward and defence groups on the ice are kept, completed from the
// freshest player's unit, or handed to the line-change worker.
#include "engine/sim.h"
#include "world/players/player.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The groups of one unit kind: list, unit size, first slot offset of the defence members, group sizes and codes.
struct DriverKind
{
    int list;
    int unitSize;
    int forwardSlots;     // 1..3: on-ice slots 0.. of the forward group
    int defenceSlots;     // 1..2: on-ice slots 3.. of the defence group
    int firstForwardCode;
    int firstDefenceCode;
    bool forwardSpent;    // the forward group changes by the spent rule instead of the tired rule
    bool defenceSpent;
};

enum Kind { EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34 };

const DriverKind kKinds[9] = {
    {PLAYERS_FORWARDS, 3, 3, 2, 0, 21, false, false},
    {PLAYERS_4_ON_4, 4, 2, 2, 13, 25, false, false},
    {PLAYERS_3_ON_3, 3, 2, 1, 15, 27, false, true},
    {PLAYERS_POWER_PLAY_5_ON_4, 5, 3, 2, 4, 29, true, true},
    {PLAYERS_POWER_PLAY_5_ON_3, 5, 3, 2, 6, 34, true, true},
    {PLAYERS_PENALTY_KILL_4_ON_5, 4, 2, 2, 8, 31, false, false},
    {PLAYERS_PENALTY_KILL_3_ON_5, 3, 1, 2, 11, 36, true, false},
    {PLAYERS_POWER_PLAY_4_ON_3, 4, 2, 2, 17, 38, true, true},
    {PLAYERS_PENALTY_KILL_3_ON_4, 3, 1, 2, 19, 40, true, false},
};

Kind kindOf(int side, int32_t situation)
{
    static const Kind kHome[9] = {EVEN, FOUR, THREE, PP54, PP53, PK45, PK35, PP43, PK34};
    static const Kind kAway[9] = {EVEN, FOUR, THREE, PK45, PK35, PP54, PP53, PK34, PP43};
    return side == SIDE_HOME ? kHome[situation] : kAway[situation];
}

// needsNewUnit for a group of Count players, its loops unrolled.
template <int Count>
[[gnu::always_inline]] inline bool groupNeedsNewUnit(CPlayer* const* onIce, bool spentRule)
{
    int energy[Count];
    for (int i = 0; i < Count; ++i) {
        if (!onIce[i])
            return true;
        energy[i] = onIce[i]->GameEnergy;
    }
    // The highest below 0 is every one below 0.
    if (spentRule) {
        for (int i = 0; i < Count; ++i)
            if (energy[i] >= 0)
                return false;
        return true;
    }
    // The lowest below 10 is any one below 10. The average below 35 without the division: for a whole sum over
    // one to three players, sum / count < 35 exactly when sum < 35 * count, and the quotient's rounding never
    // crosses 35 (35 itself is exact).
    int sum = 0;
    for (int i = 0; i < Count; ++i) {
        if (energy[i] < 10)
            return true;
        sum += energy[i];
    }
    return int64_t(sum) < 35 * int64_t(Count);
}

// Asked at nearly every step of each side, by changeLinesKeepsAll and changeLines: whether the group of one to
// three players needs a new unit, by the spent rule (every energy below 0) or the tired rule (an average below 35
// or anyone below 10). A missing player always does.
[[gnu::always_inline]] inline bool needsNewUnit(CPlayer* const* onIce, int count, bool spentRule)
{
    switch (count) {
    case 1:
        return groupNeedsNewUnit<1>(onIce, spentRule);
    case 2:
        return groupNeedsNewUnit<2>(onIce, spentRule);
    default:
        return groupNeedsNewUnit<3>(onIce, spentRule);
    }
}

}  // namespace

// Inlined into changeLines, its only caller, which asks it at most steps.
[[gnu::always_inline]] inline bool CSim::groupIsMixed(int side, int group, int32_t situation, CPlayer* const* onIce,
                                                    int count, bool& listsKept, int* units)
{
    GroupUnitCheck& known = groupUnitChecks[side];
    if (!listsKept) {
        // The lists findUnitOfPlayer searches in the situation: the lines and then the pairs at even strength.
        const Kind kind = kindOf(side, situation);
        const int lists[2] = {kind == EVEN ? int(PLAYERS_FORWARDS) : kKinds[kind].list,
                              kind == EVEN ? int(PLAYERS_DEFENCE) : -1};
        const auto sameList = [&](int k) {
            if (lists[k] < 0)
                return known.listSize[k] == -1;
            const QVector<CPlayer*>& list = unitPlayers[side][lists[k]];
            if (known.listSize[k] != list.size())
                return false;
            // Still sharing the copy's block: unwritten since the entries were last found equal.
            if (list.isSharedWith(known.shared[k]))
                return true;
            if (std::memcmp(list.constData(), known.listed[k], sizeof(CPlayer*) * size_t(list.size())) != 0)
                return false;
            known.shared[k] = list;
            return true;
        };
        if (known.situation != situation || !sameList(0) || !sameList(1)) {
            // Other lists or another situation: both groups' findings go, and the lists are kept anew.
            known.situation = -1;
            known.groups[0].known = known.groups[1].known = false;
            bool fit = true;
            for (int k = 0; k < 2 && fit; ++k) {
                if (lists[k] < 0) {
                    known.listSize[k] = -1;
                    known.shared[k] = QVector<CPlayer*>();
                    continue;
                }
                const QVector<CPlayer*>& list = unitPlayers[side][lists[k]];
                fit = list.size() <= kGroupCheckListed;  // else found again every time
                if (fit) {
                    std::copy(list.constBegin(), list.constEnd(), known.listed[k]);
                    known.listSize[k] = list.size();
                    known.shared[k] = list;
                } else {
                    known.shared[k] = QVector<CPlayer*>();
                }
            }
            if (fit)
                known.situation = situation;
        }
        listsKept = known.situation == situation;
    }
    GroupUnitCheck::Group& kept = known.groups[group];
    if (listsKept && kept.known && kept.count == count) {
        // At most three players, compared in place.
        bool same = true;
        for (int i = 0; i < count && same; ++i)
            same = onIce[i] == kept.onIce[i];
        if (same) {
            std::copy(kept.unit, kept.unit + count, units);
            return kept.mixed;
        }
    }

    // Every player's unit is found (not only up to the first that differs): a mixed group's realign reads them.
    bool mixed = false;
    for (int i = 0; i < count; ++i) {
        units[i] = findUnitOfPlayer(side, situation, onIce[i]);
        mixed = mixed || units[i] != units[0];
    }
    if (listsKept) {
        std::copy(onIce, onIce + count, kept.onIce);
        std::copy(units, units + count, kept.unit);
        kept.count = count;
        kept.mixed = mixed;
        kept.known = true;
    }
    return mixed;
}

void CSim::releaseGroupListCopies()
{
    // Assigned an empty vector, not cleared: clearing a shared vector would give it a block of its own first.
    for (GroupUnitCheck& check : groupUnitChecks)
        for (QVector<CPlayer*>& copy : check.shared)
            copy = QVector<CPlayer*>();
}

bool CSim::changeLinesKeepsAll(int side, bool forced, bool penaltyFlag) const
{
    const int32_t situation = strengthSituation;
    if (side < 0 || side > 1 || situation < 0 || situation > 8 || forced || (situation >= 3 && penaltyFlag))
        return false;
    const GroupUnitCheck& known = groupUnitChecks[side];
    if (known.situation != situation)
        return false;
    const Kind kind = kindOf(side, situation);
    const DriverKind& layout = kKinds[kind];
    // The lists groupIsMixed compares, unwritten since it last found them equal to its copies (else it compares
    // them itself).
    const int lists[2] = {kind == EVEN ? int(PLAYERS_FORWARDS) : layout.list, kind == EVEN ? int(PLAYERS_DEFENCE) : -1};
    for (int k = 0; k < 2; ++k) {
        if (lists[k] < 0) {
            if (known.listSize[k] != -1)
                return false;
            continue;
        }
        const QVector<CPlayer*>& list = unitPlayers[side][lists[k]];
        if (known.listSize[k] != list.size() || !list.isSharedWith(known.shared[k]))
            return false;
    }
    for (int group = 0; group < 2; ++group) {
        const bool forwards = group == 0;
        const int count = forwards ? layout.forwardSlots : layout.defenceSlots;
        CPlayer* const* onIce = &playersOnIce[side][forwards ? 0 : 3];
        if (count >= 2) {
            const GroupUnitCheck::Group& kept = known.groups[group];
            if (!kept.known || kept.count != count || kept.mixed)
                return false;
            for (int i = 0; i < count; ++i)
                if (onIce[i] != kept.onIce[i])
                    return false;
        }
        if (needsNewUnit(onIce, count, forwards ? layout.forwardSpent : layout.defenceSpent))
            return false;
    }
    return true;
}

void CSim::changeLines(int side, bool forced, bool change0, bool change1, bool change2, bool change3, bool change4,
                       bool penaltyFlag, int32_t requestedLine, int32_t requestedPair)
{
    const int32_t situation = strengthSituation;
    if (side < 0 || side > 1 || situation < 0 || situation > 8)
        return;
    const Kind kind = kindOf(side, situation);
    const DriverKind& layout = kKinds[kind];
    const bool even = kind == EVEN;
    const bool special = situation >= 3;
    const bool changeFlags[5] = {change0, change1, change2, change3, change4};
    int32_t* codes = side == SIDE_HOME ? homeUnitCodes : awayUnitCodes;
    const int32_t line = even ? requestedLine : -1;
    const int32_t pair = even ? requestedPair : -1;
    bool forwardsWentToWorker = false;
    // isOnIce written in place for a player known not to be null: a realign asks it of each mate it weighs.
    const auto onEitherIce = [this](const CPlayer* player) {
        const CPlayer* const* iceSlots = &playersOnIce[0][0];
        for (int i = 0; i < 2 * kOnIceSlots; ++i)
            if (iceSlots[i] == player)
                return true;
        return false;
    };
    // Whether groupIsMixed found its kept lists to be the side's: nothing below writes the lists.
    bool listsKept = false;

    for (int group = 0; group < 2; ++group) {
        const bool forwards = group == 0;
        const int firstSlot = forwards ? 0 : 3;
        const int count = forwards ? layout.forwardSlots : layout.defenceSlots;
        CPlayer** onIce = &playersOnIce[side][firstSlot];

        if (!forced && !(special && penaltyFlag) && count >= 2) {
            int units[3];
            if (groupIsMixed(side, group, situation, onIce, count, listsKept, units)) {
                // The realign reads the energy of the group's players and of the mates it looks at: each is settled
                // before he is read (nobody else's held rest is read here).
                for (int i = 0; i < count; ++i)
                    settleOwnBenchRest(onIce[i]);
                bool tried[3] = {};
                bool realigned = false;
                for (int attempt = 0; attempt < count && !realigned; ++attempt) {
                    int picked = -1;
                    for (int i = 0; i < count; ++i)
                        if (onIce[i] && !tried[i] && onIce[i]->GameEnergy >= 30 &&
                            (picked < 0 || onIce[i]->GameEnergy > onIce[picked]->GameEnergy))
                            picked = i;
                    if (picked < 0)
                        break;
                    tried[picked] = true;
                    // The group's players and the lists are as groupIsMixed found them: nothing above writes either.
                    const int unit = units[picked];
                    if (unit < 0)
                        continue;
                    const QVector<CPlayer*>& list =
                        unitPlayers[side][even ? (forwards ? PLAYERS_FORWARDS : PLAYERS_DEFENCE) : layout.list];
                    const int unitSize = even ? (forwards ? 3 : 2) : layout.unitSize;
                    const int base = unit * unitSize + (forwards || even ? 0 : layout.forwardSlots);
                    CPlayer* mates[3] = {};
                    bool ok = true;
                    for (int i = 0; i < count && ok; ++i) {
                        if (i == picked)
                            continue;
                        CPlayer* mate = base + i < list.size() ? list.at(base + i) : nullptr;
                        settleOwnBenchRest(mate);
                        ok = mate && !onEitherIce(mate) && !mate->ServesPenalty() && mate->GameEnergy >= 30;
                        // On the 5-on-4 power play a defenceman may not be the winger just sent.
                        if (ok && kind == PP54 && !forwards)
                            ok = mate != playersOnIce[side][i == 0 ? 2 : 0];
                        mates[i] = mate;
                    }
                    if (!ok)
                        continue;
                    const int32_t code = (forwards ? layout.firstForwardCode : layout.firstDefenceCode) + unit;
                    codes[even ? (forwards ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_EVEN_DEFENCE)
                               : (forwards ? UNIT_CODE_SPECIAL_FORWARDS : UNIT_CODE_SPECIAL_DEFENCE)] = code;
                    for (int i = 0; i < count; ++i)
                        if (i != picked && changeFlags[firstSlot + i])
                            placeOnIce(side, firstSlot + i, mates[i]);
                    realigned = true;
                }
                if (realigned) {
                    if (forwards)
                        continue;
                    return;
                }
            }
        }

        const bool spentRule = forwards ? layout.forwardSpent : layout.defenceSpent;
        bool toWorker = forced || (special && penaltyFlag) || needsNewUnit(onIce, count, spentRule);
        if (!forwards && kind == FOUR && forwardsWentToWorker)
            toWorker = true;
        if (toWorker) {
            changeUnit(side, forwards, penaltyFlag, line, pair);
            forwardsWentToWorker = forwardsWentToWorker || forwards;
        }
    }
}
