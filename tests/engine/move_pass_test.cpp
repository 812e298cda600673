// Tests of the MOVE and PASS actions on a hand-set game: the zone steps, the outcomes of a move against the
// defender, the receiver lottery, completed and failed passes and the breakaway.
#include "play_action_fixture.h"

#include <algorithm>
#include <set>

namespace {

// A seed whose first uniform draws satisfy the test; the generator is left seeded with it.
uint32_t seedForUnits(int draws, const std::function<bool(const double*)>& wanted)
{
    for (uint32_t seed = 1; seed < 2000000; ++seed) {
        reseed(seed);
        double units[16];
        for (int i = 0; i < draws; ++i)
            units[i] = playdraws::unit();
        if (wanted(units)) {
            reseed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

int rollOf(double unit)
{
    return int(100.0 * unit + 1.0);
}

}  // namespace

// ---- Zone steps

TEST_F(PlayActionTest, ZoneStepsFollowTheGrid)
{
    using Step = void (*)(CSim&);
    const struct {
        const char* name;
        Step step;
        int from;
        std::set<int> to;
    } cases[] = {
        {"forward", [](CSim& s) { s.moveForward(); }, 1, {4}},
        {"forward", [](CSim& s) { s.moveForward(); }, 21, {24}},
        {"forward at the end", [](CSim& s) { s.moveForward(); }, 23, {23}},
        {"back", [](CSim& s) { s.moveBack(); }, 24, {21}},
        {"back at the own end", [](CSim& s) { s.moveBack(); }, 3, {3}},
        {"right", [](CSim& s) { s.moveSideways(true); }, 1, {2}},
        {"right from centre", [](CSim& s) { s.moveSideways(true); }, 2, {3}},
        {"right from right lane", [](CSim& s) { s.moveSideways(true); }, 3, {2}},
        {"left", [](CSim& s) { s.moveSideways(false); }, 6, {5}},
        {"left from centre", [](CSim& s) { s.moveSideways(false); }, 5, {4}},
        {"left from left lane", [](CSim& s) { s.moveSideways(false); }, 4, {5}},
        {"diagonal forward, left", [](CSim& s) { s.moveDiagonalForward(); }, 1, {5}},
        {"diagonal forward, right", [](CSim& s) { s.moveDiagonalForward(); }, 21, {23}},
        {"diagonal forward, centre", [](CSim& s) { s.moveDiagonalForward(); }, 2, {4, 6}},
        {"diagonal forward, centre", [](CSim& s) { s.moveDiagonalForward(); }, 20, {22, 24}},
        {"diagonal forward at the end", [](CSim& s) { s.moveDiagonalForward(); }, 23, {23}},
        {"diagonal back, left", [](CSim& s) { s.moveDiagonalBack(); }, 22, {20}},
        {"diagonal back, right", [](CSim& s) { s.moveDiagonalBack(); }, 6, {2}},
        {"diagonal back, centre", [](CSim& s) { s.moveDiagonalBack(); }, 23, {19, 21}},
        {"diagonal back in row 1", [](CSim& s) { s.moveDiagonalBack(); }, 1, {4}},
        {"diagonal back in row 1", [](CSim& s) { s.moveDiagonalBack(); }, 2, {5}},
        {"diagonal back in row 1", [](CSim& s) { s.moveDiagonalBack(); }, 3, {6}},
        {"off the grid", [](CSim& s) { s.moveDiagonalBack(); }, 0, {0}},
        {"off the grid", [](CSim& s) { s.moveForward(); }, 25, {25}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            reseed(seed);
            sim.currentZone = c.from;
            c.step(sim);
            seen.insert(sim.currentZone);
        }
        EXPECT_EQ(seen, c.to) << c.name << " from " << c.from;
    }
}

// ---- Move

// All game values 10 and a checking factor of 1: c = 55 and d = 30, so the roll K picks forward up to 55, sideways
// up to 85 and back above; the defender takes the puck with N up to 20 and stops the carrier up to 40.
TEST_F(PlayActionTest, MoveOutcomesAgainstTheDefender)
{
    const struct {
        int k, n;
        int seconds, injury;
        bool lost;
        const char* text;
    } cases[] = {
        {55, 20, 2, 13, true, "c324"},  {1, 21, 2, 15, false, "c325"},  {56, 1, 2, 13, true, "c328"},
        {85, 40, 2, 15, false, "c329"}, {86, 20, 3, 13, true, "c332"}, {100, 40, 3, 15, false, "c333"},
    };
    probeTexts({324, 325, 328, 329, 332, 333});
    for (const auto& c : cases) {
        sim.currentZone = sim.previousZone = 11;
        sim.puckCarrier = homeSkater(1);
        sim.lastPasser = homeSkater(0);
        sim.actionPlayer = awaySkater(3);
        sim.shotType = 2;
        sim.loosePuck = false;
        sim.stepSeconds = 0;
        seedForRolls(2, [&](const int* r) { return r[0] == c.k && r[1] == c.n; });
        const QString text = sim.resolveMove(SIDE_HOME);
        EXPECT_EQ(text, QLatin1String(c.text)) << c.k << "/" << c.n;
        EXPECT_EQ(sim.stepSeconds, c.seconds) << c.text;
        EXPECT_EQ(sim.injuryEventKind, c.injury) << c.text;
        EXPECT_EQ(sim.currentZone, 11) << c.text;
        EXPECT_EQ(sim.loosePuck, c.lost) << c.text;
        EXPECT_EQ(sim.puckCarrier, c.lost ? nullptr : homeSkater(1)) << c.text;
        EXPECT_EQ(sim.lastPasser, c.lost ? nullptr : homeSkater(0)) << c.text;
        EXPECT_EQ(sim.shotType, c.lost ? -1 : 2) << "a stopped move keeps the prepared shot";
    }
}

TEST_F(PlayActionTest, MoveWithoutDefenderIsAlwaysAMadeForwardMove)
{
    sim.actionPlayer = nullptr;
    const struct {
        int from;
        std::set<int> to;
        bool defenceMayChange;
    } cases[] = {{9, {11, 12}, true}, {4, {7, 8}, false}, {8, {10, 11, 12}, true}, {23, {22, 24}, false}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            reseed(seed);
            sim.defenceChangeRequest[SIDE_HOME] = false;
            sim.currentZone = sim.previousZone = c.from;
            sim.stepSeconds = 0;
            sim.resolveMove(SIDE_HOME);
            seen.insert(sim.currentZone);
            EXPECT_EQ(sim.injuryEventKind, 14);
            EXPECT_EQ(sim.stepSeconds, 1);
            EXPECT_EQ(sim.puckCarrier, homeSkater(1));
            EXPECT_EQ(sim.defenceChangeRequest[SIDE_HOME], c.defenceMayChange) << c.from;
            EXPECT_FALSE(sim.defenceChangeRequest[SIDE_AWAY]);
            EXPECT_EQ(sim.shotType, sim.currentZone <= 15 ? 3 : 1) << "the goal line gives a medium shot";
        }
        EXPECT_EQ(seen, c.to) << "from " << c.from;
    }
}

TEST_F(PlayActionTest, MadeMoveTextsFollowTheNewZone)
{
    sim.actionPlayer = nullptr;
    probeTexts({323, 335, 336, 470, 471, 472, 477, 478, 479});
    const struct {
        int from;
        int to;
        const char* text;
    } cases[] = {
        {10, 13, "c471"},  // into the attacking zone's approach
        {13, 16, "c470"},  // over the blue line
        {4, 7, "c323"},    // a plain row step
        {4, 8, "c336"},    // a plain diagonal step
        {23, 22, "c472"},
        {20, 23, "c477"},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (uint32_t seed = 1; seed <= 200 && !found; ++seed) {
            reseed(seed);
            sim.currentZone = sim.previousZone = c.from;
            const QString text = sim.resolveMove(SIDE_HOME);
            if (sim.currentZone == c.to) {
                found = true;
                EXPECT_EQ(text, QLatin1String(c.text)) << c.from << " to " << c.to;
            }
        }
        EXPECT_TRUE(found) << c.from << " to " << c.to;
    }
}

TEST_F(PlayActionTest, MoveBackFromTheOwnGoalLineGoesSideways)
{
    probeTexts({337});
    std::set<int> seen;
    for (int i = 0; i < 2; ++i) {
        // K above 85 picks the move back, N above 40 lets it happen; the third draw is the coin.
        seedForRolls(3, [&](const int* r) { return r[0] > 85 && r[1] > 40 && (r[2] <= 50) == (i == 0); });
        sim.currentZone = sim.previousZone = 2;
        sim.stepSeconds = 0;
        EXPECT_EQ(sim.resolveMove(SIDE_HOME), QStringLiteral("c337"));
        EXPECT_EQ(sim.stepSeconds, 2);
        seen.insert(sim.currentZone);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST_F(PlayActionTest, MoveAndPassWithoutCarrierDoNothing)
{
    for (auto resolve : {&CSim::resolveMove, &CSim::resolvePass}) {
        sim.puckCarrier = nullptr;
        sim.currentZone = 11;
        reseed(5);
        const uint32_t next = g_Random.randInt();
        reseed(5);
        EXPECT_TRUE((sim.*resolve)(SIDE_HOME).isEmpty());
        EXPECT_FALSE(sim.loosePuck);
        EXPECT_EQ(sim.currentZone, 11);
        EXPECT_EQ(sim.stepSeconds, 0);
        EXPECT_EQ(g_Random.randInt(), next) << "no draw is made";
    }
}

// ---- Pass

TEST_F(PlayActionTest, PassTargetsWeighGettingOpenDistanceAndTheForehandLane)
{
    // LW in 10 (left lane), RW in 15 (right lane), LD in 4, RD in 24 (no lane bonus in the last row).
    const int zones[kSkaters] = {10, 11, 15, 4, 24};
    const uint16_t open[kSkaters] = {6, 9, 5, 1, 3};
    for (int slot = 0; slot < kSkaters; ++slot) {
        sim.playerZones[1][slot] = uint16_t(zones[slot]);
        skaters[1][slot].GameAttributes[GAME_GETTING_OPEN] = open[slot];
    }
    sim.currentZone = 11;
    const struct {
        uint16_t shoots;
        bool byDistance;
        int lw, rw, ld, rd;
    } cases[] = {
        {SHOOTS_RIGHT, true, 6, 3, 1, 1},  // LD 1 - 4 + 2 and RD 3 - 8 are raised to one ticket
        {SHOOTS_RIGHT, false, 8, 5, 3, 3},
        {SHOOTS_LEFT, false, 6, 7, 1, 3},
        {SHOOTS_NOT_SET, true, 4, 3, 1, 1},
    };
    for (const auto& c : cases) {
        homeSkater(1)->Shoots = c.shoots;
        const CSim::PassTargets targets = sim.buildPassTargets(SIDE_HOME, c.byDistance);
        const auto count = [&](int slot) { return targets.ticketsOf(homeSkater(slot)); };
        EXPECT_EQ(count(1), 0) << "the passer is no target";
        EXPECT_EQ(count(0), c.lw) << c.shoots << c.byDistance;
        EXPECT_EQ(count(2), c.rw) << c.shoots << c.byDistance;
        EXPECT_EQ(count(3), c.ld) << c.shoots << c.byDistance;
        EXPECT_EQ(count(4), c.rd) << c.shoots << c.byDistance;
        EXPECT_EQ(targets.size(), c.lw + c.rw + c.ld + c.rd);
        // The tickets are numbered in slot order: the draw's ticket number finds its holder by the counts.
        int ticket = 0;
        for (int slot : {0, 2, 3, 4})
            for (int i = 0; i < count(slot); ++i, ++ticket)
                EXPECT_EQ(targets.holderOf(ticket), homeSkater(slot)) << "ticket " << ticket;
        EXPECT_EQ(targets.holderOf(ticket), nullptr) << "no ticket past the last";
    }
}

class PassTest : public PlayActionTest
{
protected:
    void SetUp() override
    {
        PlayActionTest::SetUp();
        // The carrier's only team-mate on the ice is the left wing, so he is the receiver.
        for (int slot = 2; slot < kSkaters; ++slot)
            sim.playersOnIce[1][slot] = nullptr;
        sim.playerZones[1][0] = 10;
        sim.playerZones[1][1] = 11;
        sim.currentZone = sim.previousZone = 11;
        sim.lastPasser = homeSkater(3);
        sim.secondLastPasser = homeSkater(4);
        sim.shotType = -1;
    }
    // Rolls of the kind, the receiver draw and the completion, then no breakaway.
    void seedPass(int kindRoll, const std::function<bool(int)>& completion)
    {
        seedForUnits(4, [&](const double* u) {
            return rollOf(u[0]) == kindRoll && completion(rollOf(u[2])) && u[3] > 1.0 / 119.5;
        });
    }
};

TEST_F(PassTest, CompletedPassMovesThePuckAndTheAssistChain)
{
    sim.actionPlayer = nullptr;  // a pass value of 100 with chemistry -0.1: completes on rolls up to 90
    seedPass(1, [](int r) { return r == 90; });
    sim.resolvePass(SIDE_HOME);
    EXPECT_EQ(sim.puckCarrier, homeSkater(0));
    EXPECT_EQ(sim.lastPasser, homeSkater(1));
    EXPECT_EQ(sim.secondLastPasser, homeSkater(3));
    EXPECT_FALSE(sim.loosePuck);
    EXPECT_EQ(sim.stepSeconds, 3);
    EXPECT_EQ(sim.injuryEventKind, 11);
    EXPECT_TRUE(sim.currentZone == 10 || CSim::isAdjacent(10, sim.currentZone)) << sim.currentZone;
    EXPECT_EQ(sim.shotType, 3);
    EXPECT_EQ(sim.possessionSide, SIDE_HOME);
}

TEST_F(PassTest, ReceiverWhoWasTheLastPasserLeavesTheChain)
{
    sim.actionPlayer = nullptr;
    sim.lastPasser = homeSkater(0);
    sim.secondLastPasser = homeSkater(3);
    seedPass(1, [](int r) { return r <= 90; });
    sim.resolvePass(SIDE_HOME);
    EXPECT_EQ(sim.puckCarrier, homeSkater(0));
    EXPECT_EQ(sim.lastPasser, homeSkater(1));
    EXPECT_EQ(sim.secondLastPasser, nullptr);
}

TEST_F(PassTest, FailedPassLeavesThePuckLooseNearTheReceiver)
{
    sim.actionPlayer = nullptr;
    probeTexts({340, 343});
    seedPass(1, [](int r) { return r == 91; });
    const QString text = sim.resolvePass(SIDE_HOME);
    EXPECT_EQ(text, QStringLiteral("c340#\u00a7\u00a7c343"));
    EXPECT_TRUE(sim.loosePuck);
    EXPECT_EQ(sim.puckCarrier, nullptr);
    EXPECT_EQ(sim.lastPasser, nullptr);
    EXPECT_EQ(sim.secondLastPasser, nullptr);
    EXPECT_EQ(sim.shotType, -1);
    EXPECT_EQ(sim.stepSeconds, 3);
    EXPECT_EQ(sim.injuryEventKind, 12);
    EXPECT_TRUE(sim.currentZone == 10 || CSim::isAdjacent(10, sim.currentZone)) << sim.currentZone;
}

// Inside a play step whose lines are kept, the resolver writes its lines straight into the step's and hands back
// no text: the same lines, from the same draws, as its text split at every '#'.
TEST_F(PassTest, APassInsideAStepWritesTheLinesOfItsText)
{
    probeTexts({340, 343});
    for (bool completed : {true, false}) {
        QString text;
        QStringList lines;
        for (bool open : {false, true}) {
            sim.actionPlayer = nullptr;  // as the fixture leaves the play, both times
            sim.currentZone = sim.previousZone = 11;
            sim.puckCarrier = homeSkater(1);
            sim.lastPasser = homeSkater(3);
            sim.secondLastPasser = homeSkater(4);
            sim.shotType = -1;
            sim.loosePuck = false;
            sim.stepSeconds = 0;
            seedPass(1, [completed](int r) { return completed ? r == 90 : r == 91; });
            sim.stepLines.clear();
            sim.stepLineCount = 0;
            sim.stepLinesOpen = open;
            const QString handed = sim.resolvePass(SIDE_HOME);
            if (open) {
                EXPECT_TRUE(handed.isEmpty()) << handed.toStdString();
                sim.finishStepLines();
                lines = sim.stepLines;
            } else {
                text = handed;
            }
        }
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(lines, text.split(QLatin1Char('#'))) << text.toStdString();
    }
}

// A defender far better than the passer brings the pass value under 25; the chance stays 25. The kind of the pass
// shows in the failed pass's second line: 343 for the short pass, 347 for the long one.
TEST_F(PassTest, ChanceFloorAndKindThresholds)
{
    setAll(*awaySkater(3), 40);
    setAll(*homeSkater(1), 1);
    probeTexts({340, 343, 344, 347});
    const struct {
        int zone;
        int kindRoll;
        int completion;
        bool completes;
        const char* secondLine;
    } cases[] = {
        {11, 80, 25, true, nullptr}, {11, 80, 26, false, "c343"}, {11, 81, 26, false, "c347"},
        {22, 60, 26, false, "c343"}, {22, 61, 26, false, "c347"}, {5, 90, 26, false, "c343"},
        {5, 91, 26, false, "c347"},
    };
    for (const auto& c : cases) {
        sim.currentZone = sim.previousZone = c.zone;
        sim.puckCarrier = homeSkater(1);
        sim.actionPlayer = awaySkater(3);
        sim.loosePuck = false;
        seedPass(c.kindRoll, [&](int r) { return r == c.completion; });
        const QString text = sim.resolvePass(SIDE_HOME);
        EXPECT_EQ(sim.loosePuck, !c.completes) << c.zone << "/" << c.kindRoll << "/" << c.completion;
        if (c.secondLine) {
            EXPECT_TRUE(text.endsWith(QLatin1String(c.secondLine))) << text.toStdString();
        }
    }
}

// The two players' chemistry moves the chance of a pass of value 100 by a tenth of a point per point of their
// summed chemistry over 100, and a roll between the chance with none and the chance with the most is decided by it.
TEST_F(PassTest, ChemistryOfPasserAndReceiverMovesTheChance)
{
    const struct {
        int passerToReceiver;
        int receiverToPasser;
        int completion;
        bool completes;
    } cases[] = {
        {0, 0, 90, true},      {0, 0, 91, false},    {50, 0, 95, true},     {0, 50, 96, false},
        {60, 60, 100, true},   {20, 30, 95, true},   {20, 30, 96, false},   {255, 255, 100, true},
        {255, 0, 100, true},   {0, 255, 100, true},  {1, 0, 90, true},      {1, 0, 91, false},
    };
    for (const auto& c : cases) {
        CPlayer* const passer = homeSkater(1);
        CPlayer* const receiver = homeSkater(0);
        passer->LineChemistry = {ChemistryEntry{receiver, uint8_t(c.passerToReceiver)}};
        receiver->LineChemistry = {ChemistryEntry{passer, uint8_t(c.receiverToPasser)}};
        sim.currentZone = sim.previousZone = 11;
        sim.puckCarrier = passer;
        sim.actionPlayer = nullptr;
        sim.loosePuck = false;
        seedPass(1, [&](int r) { return r == c.completion; });
        sim.resolvePass(SIDE_HOME);
        EXPECT_EQ(sim.loosePuck, !c.completes)
            << c.passerToReceiver << "/" << c.receiverToPasser << " on " << c.completion;
    }
}

TEST_F(PassTest, PassInTheAttackingZoneNeverBecomesABreakaway)
{
    sim.actionPlayer = nullptr;
    sim.playerZones[1][0] = 19;
    sim.currentZone = sim.previousZone = 16;
    // A draw that would spring a breakaway below zone 16 is the pass zone draw here.
    seedForUnits(4, [](const double* u) { return rollOf(u[0]) <= 70 && rollOf(u[2]) <= 90 && u[3] <= 1.0 / 119.5; });
    sim.resolvePass(SIDE_HOME);
    EXPECT_EQ(sim.puckCarrier, homeSkater(0));
    EXPECT_EQ(sim.shotOutcome, SHOT_NONE);
    EXPECT_EQ(sim.stepSeconds, 3);
}

TEST_F(PassTest, BreakawayOnAnEmptyNetAlwaysScores)
{
    sim.actionPlayer = nullptr;
    sim.awayGoalie = nullptr;
    probeTexts({340, 342});
    seedForUnits(4, [](const double* u) { return rollOf(u[0]) <= 80 && rollOf(u[2]) <= 90 && u[3] <= 1.0 / 119.5; });
    const QString text = sim.resolvePass(SIDE_HOME);
    EXPECT_TRUE(text.startsWith(QStringLiteral("c340#??c342"))) << text.toStdString();
    EXPECT_EQ(sim.shotOutcome, SHOT_GOAL);
    EXPECT_EQ(game.m_nHomeGoals, 1);
    EXPECT_EQ(line(skaters[1][0])->goals, 1);
    EXPECT_EQ(line(skaters[1][1])->assists, 1) << "the passer who sent him in";
    EXPECT_EQ(sim.playDetail, 12);
    EXPECT_GE(sim.stepSeconds, 5);
}

TEST_F(PassTest, BreakawayAgainstTheGoalieScoresAtLeastThreeTimesInAHundred)
{
    sim.actionPlayer = nullptr;
    setAll(goalies[0], 60);
    setAll(*homeSkater(0), 1);
    // Kind, receiver, completion, breakaway, two shot-or-deke draws, the spot, the scoring roll.
    for (int scoring : {3, 4}) {
        sim.puckCarrier = homeSkater(1);
        sim.lastPasser = sim.secondLastPasser = nullptr;
        sim.currentZone = sim.previousZone = 11;
        sim.stepSeconds = 0;
        sim.gameState = GAME_STATE_PLAY;
        const int goalsBefore = game.m_nHomeGoals;
        const int shotsBefore = goalies[0].GameGoalieLine ? goalies[0].GameGoalieLine->shotsAgainst : 0;
        seedForUnits(8, [&](const double* u) {
            return rollOf(u[0]) <= 90 && rollOf(u[2]) <= 90 && u[3] <= 1.0 / 119.5 && rollOf(u[7]) == scoring;
        });
        sim.resolvePass(SIDE_HOME);
        if (scoring == 3) {
            EXPECT_EQ(sim.shotOutcome, SHOT_GOAL);
            EXPECT_EQ(game.m_nHomeGoals, goalsBefore + 1);
        } else {
            EXPECT_EQ(sim.shotOutcome, SHOT_SAVE);
            EXPECT_EQ(game.m_nHomeGoals, goalsBefore);
            ASSERT_TRUE(goalies[0].GameGoalieLine);
            EXPECT_EQ(goalies[0].GameGoalieLine->shotsAgainst, shotsBefore + 1);
        }
        EXPECT_GE(sim.stepSeconds, 5);
    }
}

TEST_F(PassTest, PassWithoutTeamMateKeepsThePuck)
{
    sim.playersOnIce[1][0] = nullptr;
    reseed(3);
    sim.resolvePass(SIDE_HOME);
    EXPECT_EQ(sim.puckCarrier, homeSkater(1));
    EXPECT_FALSE(sim.loosePuck);
    EXPECT_EQ(sim.currentZone, 11);
    EXPECT_EQ(sim.stepSeconds, 1);
}
