// Tests of the running game's lines: on-ice lookups, the unit search, positioning from the zone charts and
// the game's ice-time targets.
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "world/players/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class GameLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int side = 0; side < 2; ++side) {
            const int lengths[UNIT_PLAYER_LIST_COUNT] = {12, 8, 8, 6, 10, 10, 8, 12, 6, 6};
            for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
                sim.unitPlayers[side][list] = QVector<CPlayer*>(lengths[list], nullptr);
        }
        // Every chart k of both teams puts every slot in zone k % 24 + 1 (the away team's one higher).
        for (int k = 0; k < 2 * CHART_COUNT; ++k)
            for (int z = 0; z < 24; ++z)
                for (int s = 0; s < 6; ++s)
                    sim.zoneCharts[k].zones[z][s] = uint8_t(k % CHART_COUNT + 1 + (k >= CHART_COUNT ? 1 : 0));
    }

    CSim sim;
    CPlayer players[12];
};

TEST_F(GameLinesTest, OnIceLookupsAndRemoval)
{
    sim.playersOnIce[SIDE_HOME][2] = &players[0];
    sim.playersOnIce[SIDE_HOME][5] = &players[0];
    sim.playersOnIce[SIDE_AWAY][1] = &players[1];
    sim.homeGoalie = &players[2];
    EXPECT_TRUE(sim.isOnIce(&players[0]));
    EXPECT_TRUE(sim.isOnIce(&players[1]));
    EXPECT_FALSE(sim.isOnIce(&players[2]));  // goalies are not in the slots
    EXPECT_FALSE(sim.isOnIce(nullptr));
    sim.removeFromIce(&players[0]);
    EXPECT_FALSE(sim.isOnIce(&players[0]));
    EXPECT_EQ(sim.playersOnIce[SIDE_AWAY][1], &players[1]);
    sim.removeFromIce(&players[2]);
    EXPECT_EQ(sim.homeGoalie, &players[2]);
}

TEST_F(GameLinesTest, FindUnitOfPlayer)
{
    CPlayer* p = &players[3];
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][1] = p;  // line 1
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][7] = p;  // line 3
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_HOME, STRENGTH_5_ON_5, p), 2);
    sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][5] = &players[4];
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_HOME, STRENGTH_5_ON_5, &players[4]), 2);
    // Away side short-handed three on five in situation 4.
    sim.unitPlayers[SIDE_AWAY][PLAYERS_PENALTY_KILL_3_ON_5][4] = &players[5];
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_AWAY, STRENGTH_5_ON_3, &players[5]), 1);
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_HOME, STRENGTH_5_ON_3, &players[5]), -1);
    sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4][9] = &players[6];
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_HOME, STRENGTH_5_ON_4, &players[6]), 1);
    EXPECT_EQ(sim.findUnitOfPlayer(SIDE_HOME, STRENGTH_5_ON_4, nullptr), -1);
}

TEST_F(GameLinesTest, PlaceUnitReadsTheChartsOfTheUnitsOnIce)
{
    sim.strengthSituation = STRENGTH_5_ON_4;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 5;
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 29;
    sim.placeUnit(SIDE_HOME, false, 7);
    for (int slot : {0, 1, 2, 5})
        EXPECT_EQ(sim.playerZones[SIDE_HOME][slot], 20) << slot;  // chart 19
    for (int slot : {3, 4})
        EXPECT_EQ(sim.playerZones[SIDE_HOME][slot], 18) << slot;  // chart 17

    // The away side kills the penalty with unit 3 (code 10) and pair code 33, with the puck.
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 10;
    sim.awayUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = 33;
    sim.placeUnit(SIDE_AWAY, true, 1);
    EXPECT_EQ(sim.playerZones[SIDE_AWAY][0], 28 + 2);  // away chart 28
    EXPECT_EQ(sim.playerZones[SIDE_AWAY][3], 28 + 2);

    // A forward code of another kind leaves the forward slots at 0.
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 13;
    sim.placeUnit(SIDE_HOME, true, 3);
    for (int slot : {0, 1, 2, 5})
        EXPECT_EQ(sim.playerZones[SIDE_HOME][slot], 0);
    EXPECT_EQ(sim.playerZones[SIDE_HOME][3], 17);  // chart 16

    // Even strength: line n and pair n share charts n - 1 and n + 3.
    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 2;
    sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
    sim.placeUnit(SIDE_HOME, false, 24);
    EXPECT_EQ(sim.playerZones[SIDE_HOME][1], 7);  // chart 6
    EXPECT_EQ(sim.playerZones[SIDE_HOME][4], 5);  // chart 4
}

