// CSim: which defender confronts the puck carrier in a play step, and which kind of action the step becomes.
#include "engine/on_ice_slot.h"
#include "engine/rink_neighbours.h"
#include "engine/sim.h"

#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cmath>

namespace {

// ---- Action player

// The defender's slot that mirrors each slot of the carrier, and how many table entries he takes.
struct MirrorRow {
    int count;
    int mirrorSlots[CSim::kOnIceSlots];  // -1: nobody mirrors that slot
};

constexpr MirrorRow kMirrorEven5 = {10, {4, 1, 3, 2, 0, -1}};
constexpr MirrorRow kMirrorEven4 = {10, {4, 3, -1, 1, 0, -1}};
constexpr MirrorRow kMirrorEven3 = {10, {0, 3, -1, 1, -1, -1}};
constexpr MirrorRow kMirrorShortHanded = {10, {4, 1, 3, 2, 0, -1}};
constexpr MirrorRow kMirrorPowerPlay5on4 = {8, {4, 1, 3, 0, 0, -1}};
constexpr MirrorRow kMirrorPowerPlay5on3 = {6, {4, 0, 3, 0, 0, -1}};
constexpr MirrorRow kMirrorPowerPlay4on3 = {7, {4, 3, -1, 0, 0, -1}};
constexpr MirrorRow kMirrorShortHanded3on4 = {10, {4, -1, -1, 0, 1, -1}};

// The mirror row for the situation seen from the side in possession; null for a situation outside 0..8.
const MirrorRow* mirrorRow(int32_t situation, int possessingSide)
{
    const bool home = possessingSide == SIDE_HOME;
    switch (situation) {
    case STRENGTH_5_ON_5:
        return &kMirrorEven5;
    case STRENGTH_4_ON_4:
        return &kMirrorEven4;
    case STRENGTH_3_ON_3:
        return &kMirrorEven3;
    case STRENGTH_5_ON_4:
        return home ? &kMirrorPowerPlay5on4 : &kMirrorShortHanded;
    case STRENGTH_5_ON_3:
        return home ? &kMirrorPowerPlay5on3 : &kMirrorShortHanded;
    case STRENGTH_4_ON_5:
        return home ? &kMirrorShortHanded : &kMirrorPowerPlay5on4;
    case STRENGTH_3_ON_5:
        return home ? &kMirrorShortHanded : &kMirrorPowerPlay5on3;
    case STRENGTH_4_ON_3:
        return home ? &kMirrorPowerPlay4on3 : &kMirrorShortHanded3on4;
    case STRENGTH_3_ON_4:
        return home ? &kMirrorShortHanded3on4 : &kMirrorPowerPlay4on3;
    default:
        return nullptr;
    }
}

// An index drawn as trunc(size x draw), kept inside the list even for a draw of exactly 1.
int drawIndex(int size, double draw)
{
    return std::min(int(size * draw), size - 1);
}

// ---- Action kind

uint16_t value(const CPlayer* player, int index)
{
    return player ? player->GameAttributes[index] : 0;
}

// The game values of a player, or of nobody: all zero, as value() reads them.
constexpr uint16_t kNobodysValues[GAME_ATTRIBUTE_COUNT] = {};

const uint16_t* valuesOf(const CPlayer* player)
{
    return player ? player->GameAttributes : kNobodysValues;
}

// Factors of one manpower status of the side in possession.
struct SituationFactors {
    double pass, move, shot, giveaway, takeaway, hit, penalty, fight, zoneAdd, shotCut, slotCut;
};

constexpr SituationFactors kEven = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr SituationFactors kOneUp = {1.2, 1.2, 1.6, 0.8, 1.2, 0.8, 0.8, 0.5, 0, 0, 0};
constexpr SituationFactors kTwoUp = {1.4, 1.4, 2.9, 0.6, 1.2, 0.7, 0.8, 0.5, 0, 0, 0};
constexpr SituationFactors kOneDown = {0.5, 0.7, 0.3, 1.3, 1.1, 1.1, 1.2, 0.5, 0.1, 1, 1};
constexpr SituationFactors kTwoDown = {0.3, 0.5, 0.2, 1.5, 1.3, 1.1, 1.4, 0.5, 0.6, 0.9, 0.5};

// The factors of the side in possession, by how many men it has more than the other side: two, one, none, one
// fewer, two fewer. An extra attacker for a pulled goalie is one man more, as a penalty's is one fewer: six
// skaters against five press like a power play. The side facing the extra attacker keeps its own factors, as the
// other side's goalie being out takes no man from it: with the net empty it shoots for it whenever it can, as a
// short-handed team at a guarded net does not.
const SituationFactors& situationFactors(int32_t situation, int possessingSide, bool extraAttacker)
{
    // Even strength, most of every game, is answered before the switch: as the switch's default the compiler took
    // it for the rare case and laid it out in the function's cold part, a jump away and back every step.
    if (isEvenStrength(situation))
        return extraAttacker ? kOneUp : kEven;
    const bool home = possessingSide == SIDE_HOME;
    int men = 0;
    switch (situation) {
    case STRENGTH_5_ON_4:
    case STRENGTH_4_ON_3:
        men = home ? 1 : -1;
        break;
    case STRENGTH_4_ON_5:
    case STRENGTH_3_ON_4:
        men = home ? -1 : 1;
        break;
    case STRENGTH_5_ON_3:
        men = home ? 2 : -2;
        break;
    case STRENGTH_3_ON_5:
        men = home ? -2 : 2;
        break;
    default:
        return kEven;
    }
    men = std::min(2, men + (extraAttacker ? 1 : 0));
    static constexpr const SituationFactors* kByMen[5] = {&kTwoDown, &kOneDown, &kEven, &kOneUp, &kTwoUp};
    return *kByMen[men + 2];
}

// First-stage zone factors other than the shot's, indexed by zone - 1.
struct ZoneFactors {
    double stoppage, penalty, giveaway, takeaway, hit;
};

constexpr ZoneFactors kZoneFactors[24] = {
    {1, 0.95, 0.75, 1.0, 1.47},   {0.7, 0.95, 0.75, 1.0, 1.47},  {1, 0.95, 0.75, 1.0, 1.47},
    {1, 0.95, 0.85, 0.95, 1.47},  {0.7, 0.95, 0.85, 0.95, 1.17}, {1, 0.95, 0.85, 0.95, 1.47},
    {1, 0.95, 0.95, 0.9, 1.37},   {1, 0.95, 0.95, 0.9, 1.07},    {1, 0.95, 0.95, 0.9, 1.37},
    {1.2, 0.95, 1.05, 1.1, 1.27}, {1.2, 0.95, 1.05, 1.1, 0.97},  {1.2, 0.95, 1.05, 1.1, 1.27},
    {1.2, 0.85, 1.05, 1.1, 1.25}, {1.2, 0.85, 1.05, 1.1, 0.95},  {1.2, 0.85, 1.05, 1.1, 1.25},
    {1, 0.95, 1.2, 1.05, 0.85},   {1, 0.95, 1.2, 1.05, 0.55},    {1, 0.95, 1.2, 1.05, 0.85},
    {1, 0.95, 1.3, 1.1, 0.75},    {0.7, 0.95, 1.3, 1.1, 0.45},   {1, 0.95, 1.3, 1.1, 0.75},
    {1, 0.95, 1.35, 1.1, 0.95},   {0.7, 0.95, 1.35, 1.1, 0.65},  {1, 0.95, 1.35, 1.1, 0.95}};

// Second-stage weights, indexed by zone - 1. Pass and move are bases before the entry bonuses and the
// situation factors; entryBonus marks the neutral-zone rows that take the bonuses.
struct ZoneSplit {
    int pass, move, dumpIn, clear, offside, overGlass, frozen, icing;
    bool entryBonus;
};

constexpr ZoneSplit kZoneSplits[24] = {
    {43, 32, 0, 25, 0, 20, 20, 60, false},  {50, 40, 0, 10, 0, 20, 20, 60, false},
    {43, 32, 0, 25, 0, 20, 20, 60, false},  {43, 32, 0, 25, 0, 25, 10, 65, false},
    {50, 40, 0, 10, 0, 30, 1, 69, false},   {43, 32, 0, 25, 0, 25, 10, 65, false},
    {55, 30, 0, 15, 1, 25, 4, 70, false},   {55, 30, 0, 15, 2, 20, 0, 78, false},
    {55, 30, 0, 15, 1, 25, 4, 70, false},   {55, 25, 20, 0, 40, 15, 2, 43, true},
    {55, 25, 20, 0, 40, 10, 0, 50, true},   {55, 25, 20, 0, 40, 15, 2, 43, true},
    {40, 20, 40, 0, 80, 19, 1, 0, true},    {55, 20, 25, 0, 85, 15, 0, 0, true},
    {40, 20, 40, 0, 80, 19, 1, 0, true},    {72, 15, 13, 0, 20, 75, 5, 0, false},
    {80, 15, 5, 0, 35, 65, 0, 0, false},    {72, 15, 13, 0, 20, 75, 5, 0, false},
    {75, 25, 0, 0, 0, 75, 25, 0, false},    {90, 10, 0, 0, 0, 99, 1, 0, false},
    {75, 25, 0, 0, 0, 75, 25, 0, false},    {85, 15, 0, 0, 0, 40, 60, 0, false},
    {85, 15, 0, 0, 0, 35, 65, 0, false},    {85, 15, 0, 0, 0, 40, 60, 0, false}};

// The split of a puck outside the grid: nothing to choose.
constexpr ZoneSplit kNoSplit = {0, 0, 0, 0, 0, 0, 0, 0, false};

// The movement remainder, left only when no movement weight exists (a puck outside the grid).
constexpr int32_t kNoMovement = 15;

// A tuning value as a percentage weight.
double base(double tuning)
{
    return tuning * 11.0 / 120.0;
}

double clampTo(double v, double low, double high)
{
    return std::max(low, std::min(v, high));
}

// The share of the best fighter on either side is capped, and so the fight factor: the factor of two fighters at
// the cap, in the fight factor's own arithmetic.
constexpr double kFightShareCap = 1.67;
constexpr double kFightFactorCap =
    std::max((kFightShareCap - 1.0) * 30.0 + 0.35 + (kFightShareCap - 1.0) * 30.0, 0.32);

}  // namespace

