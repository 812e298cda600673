// Tests of line changes during a game: the weighted unit draw, special-teams units by situation, the change
// driver, the bench decisions with the extra attacker, the in-game line edits and the lineup check.
#include "../support/fixture_world.h"
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/players/player_role.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

class LineChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static const int lengths[UNIT_PLAYER_LIST_COUNT] = {12, 8, 8, 6, 10, 10, 8, 12, 6, 6};
        for (int side = 0; side < 2; ++side)
            for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
                sim.unitPlayers[side][list] = QVector<CPlayer*>(lengths[list], nullptr);
        for (int i = 0; i < kPlayers; ++i) {
            players[i].GameEnergy = 100;
            players[i].GameIsHome = i < kPlayers / 2 ? 1 : 0;
        }
    }

    // Home players 0..89, away players 90..179; the lists take 86 of each side.
    CPlayer* home(int i) { return &players[i]; }
    CPlayer* away(int i) { return &players[kPlayers / 2 + i]; }
    CPlayer* side(int s, int i) { return s == SIDE_HOME ? home(i) : away(i); }

    // Every list of both sides filled with distinct players of the side, from player 0 upwards.
    void fillAllLists()
    {
        for (int s = 0; s < 2; ++s) {
            int next = 0;
            for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
                for (CPlayer*& slot : sim.unitPlayers[s][list])
                    slot = side(s, next++);
        }
    }

    void setTarget(int s, int clubPosition, int value)
    {
        sim.gameIceTimeTargets[CSim::gameTargetIndex(s, clubPosition)] = uint16_t(value);
    }

    static constexpr int kPlayers = 180;
    CSim sim;
    CPlayer players[kPlayers];
};

TEST_F(LineChangeTest, EvenStrengthPairsAreDrawnByRemainingIceTime)
{
    fillAllLists();
    // Pair targets 30, 0, 10, 20 minutes and no ice time played yet; no pair is on.
    const int minutes[4] = {30, 0, 10, 20};
    for (int k = 0; k < 4; ++k)
        setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + k, minutes[k]);
    sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 99;  // no pair is on
    g_Random.seed(4242);
    std::map<int32_t, int> counts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 99;
        sim.playersOnIce[SIDE_HOME][3] = sim.playersOnIce[SIDE_HOME][4] = nullptr;
        sim.changeUnit(SIDE_HOME, false, false, -1, -1);
        ++counts[sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE]];
    }
    // Weights 3600, 0, 1200, 2400 of 7200.
    EXPECT_EQ(counts.count(22), 0u);
    EXPECT_NEAR(counts[21] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(counts[23] / double(draws), 1.0 / 6, 0.02);
    EXPECT_NEAR(counts[24] / double(draws), 1.0 / 3, 0.03);
    // The pair drawn last stands on the ice in slots 3 and 4.
    const int k = sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] - 21;
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][3], sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][2 * k]);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][4], sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][2 * k + 1]);
}

TEST_F(LineChangeTest, IceTimePlayedAndTiredUnitsLoseTheirWeight)
{
    fillAllLists();
    for (int k = 0; k < 4; ++k)
        setTarget(SIDE_HOME, TARGET_FORWARD_LINES + k, 15);
    // Line 2 is tired (average energy below 40), line 3 current, line 4 has target 0: line 1 always.
    for (int i = 3; i < 6; ++i)
        sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][i]->GameEnergy = 39;
    setTarget(SIDE_HOME, TARGET_FORWARD_LINES + 3, 0);
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 2;
    g_Random.seed(7);
    for (int i = 0; i < 50; ++i) {
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 2;
        sim.playersOnIce[SIDE_HOME][0] = sim.playersOnIce[SIDE_HOME][1] = sim.playersOnIce[SIDE_HOME][2] = nullptr;
        sim.changeUnit(SIDE_HOME, true, false, -1, -1);
        ASSERT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 0);
    }
    // Forced: the requested line goes on without a draw, any value past 3 the fourth.
    g_Random.seed(5);
    g_Random.reload();
    sim.changeUnit(SIDE_HOME, true, false, 2, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 1);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][1], sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][4]);
    sim.changeUnit(SIDE_HOME, true, false, 7, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 3);
    const uint32_t next = g_Random.randInt();
    g_Random.seed(5);
    g_Random.reload();
    EXPECT_EQ(g_Random.randInt(), next);  // no draw was made
}

