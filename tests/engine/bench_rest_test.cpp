// Tests of the bench rest held inside the step loop: every reader and every writer of what a bench skater's rest
// reads sees him rested step by step, and the loop's end leaves nothing held.
#include "step_test_fixture.h"

#include "engine/ice_time_targets.h"
#include "world/game_settings.h"
#include "world/players/player_game_attributes.h"

#include <functional>
#include <limits>
#include <optional>

class BenchRestTest : public StepTest
{
protected:
    void SetUp() override
    {
        StepTest::SetUp();
        if (!m_settingsSaved) {
            m_settingsWere = g_GameSettings;
            m_settingsSaved = true;
        }
        g_GameSettings = nullptr;  // no injury roll
        // The home bench forward: Stamina 10, so he rests up to 20 + 48.
        resting().GameAttributes[GAME_STAMINA] = 10;
        resting().GameEnergy = 20;
    }
    void TearDown() override
    {
        frame.reset();
        g_GameSettings = m_settingsWere;
        StepTest::TearDown();
    }
    CPlayer& resting() { return bench[1]; }
    void step(int32_t seconds, int32_t state = GAME_STATE_PLAY)
    {
        sim.stepSeconds = seconds;
        sim.gameState = state;
        sim.afterStep(false);
    }
    int32_t benchSeconds(const CPlayer& player) const
    {
        return player.GameSkaterLine ? player.GameSkaterLine->extraValue : -1;
    }

    std::optional<CSim::BenchRestFrame> frame;

private:
    GameSettings* m_settingsWere = nullptr;
    bool m_settingsSaved = false;
};

