// Tests of the action player's candidate table and of the action kind frequencies by zone and strength.
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Seeds a generator and starts it at the first output of the new seed.
void reseedActionChoice(RandomGenerator& generator, uint32_t seed)
{
    generator.seed(seed);
    generator.reload();
}

class ActionPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 5; ++slot) {
                CPlayer& p = players[side][slot];
                p.id = side * 10 + slot;
                std::fill(std::begin(p.GameAttributes), std::end(p.GameAttributes), uint16_t(10));
                sim.playersOnIce[side][slot] = &p;
                sim.playerZones[side][slot] = 0;  // nowhere near the puck unless a test says so
            }
        }
        sim.strengthSituation = STRENGTH_5_ON_5;
        sim.currentZone = 11;
        rebuildStepLists();
    }

    void rebuildStepLists()
    {
        for (int side = 0; side < 2; ++side) {
            sim.stepOnIce[side].clear();
            for (CPlayer* p : sim.playersOnIce[side])
                if (p)
                    sim.stepOnIce[side].append(p);
        }
    }

    // How many entries of the candidate table hold the player.
    int entries(const CPlayer* player) const
    {
        int count = 0;
        for (int i = 0; i < CSim::kActionCandidates; ++i)
            count += sim.actionCandidate(i) == player ? 1 : 0;
        return count;
    }

    CSim sim;
    CPlayer players[2][5];
};

TEST_F(ActionPlayerTest, TheMirrorDefenderFillsTheFirstEntries)
{
    // Home left wing carries at five on five: the away right defender takes entries 0..9, the best reader one more.
    sim.puckCarrier = &players[SIDE_HOME][0];
    players[SIDE_AWAY][2].GameAttributes[GAME_DEFENSIVE_READ] = 15;
    int fromTheEntries = 0, fromTheStepList = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        reseedActionChoice(g_Random, seed);
        RandomGenerator reference;
        reseedActionChoice(reference, seed);
        CPlayer* chosen = sim.chooseActionPlayer(SIDE_HOME);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(sim.actionCandidate(i), &players[SIDE_AWAY][4]);
        EXPECT_EQ(sim.actionCandidate(10), &players[SIDE_AWAY][2]);
        EXPECT_EQ(sim.actionCandidate(11), nullptr);
        const int k = int(reference.rand() * 20);
        if (k <= 10) {
            ++fromTheEntries;
            EXPECT_EQ(chosen, sim.actionCandidate(k));
            EXPECT_DOUBLE_EQ(sim.checkingFactor, 1.0);
        } else {
            ++fromTheStepList;
            EXPECT_DOUBLE_EQ(sim.checkingFactor, 0.7);
            EXPECT_EQ(chosen, sim.stepOnIce[SIDE_AWAY][int(reference.rand() * 5)]);
        }
    }
    EXPECT_GT(fromTheEntries, 0);
    EXPECT_GT(fromTheStepList, 0);
    // The defenders' step list is left sorted by defensive read, best first.
    EXPECT_EQ(sim.stepOnIce[SIDE_AWAY][0], &players[SIDE_AWAY][2]);
    EXPECT_EQ(sim.stepOnIce[SIDE_AWAY][1], &players[SIDE_AWAY][0]);
}

