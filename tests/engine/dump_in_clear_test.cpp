// Tests of the DUMP IN and CLEAR actions on a hand-set game: where the puck ends up, icing, the line-change flags,
// and what a short-handed side or a missing defender changes.
#include "play_action_fixture.h"

#include <set>

namespace {

// What one resolved dump-in or clear should leave behind. The zones are a set because the two
// rolls a test fixes do not settle every landing spot: a clear to the neutral zone on the left may
// end in 10 or 13. `injury` is compared with `injuryEventKind`, which these actions set to 16 to
// 22 depending on how they ended.
struct Outcome {
    std::set<int> zones;
    int seconds;
    int injury;
    bool faceoff;  // else the puck is loose
};

}  // namespace

// The tables run many cases on one `sim`, so each case calls `reset`, then makes its own changes,
// then seeds the generator, then resolves. Changes made before `reset` can be lost, since it puts
// the carrier, the defender and the flags back.
class DumpInClearTest : public PlayActionTest
{
protected:
    // Strength situation, possession side and player attributes are not restored here; a table
    // that varies them has to set them in every case.
    void reset(int zone, uint16_t shoots)
    {
        sim.currentZone = sim.previousZone = zone;
        sim.puckCarrier = homeSkater(1);
        sim.lastPasser = homeSkater(0);
        sim.secondLastPasser = homeSkater(3);
        sim.actionPlayer = awaySkater(3);
        sim.loosePuck = false;
        // A marker rather than a neutral value: `expectOutcome` wants it still 2 after an icing
        // and -1 once the puck is loose, so both a missing and an unwanted write show up.
        sim.shotType = 2;
        sim.gameState = GAME_STATE_PLAY;
        sim.playDetail = 0;
        sim.stepSeconds = 0;
        // No outcome uses -1, so a kind left by the case before cannot pass for the result of this
        // one.
        sim.injuryEventKind = -1;
        homeSkater(1)->Shoots = shoots;
        // Requests raised by an earlier case would otherwise satisfy, or spoil, the line-change
        // checks of the next.
        for (int side : {0, 1})
            sim.forwardChangeRequest[side] = sim.defenceChangeRequest[side] = false;
    }

    // Whatever the outcome, the carrier and both passers must be gone, so this does not fit a
    // dump-in stopped deep in the own half, where the carrier keeps the puck. `playDetail` is
    // compared only after an icing: 9 for a dump-in, 10 for a clear.
    void expectOutcome(const Outcome& o, int playDetail, const std::string& name)
    {
        EXPECT_TRUE(o.zones.count(sim.currentZone)) << name << ": zone " << sim.currentZone;
        EXPECT_EQ(sim.stepSeconds, o.seconds) << name;
        EXPECT_EQ(sim.injuryEventKind, o.injury) << name;
        EXPECT_EQ(sim.puckCarrier, nullptr) << name;
        EXPECT_EQ(sim.lastPasser, nullptr) << name;
        EXPECT_EQ(sim.secondLastPasser, nullptr) << name;
        if (o.faceoff) {
            EXPECT_EQ(sim.gameState, GAME_STATE_FACEOFF) << name;
            EXPECT_EQ(sim.playDetail, playDetail) << name;
            EXPECT_FALSE(sim.loosePuck) << name << ": an icing leaves the puck as it was";
            EXPECT_EQ(sim.shotType, 2) << name;
        } else {
            EXPECT_EQ(sim.gameState, GAME_STATE_PLAY) << name;
            EXPECT_TRUE(sim.loosePuck) << name;
            EXPECT_EQ(sim.shotType, -1) << name;
        }
    }
};