// Three steps of ten seconds on the bench (the first opens his bench record, the next two are held); whatever next
// reads or moves his rest finds 50 and 30 seconds, as the steps one by one give them.
TEST_F(BenchRestTest, EveryReaderFindsTheRestOfTheStepsOneByOne)
{
    struct Case {
        const char* reader;
        std::function<void()> read;
    } cases[] = {
        {"a skater put on the ice", [this] { sim.placeOnIce(SIDE_HOME, 1, &resting()); }},
        {"the extra attacker", [this] {
             sim.extraAttackers[SIDE_HOME][0] = &resting();
             sim.refillExtraAttacker(SIDE_HOME);
         }},
        {"a line change", [this] { sim.changeUnit(SIDE_HOME, true, false, -1, -1); }},
        {"the game values copied back", [this] { sim.copyGameSheetBack(); }},
        {"a hit on him", [this] {
             sim.puckCarrier = &resting();
             sim.actionPlayer = &skaters[0][1];
             sim.resolveHit(SIDE_AWAY);
         }},
        {"the loop's end", [this] { frame.reset(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.buildGameSheet();
        frame.emplace(sim);
        step(10);
        step(10);
        step(10);
        ASSERT_EQ(resting().GameEnergy, 30) << c.reader << ": the last two steps are held";
        c.read();
        EXPECT_EQ(resting().GameEnergy, 50) << c.reader;
        EXPECT_EQ(benchSeconds(resting()), 30) << c.reader;
        frame.reset();
        EXPECT_EQ(resting().GameEnergy, 50) << c.reader << ": settled once";
        EXPECT_EQ(benchSeconds(resting()), 30) << c.reader;
    }
}

// His cap moves while he sits (his game Stamina copied back from a lowered sheet, his endurance spent by a hit): the
// steps before the move rest him up to the old cap, the steps after up to the new one.
TEST_F(BenchRestTest, TheCapMovingWhileHeSitsSplitsTheRest)
{
    // Steps of five seconds. Stamina 0 → 10 (cap 48 → 68) from 40: 45, 48, then 53, 58 (held through the move it
    // would be 60); Stamina 10 → 0 from 40: 45, 50, then 48, 48; Stamina 2 → 10 from 0: the cap never reached.
    struct Case {
        uint16_t before, after;
        int32_t start, expected;
    } cases[] = {{0, 10, 40, 58}, {10, 0, 40, 48}, {2, 10, 0, 20}};
    for (const Case& c : cases) {
        SetUp();
        resting().GameAttributes[GAME_STAMINA] = c.before;
        resting().GameEnergy = c.start;
        sim.buildGameSheet();
        frame.emplace(sim);
        step(5);
        step(5);
        for (QVector<int32_t>& row : sim.gameSheet)
            if (row.first() == resting().id)
                row[GAME_STAMINA + 1] = c.after;
        sim.copyGameSheetBack();
        ASSERT_EQ(resting().GameAttributes[GAME_STAMINA], c.after);
        step(5);
        step(5);
        frame.reset();
        EXPECT_EQ(resting().GameEnergy, c.expected) << c.before << " to " << c.after;
        EXPECT_EQ(benchSeconds(resting()), 20);
    }

    // The endurance spent by a hit: 68 → 38 from the hit on. From 30: 40, 50, then 38, 38.
    SetUp();
    resting().GameEnergy = 30;
    resting().GameEnduranceLeft = 5;
    frame.emplace(sim);
    step(10);
    step(10);
    sim.puckCarrier = &resting();
    sim.actionPlayer = &skaters[0][1];
    sim.resolveHit(SIDE_AWAY);
    ASSERT_EQ(resting().GameEnduranceLeft, 0);
    EXPECT_EQ(resting().GameEnergy, 50) << "settled before the endurance moved";
    step(10);
    step(10);
    frame.reset();
    EXPECT_EQ(resting().GameEnergy, 38);
}

// A stoppage's rest joins the held steps, a step with a rest below zero is given at once after them, and a change of
// the bench (a skater back from the ice) settles the bench that was.
TEST_F(BenchRestTest, StoppagesNegativeStepsAndANewBenchAddUp)
{
    frame.emplace(sim);
    step(0, GAME_STATE_FACEOFF);  // +10
    step(5);
    sim.penaltyCalled = true;
    step(0, GAME_STATE_FACEOFF);  // +20
    sim.penaltyCalled = false;
    step(-7);                     // 55 - 7
    EXPECT_EQ(resting().GameEnergy, 48);
    EXPECT_EQ(benchSeconds(resting()), -2);
    step(10);
    CPlayer& back = skaters[1][0];
    back.GameEnergy = 0;
    sim.removeFromIce(&back);
    step(10);
    EXPECT_EQ(resting().GameEnergy, 58) << "the old bench settled when the new one was sorted";
    frame.reset();
    EXPECT_EQ(resting().GameEnergy, 68);
    EXPECT_EQ(back.GameEnergy, 10);
    EXPECT_EQ(benchSeconds(resting()), 18);
    EXPECT_EQ(benchSeconds(back), 10);
}

// The held steps of a run (a stoppage among them) rest him from any energy as the steps one by one do: from the
// lowest 32-bit value up, and up to his cap of 68 from below it or above it.
TEST_F(BenchRestTest, HeldStepsRestFromAnyEnergyAsStepByStep)
{
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    const struct {
        int32_t start;
        int32_t expected;
    } cases[] = {
        {kLowest, kLowest + 40},  // the first step, 10, then 10, a stoppage's 10 and 10 held
        {-90, -50},
        {30, 68},
        {68, 68},
        {90, 68},  // above the cap: the first step brings him down to it
    };
    for (const auto& c : cases) {
        SetUp();
        frame.emplace(sim);
        resting().GameEnergy = c.start;
        step(10);
        step(10);
        step(0, GAME_STATE_FACEOFF);
        step(10);
        frame.reset();
        EXPECT_EQ(resting().GameEnergy, c.expected) << c.start;
        EXPECT_EQ(benchSeconds(resting()), 30) << c.start;
    }
}

// Energy and bench seconds written from outside between two held runs of steps are the ones the next run rests on.
TEST_F(BenchRestTest, AWriteBetweenTwoLoopsIsRestedOn)
{
    frame.emplace(sim);
    step(10);
    frame.reset();
    resting().GameEnergy = -40;
    resting().GameSkaterLine->extraValue = 100;
    frame.emplace(sim);
    step(10);
    step(10);
    frame.reset();
    EXPECT_EQ(resting().GameEnergy, -20);
    EXPECT_EQ(benchSeconds(resting()), 120);
    step(10);  // outside the loop, step by step
    EXPECT_EQ(resting().GameEnergy, -10);
    EXPECT_EQ(benchSeconds(resting()), 130);
}

// Inside the loop the walk of the bench is moved in place at each change of the ice, outside it is sorted anew: the
// same changes of every shape (a change, slots swapped, a skater in the other side's slots, one taken off, one
// back from the other side, a stoppage) rest every skater alike, also with a skater dressed twice.
TEST_F(BenchRestTest, ChangesOfTheIceInsideTheLoopRestAsTheSortedBench)
{
    const auto play = [this](bool held, bool dressedTwice) {
        SetUp();
        if (dressedTwice)
            game.m_lPlayers.append(&bench[SIDE_AWAY]);
        int energy = 5;
        for (CPlayer* player : game.m_lPlayers)
            player->GameEnergy = (energy += 7);
        sim.buildGameSheet();
        if (held)
            frame.emplace(sim);
        CPlayer* const* home = sim.playersOnIce[SIDE_HOME];
        const auto put = [this](int side, int slot, CPlayer* player) {
            sim.playersOnIce[side][slot] = player;
            sim.settleBenchRest();  // as every writer of the ice in the loop does
        };
        step(10);
        sim.placeOnIce(SIDE_HOME, 0, &bench[SIDE_HOME]);
        step(10);
        CPlayer* const second = home[1];
        put(SIDE_HOME, 1, home[2]);
        put(SIDE_HOME, 2, second);
        step(10);
        put(SIDE_HOME, 5, &bench[SIDE_AWAY]);
        step(10);
        sim.removeFromIce(&skaters[SIDE_AWAY][2]);
        step(10);
        put(SIDE_AWAY, 2, &skaters[SIDE_HOME][0]);
        step(5);
        sim.placeOnIce(SIDE_HOME, 3, &skaters[SIDE_HOME][0]);
        step(0, GAME_STATE_FACEOFF);
        put(SIDE_HOME, 5, nullptr);
        put(SIDE_AWAY, 2, &skaters[SIDE_AWAY][2]);
        step(10);
        frame.reset();
        QVector<int32_t> values;
        for (const CPlayer* player : game.m_lPlayers)
            values << player->GameEnergy << benchSeconds(*player);
        return values;
    };
    for (bool dressedTwice : {false, true}) {
        const QVector<int32_t> sorted = play(false, dressedTwice);
        EXPECT_EQ(play(true, dressedTwice), sorted) << (dressedTwice ? "a skater dressed twice" : "each once");
    }
}

// The realign of a mixed pair reads the energy of the mate it would send: a bench skater held for two steps is
// rested before he is weighed (15 as last rested step by step, 35 with the held steps, over the 30 asked).
TEST_F(BenchRestTest, ARealignWeighsTheMateWithHisHeldRest)
{
    CPlayer* const left = &skaters[SIDE_HOME][3];
    CPlayer* const right = &skaters[SIDE_HOME][4];
    // Pair 1 is the left defenceman and the resting skater, pair 2 has the right defenceman: the pair on the ice
    // is mixed, and its fresher man's pair is sent whole.
    sim.strengthSituation = STRENGTH_5_ON_5;
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].clear();
    sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE] = {left, &resting(), nullptr, right};
    resting().GameEnergy = 5;
    sim.buildGameSheet();
    frame.emplace(sim);
    step(10);
    step(10);
    step(10);
    ASSERT_EQ(resting().GameEnergy, 15) << "the last two steps are held";
    // Rested forwards stay on, so that no line change of theirs settles the bench first.
    for (int slot = 0; slot < 3; ++slot)
        skaters[SIDE_HOME][slot].GameEnergy = 100;
    left->GameEnergy = 60;
    sim.changeLines(SIDE_HOME, false, false, false, false, true, true, false, -1, -1);
    EXPECT_EQ(sim.playersOnIce[SIDE_HOME][4], &resting());
    EXPECT_EQ(sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE], 21);
    EXPECT_EQ(resting().GameEnergy, 35);
    frame.reset();
    sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE].clear();
}

