// Tests that the action kind, which reads the players' ratios and the fighters on the ice only when the draw could
// fall on their weights, picks what the full working-out of every weight picks, on ordinary and on odd inputs.
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace {

// ---- The full working-out, every weight from every value, as a plain reading of the rules gives it.

uint16_t value(const CPlayer* player, int index)
{
    // An empty slot counts as 0, so it can never raise the maximum in the scan for the best
    // fighter.
    return player ? player->GameAttributes[index] : 0;
}

// All zeros, so the formulas can index a missing player's values without a null check at each
// term.
constexpr uint16_t kNobodysValues[GAME_ATTRIBUTE_COUNT] = {};

// Points straight at the player's own array or at the shared zeros; nothing is copied.
const uint16_t* valuesOf(const CPlayer* player)
{
    return player ? player->GameAttributes : kNobodysValues;
}

// Factors of one manpower status of the side in possession.
struct SituationFactors {
    // All but the last three multiply a weight. zoneAdd is added to the zone's giveaway, takeaway
    // and hit factors before the multiplication. slotCut (zones 13 to 15) and shotCut (zones 16 to
    // 21 and 23) are subtracted from the zone's shot number.
    double pass, move, shot, giveaway, takeaway, hit, penalty, fight, zoneAdd, shotCut, slotCut;
};

constexpr SituationFactors kEven = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr SituationFactors kOneUp = {1.2, 1.2, 1.6, 0.8, 1.2, 0.8, 0.8, 0.5, 0, 0, 0};
constexpr SituationFactors kTwoUp = {1.4, 1.4, 2.9, 0.6, 1.2, 0.7, 0.8, 0.5, 0, 0, 0};
// The slotCut of 1 exceeds the 0.25 of zones 13 to 15: 0.25 - 1 = -0.75, so with an ordinary
// shooting tendency the shot weight turns negative and is later raised to 0.
constexpr SituationFactors kOneDown = {0.5, 0.7, 0.3, 1.3, 1.1, 1.1, 1.2, 0.5, 0.1, 1, 1};
constexpr SituationFactors kTwoDown = {0.3, 0.5, 0.2, 1.5, 1.3, 1.1, 1.4, 0.5, 0.6, 0.9, 0.5};

// The situation names the home side's count first, so the same value gives opposite rows to the
// two sides: STRENGTH_4_ON_5 is kOneDown with home in possession and kOneUp with away.
const SituationFactors& situationFactors(int32_t situation, int possessingSide)
{
    if (isEvenStrength(situation))
        return kEven;
    const bool home = possessingSide == SIDE_HOME;
    switch (situation) {
    case STRENGTH_5_ON_4:
    case STRENGTH_4_ON_3:
        return home ? kOneUp : kOneDown;
    case STRENGTH_4_ON_5:
    case STRENGTH_3_ON_4:
        return home ? kOneDown : kOneUp;
    case STRENGTH_5_ON_3:
        return home ? kTwoUp : kTwoDown;
    case STRENGTH_3_ON_5:
        return home ? kTwoDown : kTwoUp;
    // A value outside the known situations is weighed as even strength.
    default:
        return kEven;
    }
}

// First-stage zone factors other than the shot's, indexed by zone - 1.
struct ZoneFactors {
    double stoppage, penalty, giveaway, takeaway, hit;
};

// The zones run in triples whose first and third rows are equal; the middle row differs only in
// stoppage, hit or both. The index is zone - 1, so a zone off the grid must never reach this
// table.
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
    // In each row pass, move, dumpIn and clear add up to 100, and so do the four stoppage shares.
    // Keep the stoppage sum at 100, since its draw runs from 1 to 100 unscaled. The movement sum
    // may drift once bonuses and factors apply, and the draw adapts to that.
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
    // For example, a shot tuning of 109.52 becomes about 10.04 percent before any factor.
    return tuning * 11.0 / 120.0;
}

// The argument order matters for a value that is not a number: std::min passes it on, then
// std::max(low, ...) finds its comparison false and returns low. Swapping the arguments would
// change which kind such input picks.
double clampTo(double v, double low, double high)
{
    return std::max(low, std::min(v, high));
}