// Inside the whole-game loop a shift's ice seconds are held until it ends; the draw reads a pair's time played, so
// the seconds held for a pair just off the ice must reach its lines first.
TEST_F(LineChangeTest, TheDrawReadsThePairTimeHeldForAShift)
{
    fillAllLists();
    setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + 0, 1);
    setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + 1, 1);
    setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + 2, 0);
    setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + 3, 0);
    // The first pair has just left the ice after a minute held for its shift.
    SkaterGameLine lines[2];
    sim.holdIceSeconds = true;
    CSim::IceShift& shift = sim.iceShifts[SIDE_HOME];
    shift.kind = int(CPlayer::SkaterSeconds::EvenStrength);
    shift.seconds = 60;
    for (int i = 0; i < 2; ++i) {
        CPlayer* member = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][i];
        member->GameSkaterLine = &lines[i];
        shift.players[3 + i] = member;
        shift.lines[3 + i] = &lines[i];
    }
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g_Random.seed(seed);
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 99;
        sim.playersOnIce[SIDE_HOME][3] = sim.playersOnIce[SIDE_HOME][4] = nullptr;
        sim.changeUnit(SIDE_HOME, false, false, -1, -1);
        ASSERT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE], 22) << "seed " << seed;
    }
    EXPECT_EQ(lines[0].timeOnIce, 60);
    EXPECT_EQ(lines[1].timeOnIce, 60);
    sim.releaseIceSeconds();
    EXPECT_EQ(lines[0].timeOnIce, 60) << "settled once";
    for (int i = 0; i < 2; ++i)
        sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][i]->GameSkaterLine = nullptr;
}

// Which unit codes each side gets in each situation when only the first unit of every kind has a share.
TEST_F(LineChangeTest, SpecialTeamsUnitsBySituation)
{
    fillAllLists();
    for (int s = 0; s < 2; ++s)
        for (int position = TARGET_PP_5_ON_4; position < TARGET_COUNT; ++position)
            setTarget(s, position, 0);
    // First units get 100 %: club positions of each kind's first forward and first defence share.
    const int firstShares[][2] = {{TARGET_PP_5_ON_4, TARGET_PP_5_ON_4 + 2},  {TARGET_PP_5_ON_3, TARGET_PP_5_ON_3 + 2},
                                  {TARGET_PK_4_ON_5, TARGET_PK_4_ON_5 + 3},  {TARGET_PK_3_ON_5, TARGET_PK_3_ON_5 + 2},
                                  {TARGET_4_ON_4, TARGET_4_ON_4 + 1},        {TARGET_3_ON_3, TARGET_3_ON_3 + 1},
                                  {TARGET_PP_4_ON_3, TARGET_PP_4_ON_3 + 1},  {TARGET_PK_3_ON_4, TARGET_PK_3_ON_4 + 1}};
    for (int s = 0; s < 2; ++s)
        for (const auto& pair : firstShares) {
            setTarget(s, pair[0], 100);
            setTarget(s, pair[1], 100);
        }
    struct Row
    {
        int situation;
        int32_t homeForward, homeDefence, awayForward, awayDefence;
    };
    const Row table[] = {
        {STRENGTH_4_ON_4, 13, 25, 13, 25}, {STRENGTH_3_ON_3, 15, 27, 15, 27}, {STRENGTH_5_ON_4, 4, 29, 8, 31},
        {STRENGTH_5_ON_3, 6, 34, 11, 36},  {STRENGTH_4_ON_5, 8, 31, 4, 29},   {STRENGTH_3_ON_5, 11, 36, 6, 34},
        {STRENGTH_4_ON_3, 17, 38, 19, 40}, {STRENGTH_3_ON_4, 19, 40, 17, 38},
    };
    g_Random.seed(99);
    for (const Row& row : table) {
        sim.strengthSituation = row.situation;
        for (int s = 0; s < 2; ++s) {
            int32_t* codes = s == SIDE_HOME ? sim.homeUnitCodes : sim.awayUnitCodes;
            codes[UNIT_CODE_SPECIAL_FORWARDS] = codes[UNIT_CODE_SPECIAL_DEFENCE] = -1;
            for (CPlayer*& slot : sim.playersOnIce[s])
                slot = nullptr;
            sim.changeUnit(s, true, false, -1, -1);
            sim.changeUnit(s, false, false, -1, -1);
            const int32_t forward = s == SIDE_HOME ? row.homeForward : row.awayForward;
            const int32_t defence = s == SIDE_HOME ? row.homeDefence : row.awayDefence;
            EXPECT_EQ(codes[UNIT_CODE_SPECIAL_FORWARDS], forward) << row.situation << " side " << s;
            EXPECT_EQ(codes[UNIT_CODE_SPECIAL_DEFENCE], defence) << row.situation << " side " << s;
            EXPECT_EQ(codes[UNIT_CODE_EVEN_FORWARDS], 0);  // the even-strength codes stay
        }
    }
    // Penalty kill 3-on-5 (home side, situation 6): one forward in slot 0, two defencemen.
    sim.strengthSituation = STRENGTH_3_ON_5;
    for (CPlayer*& slot : sim.playersOnIce[SIDE_HOME])
        slot = nullptr;
    sim.changeUnit(SIDE_HOME, true, false, -1, -1);
    sim.changeUnit(SIDE_HOME, false, false, -1, -1);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][0], sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_3_ON_5][0]);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][1], nullptr);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][3], sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_3_ON_5][1]);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][4], sim.unitPlayers[SIDE_HOME][PLAYERS_PENALTY_KILL_3_ON_5][2]);
}