CPlayer* CSim::actionCandidate(int entry) const
{
    if (entry < 0)
        return nullptr;
    for (int i = 0; i < actionCandidateRunCount; ++i) {
        if (entry < actionCandidateRuns[i].count)
            return actionCandidateRuns[i].player;
        entry -= actionCandidateRuns[i].count;
    }
    return nullptr;
}

CPlayer* CSim::chooseActionPlayer(int possessingSide)
{
    const int defending = possessingSide == SIDE_HOME ? SIDE_AWAY : SIDE_HOME;
    checkingFactor = 1.0;
    // The table is written as runs: an entry drawn is found by walking at most four of them, not twenty entries
    // written out and cleared every step.
    int runs = 0;
    int filled = 0;
    const auto add = [&](CPlayer* player, int times) {
        const int n = std::min(times, kActionCandidates - filled);
        if (n > 0) {
            actionCandidateRuns[runs++] = ActionCandidateRun{player, n};
            filled += n;
        }
    };

    // The defender who mirrors the carrier's slot; his entries stay empty when there is nobody there.
    const int carrierSlot = engine::firstSlotOf(playersOnIce, puckCarrier);  // slotOfPlayer, inline
    if (carrierSlot >= 0 && carrierSlot < kOnIceSlots) {
        if (const MirrorRow* row = mirrorRow(strengthSituation, possessingSide)) {
            const int mirror = row->mirrorSlots[carrierSlot];
            add(mirror >= 0 ? playersOnIce[defending][mirror] : nullptr, row->count);
        }
    }

    // One walk over the defending slots finds the first slot in the puck's zone and, for each neighbouring zone,
    // the first slot in it. A neighbouring zone counts only when its first slot holds a player: the defender next
    // to the puck is the one of the lowest such zone, as a walk over the zones in ascending order finds him.
    // The neighbouring zones whose first slot is still to come: a zone leaves the set at its first slot.
    uint32_t unseen = rink::neighbourMask(currentZone);
    int inZone = -1;
    int nextZone = 32;  // none yet
    CPlayer* next = nullptr;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        const int zone = playerZones[defending][slot];
        if (zone == currentZone) {
            if (inZone < 0)
                inZone = slot;
            continue;
        }
        if (!rink::inMask(unseen, zone))
            continue;
        unseen &= ~(uint32_t(1) << zone);
        CPlayer* const player = playersOnIce[defending][slot];
        if (player && zone < nextZone) {
            nextZone = zone;
            next = player;
        }
    }

    if (inZone >= 0) {
        if (CPlayer* player = playersOnIce[defending][inZone])
            add(player, g_Random.rand() * 20 + 1 <= value(player, GAME_POSITIONING) ? 8 : 4);
    }

    // At most one defender next to the puck.
    if (next)
        add(next, g_Random.rand() * 20 + 1 <= value(next, GAME_POSITIONING) ? 6 : 3);

    // The best reader; the list keeps this order for the rest of the step. An insertion sort keeps equal
    // readers in slot order and needs no buffer.
    OnIceList& defenders = stepOnIce[defending];
    {
        // The readings move with their players, so each is read once.
        uint16_t reads[kOnIceSlots];
        const int count = defenders.size();
        if (count <= kOnIceSlots) {
            CPlayer** const list = defenders.data();
            for (int i = 0; i < count; ++i)
                reads[i] = value(list[i], GAME_DEFENSIVE_READ);
            for (int i = 1; i < count; ++i) {
                CPlayer* const player = list[i];
                const uint16_t read = reads[i];
                int j = i;
                for (; j > 0 && reads[j - 1] < read; --j) {
                    list[j] = list[j - 1];
                    reads[j] = reads[j - 1];
                }
                list[j] = player;
                reads[j] = read;
            }
        } else {
            for (int i = 1; i < count; ++i) {
                CPlayer* player = defenders[i];
                int j = i;
                for (; j > 0 && value(defenders[j - 1], GAME_DEFENSIVE_READ) < value(player, GAME_DEFENSIVE_READ);
                     --j)
                    defenders[j] = defenders[j - 1];
                defenders[j] = player;
            }
        }
    }
    if (filled < kActionCandidates && !defenders.isEmpty()) {
        CPlayer* reader = defenders[0];
        const int read = value(reader, GAME_DEFENSIVE_READ);
        add(reader, read > 20 ? std::min(kActionCandidates - filled, read - 20) : 1);
    }

    actionCandidateRunCount = runs;
    // The entry drawn, found in the runs just written as actionCandidate(k) finds it (k is never negative).
    int k = drawIndex(kActionCandidates, g_Random.rand());
    CPlayer* candidate = nullptr;
    for (int i = 0; i < runs; ++i) {
        if (k < actionCandidateRuns[i].count) {
            candidate = actionCandidateRuns[i].player;
            break;
        }
        k -= actionCandidateRuns[i].count;
    }
    if (candidate)
        return candidate;

    checkingFactor = 0.7;
    const double draw = g_Random.rand();
    return defenders.isEmpty() ? nullptr : defenders[drawIndex(defenders.size(), draw)];
}