// Works in two stages. The first draw, scaled to 0..100, is laid against the six weights in order,
// then the stoppage weight; whatever lies beyond is movement. The second draw picks the kind of
// stoppage or movement. The game is const and the generator is passed in, so working out the
// expected kind disturbs neither the inputs nor g_Random.
int32_t referenceKind(const CSim& sim, RandomGenerator& generator, int possessingSide, const CPlayer* carrier, const CPlayer* defender)
{
    const SituationFactors& situation = situationFactors(sim.strengthSituation, possessingSide);
    const uint16_t* const car = valuesOf(carrier);
    const uint16_t* const def = valuesOf(defender);
    const bool onGrid = sim.currentZone >= 1 && sim.currentZone <= CSim::kZoneCount;

    // Player terms. The carrier's shooting tendency and the club's shot-or-pass preference are worked out only in
    // the zones whose shot weight reads them (below).
    const double penaltyFactor =
        ((20.0 - def[GAME_TEMPERAMENT]) * 0.5 + def[GAME_AGGRESSION] - 15.0) / 100.0 + 1.0;
    // The levels divide the ratios; a level of 0 counts as 1.
    const double offenceLevel = std::max<int>(sim.leagueOffenceLevel, 1);
    const double defenceLevel = std::max<int>(sim.leagueDefenceLevel, 1);
    // With every value 10, a level of 13 and a checking factor of 1, the carrier's terms make 2.5
    // + 10 + 5 + 5 = 22.5 and the checker's 15 + 7.5 = 22.5. They cancel, g stays 13 and the ratio
    // is 1.
    const double g = clampTo(offenceLevel - (car[GAME_OFFENSIVE_READ] * 0.25 +
                                             car[GAME_PUCKHANDLING] + car[GAME_PASSING] * 0.5 +
                                             car[GAME_DEFENSIVE_READ] * 0.5 -
                                             sim.checkingFactor * (1.5 * def[GAME_CHECKING] +
                                                               0.75 * def[GAME_STICKCHECKING])),
                             1.0, 20.0);
    // The clamp alone would allow 1 / 13 = 0.08 at level 13; the floor keeps a strong carrier at
    // 0.26.
    const double giveawayRatio = std::max(g / offenceLevel, 0.26);
    const double t = clampTo(defenceLevel +
                                 sim.checkingFactor * (0.5 * def[GAME_STRENGTH] +
                                                   def[GAME_STICKCHECKING] +
                                                   0.25 * def[GAME_CHECKING]) -
                                 car[GAME_PUCKHANDLING] - 0.5 * car[GAME_STRENGTH] -
                                 0.25 * car[GAME_OFFENSIVE_READ],
                             1.0, 20.0);
    const double takeawayRatio = std::max(t / defenceLevel, 0.26);
    const double h = clampTo(defenceLevel +
                                 sim.checkingFactor * (0.5 * def[GAME_BALANCE] + def[GAME_HITTING] +
                                                   0.25 * def[GAME_STRENGTH]) -
                                 car[GAME_HITTING] - 0.5 * car[GAME_BALANCE] -
                                 0.25 * car[GAME_STRENGTH],
                             1.0, 20.0);
    // Unlike the two ratios above, this one has a cap and no floor of its own: at level 13 it runs
    // from 1 / 13 up to 1.15.
    const double hitRatio = std::min(h / defenceLevel, 1.15);

    // Holds the best fighter of each side, not a sum. A side with nobody on the ice stays at 0.
    int fighting[2] = {0, 0};
    for (int side = SIDE_AWAY; side <= SIDE_HOME; ++side) {
        for (const CPlayer* player : sim.playersOnIce[side])
            fighting[side] = std::max<int>(fighting[side], value(player, GAME_FIGHTING));
    }
    // With a level of 13 and 0.4 fights per game, 0.08 x 7 = 0.56 is cut to 0.25, so d = 13 - 2.25
    // = 10.75.
    const double d = sim.leaguePhysicalLevel - (2.0 + clampTo((sim.fightsPerGame - 0.32) * 7.0, 0.0, 0.25));
    // A physical level of 2 or less leaves no divisor; the fighters then count at their most.
    const auto fightShare = [d](int best) { return d > 0 ? std::min(best / d, 1.67) : 1.67; };
    // Two fighters of 10 against d = 10.75 each give a share of 0.93, which pulls the sum below
    // zero and leaves the floor of 0.32. Both shares at 1.67 give the largest factor, 20.1 + 0.35
    // + 20.1 = 40.55.
    const double fightFactor = std::max(
        (fightShare(fighting[SIDE_HOME]) - 1.0) * 30.0 + 0.35 + (fightShare(fighting[SIDE_AWAY]) - 1.0) * 30.0, 0.32);

    // First-stage weights in percent.
    double shot = 0, penalty = 0, fight = 0, giveaway = 0, takeaway = 0, hit = 0, stoppage = 0;
    // Off the grid every weight stays 0, and the zone - 1 index below is never formed.
    if (onGrid) {
        const int z = sim.currentZone;
        const ZoneFactors& zone = kZoneFactors[z - 1];
        double zoneShot = 0.0;
        if (z <= 9) {
            zoneShot = 0.01;
        } else if (z <= 12) {
            zoneShot = 0.02;
        } else {
            // A tendency of 10 gives 10 / 85 + 0.38 = 0.498; a higher tendency means fewer shots.
            // From 53 upwards k is negative, which the scattered inputs can reach.
            const double k = (20.0 - car[GAME_PASS_SHOOT_TENDENCY]) / 85.0 + 0.38;
            const auto shootPass = [&sim] {
                return sim.shotPassPreference == -1 ? 1.05 : sim.shotPassPreference == 1 ? 0.95 : 1.0;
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

        // In zone 20 at even strength, with a tendency of 10 and neutral factors, this is 10.04 x
        // 6.5 x 0.498, about 32.5 percent.
        shot = base(sim.shotTuning) * situation.shot * zoneShot * sim.checkShotFactor * sim.riskShotFactor;
        penalty = base(sim.penaltiesPerGame) * situation.penalty * penaltyFactor * zone.penalty;
        // These two zones have no shot weight (zoneShot stays 0), so the shot factors act on the
        // penalties instead.
        if (z == 22 || z == 24)
            penalty *= sim.checkShotFactor * sim.riskShotFactor;
        // The rate counts for at most 0.35 here. A rate that is not a number passes through
        // std::min and makes the whole weight not a number.
        fight = std::min(sim.fightsPerGame, 0.35) * 11.0 / 120.0 * situation.fight * fightFactor;
        giveaway = base(sim.giveawayTuning) * situation.giveaway * giveawayRatio * (situation.zoneAdd + zone.giveaway) *
                   sim.riskTurnoverFactor * sim.checkTurnoverFactor;
        takeaway = base(sim.takeawayTuning) * situation.takeaway * takeawayRatio * (situation.zoneAdd + zone.takeaway) *
                   sim.riskTakeawayFactor * sim.checkTakeawayFactor;
        hit = base(sim.hitTuning) * situation.hit * hitRatio * (situation.zoneAdd + zone.hit);
        // Only the zone scales stoppages; manpower, players and strategy have no part in it.
        stoppage = base(sim.stoppageTuning) * zone.stoppage;
    }
    // Negative weights become 0, but with the weight as first argument std::max hands back a value
    // that is not a number unchanged. The walk below relies on that.
    const double weights[6] = {std::max(shot, 0.0),     std::max(penalty, 0.0),  std::max(fight, 0.0),
                               std::max(giveaway, 0.0), std::max(takeaway, 0.0), std::max(hit, 0.0)};
    // A stoppage that is not a number stays so; its comparison with the draw is then false and the
    // call falls through to movement.
    stoppage = std::max(stoppage, 0.0);
    // Must keep the order of the weights array, as both are read with the same index.
    static const int32_t kFirstKinds[6] = {ActionKind::Shot,     ActionKind::Penalty,  ActionKind::Fight,
                                           ActionKind::Giveaway, ActionKind::Takeaway, ActionKind::Hit};

    // Every call makes two draws, whether or not the second one is needed: the generator's sequence does not
    // depend on which stage decides.
    const double x = generator.rand() * 100.0;
    const double second = generator.rand();
    // The weights are never negative, so the running sum only grows: when even the whole sum falls short of the
    // draw, no kind of the first stage is chosen and the walk is skipped. A sum that is not a number (a weight
    // that is not one) is walked, as an earlier running sum may still reach the draw.
    double sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += weights[i];
    if (!(sum < x)) {
        double running = 0.0;
        for (int i = 0; i < 6; ++i) {
            // In zone 5 with the tunings of 109.52 and 7.09 and neutral players, shot ends at 0.10
            // and penalty at 0.72, so a draw of 0.5 is a penalty. Once a weight that is not a
            // number is added, no later kind can match.
            running += weights[i];
            // A kind without weight is never chosen, not even by a draw of exactly 0.
            if (weights[i] > 0.0 && running >= x)
                return kFirstKinds[i];
        }
    }

    const ZoneSplit& split = onGrid ? kZoneSplits[sim.currentZone - 1] : kNoSplit;
    if (x <= sum + stoppage) {
        // A draw of exactly 1 would give 101; it counts as 100.
        const int y = std::min(int(second * 100 + 1), 100);
        // The shares become running limits. In zone 8 a y of 1 to 2 is offside, 3 to 22 over the
        // glass and 23 to 100 icing. A share of 0 leaves the limit where it was, so that kind
        // cannot be picked.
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
        // On the grid the shares reach 100 and y never passes it, so only a first draw of exactly
        // 0 off the grid ends here.
        return ActionKind::NoAction;
    }

    // The bonus is added before the situation factor, so a power play enlarges it as well.
    const int passBase = split.pass + (split.entryBonus ? sim.passEntryBonus : 0);
    const int moveBase = split.move + (split.entryBonus ? sim.carryEntryBonus : 0);
    // The fraction is cut off, not rounded: one man up in zone 1, 43 x 1.2 = 51.6 gives 51 and 32
    // x 1.2 = 38.4 gives 38.
    const int pass = int(passBase * situation.pass);
    const int move = int(moveBase * situation.move);
    const int total = pass + split.clear + move + split.dumpIn;
    // A total of 100 or more is drawn as 1..100, which cuts the last kinds: 51 + 38 + 25 = 114
    // leaves clear only 90 to 100. A smaller total is drawn over its own range: 27 + 14 + 25 = 66
    // in zone 14 one man down gives 1 to 66.
    int y = total >= 100 ? int(second * 100 + 1) : int(total * second + 1);
    // A second draw of exactly 1 would land one past the end. The lower bound of 1 keeps y above a
    // total of 0, which the off-grid check below needs.
    y = std::min(y, total >= 100 ? 100 : std::max(total, 1));
    if (y <= pass)
        return ActionKind::Pass;
    if (y <= pass + move)
        return ActionKind::Move;
    if (y <= pass + move + split.dumpIn)
        return ActionKind::DumpIn;
    // Off the grid total is 0 and y is 1, so this is where such a call ends.
    if (y > total)
        return kNoMovement;
    return ActionKind::Clear;
}

// ---- The comparison

constexpr double kInf = std::numeric_limits<double>::infinity();
// Ordered comparisons with it are false, so it shows up any difference in how the two workings-out
// arrange their comparisons.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The players and the seen counts belong to the fixture and outlast each renewed game, whose slots
// merely point at the players.
class ActionKindShortcutTest : public ::testing::Test
{
protected:
    void SetUp() override { renew(); }

    // A fresh game with every slot filled.
    void renew()
    {
        // A new game brings back the default tunings, factors and levels and refills emptied
        // slots. The players' attributes are not reset, so each test sets them afterwards.
        owned = std::make_unique<CSim>();
        for (int side = 0; side < 2; ++side)
            for (int slot = 0; slot < CSim::kOnIceSlots; ++slot)
                owned->playersOnIce[side][slot] = &players[side][slot];
    }

    // Every zone (and two off the grid), every situation (and one outside them) and both sides, each from the
    // same generator state in both workings-out: the kinds must agree and so must the draws made.
    void compareEverywhere(uint32_t seed)
    {
        CSim& sim = *owned;
        for (int zone = 0; zone <= CSim::kZoneCount + 1; ++zone) {
            for (int32_t situation = 0; situation <= 9; ++situation) {
                for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
                    sim.currentZone = zone;
                    sim.strengthSituation = situation;
                    const CPlayer* carrier = sim.playersOnIce[side][1];
                    const CPlayer* checker = sim.playersOnIce[1 - side][4];
                    // Each combination gets its own seed: situation * 2 + side is at most 19,
                    // below the 31 between zones, and the largest offset, 25 * 31 + 19 = 794, is
                    // below the 7919 between seeds.
                    const uint32_t drawSeed = seed * 7919u + uint32_t(zone * 31 + situation * 2 + side);
                    g_Random.seed(drawSeed);
                    RandomGenerator reference;
                    reference.seed(drawSeed);
                    const int32_t expected = referenceKind(sim, reference, side, carrier, checker);
                    const int32_t kind = sim.chooseActionKind(side, sim.playersOnIce[side][1],
                                                              sim.playersOnIce[1 - side][4]);
                    // A failed ASSERT leaves only this helper; the calling test goes on with its
                    // next case.
                    ASSERT_EQ(kind, expected) << "seed " << seed << ", zone " << zone << ", situation " << situation
                                              << ", side " << side;
                    // The next outputs agree only if both sides used up the same number of draws,
                    // so a skipped or extra draw shows even when the kinds match.
                    ASSERT_EQ(g_Random.randInt(), reference.randInt()) << "seed " << seed << ", zone " << zone;
                    // The last element collects any kind outside 0..15.
                    ++seen[kind >= 0 && kind < 16 ? kind : 16];
                }
            }
        }
    }

    void setAllValues(uint16_t v)
    {
        for (auto& side : players)
            for (CPlayer& p : side)
                std::fill(std::begin(p.GameAttributes), std::end(p.GameAttributes), v);
    }

    std::unique_ptr<CSim> owned;
    CPlayer players[2][CSim::kOnIceSlots];
    int seen[17] = {};
};

TEST_F(ActionKindShortcutTest, NamedInputsPickAsTheFullWorkingOut)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*setUp)(CSim&, CPlayer (&)[2][CSim::kOnIceSlots]);
    };
    const Case cases[] = {
        {"every value 10", [](CSim&, CPlayer (&)[2][CSim::kOnIceSlots]) {}},
        {"ratios at their caps: a helpless carrier against a strong checker",
         [](CSim& sim, CPlayer (&p)[2][CSim::kOnIceSlots]) {
             // With a checking factor of 1 the checker's terms push giveaways 135 and takeaways
             // 105 - 30 = 75 above the level, far past the clamp of 20.
             for (auto& side : p)
                 for (CPlayer& player : side) {
                     std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), uint16_t(0));
                     for (int v : {GAME_CHECKING, GAME_STICKCHECKING, GAME_STRENGTH, GAME_BALANCE, GAME_HITTING,
                                   GAME_FIGHTING})
                         player.GameAttributes[v] = 60;
                 }
             sim.leaguePhysicalLevel = 1;  // no divisor: the fighters count at their most
         }},
        {"league levels of 0 and huge tunings",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) {
             sim.leagueOffenceLevel = sim.leagueDefenceLevel = 0;
             // A tuning of 900 is a base weight of 82.5 percent, so these three together can pass
             // 100 and leave no room for stoppages or movement.
             sim.giveawayTuning = sim.takeawayTuning = sim.hitTuning = 900.0;
         }},
        {"negative tunings and factors",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) {
             sim.giveawayTuning = -15.5;
             sim.hitTuning = -45.5;
             sim.riskTakeawayFactor = -1.0;
             // Its sign cancels that of the giveaway tuning, so giveaways can keep a positive
             // weight, while the negative takeaway factor brings takeaways to 0.
             sim.checkTurnoverFactor = -2.0;
             sim.checkingFactor = -0.7;
         }},
        {"an infinite factor", [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) { sim.riskTurnoverFactor = kInf; }},
        {"a negative infinite factor after a tiny tuning",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) {
             // Tiny but not 0, and it stays so through the other factors. Times minus infinity it
             // gives minus infinity and a weight of 0, whereas an exact 0 would give a value that
             // is not a number.
             sim.takeawayTuning = 1e-320;
             sim.checkTakeawayFactor = -kInf;
         }},
        {"a factor that is not a number",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) { sim.checkTurnoverFactor = kNaN; }},
        {"a fight rate that is not a number", [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) {
             sim.fightsPerGame = kNaN;
         }},
        {"a stoppage tuning that is not a number",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) { sim.stoppageTuning = kNaN; }},
        {"nobody carrying, nobody checking, empty slots",
         [](CSim& sim, CPlayer (&)[2][CSim::kOnIceSlots]) {
             // Slots 1 and 4 are the ones compareEverywhere takes as carrier and checker, so both
             // arrive as null for either side in possession.
             sim.playersOnIce[SIDE_HOME][1] = sim.playersOnIce[SIDE_AWAY][1] = nullptr;
             sim.playersOnIce[SIDE_HOME][4] = sim.playersOnIce[SIDE_AWAY][4] = nullptr;
             sim.playersOnIce[SIDE_AWAY][5] = nullptr;
         }},
    };
    uint32_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        setAllValues(10);
        c.setUp(*owned, players);
        compareEverywhere(seed++);
    }
    // Both stages were reached.
    EXPECT_GT(seen[ActionKind::Shot] + seen[ActionKind::Hit] + seen[ActionKind::Giveaway], 0);
    // Guards against a comparison that agrees only because every draw ended in the same stage.
    EXPECT_GT(seen[ActionKind::Pass] + seen[ActionKind::Move], 0);
}