// All game values 10: the defender stops the dump-in on rolls up to a = 10, a chip-in follows up to 30; a deep dump
// from zone 12 or below is icing on rolls up to e = 20 - 10.
TEST_F(DumpInClearTest, DumpInOutcomes)
{
    // The first roll picks stop, chip-in or deep dump, the second the landing spot. A chip-in goes
    // to the near side up to 50, the middle up to 75 and the far side above; a deep one to the
    // near corner up to 50, behind the net up to 80, then the far corner. So from zone 12, rolls
    // 31 and 50 miss the icing range of 10 and end in 24. The shooting hand picks the side only
    // from the centre lane, zone 11.
    const struct {
        const char* name;
        int zone;
        uint16_t shoots;
        int r1, r2;
        Outcome outcome;
    } cases[] = {
        {"stopped in the neutral zone", 12, SHOOTS_RIGHT, 10, 1, {{12}, 1, 16, false}},
        {"stopped at the blue line", 17, SHOOTS_RIGHT, 1, 1, {{20}, 1, 16, false}},
        {"chip-in, near side", 10, SHOOTS_LEFT, 11, 50, {{19}, 1, 17, false}},
        {"chip-in, middle", 12, SHOOTS_LEFT, 30, 75, {{20}, 1, 17, false}},
        {"chip-in, far side", 10, SHOOTS_LEFT, 30, 76, {{21}, 1, 17, false}},
        {"chip-in from the centre, right shot", 11, SHOOTS_RIGHT, 20, 1, {{19}, 1, 17, false}},
        {"chip-in from the centre, left shot", 11, SHOOTS_LEFT, 20, 1, {{21}, 1, 17, false}},
        {"icing from the left lane", 10, SHOOTS_RIGHT, 31, 10, {{4}, 2, 18, true}},
        {"icing from the right lane", 12, SHOOTS_RIGHT, 31, 1, {{6}, 2, 18, true}},
        {"deep, near corner", 12, SHOOTS_RIGHT, 31, 50, {{24}, 1, 18, false}},
        {"deep, behind the net", 12, SHOOTS_RIGHT, 31, 80, {{23}, 1, 18, false}},
        {"deep, far corner", 12, SHOOTS_RIGHT, 31, 81, {{22}, 1, 18, false}},
        {"deep from the attacking side of the line", 13, SHOOTS_RIGHT, 31, 1, {{22}, 1, 18, false}},
    };
    for (const auto& c : cases) {
        reset(c.zone, c.shoots);
        seedForRolls(2, [&](const int* r) { return r[0] == c.r1 && r[1] == c.r2; });
        sim.resolveDumpIn(SIDE_HOME);
        expectOutcome(c.outcome, 9, c.name);
        const bool chipIn = c.outcome.injury == 17;
        // Icing and a deep dump share kind 18, so only the faceoff tells them apart.
        const bool deep = c.outcome.injury == 18 && !c.outcome.faceoff;
        // A stopped or iced dump-in asks for no change at all. The dumping side's defence may
        // change after a chip-in or a deep dump, its forwards only after a deep one.
        EXPECT_EQ(sim.defenceChangeRequest[SIDE_HOME], chipIn || deep) << c.name;
        EXPECT_EQ(sim.forwardChangeRequest[SIDE_HOME], deep) << c.name;
        EXPECT_EQ(sim.forwardChangeRequest[SIDE_AWAY], chipIn || deep) << c.name;
        EXPECT_FALSE(sim.defenceChangeRequest[SIDE_AWAY]) << c.name;
    }
}

TEST_F(DumpInClearTest, DumpInStoppedBehindTheCentreLeavesTheCarrierThePuck)
{
    reset(8, SHOOTS_RIGHT);
    seedForRolls(1, [](const int* r) { return r[0] <= 10; });
    sim.resolveDumpIn(SIDE_HOME);
    EXPECT_EQ(sim.puckCarrier, homeSkater(1));
    EXPECT_FALSE(sim.loosePuck);
    EXPECT_EQ(sim.currentZone, 8);
    EXPECT_EQ(sim.injuryEventKind, 16);
    EXPECT_EQ(sim.stepSeconds, 1);
}

