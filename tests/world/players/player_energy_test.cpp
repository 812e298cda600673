// Tests of a player's in-game energy, the fatigue of his game copies, his shot-contest values and injury rolls.
#include "support/allocation_counter.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives a bare CPlayer through the arithmetic of a game, with no club, league or world list
// behind him. Energy is restored up to a cap, fatigue then reads that energy and the endurance
// left and lowers the game copies in place, and the goalie, shooter and injury values are read
// from the copies or from stored fields. The tests set the fields they need and compare with
// numbers worked out by hand. The injury and allocation tests draw from the shared g_Random, so
// they seed it first. Giving all copies one value makes every later change show as a plain
// difference.
void fillCopies(CPlayer& player, uint16_t value)
{
    std::fill(std::begin(player.GameAttributes), std::end(player.GameAttributes), value);
}

// One set of inputs with the cap expected for it. The endurance matters here as zero or not zero:
// 1 and 100 both leave the full cap.
struct CapCase {
    int32_t position;
    uint16_t stamina;
    uint16_t enduranceLeft;
    int32_t cap;
};

class EnergyCapTest : public ::testing::TestWithParam<CapCase>
{
};

TEST_P(EnergyCapTest, DependsOnStaminaPositionAndEndurance)
{
    const CapCase c = GetParam();
    CPlayer player;
    player.Position = c.position;
    player.GameAttributes[GAME_STAMINA] = c.stamina;
    player.Stamina = 1;  // the stored value does not count
    player.GameEnduranceLeft = c.enduranceLeft;
    EXPECT_EQ(player.GetGameEnergyCap(), c.cap);
    // Starting at 0 with an amount of 0, only the reset flag can fill the energy, so this ties
    // RestoreGameEnergy to the same cap that GetGameEnergyCap reports.
    player.GameEnergy = 0;
    player.RestoreGameEnergy(0, true);
    EXPECT_EQ(player.GameEnergy, c.cap);
}

// The expected caps fit 48 + 2 x stamina for the three forward positions, at most 74, and 53 + 2 x
// stamina for the other rows, at most 79, less 30 when no endurance is left. A right wing with 20
// would reach 88 and gets 74, a right defenceman with 5 gets 63, and position -1 with 30 and no
// endurance gets 79 - 30 = 49.
INSTANTIATE_TEST_SUITE_P(Positions, EnergyCapTest,
                         ::testing::Values(CapCase{POSITION_CENTRE, 15, 100, 74}, CapCase{POSITION_CENTRE, 15, 0, 44},
                                           CapCase{POSITION_LEFT_WING, 13, 1, 74},
                                           CapCase{POSITION_RIGHT_WING, 20, 100, 74},
                                           CapCase{POSITION_LEFT_DEFENCE, 15, 100, 79},
                                           CapCase{POSITION_RIGHT_DEFENCE, 5, 100, 63},
                                           CapCase{POSITION_GOALIE, 10, 100, 73},
                                           CapCase{POSITION_LEFT_WING, 0, 0, 18}, CapCase{-1, 30, 0, 49}));

TEST(GameEnergyTest, RestoringNeverPassesTheCap)
{
    CPlayer player;
    player.Position = POSITION_CENTRE;
    player.GameAttributes[GAME_STAMINA] = 15;  // cap 74

    struct Step {
        int32_t before;
        int amount;
        bool reset;
        int32_t after;
    };
    // The cut comes after the amount is added: 90 - 10 = 80 still ends at 74, while -40 + 5 stays
    // at -35 because nothing lifts a negative energy to 0. In the last row the sum does not fit in
    // 32 bits, so a plain 32-bit addition would overflow before the cap applies.
    const Step steps[] = {{70, 10, false, 74}, {50, 10, false, 60}, {74, 0, false, 74},
                          {100, 0, false, 74},  // an energy above the cap is cut by any call
                          {-40, 5, false, -35}, {20, 0, true, 74}, {90, -10, false, 74},
                          {10, 2147483647, false, 74}};
    for (const Step& s : steps) {
        player.GameEnergy = s.before;
        player.RestoreGameEnergy(s.amount, s.reset);
        EXPECT_EQ(player.GameEnergy, s.after) << "from " << s.before << " by " << s.amount;
    }
}

// The level is what offensive and physical copies lose while endurance remains.
struct FatigueCase {
    int32_t energy;
    int level;
};

class FatigueLevelTest : public ::testing::TestWithParam<FatigueCase>
{
};