TEST_F(LineChangeTest, PenalizedMemberIsReplacedInTheWorkingUnitOnly)
{
    fillAllLists();
    Game game;
    sim.game = &game;
    for (int i = 0; i < 60; ++i)
        game.m_lPlayers.append(home(i));
    CPlayer* offender = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][1];
    offender->GameStateValueA = 120;  // serving a penalty
    // A spare centre rated 14 and one rated 12 at centre: pass 1 takes the first.
    CPlayer* good = home(50);
    CPlayer* fair = home(51);
    good->PositionRatings = QVector<uint16_t>(12, 0);
    fair->PositionRatings = QVector<uint16_t>(12, 0);
    good->SetPositionRating(4, 0, 14);
    fair->SetPositionRating(4, 0, 12);
    fair->Ability = 9.9;
    sim.changeUnit(SIDE_HOME, true, false, 1, -1);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][1], good);
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][1], offender);
    sim.game = nullptr;
}

// The unit whose code the group has is left out of the weights, so its replacements are found only when it is
// needed: the draw falling back to it when no other unit can go, and the fresh start weighing the first unit.
TEST_F(LineChangeTest, TheUnitOfTheGroupsCodeGoesOnWithItsReplacements)
{
    fillAllLists();
    Game game;
    sim.game = &game;
    for (int i = 0; i < 60; ++i)
        game.m_lPlayers.append(home(i));
    g_Random.seed(11);

    // Only the fourth line has a target, and it is the one on the ice: the draw falls back to it, and its three
    // skaters, on the ice, are replaced by the spares rated at their positions.
    for (int k = 0; k < 4; ++k)
        setTarget(SIDE_HOME, TARGET_FORWARD_LINES + k, k == 3 ? 15 : 0);
    const QVector<CPlayer*>& lines = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    for (int slot = 0; slot < 3; ++slot) {
        sim.playersOnIce[SIDE_HOME][slot] = lines[9 + slot];
        CPlayer* spare = home(50 + slot);
        spare->PositionRatings = QVector<uint16_t>(12, 0);
        spare->SetPositionRating(uint16_t(3 + slot), 0, 15);
    }
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 3;
    sim.changeUnit(SIDE_HOME, true, false, -1, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(sim.playersOnIce[SIDE_HOME][slot], home(50 + slot)) << "slot " << slot;

    // A fresh power play whose first unit has the code: one of its forwards is in the box and nobody dressed can
    // take his place, so the first unit is not the rested one the fresh start prefers, and the second is drawn.
    sim.strengthSituation = STRENGTH_5_ON_4;
    setTarget(SIDE_HOME, TARGET_PP_5_ON_4, 50);
    setTarget(SIDE_HOME, TARGET_PP_5_ON_4 + 1, 50);
    const QVector<CPlayer*>& powerPlay = sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4];
    powerPlay[1]->GameStateValueA = 120;
    game.m_lPlayers = {powerPlay[0], powerPlay[1], powerPlay[2]};
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 4;
    sim.changeUnit(SIDE_HOME, true, true, -1, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS], 5);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(sim.playersOnIce[SIDE_HOME][slot], powerPlay[5 + slot]) << "slot " << slot;
    sim.game = nullptr;
}

TEST_F(LineChangeTest, ReplacementRankKeys)
{
    Game game;
    sim.game = &game;
    CPlayer* a = home(0);
    CPlayer* b = home(1);
    for (CPlayer* p : {a, b})
        p->PositionRatings = QVector<uint16_t>(12, 0);
    a->SetPositionRating(3, 0, 15);
    a->GameEnduranceLeft = 1500;
    a->Ability = 6.7;
    b->SetPositionRating(3, 0, 16);
    b->GameEnduranceLeft = 1000;
    b->Ability = 7.9;
    game.m_lPlayers = {b, a, away(0)};
    EXPECT_EQ(sim.pickReplacement(SIDE_HOME, 3, nullptr, nullptr, nullptr, nullptr), a);
    EXPECT_EQ(a->pickKey, 46);
    EXPECT_EQ(b->pickKey, 39);
    EXPECT_EQ(sim.pickReplacement(SIDE_HOME, 3, a, nullptr, nullptr, nullptr), b);
    // Nobody rated 7 or more at centre: every free player is ranked.
    EXPECT_NE(sim.pickReplacement(SIDE_HOME, 4, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(sim.pickReplacement(SIDE_HOME, 4, a, b, nullptr, nullptr), nullptr);
    sim.game = nullptr;
}

TEST_F(LineChangeTest, DriverRealignsTheFreshestPlayersUnit)
{
    fillAllLists();
    QVector<CPlayer*>& lines = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    for (int i = 0; i < 12; ++i)
        lines[i]->GameEnergy = 60;
    sim.playersOnIce[SIDE_HOME][0] = lines[0];  // line 1 left wing
    sim.playersOnIce[SIDE_HOME][1] = lines[4];  // line 2 centre
    sim.playersOnIce[SIDE_HOME][2] = lines[8];  // line 3 right wing
    sim.playersOnIce[SIDE_HOME][3] = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][0];
    sim.playersOnIce[SIDE_HOME][4] = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][1];
    lines[0]->GameEnergy = 60;
    lines[4]->GameEnergy = 70;
    lines[8]->GameEnergy = 50;
    lines[3]->GameEnergy = 20;  // line 2 left wing
    lines[1]->GameEnergy = 20;  // line 1 centre
    sim.changeLines(SIDE_HOME, false, true, true, true, true, true, false, -1, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 2);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][0], lines[6]);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][1], lines[7]);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][2], lines[8]);
}