TEST_F(DumpInClearTest, WhoMayIceADumpIn)
{
    // The situation names the home side's skaters first, so 5 on 3 makes the away side
    // short-handed. For the sharp reader the icing limit would be 20 - 25 = -5, yet a roll of 1
    // still ices: the chance does not fall below one in a hundred.
    const struct {
        const char* name;
        int32_t situation;
        int side;
        uint16_t offensiveRead;
        bool icing;
    } cases[] = {
        {"home short-handed", STRENGTH_4_ON_5, SIDE_HOME, 10, false},
        {"home on the power play", STRENGTH_5_ON_4, SIDE_HOME, 10, true},
        {"away short-handed", STRENGTH_5_ON_3, SIDE_AWAY, 10, false},
        {"a sharp reader still ices one in a hundred", STRENGTH_5_ON_5, SIDE_HOME, 25, true},
    };
    for (const auto& c : cases) {
        reset(11, SHOOTS_RIGHT);
        sim.strengthSituation = c.situation;
        sim.possessionSide = uint8_t(c.side);
        sim.puckCarrier = &skaters[c.side][1];
        sim.actionPlayer = nullptr;  // a = 0: rolls above 20 dump deep
        skaters[c.side][1].GameAttributes[GAME_OFFENSIVE_READ] = c.offensiveRead;
        // With the lowest second roll, any icing chance at all shows as an icing.
        seedForRolls(2, [](const int* r) { return r[0] > 20 && r[1] == 1; });
        sim.resolveDumpIn(c.side);
        EXPECT_EQ(sim.gameState == GAME_STATE_FACEOFF, c.icing) << c.name;
        EXPECT_EQ(sim.loosePuck, !c.icing) << c.name;
    }
}

TEST_F(DumpInClearTest, DumpInWithoutDefenderIsNeverStopped)
{
    sim.actionPlayer = nullptr;
    // No rolls are fixed here; 200 seeds sample the chip-ins and deep dumps, which all land in
    // zone 19 or beyond.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        reset(14, SHOOTS_RIGHT);
        // Has to follow `reset`, which has just put the defender back.
        sim.actionPlayer = nullptr;
        reseed(seed);
        sim.resolveDumpIn(SIDE_HOME);
        EXPECT_NE(sim.injuryEventKind, 16);
        EXPECT_GE(sim.currentZone, 19);
    }
}

// All game values 10: direction 1 on rolls up to 40, 2 up to 70, 3 above; the opponents keep the clear in up to
// e = 20, it is iced up to e + h = 30, reaches the neutral zone up to T = 80 and goes deep above.
TEST_F(DumpInClearTest, ClearOutcomes)
{
    // The first roll gives the direction, the second how far the puck gets. From zone 4, rolls 70
    // and 30 mean across and iced, hence a faceoff in 6 after 5 seconds; a second roll of 31 would
    // reach the neutral zone instead.
    const struct {
        const char* name;
        int zone;
        uint16_t shoots;
        int r1, r2;
        Outcome outcome;
    } cases[] = {
        {"kept in along the boards", 4, SHOOTS_RIGHT, 40, 20, {{7}, 1, 19, false}},
        {"kept in across", 4, SHOOTS_RIGHT, 41, 1, {{9}, 1, 19, false}},
        {"kept in from the centre, right shot", 5, SHOOTS_RIGHT, 1, 1, {{7}, 1, 19, false}},
        {"kept in from the centre, left shot", 5, SHOOTS_LEFT, 1, 1, {{9}, 1, 19, false}},
        {"kept in up the middle", 6, SHOOTS_RIGHT, 71, 1, {{8}, 1, 19, false}},
        {"iced along the boards", 4, SHOOTS_RIGHT, 1, 21, {{4}, 5, 20, true}},
        {"iced across", 4, SHOOTS_RIGHT, 70, 30, {{6}, 5, 20, true}},
        {"iced up the middle from the right", 6, SHOOTS_RIGHT, 100, 30, {{4}, 5, 20, true}},
        {"to the neutral zone on the left", 4, SHOOTS_RIGHT, 1, 31, {{10, 13}, 2, 21, false}},
        {"to the neutral zone on the right", 6, SHOOTS_RIGHT, 41, 80, {{12, 15}, 2, 21, false}},
        {"to the neutral zone up the middle", 4, SHOOTS_RIGHT, 71, 50, {{11, 14}, 2, 21, false}},
        {"deep on the left", 5, SHOOTS_RIGHT, 1, 81, {{16, 19}, 3, 22, false}},
        {"deep on the right", 5, SHOOTS_LEFT, 1, 100, {{18, 21}, 3, 22, false}},
        {"deep up the middle", 5, SHOOTS_LEFT, 71, 100, {{17, 20}, 3, 22, false}},
    };
    for (const auto& c : cases) {
        reset(c.zone, c.shoots);
        seedForRolls(2, [&](const int* r) { return r[0] == c.r1 && r[1] == c.r2; });
        sim.resolveClear(SIDE_HOME);
        expectOutcome(c.outcome, 10, c.name);
    }
}