TEST_F(ActionPlayerTest, MirrorSlotsBySituationAndPossession)
{
    struct Row {
        int32_t situation;
        int possessing;
        int carrierSlot;
        int mirrorSlot;  // -1: the entries stay empty
        int count;
    };
    const Row rows[] = {
        {STRENGTH_5_ON_5, SIDE_HOME, 1, 1, 10}, {STRENGTH_4_ON_4, SIDE_AWAY, 1, 3, 10},
        {STRENGTH_4_ON_4, SIDE_HOME, 2, -1, 10}, {STRENGTH_3_ON_3, SIDE_HOME, 0, 0, 10},
        {STRENGTH_5_ON_4, SIDE_HOME, 3, 0, 8},   {STRENGTH_4_ON_5, SIDE_AWAY, 3, 0, 8},
        {STRENGTH_5_ON_4, SIDE_AWAY, 3, 2, 10},  {STRENGTH_5_ON_3, SIDE_HOME, 1, 0, 6},
        {STRENGTH_3_ON_5, SIDE_HOME, 2, 3, 10},  {STRENGTH_4_ON_3, SIDE_HOME, 1, 3, 7},
        {STRENGTH_3_ON_4, SIDE_AWAY, 0, 4, 7},   {STRENGTH_4_ON_3, SIDE_AWAY, 4, 1, 10},
        {STRENGTH_3_ON_4, SIDE_HOME, 1, -1, 10},
    };
    for (const Row& row : rows) {
        sim.strengthSituation = row.situation;
        sim.puckCarrier = &players[row.possessing][row.carrierSlot];
        reseedActionChoice(g_Random, 2);
        sim.chooseActionPlayer(row.possessing);
        const CPlayer* mirror = row.mirrorSlot >= 0 ? &players[1 - row.possessing][row.mirrorSlot] : nullptr;
        SCOPED_TRACE(testing::Message() << "situation " << row.situation << ", side " << row.possessing);
        for (int i = 0; i < row.count; ++i)
            EXPECT_EQ(sim.actionCandidate(i), mirror) << i;
        // The best reader (the first defender of equal readers) takes the next entry.
        EXPECT_EQ(sim.actionCandidate(row.count), sim.stepOnIce[1 - row.possessing][0]);
        EXPECT_EQ(sim.actionCandidate(row.count + 1), nullptr);
    }
}

TEST_F(ActionPlayerTest, ANeighbouringZoneWhoseFirstSlotIsEmptyGivesNobody)
{
    // Zone 11 comes first among the zones next to 14, but its first slot (1) is empty: the player further on in
    // that zone (slot 2) is passed over, and the defender next to the puck is the one of zone 17 (slot 0).
    sim.puckCarrier = nullptr;  // no mirror entries
    sim.currentZone = 14;
    sim.playersOnIce[SIDE_AWAY][1] = nullptr;
    sim.playerZones[SIDE_AWAY][1] = 11;
    sim.playerZones[SIDE_AWAY][2] = 11;
    sim.playerZones[SIDE_AWAY][0] = 17;
    rebuildStepLists();
    for (CPlayer& p : players[SIDE_AWAY])
        p.GameAttributes[GAME_POSITIONING] = 21;  // every roll succeeds
    players[SIDE_AWAY][3].GameAttributes[GAME_DEFENSIVE_READ] = 26;  // best reader: 6 entries
    reseedActionChoice(g_Random, 8);
    sim.chooseActionPlayer(SIDE_HOME);
    EXPECT_EQ(entries(&players[SIDE_AWAY][0]), 6);
    EXPECT_EQ(entries(&players[SIDE_AWAY][2]), 0);
    EXPECT_EQ(entries(&players[SIDE_AWAY][3]), 6);
    EXPECT_EQ(sim.actionCandidate(0), &players[SIDE_AWAY][0]);
    EXPECT_EQ(sim.actionCandidate(6), &players[SIDE_AWAY][3]);
    EXPECT_EQ(sim.actionCandidate(12), nullptr);
}