TEST_F(LineChangeTest, DriverFollowsALineWrittenInPlaceBetweenChanges)
{
    fillAllLists();
    QVector<CPlayer*>& lines = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    const QVector<CPlayer*>& pairs = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE];
    for (int i = 0; i < 12; ++i)
        lines[i]->GameEnergy = 60;
    CPlayer* const a = lines[0];
    CPlayer* const b = lines[1];
    CPlayer* const c = lines[2];
    CPlayer* const d = lines[3];
    CPlayer* const e = lines[4];
    CPlayer* const f = lines[5];
    b->GameEnergy = 70;
    CPlayer** onIce = sim.playersOnIce[SIDE_HOME];
    onIce[0] = a;
    onIce[1] = b;
    onIce[2] = c;
    onIce[3] = pairs[0];
    onIce[4] = pairs[1];
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    // Line 1 is on the ice and rested: it stays.
    sim.changeLines(SIDE_HOME, false, true, true, true, true, true, false, -1, -1);
    EXPECT_EQ(onIce[0], a);
    EXPECT_EQ(onIce[2], c);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 0);

    // The centres of lines 1 and 2 swap places in the list itself: the group on the ice is now mixed, and the
    // freshest, the centre, brings his new linemates.
    lines[1] = e;
    lines[4] = b;
    sim.changeLines(SIDE_HOME, false, true, true, true, true, true, false, -1, -1);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS], 1);
    EXPECT_EQ(onIce[0], d);
    EXPECT_EQ(onIce[1], b);
    EXPECT_EQ(onIce[2], f);
}

TEST_F(LineChangeTest, DriverChangeRulesBySituation)
{
    fillAllLists();
    struct Row
    {
        int situation;
        int side;
        int energies[3];
        bool changes;
    };
    // The forward group of unit 1 of the side's kind on the ice; does the driver send it to the worker?
    const Row table[] = {
        {STRENGTH_5_ON_5, SIDE_HOME, {24, 60, 60}, false},  // average 48
        {STRENGTH_5_ON_5, SIDE_HOME, {34, 34, 34}, true},
        {STRENGTH_5_ON_5, SIDE_HOME, {9, 60, 60}, true},
        {STRENGTH_5_ON_4, SIDE_HOME, {9, 60, 60}, false},  // own power play: spent rule
        {STRENGTH_5_ON_4, SIDE_HOME, {-5, -5, -5}, true},
        {STRENGTH_3_ON_5, SIDE_HOME, {-1, 0, 0}, true},  // one forward, spent
        {STRENGTH_3_ON_5, SIDE_HOME, {0, 0, 0}, false},
    };
    for (const Row& row : table) {
        sim.strengthSituation = row.situation;
        const bool even = row.situation == STRENGTH_5_ON_5;
        const int list = even ? PLAYERS_FORWARDS
                              : row.situation == STRENGTH_5_ON_4 ? PLAYERS_POWER_PLAY_5_ON_4 : PLAYERS_PENALTY_KILL_3_ON_5;
        const int forwards = row.situation == STRENGTH_3_ON_5 ? 1 : 3;
        for (CPlayer*& slot : sim.playersOnIce[row.side])
            slot = nullptr;
        for (int i = 0; i < forwards; ++i) {
            CPlayer* p = sim.unitPlayers[row.side][list][i];
            p->GameEnergy = row.energies[i];
            sim.playersOnIce[row.side][i] = p;
        }
        int32_t* codes = sim.homeUnitCodes;
        codes[even ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS] = 77;  // marks "no change"
        // Change only the forwards: the defence slots are empty and would go to the worker on their own.
        sim.changeLines(row.side, false, true, true, true, false, false, false, -1, -1);
        EXPECT_EQ(codes[even ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS] != 77, row.changes)
            << row.situation << " " << row.energies[0];
    }
    sim.strengthSituation = STRENGTH_5_ON_5;
}