// Copies at 10 show the steps: offensive b, defensive b + 1, physical b; spent endurance b + 1, b + 5, b + 3.
TEST_P(FatigueLevelTest, LowersTheThreeGroupsByTheLevelOfTheEnergy)
{
    const FatigueCase c = GetParam();
    // A new player is built for each pass because ApplyGameFatigue changes the copies it reads.
    // Energy 31 is level 3: with endurance the steps 3, 4, 3 leave 7, 6, 7, and without it the
    // steps 4, 8, 6 leave 6, 2, 4.
    for (bool spent : {false, true}) {
        CPlayer player;
        // 10 is high enough that the floor of 1 hides nothing: the largest step tested is 4 + 5 =
        // 9, which leaves exactly 1.
        fillCopies(player, 10);
        player.GameEnergy = c.energy;
        player.GameEnduranceLeft = spent ? 0 : 100;
        player.ApplyGameFatigue();
        const int offensive = spent ? c.level + 1 : c.level;
        const int defensive = spent ? c.level + 5 : c.level + 1;
        const int physical = spent ? c.level + 3 : c.level;
        SCOPED_TRACE(::testing::Message() << "energy " << c.energy << (spent ? " spent" : ""));
        EXPECT_EQ(player.GameAttributes[GAME_SCREENING], 10 - offensive);
        EXPECT_EQ(player.GameAttributes[GAME_OFFENSIVE_READ], 10 - offensive);
        EXPECT_EQ(player.GameAttributes[GAME_CHECKING], 10 - defensive);
        EXPECT_EQ(player.GameAttributes[GAME_DEFENSIVE_READ], 10 - defensive);
        EXPECT_EQ(player.GameAttributes[GAME_SPEED], 10 - physical);
        EXPECT_EQ(player.GameAttributes[GAME_TEAMPLAYER], 10 - physical);
        // Fatigue reads the energy without spending it.
        EXPECT_EQ(player.GameEnergy, c.energy);
    }
}

// The rows sit on both sides of the band edges: 0 and 1, 30 and 31, 60 and 61, and below zero -29
// and -30, -59 and -60, -89 and -90. An edge moved by one fails a row.
INSTANTIATE_TEST_SUITE_P(
    Bands, FatigueLevelTest,
    ::testing::Values(FatigueCase{0, 1}, FatigueCase{-29, 1}, FatigueCase{-30, 2}, FatigueCase{1, 2},
                      FatigueCase{30, 2}, FatigueCase{-59, 2}, FatigueCase{31, 3}, FatigueCase{60, 3},
                      FatigueCase{-60, 3}, FatigueCase{-89, 3}, FatigueCase{90, 4}, FatigueCase{89, 0},
                      FatigueCase{91, 0}, FatigueCase{61, 0}, FatigueCase{100, 0}, FatigueCase{-90, 0}));

TEST(GameFatigueTest, TouchesOnlyTheThreeGroupsAndNeverGoesBelowOne)
{
    CPlayer player;
    // Starting at 2 keeps the outcomes apart: a lowered copy falls below 1 and is held at 1, an
    // untouched one remains 2.
    fillCopies(player, 2);
    player.GameEnergy = 40;  // level 3: steps 3, 4, 3
    player.ApplyGameFatigue();

    // The offensive, defensive and physical groups in that order. A copy that is not listed is
    // expected to keep its value, stamina and the goalie copies among them.
    const int lowered[] = {GAME_SCREENING,  GAME_GETTING_OPEN, GAME_PASSING,      GAME_PUCKHANDLING,
                           GAME_SHOOTING_ACCURACY, GAME_SHOOTING_RANGE, GAME_OFFENSIVE_READ, GAME_CHECKING,
                           GAME_FACEOFFS,   GAME_HITTING,      GAME_POSITIONING,  GAME_SHOT_BLOCKING,
                           GAME_STICKCHECKING, GAME_DEFENSIVE_READ, GAME_ACCELERATION, GAME_AGILITY,
                           GAME_BALANCE,    GAME_SPEED,        GAME_STRENGTH,     GAME_TEAMPLAYER};
    // Walks every index, not just the listed ones, so a step that reaches a copy outside the three
    // groups fails as well.
    for (int i = 0; i < GAME_ATTRIBUTE_COUNT; ++i) {
        const bool isLowered = std::find(std::begin(lowered), std::end(lowered), i) != std::end(lowered);
        EXPECT_EQ(player.GameAttributes[i], isLowered ? 1 : 2) << "copy " << i;
    }

    // A copy already at 0 comes up to 1 like any other result below 1.
    player.GameAttributes[GAME_PASSING] = 0;
    player.GameEnergy = 100;  // level 0: only the defensive step of 1
    player.ApplyGameFatigue();
    EXPECT_EQ(player.GameAttributes[GAME_PASSING], 1);

    // Every copy at 0, fresh and spent: the three groups come up to 1, every other copy stays at 0.
    for (uint16_t endurance : {uint16_t(100), uint16_t(0)}) {
        fillCopies(player, 0);
        player.GameEnergy = 100;
        // With no endurance the steps are 1, 5 and 3 on copies already at 0. The copies are
        // unsigned, so a result stored before the floor is applied would wrap to a huge value.
        player.GameEnduranceLeft = endurance;
        player.ApplyGameFatigue();
        for (int i = 0; i < GAME_ATTRIBUTE_COUNT; ++i) {
            const bool isLowered = std::find(std::begin(lowered), std::end(lowered), i) != std::end(lowered);
            EXPECT_EQ(player.GameAttributes[i], isLowered ? 1 : 0) << "copy " << i << ", endurance " << endurance;
        }
    }
}

