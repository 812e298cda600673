// Tests of the step modifiers the teams' strategy settings give and of the physical instructions' deltas.
#include "engine/sim.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <gtest/gtest.h>

namespace {

enum { ENTRY = 0, CHECKING, SHOOT_PASS, PHYSICAL, RISK, TEMPO };

class StrategyModifiersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 6; ++i)
                values(side)[i] = 1;
        }
        sim.possessionSide = SIDE_HOME;
    }

    uint16_t* values(int side) { return side == SIDE_HOME ? sim.homeStrategyValues : sim.awayStrategyValues; }

    void applyBoth()
    {
        sim.applyTeamStrategy(SIDE_HOME);
        sim.applyTeamStrategy(SIDE_AWAY);
    }

    CSim sim;
};

TEST_F(StrategyModifiersTest, EachSettingGivesItsModifier)
{
    struct Row {
        uint16_t setting;
        int passBonus, carryBonus, shotPass;
        double tempo, riskTurnover, riskShot, checkTurnover, checkShot;
    };
    const Row rows[] = {
        {0, 10, -5, -1, 3.0, 0.8, 0.9, 0.8, 0.9},
        {1, -5, 10, 0, 2.0, 0.9, 0.95, 0.9, 0.95},
        {2, -10, -10, 1, 1.0, 1.0, 1.0, 1.0, 1.0},
        {3, 0, 0, 0, 0.5, 1.2, 1.05, 1.1, 1.05},
        {4, 0, 0, 0, 0.33, 1.4, 1.1, 1.2, 1.1},
        {9, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, 1.0},  // outside every table: the reset values
    };
    for (int possessing : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        for (const Row& row : rows) {
            sim.possessionSide = uint8_t(possessing);
            const int defending = 1 - possessing;
            values(possessing)[ENTRY] = values(possessing)[SHOOT_PASS] = row.setting;
            values(possessing)[RISK] = values(possessing)[TEMPO] = row.setting;
            values(defending)[CHECKING] = row.setting;
            // The other side's own settings never leak into the values of the side in possession.
            values(defending)[ENTRY] = values(defending)[SHOOT_PASS] = values(defending)[TEMPO] = 0;
            values(defending)[RISK] = 4;
            values(possessing)[CHECKING] = 4;
            applyBoth();
            SCOPED_TRACE(testing::Message() << "setting " << row.setting << ", side " << possessing);
            EXPECT_EQ(sim.passEntryBonus, row.passBonus);
            EXPECT_EQ(sim.carryEntryBonus, row.carryBonus);
            EXPECT_EQ(sim.shotPassPreference, row.shotPass);
            EXPECT_DOUBLE_EQ(sim.tempoFactor, row.tempo);
            EXPECT_DOUBLE_EQ(sim.riskTurnoverFactor, row.riskTurnover);
            EXPECT_DOUBLE_EQ(sim.riskTakeawayFactor, row.riskTurnover);
            EXPECT_DOUBLE_EQ(sim.riskShotFactor, row.riskShot);
            EXPECT_DOUBLE_EQ(sim.checkTurnoverFactor, row.checkTurnover);
            EXPECT_DOUBLE_EQ(sim.checkTakeawayFactor, row.checkTurnover);
            EXPECT_DOUBLE_EQ(sim.checkShotFactor, row.checkShot);
        }
    }
}

TEST_F(StrategyModifiersTest, NeutralSettingsKeepEveryFactorAtOne)
{
    values(SIDE_HOME)[CHECKING] = values(SIDE_AWAY)[CHECKING] = 2;
    values(SIDE_HOME)[RISK] = values(SIDE_HOME)[TEMPO] = 2;
    applyBoth();
    for (double factor : {sim.tempoFactor, sim.riskTurnoverFactor, sim.riskTakeawayFactor, sim.riskShotFactor,
                          sim.checkTurnoverFactor, sim.checkTakeawayFactor, sim.checkShotFactor})
        EXPECT_DOUBLE_EQ(factor, 1.0);
    EXPECT_EQ(sim.shotPassPreference, 0);
    // The zone entry has no neutral value: skating entries still give their bonuses.
    EXPECT_EQ(sim.passEntryBonus, -5);
    EXPECT_EQ(sim.carryEntryBonus, 10);
}