class BenchTest : public LineChangeTest
{
protected:
    void SetUp() override
    {
        LineChangeTest::SetUp();
        fillAllLists();
        sim.game = &game;
        sim.awayGoalie = away(87);
        sim.homeGoalie = home(87);
        sim.extraAttackers[SIDE_AWAY][0] = away(89);
        sim.gameState = 11;
        for (int s = 0; s < 2; ++s)
            for (int slot = 0; slot < 5; ++slot)
                sim.playersOnIce[s][slot] = side(s, slot < 3 ? slot : slot + 9);
    }
    Game game;
};

TEST_F(BenchTest, GoalieIsPulledForTheExtraAttackerOneStepLater)
{
    sim.periodIndex = 2;
    game.m_nHomeGoals = 3;
    game.m_nAwayGoals = 2;
    sim.possessionSide = SIDE_AWAY;
    sim.currentZone = 13;
    sim.clockSeconds = 118;
    sim.pullGoalieTime[2] = 120;  // away, one goal behind
    EXPECT_TRUE(sim.manageBenchAway(false).isEmpty());
    EXPECT_TRUE(sim.pullPending[SIDE_AWAY]);
    EXPECT_EQ(sim.awayGoalie, away(87));
    const QStringList lines = sim.manageBenchAway(false);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0), QStringLiteral("EXTRAATTACKER"));
    EXPECT_EQ(sim.awayGoalie, nullptr);
    EXPECT_EQ(sim.pulledGoalie, away(87));
    EXPECT_TRUE(sim.goaliePulled[SIDE_AWAY]);
    EXPECT_EQ(sim.playersOnIce[SIDE_AWAY][5], away(89));
    // The goalie comes back when the penalty handling asks for it.
    sim.goalieReturnDue = true;
    sim.manageBenchAway(false);
    EXPECT_EQ(sim.awayGoalie, away(87));
    EXPECT_EQ(sim.pulledGoalie, nullptr);
}

TEST_F(BenchTest, NoPullOutsideTheRules)
{
    struct Row
    {
        int zone;
        int homeGoals;
        int clock;
        int period;
    };
    const Row table[] = {{12, 3, 118, 2}, {13, 5, 10, 2}, {13, 3, 121, 2}, {13, 3, 118, 1}, {13, 2, 10, 2}};
    sim.pullGoalieTime[2] = 120;
    sim.possessionSide = SIDE_AWAY;
    game.m_nAwayGoals = 2;
    for (const Row& row : table) {
        sim.pullPending[SIDE_AWAY] = false;
        sim.currentZone = row.zone;
        game.m_nHomeGoals = uint16_t(row.homeGoals);
        sim.clockSeconds = row.clock;
        sim.periodIndex = row.period;
        sim.manageBenchAway(false);
        EXPECT_FALSE(sim.pullPending[SIDE_AWAY]) << row.zone << " " << row.homeGoals << " " << row.clock;
    }
}

TEST_F(BenchTest, OwnPowerPlayLowersTheTiredThreshold)
{
    // Home power play 5-on-3; the away side had the puck in zone 2 when the action began (forward window).
    sim.strengthSituation = STRENGTH_5_ON_3;
    sim.stepPossession = SIDE_AWAY;
    sim.previousZone = 2;
    for (int i = 0; i < 3; ++i)
        sim.playersOnIce[SIDE_HOME][i] = sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_3][i];
    sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = 6;
    sim.playersOnIce[SIDE_HOME][0]->GameEnergy = 3;
    sim.manageBenchHome(false);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS], 6);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][0], sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_3][0]);
    // Every forward spent: the worker sends a unit (with no shares, the last unit of the all-zero draw).
    for (int i = 0; i < 3; ++i)
        sim.playersOnIce[SIDE_HOME][i]->GameEnergy = -2;
    sim.manageBenchHome(false);
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS], 7);
}

TEST_F(BenchTest, StoppageChangeAndSkipFlag)
{
    sim.gameState = 10;
    sim.fullChangeDue = true;
    sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    sim.manageBenchHome(true);
    EXPECT_TRUE(sim.fullChangeDue);
    sim.manageBenchHome(false);
    EXPECT_FALSE(sim.fullChangeDue);
}