TEST_F(GameLinesTest, PlaceUnitFollowsEveryKindAndCode)
{
    // Each chart, zone and slot of both teams a zone of its own, so that any other chart read shows.
    for (int k = 0; k < 2 * CHART_COUNT; ++k)
        for (int z = 0; z < 24; ++z)
            for (int s = 0; s < 6; ++s)
                sim.zoneCharts[k].zones[z][s] = uint8_t((k * 37 + z * 7 + s) % 250 + 1);
    // The kinds as a side plays them: unit 0's chart with the puck, the first forward and defence codes, the units,
    // the stride from one unit's chart to the next and the step to the chart without the puck.
    struct Kind
    {
        int chart, forward, defence, units, stride, withoutPuck;
    };
    const Kind even{0, 0, 21, 4, 1, 4}, four{8, 13, 25, 2, 2, 1}, three{12, 15, 27, 2, 2, 1},
        pp54{16, 4, 29, 2, 2, 1}, pp53{20, 6, 34, 2, 2, 1}, pk45{24, 8, 31, 3, 2, 1}, pk35{30, 11, 36, 2, 2, 1},
        pp43{34, 17, 38, 2, 2, 1}, pk34{38, 19, 40, 2, 2, 1};
    struct Row
    {
        int side;
        int32_t situation;
        Kind kind;
    };
    const Row table[] = {
        {SIDE_HOME, 0, even}, {SIDE_HOME, 1, four}, {SIDE_HOME, 2, three}, {SIDE_HOME, 3, pp54},
        {SIDE_HOME, 4, pp53}, {SIDE_HOME, 5, pk45}, {SIDE_HOME, 6, pk35}, {SIDE_HOME, 7, pp43},
        {SIDE_HOME, 8, pk34}, {SIDE_AWAY, 0, even}, {SIDE_AWAY, 1, four}, {SIDE_AWAY, 2, three},
        {SIDE_AWAY, 3, pk45}, {SIDE_AWAY, 4, pk35}, {SIDE_AWAY, 5, pp54}, {SIDE_AWAY, 6, pp53},
        {SIDE_AWAY, 7, pk34}, {SIDE_AWAY, 8, pp43},
        // A situation outside 0..8 reads the even-strength charts by the special-teams codes.
        {SIDE_HOME, 9, even}, {SIDE_AWAY, -1, even},
    };
    for (const Row& row : table) {
        sim.strengthSituation = row.situation;
        int32_t* codes = row.side == SIDE_HOME ? sim.homeUnitCodes : sim.awayUnitCodes;
        const bool evenCodes = row.situation == STRENGTH_5_ON_5;
        const int forwardAt = evenCodes ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS;
        const int defenceAt = evenCodes ? UNIT_CODE_EVEN_DEFENCE : UNIT_CODE_SPECIAL_DEFENCE;
        const int teamCharts = row.side == SIDE_HOME ? 0 : CHART_COUNT;
        for (int unit = -1; unit <= row.kind.units; ++unit)
            for (int puck = 0; puck < 2; ++puck)
                for (int32_t zone : {1, 9, 24}) {
                    // The other group's code one unit on, and the other codes of the side past every kind.
                    std::fill(codes, codes + 4, 99);
                    codes[forwardAt] = row.kind.forward + unit;
                    const int defenceUnit = (unit + 1) % (row.kind.units + 1);
                    codes[defenceAt] = row.kind.defence + defenceUnit;
                    sim.placeUnit(row.side, puck == 1, zone);
                    const auto expected = [&](int u, int slot) {
                        if (u < 0 || u >= row.kind.units)
                            return 0;
                        const int chart = teamCharts + row.kind.chart + row.kind.stride * u +
                                          (puck == 1 ? 0 : row.kind.withoutPuck);
                        return int(sim.zoneCharts[chart].zones[zone - 1][slot]);
                    };
                    for (int slot : {0, 1, 2, 5})
                        EXPECT_EQ(sim.playerZones[row.side][slot], expected(unit, slot))
                            << row.side << " " << row.situation << " " << unit << " " << puck << " " << zone;
                    for (int slot : {3, 4})
                        EXPECT_EQ(sim.playerZones[row.side][slot], expected(defenceUnit, slot))
                            << row.side << " " << row.situation << " " << defenceUnit << " " << puck << " " << zone;
                }
    }
    // A puck outside the rink puts nobody anywhere.
    sim.placeUnit(SIDE_HOME, true, 25);
    for (int slot = 0; slot < CSim::kOnIceSlots; ++slot)
        EXPECT_EQ(sim.playerZones[SIDE_HOME][slot], 0);
}