TEST_F(ActionPlayerTest, ZoneAndAdjacentDefendersByPositioning)
{
    sim.puckCarrier = nullptr;  // no mirror entries
    sim.currentZone = 14;
    sim.playerZones[SIDE_AWAY][3] = 14;
    sim.playerZones[SIDE_AWAY][4] = 14;  // only the first slot in the zone counts
    sim.playerZones[SIDE_AWAY][1] = 17;  // adjacent, found after zone 11 ...
    sim.playerZones[SIDE_AWAY][0] = 11;  // ... which comes first
    sim.playerZones[SIDE_AWAY][2] = 5;   // not adjacent
    for (CPlayer& p : players[SIDE_AWAY])
        p.GameAttributes[GAME_POSITIONING] = 20;
    players[SIDE_AWAY][2].GameAttributes[GAME_DEFENSIVE_READ] = 26;  // best reader: 6 entries
    reseedActionChoice(g_Random, 8);
    sim.chooseActionPlayer(SIDE_HOME);
    EXPECT_EQ(entries(&players[SIDE_AWAY][3]), 8);
    EXPECT_EQ(entries(&players[SIDE_AWAY][0]), 6);
    EXPECT_EQ(entries(&players[SIDE_AWAY][1]), 0);
    EXPECT_EQ(entries(&players[SIDE_AWAY][4]), 0);
    EXPECT_EQ(entries(&players[SIDE_AWAY][2]), 6);
    EXPECT_EQ(sim.actionCandidate(0), &players[SIDE_AWAY][3]);
    EXPECT_EQ(sim.actionCandidate(8), &players[SIDE_AWAY][0]);
    EXPECT_EQ(sim.actionCandidate(14), &players[SIDE_AWAY][2]);

    // With positioning 1 the rolls fail (short of a roll of exactly 1): 4 and 3 entries. A table already
    // nearly full gives the best reader only what is left.
    for (CPlayer& p : players[SIDE_AWAY])
        p.GameAttributes[GAME_POSITIONING] = 1;
    sim.puckCarrier = &players[SIDE_HOME][0];  // mirror: 10 entries for the right defender (slot 4)
    reseedActionChoice(g_Random, 8);
    sim.chooseActionPlayer(SIDE_HOME);
    EXPECT_EQ(entries(&players[SIDE_AWAY][4]), 10);
    EXPECT_EQ(entries(&players[SIDE_AWAY][3]), 4);
    EXPECT_EQ(entries(&players[SIDE_AWAY][0]), 3);
    EXPECT_EQ(entries(&players[SIDE_AWAY][2]), 3);
}

TEST_F(ActionPlayerTest, EmptyMirrorSlotFallsBackToAWeakerCheck)
{
    // Four on four, the carrier in the right wing's slot: nobody mirrors him, entries 0..9 stay empty.
    sim.strengthSituation = STRENGTH_4_ON_4;
    sim.puckCarrier = &players[SIDE_HOME][2];
    int fallbacks = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        reseedActionChoice(g_Random, seed);
        RandomGenerator reference;
        reseedActionChoice(reference, seed);
        CPlayer* chosen = sim.chooseActionPlayer(SIDE_HOME);
        const int k = int(reference.rand() * 20);
        if (k == 10) {
            EXPECT_EQ(chosen, sim.stepOnIce[SIDE_AWAY][0]);
            EXPECT_DOUBLE_EQ(sim.checkingFactor, 1.0);
        } else {
            ++fallbacks;
            EXPECT_DOUBLE_EQ(sim.checkingFactor, 0.7);
            EXPECT_EQ(chosen, sim.stepOnIce[SIDE_AWAY][int(reference.rand() * 5)]);
        }
    }
    EXPECT_GT(fallbacks, 30);

    // A defending side with nobody on the ice gives no action player.
    for (CPlayer*& p : sim.playersOnIce[SIDE_AWAY])
        p = nullptr;
    rebuildStepLists();
    reseedActionChoice(g_Random, 3);
    EXPECT_EQ(sim.chooseActionPlayer(SIDE_HOME), nullptr);
}

// ---- Action kind

class ActionKindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every attribute 10 in leagues of level 13: the giveaway, takeaway and hit ratios are 1 and the penalty
        // factor 1; the fighting of 10 leaves the fight factor at its floor of 0.32.
        std::fill(std::begin(carrier.GameAttributes), std::end(carrier.GameAttributes), uint16_t(10));
        std::fill(std::begin(defender.GameAttributes), std::end(defender.GameAttributes), uint16_t(10));
        sim.playersOnIce[SIDE_HOME][1] = &carrier;
        sim.playersOnIce[SIDE_AWAY][4] = &defender;
        sim.leagueOffenceLevel = sim.leagueDefenceLevel = sim.leaguePhysicalLevel = 13;
        sim.shotTuning = 109.52;
        sim.fightsPerGame = 0.4;
        sim.giveawayTuning = 15.5;
        sim.takeawayTuning = 13.74;
        sim.hitTuning = 45.5;
        sim.stoppageTuning = 21.7;
        sim.penaltiesPerGame = 7.09;
        sim.checkingFactor = 1.0;
    }

    std::map<int32_t, double> frequencies(int possessing, int32_t situation, int zone, int draws)
    {
        sim.strengthSituation = situation;
        sim.currentZone = zone;
        std::map<int32_t, int> counts;
        reseedActionChoice(g_Random, 12345);
        CPlayer* attacker = possessing == SIDE_HOME ? &carrier : &defender;
        CPlayer* checker = possessing == SIDE_HOME ? &defender : &carrier;
        for (int i = 0; i < draws; ++i)
            ++counts[sim.chooseActionKind(possessing, attacker, checker)];
        std::map<int32_t, double> result;
        for (const auto& entry : counts)
            result[entry.first] = 100.0 * entry.second / draws;
        return result;
    }

    CSim sim;
    CPlayer carrier, defender;
};

// A tuning value as a weight in percent.
double B(double tuning)
{
    return tuning * 11 / 120;
}

TEST_F(ActionKindTest, FrequenciesFollowTheWeightsOfZoneAndStrength)
{
    const double fight = 0.35 * 11 / 120 * 0.32;
    const double k = 10.0 / 85 + 0.38;  // pass/shoot tendency 10
    struct Row {
        const char* name;
        int possessing;
        int32_t situation;
        int zone;
        double shot, penalty, fight, giveaway, takeaway, hit, stoppage;
        double stopShares[4];  // offside, over glass, frozen, icing, as parts of the stoppages
        double moveShares[4];  // pass, move, dump-in, clear, as parts of the movement
    };
    const Row rows[] = {
        {"own zone at even strength", SIDE_HOME, STRENGTH_5_ON_5, 5, B(109.52) * 0.01, B(7.09) * 0.95, fight,
         B(15.5) * 0.85, B(13.74) * 0.95, B(45.5) * 1.17, B(21.7) * 0.7, {0, 30, 1, 69}, {50, 40, 0, 10}},
        {"slot at even strength", SIDE_HOME, STRENGTH_5_ON_5, 20, B(109.52) * 6.5 * k, B(7.09) * 0.95, fight,
         B(15.5) * 1.3, B(13.74) * 1.1, B(45.5) * 0.45, B(21.7) * 0.7, {0, 99, 1, 0}, {90, 10, 0, 0}},
        {"own corner on a home power play", SIDE_HOME, STRENGTH_5_ON_4, 1, B(109.52) * 1.6 * 0.01,
         B(7.09) * 0.8 * 0.95, fight * 0.5, B(15.5) * 0.8 * 0.75, B(13.74) * 1.2, B(45.5) * 0.8 * 1.47, B(21.7),
         {0, 20, 20, 60}, {51, 38, 0, 11}},
        {"blue line, away side one down", SIDE_AWAY, STRENGTH_5_ON_4, 14, 0.0, B(7.09) * 1.2 * 0.85, fight * 0.5,
         B(15.5) * 1.3 * 1.15, B(13.74) * 1.1 * 1.2, B(45.5) * 1.1 * 1.05, B(21.7) * 1.2, {85, 15, 0, 0},
         {27 * 100.0 / 66, 14 * 100.0 / 66, 25 * 100.0 / 66, 0}},
        {"corner two up", SIDE_AWAY, STRENGTH_3_ON_5, 22, 0.0, B(7.09) * 0.8 * 0.95, fight * 0.5,
         B(15.5) * 0.6 * 1.35, B(13.74) * 1.2 * 1.1, B(45.5) * 0.7 * 0.95, B(21.7), {0, 40, 60, 0},
         {100, 0, 0, 0}},  // pass 119 and move 21: every movement draw of 1..100 is a pass
    };
    const int draws = 60000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto f = frequencies(row.possessing, row.situation, row.zone, draws);
        const auto tolerance = [&](double percent) {
            const double p = percent / 100;
            return 400 * std::sqrt(p * (1 - p) / draws) + 1e-9;
        };
        const double first[6] = {row.shot, row.penalty, row.fight, row.giveaway, row.takeaway, row.hit};
        const int32_t kinds[6] = {0, 1, 2, 3, 4, 5};
        double movement = 100 - row.stoppage;
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(f[kinds[i]], first[i], tolerance(first[i])) << "kind " << kinds[i];
            movement -= first[i];
        }
        const int32_t stopKinds[4] = {7, 9, 8, 14};
        for (int i = 0; i < 4; ++i) {
            const double expected = row.stoppage * row.stopShares[i] / 100;
            EXPECT_NEAR(f[stopKinds[i]], expected, tolerance(expected)) << "kind " << stopKinds[i];
        }
        const int32_t moveKinds[4] = {10, 11, 12, 13};
        for (int i = 0; i < 4; ++i) {
            const double expected = movement * row.moveShares[i] / 100;
            EXPECT_NEAR(f[moveKinds[i]], expected, tolerance(expected)) << "kind " << moveKinds[i];
        }
        EXPECT_EQ(f.count(6), 0u);
        EXPECT_EQ(f.count(15), 0u);
    }
}