TEST_F(BenchTest, AKeptChangeFindingFollowsEveryInputItReads)
{
    // Line 1 and pair 1 rested on the ice; the away side had the puck deep in the home end, so both home groups
    // are asked. Each row changes one input after a change that kept everything, and the next change must do what
    // one without any kept finding does.
    QVector<CPlayer*>& lines = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    QVector<CPlayer*>& pairs = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE];
    struct Row
    {
        const char* what;
        std::function<void()> edit;
        bool changes;
    };
    const Row table[] = {
        {"nothing", [] {}, false},
        {"a forward tires", [&] { lines[1]->GameEnergy = 5; }, true},
        {"a defenceman tires", [&] { pairs[0]->GameEnergy = 5; }, true},
        {"a line is written in place", [&] { std::swap(lines[1], lines[4]); }, true},
        {"a pair is written in place", [&] {
             std::swap(pairs[1], pairs[3]);
             pairs[0]->GameEnergy = 50;
         },
         true},
        {"a slot is set from outside", [&] { sim.playersOnIce[SIDE_HOME][1] = lines[4]; }, true},
        {"the situation changes", [&] {
             // Line 1's left wing and centre stand in the two units of the four-on-four.
             QVector<CPlayer*>& four = sim.unitPlayers[SIDE_HOME][PLAYERS_4_ON_4];
             four[0] = lines[0];
             four[4] = lines[1];
             sim.strengthSituation = STRENGTH_4_ON_4;
         },
         true},
    };
    const auto state = [&] {
        std::vector<intptr_t> seen;
        for (const CPlayer* player : sim.playersOnIce[SIDE_HOME])
            seen.push_back(reinterpret_cast<intptr_t>(player));
        seen.insert(seen.end(), std::begin(sim.homeUnitCodes), std::end(sim.homeUnitCodes));
        return seen;
    };
    for (const Row& row : table) {
        SetUp();
        sim.strengthSituation = STRENGTH_5_ON_5;
        for (CPlayer* player : lines)
            player->GameEnergy = 60;
        for (CPlayer* player : pairs)
            player->GameEnergy = 60;
        setTarget(SIDE_HOME, TARGET_FORWARD_LINES + 1, 10);
        setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + 1, 10);
        sim.stepPossession = SIDE_AWAY;
        sim.previousZone = 2;
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
        sim.manageBenchHome(false);
        const std::vector<intptr_t> before = state();
        row.edit();
        CPlayer* const onIce[CSim::kOnIceSlots] = {sim.playersOnIce[SIDE_HOME][0], sim.playersOnIce[SIDE_HOME][1],
                                                   sim.playersOnIce[SIDE_HOME][2], sim.playersOnIce[SIDE_HOME][3],
                                                   sim.playersOnIce[SIDE_HOME][4], sim.playersOnIce[SIDE_HOME][5]};
        int32_t codes[4];
        std::copy(std::begin(sim.homeUnitCodes), std::end(sim.homeUnitCodes), codes);
        EXPECT_EQ(sim.changeLinesKeepsAll(SIDE_HOME, false, false), !row.changes) << row.what;
        g_Random.seed(17);
        sim.manageBenchHome(false);
        const std::vector<intptr_t> kept = state();

        // The same change with no finding kept.
        std::copy(onIce, onIce + CSim::kOnIceSlots, sim.playersOnIce[SIDE_HOME]);
        std::copy(codes, codes + 4, sim.homeUnitCodes);
        sim.groupUnitChecks[SIDE_HOME] = CSim::GroupUnitCheck();
        g_Random.seed(17);
        sim.manageBenchHome(false);
        EXPECT_EQ(kept, state()) << row.what;
        EXPECT_EQ(kept != before, row.changes) << row.what;
    }
    sim.strengthSituation = STRENGTH_5_ON_5;
}

TEST_F(BenchTest, AKeptRealignFollowsEveryInputItReads)
{
    // Line 1's left wing and centre with line 2's right wing: a mixed group that realigns to line 2 (line 1's
    // mates are on the ice) at every change and sends nobody while no slot is asked to change. Each row changes one
    // input after such a change, and the next change must do what one without any kept finding does.
    QVector<CPlayer*>& lines = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    struct Row
    {
        const char* what;
        std::function<void()> edit;
        bool changeWingAndCentre;
        bool changes;
    };
    const Row table[] = {
        {"nothing", [] {}, false, false},
        {"the wing and centre are asked to change", [] {}, true, true},
        {"the right wing tires out", [&] { lines[5]->GameEnergy = 5; }, false, true},
        {"a line is written in place", [&] { std::swap(lines[0], lines[6]); }, false, true},
        {"a mate to come is sent to the box", [&] { lines[3]->GameStateValueA = 120; }, true, false},
    };
    const auto state = [&] {
        std::vector<intptr_t> seen;
        for (const CPlayer* player : sim.playersOnIce[SIDE_HOME])
            seen.push_back(reinterpret_cast<intptr_t>(player));
        seen.insert(seen.end(), std::begin(sim.homeUnitCodes), std::end(sim.homeUnitCodes));
        return seen;
    };
    for (const Row& row : table) {
        SetUp();
        sim.strengthSituation = STRENGTH_5_ON_5;
        for (CPlayer* player : lines) {
            player->GameEnergy = 60;
            player->GameStateValueA = player->GameStateValueB = -1;
        }
        sim.playersOnIce[SIDE_HOME][0] = lines[0];
        sim.playersOnIce[SIDE_HOME][1] = lines[1];
        sim.playersOnIce[SIDE_HOME][2] = lines[5];
        sim.homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
        sim.changeLines(SIDE_HOME, false, false, false, false, false, false, false, -1, -1);
        const std::vector<intptr_t> before = state();
        ASSERT_EQ(sim.playersOnIce[SIDE_HOME][2], lines[5]) << row.what;
        row.edit();
        CPlayer* const onIce[CSim::kOnIceSlots] = {sim.playersOnIce[SIDE_HOME][0], sim.playersOnIce[SIDE_HOME][1],
                                                   sim.playersOnIce[SIDE_HOME][2], sim.playersOnIce[SIDE_HOME][3],
                                                   sim.playersOnIce[SIDE_HOME][4], sim.playersOnIce[SIDE_HOME][5]};
        int32_t codes[4];
        std::copy(std::begin(sim.homeUnitCodes), std::end(sim.homeUnitCodes), codes);
        const bool asked = row.changeWingAndCentre;
        g_Random.seed(17);
        sim.changeLines(SIDE_HOME, false, asked, asked, false, false, false, false, -1, -1);
        const std::vector<intptr_t> kept = state();

        // The same change with no finding kept.
        std::copy(onIce, onIce + CSim::kOnIceSlots, sim.playersOnIce[SIDE_HOME]);
        std::copy(codes, codes + 4, sim.homeUnitCodes);
        sim.groupUnitChecks[SIDE_HOME] = CSim::GroupUnitCheck();
        g_Random.seed(17);
        sim.changeLines(SIDE_HOME, false, asked, asked, false, false, false, false, -1, -1);
        EXPECT_EQ(kept, state()) << row.what;
        EXPECT_EQ(kept != before, row.changes) << row.what;
    }
    for (CPlayer* player : lines)
        player->GameStateValueA = player->GameStateValueB = -1;
}