// Fatigue builds up because each call subtracts from what the previous one left: passing goes 15,
// 15, 13, 10, 6 and checking 15, 14, 11, 7, 1. The expected numbers hold only for this order of
// calls.
TEST(GameFatigueTest, ShiftsAndRestsOverAGame)
{
    CPlayer player;
    player.Position = POSITION_LEFT_WING;
    fillCopies(player, 15);
    // Stamina is in none of the lowered groups, so repeated fatigue does not shrink the cap.
    player.GameAttributes[GAME_STAMINA] = 12;  // cap 24 + 48 = 72

    player.RestoreGameEnergy(0, true);
    EXPECT_EQ(player.GameEnergy, 72);
    player.ApplyGameFatigue();  // fresh: level 0, defence -1
    EXPECT_EQ(player.GameAttributes[GAME_PASSING], 15);
    EXPECT_EQ(player.GameAttributes[GAME_CHECKING], 14);

    player.GameEnergy -= 45;  // a long shift: 27, level 2
    player.ApplyGameFatigue();
    EXPECT_EQ(player.GameAttributes[GAME_PASSING], 13);
    EXPECT_EQ(player.GameAttributes[GAME_CHECKING], 11);
    EXPECT_EQ(player.GameAttributes[GAME_SPEED], 13);

    player.RestoreGameEnergy(20, false);  // on the bench: 47, level 3
    EXPECT_EQ(player.GameEnergy, 47);
    player.ApplyGameFatigue();
    EXPECT_EQ(player.GameAttributes[GAME_PASSING], 10);
    EXPECT_EQ(player.GameAttributes[GAME_CHECKING], 7);

    player.GameEnduranceLeft = 0;  // played out: cap 42
    // 47 + 20 = 67 is above the new cap of 72 - 30, so this rest lowers his energy.
    player.RestoreGameEnergy(20, false);
    EXPECT_EQ(player.GameEnergy, 42);
    player.ApplyGameFatigue();  // level 3, steps 4, 8, 6
    EXPECT_EQ(player.GameAttributes[GAME_PASSING], 6);
    // 7 - 8 would be -1, so the floor shows here, while passing and speed still show their full
    // steps.
    EXPECT_EQ(player.GameAttributes[GAME_CHECKING], 1);
    EXPECT_EQ(player.GameAttributes[GAME_SPEED], 13 - 3 - 6);
}

struct SaveCase {
    uint16_t side;
    bool reduced;
    double value;
};

class SaveValueTest : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P(SaveValueTest, AveragesPositioningReflexesAndTheShotSide)
{
    const SaveCase c = GetParam();
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    goalie.GameAttributes[GAME_G_POSITIONING] = 12;
    goalie.GameAttributes[GAME_REFLEXES] = 16;
    goalie.GameAttributes[GAME_BLOCKER] = 8;
    goalie.GameAttributes[GAME_LOW_SHOTS] = 11;
    goalie.GameAttributes[GAME_GLOVE] = 20;
    goalie.Glove = 1;  // the stored values do not count
    EXPECT_DOUBLE_EQ(goalie.GetSaveValue(c.side, c.reduced), c.value);
}