// A line change gives held rest to its own side's bench and to the other side's skaters it weighs; the other
// side's bench stays held. The second pair's held steps lift it to the rested mark (an average of 40), so it is the
// only pair with a weight; weighed without them it would lose to the third pair's plain minutes (1 against 900). Its
// second man is a home defenceman (25 + 30, 35 as last rested step by step) or an away skater a list names (0 + 30,
// 10 step by step, beside a home defenceman at 50). Both changes draw alike, and every dressed player, weighed or
// not, ends the loop as step by step.
TEST_F(BenchRestTest, ALineChangeWeighsHeldSkatersAsRestedStepByStep)
{
    CPlayer extra[3];  // home defencemen on the bench
    struct Case {
        const char* pair;
        bool otherSide;
        int32_t first, second;  // the second pair's energies before the three steps
    } cases[] = {{"two of the side", false, 25, 25}, {"one of the other side", true, 20, 0}};
    const auto play = [&](const Case& c, bool held) {
        SetUp();
        int id = 200;
        for (CPlayer& player : extra) {
            dress(player, SIDE_HOME, POSITION_LEFT_DEFENCE, id++);
            player.PositionRatings = QVector<uint16_t>(12, 0);
            player.SetPositionRating(uint16_t(player.Position), 0, 20);
            player.GameStateValueA = player.GameStateValueB = -1;
            player.penaltyEndsOnGoal = false;
            player.outOfGame = false;
            player.GameEnduranceLeft = 600;
            player.GameRating = 50.0;
        }
        CPlayer* const second = c.otherSide ? &bench[SIDE_AWAY] : &extra[1];
        extra[0].GameEnergy = c.first;
        second->GameEnergy = c.second;
        extra[2].GameEnergy = -50;
        sim.strengthSituation = STRENGTH_5_ON_5;
        sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].clear();
        sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE] = {&skaters[SIDE_HOME][3], &skaters[SIDE_HOME][4], &extra[0],
                                                       second, &extra[2], &resting()};
        const int minutes[4] = {20, 1, 30, 0};
        for (int k = 0; k < 4; ++k)
            sim.gameIceTimeTargets[CSim::gameTargetIndex(SIDE_HOME, TARGET_DEFENCE_PAIRS + k)] = uint16_t(minutes[k]);
        sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
        reseed(31);
        sim.buildGameSheet();
        if (held)
            frame.emplace(sim);
        step(10);
        step(10);
        step(10);
        QVector<int32_t> values;
        sim.changeUnit(SIDE_HOME, false, false, -1, -1);
        values << sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE];
        step(10);
        step(0, GAME_STATE_FACEOFF);
        step(10);
        sim.changeUnit(SIDE_HOME, false, false, -1, -1);
        values << sim.homeUnitCodes[UNIT_CODE_EVEN_DEFENCE];
        step(10);
        frame.reset();
        for (const CPlayer* player : game.m_lPlayers)
            values << player->GameEnergy << benchSeconds(*player);
        sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE].clear();
        game.m_lPlayers.clear();
        return values;
    };
    for (const Case& c : cases) {
        const QVector<int32_t> stepByStep = play(c, false);
        ASSERT_GE(stepByStep.size(), 2) << c.pair;
        EXPECT_EQ(stepByStep[0], 22) << c.pair << ": the second pair, rested by its steps, is the one weighed";
        EXPECT_EQ(play(c, true), stepByStep) << c.pair;
    }
}