TEST_F(ActionKindShortcutTest, ScatteredInputsPickAsTheFullWorkingOut)
{
    // Values, levels, tunings and factors drawn from ordinary ranges with an odd one now and then.
    std::mt19937 pick(20260101u);
    // Plain remainders of std::mt19937, whose sequence the standard fixes, give the same worlds
    // with every library; the standard distributions would not.
    const auto chance = [&pick](int percent) { return int(pick() % 100) < percent; };
    // One value in twenty comes from the whole 16-bit range, the rest from 0 to 20.
    const auto attribute = [&] { return chance(5) ? uint16_t(pick() % 65536) : uint16_t(pick() % 21); };
    // Nine in ten lie between 0.25 and about 2.25 times the typical value; the rest are zero,
    // negative, huge, tiny, infinite or not a number.
    const auto tuning = [&](double typical) {
        if (!chance(10))
            return typical * (0.25 + 2.0 * (pick() % 1000) / 1000.0);
        const double odd[] = {0.0, -typical, 1e300, kInf, -kInf, kNaN, 1e-310};
        return odd[pick() % 7];
    };
    const auto factor = [&] {
        if (!chance(10))
            return 0.8 + 0.4 * (pick() % 1000) / 1000.0;
        const double odd[] = {0.0, -1.0, 1e300, kInf, kNaN};
        return odd[pick() % 5];
    };
    // Each world is compared over 26 zones, 10 situations and 2 sides, 520 calls, or 62,400 in
    // all.
    for (uint32_t world = 0; world < 120; ++world) {
        renew();
        CSim& sim = *owned;
        for (auto& side : players)
            for (CPlayer& p : side)
                for (uint16_t& v : p.GameAttributes)
                    v = attribute();
        for (auto& side : sim.playersOnIce)
            for (CPlayer*& p : side)
                if (chance(5))
                    p = nullptr;
        // The range 0 to 24 takes in the level of 0 that counts as 1 and, for the physical level,
        // those that leave no divisor.
        sim.leagueOffenceLevel = uint16_t(pick() % 25);
        sim.leagueDefenceLevel = uint16_t(pick() % 25);
        sim.leaguePhysicalLevel = uint16_t(pick() % 25);
        sim.shotTuning = tuning(109.52);
        sim.fightsPerGame = tuning(0.4);
        sim.giveawayTuning = tuning(15.5);
        sim.takeawayTuning = tuning(13.74);
        sim.hitTuning = tuning(45.5);
        sim.stoppageTuning = tuning(21.7);
        sim.penaltiesPerGame = tuning(7.09);
        sim.checkShotFactor = factor();
        sim.riskShotFactor = factor();
        sim.checkTurnoverFactor = factor();
        sim.riskTurnoverFactor = factor();
        sim.checkTakeawayFactor = factor();
        sim.riskTakeawayFactor = factor();
        sim.checkingFactor = chance(50) ? 1.0 : 0.7;
        // The cast comes before the subtraction; taking 1 from an unsigned 0 would wrap round
        // instead of giving -1.
        sim.shotPassPreference = int32_t(pick() % 3) - 1;
        sim.passEntryBonus = int32_t(pick() % 21) - 10;
        sim.carryEntryBonus = int32_t(pick() % 21) - 10;
        compareEverywhere(1000 + world);
    }
    EXPECT_GT(seen[ActionKind::Shot] + seen[ActionKind::Hit] + seen[ActionKind::Giveaway], 0);
    EXPECT_GT(seen[ActionKind::Pass] + seen[ActionKind::Move], 0);
}

}  // namespace