// Each value is (12 + 16 + third copy) / 3. Side 0 takes the blocker, 36 / 3 = 12, side 1 the low
// shots, 39 / 3 = 13, and side 2 the glove, 48 / 3 = 16. Side 7 is treated like the glove side,
// and the reduced flag multiplies the average by 0.8.
INSTANTIATE_TEST_SUITE_P(Sides, SaveValueTest,
                         ::testing::Values(SaveCase{0, false, 12.0}, SaveCase{1, false, 13.0},
                                           SaveCase{2, false, 16.0}, SaveCase{7, false, 16.0},
                                           SaveCase{0, true, 12.0 * 0.8}, SaveCase{2, true, 16.0 * 0.8}));

TEST(ShotValueTest, AccuracyOrTheTendencyWeightedChanceToGetOpen)
{
    CPlayer shooter;
    shooter.GameAttributes[GAME_SHOOTING_ACCURACY] = 14;
    shooter.GameAttributes[GAME_GETTING_OPEN] = 13;
    shooter.GameAttributes[GAME_PASS_SHOOT_TENDENCY] = 1;  // the game copy does not count

    struct Case {
        uint16_t tendency;
        double alternative;
    };
    // The alternative is getting open x (20 - tendency) / 10, never below 0: tendency 7 gives 13 x
    // 1.3 = 16.9, 0 doubles the 13 to 26, and 25 gives 0 instead of -6.5.
    const Case cases[] = {{10, 13.0}, {7, 16.9}, {0, 26.0}, {20, 0.0}, {25, 0.0}};
    for (const Case& c : cases) {
        shooter.PassShootTendency = c.tendency;
        EXPECT_DOUBLE_EQ(shooter.GetShotValue(false), 14.0);
        EXPECT_NEAR(shooter.GetShotValue(true), c.alternative, 1e-12) << "tendency " << c.tendency;
    }
}

TEST(InjuryPronenessTest, OneDrawOfOneToTwentyAgainstTheProneness)
{
    CPlayer player;
    RandomGenerator reference;
    for (uint16_t proneness : {uint16_t(0), uint16_t(1), uint16_t(8), uint16_t(20)}) {
        // Both generators get the same seed and reload, so they run in step and the reference
        // predicts each draw taken from g_Random.
        g_Random.seed(4711 + proneness);
        g_Random.reload();
        reference.seed(4711 + proneness);
        reference.reload();
        player.InjuryProneness = proneness;
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            // The fraction lies from 0 to just under 1, so the draw is 1 to 20. Proneness 0 is
            // below the lowest draw and never hits, 20 reaches the highest and always does.
            const int draw = int(20.0 * (double(reference.randInt()) / 4294967296.0) + 1.0);
            const bool injured = player.RollInjuryProneness();
            ASSERT_EQ(injured, proneness >= draw) << "roll " << i;
            hits += injured;
        }
        // A roll that took no draw, or two, would leave the generators at different places and
        // these next numbers would differ.
        EXPECT_EQ(g_Random.randInt(), reference.randInt()) << "one draw per roll";
        if (proneness == 0) {
            EXPECT_EQ(hits, 0);
        }
        if (proneness == 20) {
            EXPECT_EQ(hits, 400);
        }
        if (proneness == 8) {
            EXPECT_GT(hits, 120);  // chance 8/20 of 400 rolls: 160 expected
            EXPECT_LT(hits, 200);
        }
    }
}

TEST(GameEnergyTest, PerEventCallsDoNotAllocate)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    CPlayer player;
    player.Position = POSITION_CENTRE;
    fillCopies(player, 12);
    g_Random.seed(99);
    g_Random.reload();

    // Created after the set-up, so what building and seeding allocate is not counted.
    rkv_test::AllocationCounter counter;
    double sum = 0;
    // Passes through all the fatigue bands, with even energies resetting and odd ones only cutting
    // to the cap. The mask gives sides 0 to 3 for negative energies too.
    for (int32_t energy = -100; energy <= 100; ++energy) {
        player.GameEnergy = energy;
        player.ApplyGameFatigue();
        player.RestoreGameEnergy(3, false);
        player.RestoreGameEnergy(0, energy % 2 == 0);
        sum += player.GetSaveValue(uint16_t(energy & 3), energy < 0) + player.GetShotValue(energy > 0);
        sum += player.RollInjuryProneness() ? 1 : 0;
    }
    EXPECT_EQ(counter.count(), 0);
    // Checking the sum gives the returned values a use, so their computation cannot be optimised
    // away.
    EXPECT_GT(sum, 0);
}

}  // namespace