// A skater put on the ice counts one shift on his running game line: at once on his place's record of his lines while
// it still holds them, else through his own routine, which first opens this game's lines. Each case ends as the
// routine alone leaves him: the record holding, the record left behind by a skater now pointing at another line,
// and no place remembered for him.
TEST_F(BenchRestTest, AShiftIsCountedOnTheRunningLineAsHisRoutineCountsIt)
{
    enum Record { HOLDS, OTHER_LINE, NO_PLACE };
    const auto play = [this](Record record, bool routine) {
        SetUp();
        sim.buildGameSheet();
        frame.emplace(sim);
        step(10);
        step(10);  // his bench steps leave the record of his running lines at his place
        if (record != NO_PLACE)
            sim.dressedPlaces[CSim::playerTableEntry(&resting())] = {&resting(), int(game.m_lPlayers.indexOf(&resting()))};
        SkaterGameLine* const running = resting().GameSkaterLine;
        SkaterGameLine other;  // not a line of this game
        if (record == OTHER_LINE)
            resting().GameSkaterLine = &other;
        if (routine)
            resting().AddSkaterGameShift(&game);
        else
            sim.placeOnIce(SIDE_HOME, 1, &resting());
        const QVector<int> counts = {running ? int(running->extraCountersD[1]) : -1, int(other.extraCountersD[1]),
                                     resting().GameSkaterLine == running ? 1 : 0,
                                     resting().GameSkaterLine == &other ? 1 : 0,
                                     int(resting().GameSkaterLine->extraCountersD[1]),
                                     int(resting().SkaterStatLines.size())};
        frame.reset();
        return counts;
    };
    for (Record record : {HOLDS, OTHER_LINE, NO_PLACE}) {
        const QVector<int> routine = play(record, true);
        ASSERT_EQ(routine.size(), 6);
        EXPECT_EQ(routine[4], routine[2] == 1 ? routine[0] : 1) << record << ": one shift on the line he plays on";
        EXPECT_EQ(play(record, false), routine) << record;
    }
}