TEST_F(GameLinesTest, PutUnitsOnIce)
{
    sim.gameState = 11;
    sim.penaltyCalled = true;
    sim.possessionSide = SIDE_AWAY;
    sim.currentZone = 5;
    sim.putUnitsOnIce();
    EXPECT_FALSE(sim.penaltyCalled);
    EXPECT_EQ(sim.playerZones[SIDE_HOME][0], 5);      // chart 4: line 1 without the puck
    EXPECT_EQ(sim.playerZones[SIDE_AWAY][0], 1 + 1);  // away chart 0

    sim.gameState = 8;
    sim.penaltyCalled = true;
    sim.possessionSide = SIDE_HOME;
    sim.putUnitsOnIce();
    EXPECT_TRUE(sim.penaltyCalled);
    EXPECT_EQ(sim.playerZones[SIDE_HOME][0], 5);
}

TEST_F(GameLinesTest, GameTargetTableLayout)
{
    struct Row
    {
        int side, clubPosition, gameIndex;
    };
    const Row rows[] = {
        {SIDE_HOME, TARGET_FORWARD_LINES, 0},      {SIDE_HOME, TARGET_DEFENCE_PAIRS + 3, 7},
        {SIDE_AWAY, TARGET_FORWARD_LINES + 1, 9},  {SIDE_HOME, TARGET_PP_5_ON_4, 16},
        {SIDE_AWAY, TARGET_PP_5_ON_4, 17},         {SIDE_HOME, TARGET_PP_5_ON_4 + 2, 18},
        {SIDE_HOME, TARGET_PP_5_ON_4 + 1, 20},     {SIDE_AWAY, TARGET_PP_5_ON_4 + 3, 23},
        {SIDE_HOME, TARGET_PK_4_ON_5 + 2, 40},     {SIDE_AWAY, TARGET_PK_4_ON_5 + 5, 43},
        {SIDE_HOME, TARGET_4_ON_4 + 1, 54},        {SIDE_HOME, TARGET_4_ON_4 + 2, 56},
        {SIDE_AWAY, TARGET_PK_3_ON_4 + 3, 83},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CSim::gameTargetIndex(row.side, row.clubPosition), row.gameIndex) << row.clubPosition;
    std::vector<int> seen(CSim::kGameTargetCount, 0);
    for (int side = 0; side < 2; ++side)
        for (int p = 0; p < TARGET_COUNT; ++p)
            ++seen[CSim::gameTargetIndex(side, p)];
    for (int i = 0; i < CSim::kGameTargetCount; ++i)
        EXPECT_EQ(seen[i], 1) << i;
}

TEST_F(GameLinesTest, IceTimeTargetsChangeOnlyTheirSide)
{
    for (int i = 0; i < 6; ++i)
        players[i].Ability = 5.0;
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][0] = &players[0];
    sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_4_ON_5][2] = &players[1];
    sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_4_ON_5][6] = &players[2];
    sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_4_ON_5][10] = &players[3];
    for (uint16_t& t : sim.gameIceTimeTargets)
        t = 7;
    sim.iceTimeTargets(true);
    EXPECT_EQ(sim.gameIceTimeTargets[0], 60);
    EXPECT_EQ(sim.gameIceTimeTargets[1], 0);
    EXPECT_EQ(sim.gameIceTimeTargets[8], 7);  // away minutes untouched
    // Penalty kill 4-on-5 defence of three equal pairs: 62, 38, 0 in the game version.
    EXPECT_EQ(sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_HOME, TARGET_PK_4_ON_5 + 3)], 62);
    EXPECT_EQ(sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_HOME, TARGET_PK_4_ON_5 + 4)], 38);
    EXPECT_EQ(sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_HOME, TARGET_PK_4_ON_5 + 5)], 0);
    EXPECT_EQ(sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_AWAY, TARGET_PK_4_ON_5 + 3)], 7);
}

}  // namespace