TEST_F(StrategyModifiersTest, PhysicalInstructionsMoveTheSkatersOnTheIce)
{
    CPlayer home[2], away[2];
    const auto shape = [](CPlayer& p, int aggression, int hitting, int fighting) {
        p.GameAttributes[GAME_AGGRESSION] = uint16_t(aggression);
        p.GameAttributes[GAME_HITTING] = uint16_t(hitting);
        p.GameAttributes[GAME_FIGHTING] = uint16_t(fighting);
    };
    shape(home[0], 20, 26, 10);
    shape(home[1], 5, 19, 1);
    shape(away[0], 1, 1, 2);
    shape(away[1], 10, 10, 10);
    sim.playersOnIce[SIDE_HOME][1] = &home[0];
    sim.playersOnIce[SIDE_HOME][5] = &home[1];  // the extra attacker's slot counts too
    sim.playersOnIce[SIDE_AWAY][0] = &away[0];
    sim.playersOnIce[SIDE_AWAY][4] = &away[1];

    values(SIDE_HOME)[PHYSICAL] = 2;  // physical play, and a high-risk team in possession loses 1 fighting
    values(SIDE_HOME)[RISK] = 3;
    values(SIDE_AWAY)[PHYSICAL] = 0;  // avoid penalties; its risk-taking does not count without the puck
    values(SIDE_AWAY)[RISK] = 4;
    applyBoth();

    // A positive delta caps at 20, bringing a hitting of 26 down to 20; a negative one floors at 1.
    EXPECT_EQ(home[0].GameAttributes[GAME_AGGRESSION], 20);
    EXPECT_EQ(home[0].GameAttributes[GAME_HITTING], 20);
    EXPECT_EQ(home[0].GameAttributes[GAME_FIGHTING], 9);
    EXPECT_EQ(home[1].GameAttributes[GAME_AGGRESSION], 6);
    EXPECT_EQ(home[1].GameAttributes[GAME_HITTING], 20);
    EXPECT_EQ(home[1].GameAttributes[GAME_FIGHTING], 1);
    EXPECT_EQ(away[0].GameAttributes[GAME_AGGRESSION], 1);
    EXPECT_EQ(away[0].GameAttributes[GAME_HITTING], 1);
    EXPECT_EQ(away[0].GameAttributes[GAME_FIGHTING], 1);
    EXPECT_EQ(away[1].GameAttributes[GAME_AGGRESSION], 8);
    EXPECT_EQ(away[1].GameAttributes[GAME_HITTING], 9);
    EXPECT_EQ(away[1].GameAttributes[GAME_FIGHTING], 8);

    // Normal play changes nothing, whatever the value.
    values(SIDE_HOME)[PHYSICAL] = 1;
    values(SIDE_HOME)[RISK] = 2;
    home[0].GameAttributes[GAME_HITTING] = 26;
    sim.applyTeamStrategy(SIDE_HOME);
    EXPECT_EQ(home[0].GameAttributes[GAME_HITTING], 26);
    EXPECT_EQ(home[0].GameAttributes[GAME_FIGHTING], 9);
}

TEST_F(StrategyModifiersTest, APlayerInTwoSlotsTakesEachDeltaTwice)
{
    // Each delta is added and clamped once per slot the player stands in, one after the other.
    struct Row {
        uint16_t physical;
        uint16_t start;
        int aggression, hitting, fighting;
    };
    const Row rows[] = {
        {2, 17, 19, 20, 15},  // +1 twice, +2 capped at 20 the second time, fighting -1 twice (high risk)
        {2, 19, 20, 20, 17},  // both raises cap at 20
        {0, 3, 1, 1, 1},      // -2 floors at 1 the first time, -1 the second, -3 the first
        {0, 6, 2, 4, 1},      // -3 twice: 6 -> 3 -> 1
    };
    for (const Row& row : rows) {
        CPlayer twice;
        for (int index : {GAME_AGGRESSION, GAME_HITTING, GAME_FIGHTING})
            twice.GameAttributes[index] = row.start;
        sim.playersOnIce[SIDE_HOME][0] = &twice;
        sim.playersOnIce[SIDE_HOME][3] = &twice;
        values(SIDE_HOME)[PHYSICAL] = row.physical;
        values(SIDE_HOME)[RISK] = 4;
        sim.applyTeamStrategy(SIDE_HOME);
        EXPECT_EQ(twice.GameAttributes[GAME_AGGRESSION], row.aggression) << "start " << row.start;
        EXPECT_EQ(twice.GameAttributes[GAME_HITTING], row.hitting) << "start " << row.start;
        EXPECT_EQ(twice.GameAttributes[GAME_FIGHTING], row.fighting) << "start " << row.start;
    }
}

}  // namespace