TEST_F(BenchTest, AllStarGoaliesSwapOnceInTheSecondPeriod)
{
    game.m_nType = 4;
    sim.gameState = 10;
    sim.periodIndex = 1;
    sim.awayBackupGoalie = away(88);
    away(88)->GameRating = 0.0;
    sim.clockSeconds = 601;
    sim.manageBenchAway(true);
    EXPECT_EQ(sim.awayGoalie, away(87));
    sim.clockSeconds = 590;
    sim.manageBenchAway(true);
    EXPECT_EQ(sim.awayGoalie, away(88));
    EXPECT_EQ(sim.awayBackupGoalie, away(87));
    EXPECT_DOUBLE_EQ(away(88)->GameRating, 50.0);
}

TEST_F(LineChangeTest, InGameLineEdits)
{
    fillAllLists();
    const auto index = [](CPlayer* p) { return int32_t(g_PlayerList.indexOf(p)); };
    for (int i = 0; i < 20; ++i)
        g_PlayerList.append(home(i));
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    CPlayer* leftWing1 = forwards[0];
    CPlayer* leftWing3 = forwards[6];
    // Moved to another line he trades places with the man there, as on the club's stored lines: one line each.
    sim.SetGameForwardSlot(index(leftWing1), 6, true);
    EXPECT_EQ(forwards[6], leftWing1);
    EXPECT_EQ(forwards[0], leftWing3);
    EXPECT_EQ(forwards.count(leftWing1), 1);
    CPlayer* centre2 = forwards[4];
    CPlayer* leftWing2 = forwards[3];
    sim.SetGameForwardSlot(index(centre2), 3, true);
    EXPECT_EQ(forwards[3], centre2);
    EXPECT_EQ(forwards[4], leftWing2);
    // A backup goalie dropped on a power-play spot leaves the goalie field.
    sim.homeBackupGoalie = home(19);
    sim.SetGamePowerPlay5on4Slot(index(home(19)), 0, true);
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4][0], home(19));
    EXPECT_EQ(sim.homeBackupGoalie, nullptr);
    // Goalies: the backup becomes the starter and gets his rating and a game.
    sim.homeGoalie = home(17);
    sim.homeBackupGoalie = home(18);
    home(17)->GameRating = 0.0;
    home(18)->GameRating = 0.0;
    sim.SetGameGoalie(index(home(18)), false, true, true);
    EXPECT_EQ(sim.homeGoalie, home(18));
    EXPECT_EQ(sim.homeBackupGoalie, home(17));
    EXPECT_DOUBLE_EQ(home(18)->GameRating, 0.0);  // before the start nothing else changes
    sim.SetGameGoalie(index(home(17)), false, true, false);
    EXPECT_DOUBLE_EQ(home(17)->GameRating, 50.0);
    sim.RemoveFromGameLines(index(leftWing1));
    EXPECT_EQ(forwards.indexOf(leftWing1), -1);
    EXPECT_EQ(sim.homeGoalie, home(17));
    g_PlayerList.clear();
}