int32_t CSim::chooseActionKind(int possessingSide, CPlayer* carrier, CPlayer* defender)
{
    const SituationFactors& situation = situationFactors(strengthSituation, possessingSide, hasExtraAttacker(possessingSide));
    // Each side's values read through one pointer, nobody's all zero: one test per player, not one per value.
    const uint16_t* const car = valuesOf(carrier);
    const uint16_t* const def = valuesOf(defender);
    const bool onGrid = currentZone >= 1 && currentZone <= kZoneCount;

    // The levels divide the ratios; a level of 0 counts as 1.
    const double offenceLevel = std::max<int>(leagueOffenceLevel, 1);
    const double defenceLevel = std::max<int>(leagueDefenceLevel, 1);

    // The first-stage weights in percent. The shot, the penalty and the stoppage are worked out at once; the
    // giveaway, takeaway, hit and fight weights take the carrier's and the checker's ratios and the best fighters
    // on the ice, read only when the draw could fall on them (below). The carrier's shooting tendency and the
    // club's shot-or-pass preference are worked out only in the zones whose shot weight reads them.
    double shot = 0, penalty = 0, stoppage = 0;
    const ZoneFactors* zone = nullptr;
    if (onGrid) {
        const int z = currentZone;
        zone = &kZoneFactors[z - 1];
        double zoneShot = 0.0;
        if (z <= 9) {
            zoneShot = 0.01;
        } else if (z <= 12) {
            zoneShot = 0.02;
        } else {
            const double k = (20.0 - car[GAME_PASS_SHOOT_TENDENCY]) / 85.0 + 0.38;
            const auto shootPass = [this] {
                return shotPassPreference == -1 ? 1.05 : shotPassPreference == 1 ? 0.95 : 1.0;
            };
            if (z <= 15)
                zoneShot = k * (0.25 - situation.slotCut);
            else if (z == 16 || z == 18)
                zoneShot = k * (4.4 - situation.shotCut);
            else if (z == 17)
                zoneShot = k * (4.6 - situation.shotCut);
            else if (z == 19 || z == 21)
                zoneShot = shootPass() * k * (4.45 - situation.shotCut);
            else if (z == 20)
                zoneShot = shootPass() * k * (6.5 - situation.shotCut);
            else if (z == 23)
                zoneShot = k * (1.45 - situation.shotCut);
        }

        const double penaltyFactor =
            ((20.0 - def[GAME_TEMPERAMENT]) * 0.5 + def[GAME_AGGRESSION] - 15.0) / 100.0 + 1.0;
        shot = base(shotTuning) * situation.shot * zoneShot * checkShotFactor * riskShotFactor;
        penalty = base(penaltiesPerGame) * situation.penalty * penaltyFactor * zone->penalty;
        if (z == 22 || z == 24)
            penalty *= checkShotFactor * riskShotFactor;
        stoppage = base(stoppageTuning) * zone->stoppage;
    }
    // The four weights that take a ratio, each in its own order of products; off the grid they are nothing.
    const auto ratioWeights = [&](double giveawayRatio, double takeawayRatio, double hitRatio, double fightFactor,
                                  double (&w)[4]) {
        if (!zone) {
            w[0] = w[1] = w[2] = w[3] = 0.0;
            return;
        }
        w[0] = std::min(fightsPerGame, 0.35) * 11.0 / 120.0 * situation.fight * fightFactor;
        w[1] = base(giveawayTuning) * situation.giveaway * giveawayRatio * (situation.zoneAdd + zone->giveaway) *
               riskTurnoverFactor * checkTurnoverFactor;
        w[2] = base(takeawayTuning) * situation.takeaway * takeawayRatio * (situation.zoneAdd + zone->takeaway) *
               riskTakeawayFactor * checkTakeawayFactor;
        w[3] = base(hitTuning) * situation.hit * hitRatio * (situation.zoneAdd + zone->hit);
    };
    static const int32_t kFirstKinds[6] = {ActionKind::Shot,     ActionKind::Penalty,  ActionKind::Fight,
                                           ActionKind::Giveaway, ActionKind::Takeaway, ActionKind::Hit};

    // Every call makes two draws, whether or not the second one is needed: the generator's sequence does not
    // depend on which stage decides. Nothing before them draws, so they are made before the ratios are read.
    const double x = g_Random.rand() * 100.0;
    const double second = g_Random.rand();

    // The ratios never pass their caps: a giveaway or takeaway ratio the clamped 20 over its level (or its floor),
    // a hit ratio that or 1.15, a fight share 1.67 for each side. Each weight is a product of the same factors in
    // the same order whatever its ratio, and a rounded product never shrinks in size as one factor grows, so the
    // weights at the caps are each at least the weight itself once kept at zero or more, and so is their sum,
    // added in the same order. When even that sum with the stoppage falls short of the draw, so does the real one:
    // neither stage of the kinds with a weight can be chosen, whatever the ratios, and they are not read. A capped
    // sum that is not a finite number (a tuning or a factor that is not one) never falls short, so the real
    // weights are then worked out; a real weight that is not a number where the capped one is (a product that
    // only the smaller ratio takes to zero before an infinite factor) makes every later running sum not a
    // number, which chooses no kind of the first stage either.
    {
        double capped[4];
        ratioWeights(std::max(20.0 / offenceLevel, 0.26), std::max(20.0 / defenceLevel, 0.26),
                     std::min(20.0 / defenceLevel, 1.15), kFightFactorCap, capped);
        const double cappedSum = std::max(shot, 0.0) + std::max(penalty, 0.0) + std::max(capped[0], 0.0) +
                                 std::max(capped[1], 0.0) + std::max(capped[2], 0.0) + std::max(capped[3], 0.0);
        if (cappedSum + std::max(stoppage, 0.0) < x)
            return chooseMovementKind(possessingSide, second);
    }

    // Player terms.
    const double g = clampTo(offenceLevel - (car[GAME_OFFENSIVE_READ] * 0.25 +
                                             car[GAME_PUCKHANDLING] + car[GAME_PASSING] * 0.5 +
                                             car[GAME_DEFENSIVE_READ] * 0.5 -
                                             checkingFactor * (1.5 * def[GAME_CHECKING] +
                                                               0.75 * def[GAME_STICKCHECKING])),
                             1.0, 20.0);
    const double giveawayRatio = std::max(g / offenceLevel, 0.26);
    const double t = clampTo(defenceLevel +
                                 checkingFactor * (0.5 * def[GAME_STRENGTH] +
                                                   def[GAME_STICKCHECKING] +
                                                   0.25 * def[GAME_CHECKING]) -
                                 car[GAME_PUCKHANDLING] - 0.5 * car[GAME_STRENGTH] -
                                 0.25 * car[GAME_OFFENSIVE_READ],
                             1.0, 20.0);
    const double takeawayRatio = std::max(t / defenceLevel, 0.26);
    const double h = clampTo(defenceLevel +
                                 checkingFactor * (0.5 * def[GAME_BALANCE] + def[GAME_HITTING] +
                                                   0.25 * def[GAME_STRENGTH]) -
                                 car[GAME_HITTING] - 0.5 * car[GAME_BALANCE] -
                                 0.25 * car[GAME_STRENGTH],
                             1.0, 20.0);
    const double hitRatio = std::min(h / defenceLevel, 1.15);

    int fighting[2] = {0, 0};
    for (int side = SIDE_AWAY; side <= SIDE_HOME; ++side) {
        for (const CPlayer* player : playersOnIce[side])
            fighting[side] = std::max<int>(fighting[side], value(player, GAME_FIGHTING));
    }
    const double d = leaguePhysicalLevel - (2.0 + clampTo((fightsPerGame - 0.32) * 7.0, 0.0, 0.25));
    // A physical level of 2 or less leaves no divisor; the fighters then count at their most.
    const auto fightShare = [d](int best) { return d > 0 ? std::min(best / d, kFightShareCap) : kFightShareCap; };
    const double fightFactor = std::max(
        (fightShare(fighting[SIDE_HOME]) - 1.0) * 30.0 + 0.35 + (fightShare(fighting[SIDE_AWAY]) - 1.0) * 30.0, 0.32);

    double ratioWeighted[4];
    ratioWeights(giveawayRatio, takeawayRatio, hitRatio, fightFactor, ratioWeighted);
    const double weights[6] = {std::max(shot, 0.0),
                               std::max(penalty, 0.0),
                               std::max(ratioWeighted[0], 0.0),
                               std::max(ratioWeighted[1], 0.0),
                               std::max(ratioWeighted[2], 0.0),
                               std::max(ratioWeighted[3], 0.0)};
    stoppage = std::max(stoppage, 0.0);

    // The weights are never negative, so the running sum only grows: when even the whole sum falls short of the
    // draw, no kind of the first stage is chosen and the walk is skipped. A sum that is not a number (a weight
    // that is not one) is walked, as an earlier running sum may still reach the draw.
    double sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += weights[i];
    if (!(sum < x)) {
        double running = 0.0;
        for (int i = 0; i < 6; ++i) {
            running += weights[i];
            // A kind without weight is never chosen, not even by a draw of exactly 0.
            if (weights[i] > 0.0 && running >= x)
                return kFirstKinds[i];
        }
    }

    if (x <= sum + stoppage) {
        const ZoneSplit& split = onGrid ? kZoneSplits[currentZone - 1] : kNoSplit;
        // A draw of exactly 1 would give 101; it counts as 100.
        const int y = std::min(int(second * 100 + 1), 100);
        int running = split.offside;
        if (y <= running)
            return ActionKind::Offside;
        running += split.overGlass;
        if (y <= running)
            return ActionKind::PuckOverGlass;
        running += split.frozen;
        if (y <= running)
            return ActionKind::FrozenPuck;
        running += split.icing;
        if (y <= running)
            return ActionKind::Icing;
        return ActionKind::NoAction;
    }
    return chooseMovementKind(possessingSide, second);
}

int32_t CSim::chooseMovementKind(int possessingSide, double second) const
{
    const SituationFactors& situation = situationFactors(strengthSituation, possessingSide, hasExtraAttacker(possessingSide));
    const bool onGrid = currentZone >= 1 && currentZone <= kZoneCount;
    const ZoneSplit& split = onGrid ? kZoneSplits[currentZone - 1] : kNoSplit;
    const int passBase = split.pass + (split.entryBonus ? passEntryBonus : 0);
    const int moveBase = split.move + (split.entryBonus ? carryEntryBonus : 0);
    const int pass = int(passBase * situation.pass);
    const int move = int(moveBase * situation.move);
    const int total = pass + split.clear + move + split.dumpIn;
    int y = total >= 100 ? int(second * 100 + 1) : int(total * second + 1);
    y = std::min(y, total >= 100 ? 100 : std::max(total, 1));
    if (y <= pass)
        return ActionKind::Pass;
    if (y <= pass + move)
        return ActionKind::Move;
    if (y <= pass + move + split.dumpIn)
        return ActionKind::DumpIn;
    if (y > total)
        return kNoMovement;
    return ActionKind::Clear;
}