TEST_F(DumpInClearTest, ClearChances)
{
    // Each row moves one limit. Without a defender nothing is kept in, so a roll of 1 is already
    // an icing; rolls 25 and 26 sit on either side of the short-handed limit between neutral zone
    // and deep.
    const struct {
        const char* name;
        bool defender;
        uint16_t defenderValues;
        int32_t situation;
        int zone;
        int r2;
        int injury;
    } cases[] = {
        {"without a defender it is never kept in", false, 10, STRENGTH_5_ON_5, 4, 1, 20},
        {"a short-handed side never ices it", false, 10, STRENGTH_4_ON_5, 4, 25, 21},
        {"short-handed: deep above 25", false, 10, STRENGTH_4_ON_5, 4, 26, 22},
        {"from above zone 12 it is never iced", false, 10, STRENGTH_5_ON_5, 13, 1, 21},
        {"a strong defender keeps every clear in", true, 40, STRENGTH_5_ON_5, 4, 100, 19},
    };
    for (const auto& c : cases) {
        reset(c.zone, SHOOTS_RIGHT);
        sim.strengthSituation = c.situation;
        // Set in every case because the values outlast `reset`.
        setAll(*awaySkater(3), c.defenderValues);
        if (!c.defender)
            sim.actionPlayer = nullptr;
        // The first roll is left open, as it only chooses the direction and the expected kind does
        // not depend on it.
        seedForRolls(2, [&](const int* r) { return r[1] == c.r2; });
        sim.resolveClear(SIDE_HOME);
        EXPECT_EQ(sim.injuryEventKind, c.injury) << c.name;
    }
}

TEST_F(DumpInClearTest, ClearTextsNameTheRightPlayers)
{
    probeTexts({438, 439, 440, 441, 442, 443, 444});
    // A clear kept in yields two texts joined by `#`, an icing two and the faceoff sentence, and
    // one that reaches the neutral zone or goes deep a single text.
    const struct {
        int r1, r2;
        const char* text;
    } cases[] = {
        {71, 1, "c440#c441"},
        {1, 21, "c438#c442#The game will continue with a faceoff."},
        {41, 50, "c443"},
        {41, 90, "c444"},
    };
    for (const auto& c : cases) {
        reset(4, SHOOTS_RIGHT);
        seedForRolls(2, [&](const int* r) { return r[0] == c.r1 && r[1] == c.r2; });
        EXPECT_EQ(sim.resolveClear(SIDE_HOME), QLatin1String(c.text));
    }
}

TEST_F(DumpInClearTest, WithoutCarrierNothingHappens)
{
    // Both actions share a signature, so one loop covers them through member pointers. The values
    // checked are those `reset` set, which proves that neither action touched the game before
    // giving up.
    for (auto resolve : {&CSim::resolveDumpIn, &CSim::resolveClear}) {
        reset(5, SHOOTS_RIGHT);
        sim.puckCarrier = nullptr;
        EXPECT_TRUE((sim.*resolve)(SIDE_HOME).isEmpty());
        EXPECT_FALSE(sim.loosePuck);
        EXPECT_EQ(sim.gameState, GAME_STATE_PLAY);
        EXPECT_EQ(sim.stepSeconds, 0);
        EXPECT_EQ(sim.currentZone, 5);
    }
}