TEST_F(LineChangeTest, LineupCheckListsEveryFault)
{
    fillAllLists();
    PlayerRole* const kRole = reinterpret_cast<PlayerRole*>(&players[0]);  // any non-null entry
    for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list)
        sim.unitRoles[SIDE_HOME][list] = QVector<PlayerRole*>(12, kRole);
    for (int k = 0; k < 4; ++k) {
        setTarget(SIDE_HOME, TARGET_FORWARD_LINES + k, 15);
        setTarget(SIDE_HOME, TARGET_DEFENCE_PAIRS + k, 15);
    }
    sim.homeGoalie = home(58);
    sim.homeBackupGoalie = home(59);
    EXPECT_EQ(sim.validateLineup(SIDE_HOME).toStdString(), std::string());
    // Third line empty: no fault. Goalie pulled for an extra attacker: no fault.
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][7] = nullptr;
    sim.homeGoalie = nullptr;
    sim.playersOnIce[SIDE_HOME][5] = home(1);
    EXPECT_EQ(sim.validateLineup(SIDE_HOME).toStdString(), std::string());
    sim.playersOnIce[SIDE_HOME][5] = nullptr;
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][2] = nullptr;
    EXPECT_EQ(sim.validateLineup(SIDE_HOME),
              QStringLiteral("Please check your Lines!<br><br>- Not enough player in offense lines<br>"
                             "- Goalie is not set<br>"));
}

// Computer lineups of generated rosters pass the lineup check once copied into a game side.
TEST(ComputerLineupCheck, GeneratedRostersGiveLegalLineups)
{
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    world.rules->EligibleSkater = 18;
    world.rules->EligibleGoalies = 2;
    // Tactics whose units want the categories of the fixture's first forward role and first defence role.
    ASSERT_GE(g_PlayerRoleList.size(), 21);
    const int32_t forward = g_PlayerRoleList[0]->category_a;
    const int32_t defence = g_PlayerRoleList[20]->category_a;
    CTactic tactics[4];
    for (int kind = 0; kind < 4; ++kind) {
        tactics[kind].tacticType = uint16_t(kind);
        tactics[kind].style1 = 2;
        for (auto& list : tactics[kind].unitCategories)
            list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{forward, forward, defence, defence}
                                               : QList<int32_t>{forward, forward, forward, defence, defence};
    }
    CSim sim;
    for (CTeam* team : world.teams) {
        team->offenceTactic = &tactics[0];
        team->defenceTactic = &tactics[1];
        team->powerPlayTactic = &tactics[2];
        team->penaltyKillTactic = &tactics[3];
        team->KiDressPlayers(nullptr);
        team->aiBuildLineup();
        EXPECT_TRUE(team->HasEnoughDressedPlayers());
        EXPECT_TRUE(team->HasNoInjuredPlayerDressed());
        const auto playerOf = [](int32_t id) { return id >= 0 && id < g_PlayerList.size() ? g_PlayerList[id] : nullptr; };
        const auto roleOf = [](int32_t id) {
            return id >= 0 && id < g_PlayerRoleList.size() ? g_PlayerRoleList[id] : nullptr;
        };
        static const int kPlayerLists[UNIT_PLAYER_LIST_COUNT] = {
            TeamLineSet::Forwards,        TeamLineSet::Defence,         TeamLineSet::FourOnFour,
            TeamLineSet::ThreeOnThree,    TeamLineSet::PowerPlay5on4,   TeamLineSet::PowerPlay5on3,
            TeamLineSet::PowerPlay4on3,   TeamLineSet::PenaltyKill4on5, TeamLineSet::PenaltyKill3on5,
            TeamLineSet::PenaltyKill3on4};
        for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list) {
            sim.unitPlayers[SIDE_HOME][list].clear();
            for (int32_t id : team->lines.lists[kPlayerLists[list]])
                sim.unitPlayers[SIDE_HOME][list].append(playerOf(id));
        }
        static const int kRoleLists[4] = {TeamLineSet::ForwardOffensiveRoles, TeamLineSet::ForwardDefensiveRoles,
                                          TeamLineSet::DefenceOffensiveRoles, TeamLineSet::DefenceDefensiveRoles};
        for (int list = 0; list < 4; ++list) {
            sim.unitRoles[SIDE_HOME][list].clear();
            for (int32_t id : team->lines.lists[kRoleLists[list]])
                sim.unitRoles[SIDE_HOME][list].append(roleOf(id));
        }
        for (int k = 0; k < 8; ++k)
            sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_HOME, k)] = team->GetIceTimeTarget(k);
        const QVector<int32_t>& goalies = team->lines.lists[TeamLineSet::Goalies];
        sim.homeGoalie = playerOf(goalies.value(0, -1));
        sim.homeBackupGoalie = playerOf(goalies.value(1, -1));
        EXPECT_EQ(sim.validateLineup(SIDE_HOME).toStdString(), std::string()) << team->id;
        // Every player in the lines is dressed and no skater is a goalie.
        for (const auto& list : sim.unitPlayers[SIDE_HOME])
            for (const CPlayer* p : list)
                if (p) {
                    EXPECT_TRUE(p->Dressed);
                    EXPECT_NE(p->Position, 0);
                }
    }
}

}  // namespace