TEST_F(ActionKindTest, EntryBonusesCutTheMovementToAHundred)
{
    // Zone 10 at even strength with a pass bonus of 10 and a carry bonus of -5: pass 65, move 20, dump-in 20,
    // clear 0 make 105, so the dump-in keeps 15 and clear nothing.
    sim.passEntryBonus = 10;
    sim.carryEntryBonus = -5;
    auto f = frequencies(SIDE_HOME, STRENGTH_5_ON_5, 10, 40000);
    const double movement = f[10] + f[11] + f[12] + f[13];
    EXPECT_NEAR(f[10] / movement, 0.65, 0.015);
    EXPECT_NEAR(f[11] / movement, 0.20, 0.015);
    EXPECT_NEAR(f[12] / movement, 0.15, 0.015);
    EXPECT_EQ(f[13], 0.0);
}

TEST_F(ActionKindTest, StrategyAndPlayersMoveTheWeights)
{
    // A shoot-first team in the slot shoots 5 % more; a very active checking side raises giveaways by 1.2 and
    // shots by 1.1 (as set by the strategy modifiers).
    sim.shotPassPreference = -1;
    sim.checkShotFactor = 1.1;
    sim.checkTurnoverFactor = 1.2;
    carrier.GameAttributes[GAME_PASS_SHOOT_TENDENCY] = 1;  // k = 19 / 85 + 0.38
    auto f = frequencies(SIDE_HOME, STRENGTH_5_ON_5, 19, 40000);
    const double shot = B(109.52) * 1.05 * (19.0 / 85 + 0.38) * 4.45 * 1.1;
    EXPECT_NEAR(f[0], shot, 1.0);
    EXPECT_NEAR(f[3], B(15.5) * 1.3 * 1.2, 0.3);

    // A hot-tempered, aggressive checker draws more penalties: ((20 - 1) x 0.5 + 20 - 15) / 100 + 1 = 1.145.
    defender.GameAttributes[GAME_TEMPERAMENT] = 1;
    defender.GameAttributes[GAME_AGGRESSION] = 20;
    f = frequencies(SIDE_HOME, STRENGTH_5_ON_5, 5, 60000);
    EXPECT_NEAR(f[1], B(7.09) * 0.95 * 1.145, 0.15);
}

TEST_F(ActionKindTest, TwoDrawsPerCallAndNothingOffTheGrid)
{
    for (int zone : {0, 5, 20, 25}) {
        sim.currentZone = zone;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            reseedActionChoice(g_Random, seed);
            RandomGenerator reference;
            reseedActionChoice(reference, seed);
            const int32_t kind = sim.chooseActionKind(SIDE_HOME, &carrier, &defender);
            reference.randInt();
            reference.randInt();
            EXPECT_EQ(g_Random.randInt(), reference.randInt()) << "zone " << zone;
            if (zone < 1 || zone > 24) {
                EXPECT_EQ(kind, 15);
            }
        }
    }
}

}  // namespace
