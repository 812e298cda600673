// The live game's pacing driven tick by tick: markers, speeds, breaks (a goalie change's among them), the end of a
// period and of the game.
#include "sim/live_game_pacing.h"

#include "engine/match_state.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/allocation_counter.h"
#include "support/fixture_world.h"
#include "support/sim_game_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

TEST(LineMarkersTest, EachMarkerIsRemovedAndSetsItsFlags)
{
    struct Case {
        QString text;
        QString stripped;
        LineMarkers flags;
    };
    auto m = [](bool neutral, bool a, bool show, bool alt, bool goal, bool noPos) {
        LineMarkers f;
        f.neutral = neutral, f.flagA = a, f.showPosition = show, f.alternateZone = alt, f.goal = goal;
        f.noIntermediatePosition = noPos;
        return f;
    };
    const QString section(QChar(0x00A7));
    const Case cases[] = {
        {"Plain line", "Plain line", m(false, false, false, false, false, false)},
        {"||The puck is still loose!", "The puck is still loose!", m(true, true, false, false, false, true)},
        {"**The game is over", "The game is over", m(true, true, false, false, false, true)},
        {section + section + "Faceoff at centre", "Faceoff at centre", m(true, true, true, false, false, false)},
        {"$$Pass to the point", "Pass to the point", m(false, false, true, false, false, false)},
        {"&&GOAL! Scored", "GOAL! Scored", m(false, false, false, false, true, false)},
        {"??Dumped in", "Dumped in", m(false, false, true, true, false, false)},
        {"$$Shot&& and $$again", "Shot and again", m(false, false, true, false, true, false)},
        // Case-sensitive and in pairs only: one sign alone stays.
        {"Price $5 & more?", "Price $5 & more?", m(false, false, false, false, false, false)},
        {"***Three", "*Three", m(true, true, false, false, false, true)},
        {"", "", m(false, false, false, false, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = c.text;
        const LineMarkers got = stripLineMarkers(text);
        EXPECT_EQ(text, c.stripped);
        EXPECT_EQ(got.neutral, c.flags.neutral);
        EXPECT_EQ(got.flagA, c.flags.flagA);
        EXPECT_EQ(got.showPosition, c.flags.showPosition);
        EXPECT_EQ(got.alternateZone, c.flags.alternateZone);
        EXPECT_EQ(got.goal, c.flags.goal);
        EXPECT_EQ(got.noIntermediatePosition, c.flags.noIntermediatePosition);
    }
}

TEST(LiveGameSpeedsTest, EachLevelHasItsIntervalsAndOtherLevelsKeepTheCurrentOne)
{
    const int pbp[] = {1500, 1000, 800, 500, 100};
    const int clock[] = {300, 200, 100, 50, 10};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(playByPlayIntervalForLevel(level, 1), pbp[level]);
        EXPECT_EQ(clockIntervalForLevel(level, 1), clock[level]);
    }
    for (int level : {-1, 5, 7}) {
        EXPECT_EQ(playByPlayIntervalForLevel(level, 123), 123);
        EXPECT_EQ(clockIntervalForLevel(level, 45), 45);
    }
}

TEST(LiveGameBreaksTest, DerivedTestsOfAStep)
{
    EXPECT_TRUE(LiveGamePacing::isGoal(5, 0));
    for (int detail : {13, 14, 25})
        EXPECT_TRUE(LiveGamePacing::isGoal(0, detail));
    EXPECT_FALSE(LiveGamePacing::isGoal(7, 15));
    EXPECT_TRUE(LiveGamePacing::isPenalty(ActionKind::Penalty, 0));
    EXPECT_TRUE(LiveGamePacing::isPenalty(ActionKind::Fight, 0));
    EXPECT_TRUE(LiveGamePacing::isPenalty(ActionKind::Shot, 8));
    EXPECT_FALSE(LiveGamePacing::isPenalty(ActionKind::Shot, 5));
    EXPECT_TRUE(LiveGamePacing::isStoppageKind(ActionKind::Icing, 0, 0));
    EXPECT_TRUE(LiveGamePacing::isStoppageKind(ActionKind::Pass, 0, 18));
    EXPECT_TRUE(LiveGamePacing::isStoppageKind(ActionKind::Pass, 17, 0));
    EXPECT_FALSE(LiveGamePacing::isStoppageKind(ActionKind::Pass, 12, 15));
}

class LiveGamePacingTest : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    Game* startGame(uint32_t seed, bool texts) { return start(0, 1, seed, texts); }

    // Runs the timers the machine asks for, one tick each, until it waits for the user.
    struct Run {
        int ticks = 0;
        int gameOvers = 0;
        int lines = 0;
        bool delaysAllZero = true;  // ignoring the goal flash and the first line
        PacingOutput last;
    };
    static void runUntilIdle(LiveGamePacing& pacing, PacingOutput out, Run& run)
    {
        for (;;) {
            run.gameOvers += out.gameOver ? 1 : 0;
            run.lines += out.lineShown ? 1 : 0;
            run.last = out;
            if (out.timer != PacingTimer::GoalFlash && out.timer != PacingTimer::None && out.delayMs != 0 &&
                !(out.timer == PacingTimer::PlayByPlay && out.delayMs == LiveGamePacing::kFirstLineMs))
                run.delaysAllZero = false;
            ++run.ticks;
            ASSERT_LT(run.ticks, 2000000);
            switch (out.timer) {
            case PacingTimer::None: return;
            case PacingTimer::Clock: out = pacing.updateClock(); break;
            case PacingTimer::GoalFlash: out = pacing.updateGoalText(); break;
            case PacingTimer::Step: out = pacing.simStep(); break;
            case PacingTimer::StepStart: out = pacing.simStepStart(); break;
            case PacingTimer::PlayByPlay: out = pacing.updatePbpSlot(); break;
            }
        }
    }

};

TEST_F(LiveGamePacingTest, PlayAtTheOpeningStartsWithTheStepStartAndTheSpeedsGiveTheDelays)
{
    startGame(11, true);
    LiveGamePacing pacing(sim, 4, 0, 0);
    EXPECT_TRUE(sim.liveGameShown);
    EXPECT_EQ(pacing.clockInterval, 10);
    EXPECT_EQ(pacing.playByPlayInterval, 1500);
    EXPECT_FALSE(pacing.running);
    PacingOutput out = pacing.startStopSim();
    EXPECT_TRUE(pacing.running);
    EXPECT_EQ(out.timer, PacingTimer::StepStart);
    EXPECT_EQ(out.delayMs, 1);
    EXPECT_EQ(out.buttons, PlayButtons::StopShown);
    out = pacing.simStepStart();
    EXPECT_EQ(out.timer, PacingTimer::Step);
    EXPECT_EQ(out.delayMs, 1);
    // A level of 7 keeps the interval and is stored as the level.
    pacing.setPlayByPlaySpeed(7);
    EXPECT_EQ(pacing.playByPlayInterval, 1500);
    EXPECT_EQ(pacing.playByPlayLevel, 7);
    pacing.setClockSpeed(1);
    EXPECT_EQ(pacing.clockInterval, 200);
    // STOP: nothing restarts, the sounds stop.
    out = pacing.startStopSim();
    EXPECT_FALSE(pacing.running);
    EXPECT_EQ(out.timer, PacingTimer::None);
    EXPECT_TRUE(out.stopCrowd);
    EXPECT_EQ(out.buttons, PlayButtons::PlayShown);
}

TEST_F(LiveGamePacingTest, AGameWatchedInFullPausesAtItsPeriodsAndEndsOnce)
{
    Game* game = startGame(21, true);
    LiveGamePacing pacing(sim, 4, 4, 0);
    pacing.gameStoppages = false;
    pacing.breakGoals = false;  // only the period starts and the end pause
    Run run;
    int pauses = 0;
    int periodPauses = 0;
    while (run.gameOvers == 0) {
        ASSERT_LT(++pauses, 50);
        runUntilIdle(pacing, pacing.startStopSim(), run);
        ASSERT_FALSE(pacing.running);
        if (sim.clockSeconds != -1) {
            EXPECT_TRUE(sim.gameState == GAME_STATE_PERIOD_START || sim.gameState == GAME_STATE_SHOOTOUT_DUE);
            ++periodPauses;
        }
    }
    EXPECT_GE(periodPauses, 2);  // after the first and second periods at least
    EXPECT_EQ(sim.clockSeconds, -1);
    EXPECT_EQ(run.gameOvers, 1);
    EXPECT_GT(run.lines, 100);
    EXPECT_NE(game->m_nHomeGoals, game->m_nAwayGoals);
    // PLAY after the end changes nothing; END GAME clears the live-game flag.
    EXPECT_EQ(pacing.startStopSim().timer, PacingTimer::None);
    EXPECT_TRUE(pacing.finishGame().closeMatch);
    EXPECT_FALSE(sim.liveGameShown);
}

// With the stoppages on, PLAY at the start of the game and of every period runs its clock at once: the engine's
// codes left by the play that ended the period before (or by another game it played first, here a goal after an
// icing) are no stoppage of the new period, which would stop play before its first second at every press.
TEST_F(LiveGamePacingTest, PlayAtAPeriodStartRunsTheClockWhateverThePlayBeforeLeft)
{
    startGame(41, true);
    LiveGamePacing pacing(sim, 4, 4, 0);
    ASSERT_TRUE(pacing.gameStoppages);
    sim.currentActionKind = 14;
    sim.playDetail = 5;
    sim.playDetail2 = 25;
    Run run;
    int periodStarts = 0;
    for (int presses = 0; run.gameOvers == 0; ++presses) {
        ASSERT_LT(presses, 5000) << "play does not go on";
        const int fullPeriod =
            sim.leagueRules && sim.leagueRules->PeriodLength > 0 ? int(sim.leagueRules->PeriodLength) * 60 : 1200;
        const bool periodStart = (sim.gameState == GAME_STATE_NONE || sim.gameState == GAME_STATE_PERIOD_START) &&
                                 sim.clockSeconds == fullPeriod;
        const int clock = sim.clockSeconds;
        runUntilIdle(pacing, pacing.startStopSim(), run);
        if (periodStart) {
            ++periodStarts;
            EXPECT_TRUE(sim.clockSeconds < clock || sim.clockSeconds == -1)
                << "PLAY at the start of period " << sim.periodIndex + 1 << " ran no clock";
        }
    }
    EXPECT_GE(periodStarts, 3) << "the game and its second and third periods";
    EXPECT_EQ(sim.clockSeconds, -1);
}

TEST_F(LiveGamePacingTest, SimulatingToThePeriodEndRunsWithoutDelaysAndRestoresTheSpeeds)
{
    startGame(31, true);
    LiveGamePacing pacing(sim, 2, 2, 4);
    Run run;
    runUntilIdle(pacing, pacing.simToPeriodEnd(), run);
    // Goals and injuries may stop it early; ask again until the first period is over.
    for (int again = 0; again < 40 && sim.periodIndex == 0; ++again)
        runUntilIdle(pacing, pacing.simToPeriodEnd(), run);
    EXPECT_TRUE(run.delaysAllZero);
    EXPECT_EQ(sim.periodIndex, 1);
    EXPECT_EQ(sim.gameState, GAME_STATE_PERIOD_START);
    EXPECT_FALSE(pacing.fastToPeriodEnd);
    EXPECT_EQ(pacing.clockInterval, 100);
    EXPECT_EQ(pacing.playByPlayInterval, 800);
    EXPECT_EQ(pacing.stepInterval, 1);
    EXPECT_FALSE(pacing.stepRecords.isEmpty());
}

TEST_F(LiveGamePacingTest, SimulatingToTheEndFinishesTheGameAndLeavesOnlyEndGame)
{
    startGame(41, true);
    LiveGamePacing pacing(sim);
    Run run;
    runUntilIdle(pacing, pacing.startStopSim(), run);  // the first break
    const PacingOutput out = pacing.simToEnd();
    EXPECT_TRUE(out.gameOver);
    EXPECT_EQ(sim.clockSeconds, -1);
    EXPECT_FALSE(pacing.running);
    EXPECT_EQ(pacing.simToPeriodEnd().timer, PacingTimer::None);
    EXPECT_TRUE(pacing.finishGame().closeMatch);
}

// With the texts off the machine adds no allocation to the engine's steps, in full and in recorded mode.
TEST_F(LiveGamePacingTest, SteppingAGameWithoutTextsAllocatesNothing)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted here";
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        startGame(51 + mode, false);
        sim.keepLines = false;
        LiveGamePacing pacing(sim, 4, 4, mode);
        pacing.gameStoppages = false;
        pacing.breakGoals = false;
        long allocations = 0;
        PacingOutput out = pacing.startStopSim();
        for (int ticks = 0; ticks < 2000000 && sim.clockSeconds != -1; ++ticks) {
            rkv_test::AllocationCounter counter;
            switch (out.timer) {
            case PacingTimer::None: out = pacing.startStopSim(); break;
            case PacingTimer::Clock: out = pacing.updateClock(); break;
            case PacingTimer::GoalFlash: out = pacing.updateGoalText(); break;
            case PacingTimer::Step: out = pacing.simStep(); break;
            case PacingTimer::StepStart: out = pacing.simStepStart(); break;
            case PacingTimer::PlayByPlay: out = pacing.updatePbpSlot(); break;
            }
            if (!out.gameOver)  // the three stars at the end are not a step
                allocations += counter.count();
        }
        EXPECT_EQ(sim.clockSeconds, -1);
        EXPECT_EQ(allocations, 0);
        sim.keepLines = true;
        sim.textOn = true;
    }
}

// With the game's stoppages off, "Break Goalie Change" stops play at the first break after the engine sent in a new
// goalie (here the backup, after the coach's hook was asked for during play), and only then: not for a goalie the
// coach put in himself while play waited. The stop changes nothing of the game.
TEST(LiveGameBreaksTest, AGoalieChangeStopsPlayOnlyWhenItsBreakIsAskedFor)
{
    enum class Change { DuringPlay, WhilePlayWaits };
    struct Watched {
        int pauses = 0;
        int pausesAtTheChange = 0;  // pauses with the backup in net and the clock where the change left it
        int homeGoals = -1;
        int awayGoals = -1;
        QStringList lines;
    };
    // Each on a world of its own: the same game every time.
    const auto watch = [](Change change, bool breakAtGoalieChanges) {
        Watched watched;
        rkv_test::SimGameWorld world;
        CSim& sim = world.sim;
        Game* game = world.start(0, 1, 61, true);
        LiveGamePacing pacing(sim, 4, 4, 1);
        pacing.gameStoppages = false;
        pacing.breakGoals = false;
        pacing.breakGoalieChanges = breakAtGoalieChanges;
        const CPlayer* backup = sim.homeBackupGoalie;
        EXPECT_NE(backup, nullptr);
        int steps = 0;
        int changeClock = -2;
        PacingOutput out = pacing.startStopSim();
        for (int ticks = 0; ticks < 2000000 && !out.gameOver; ++ticks) {
            switch (out.timer) {
            case PacingTimer::None:
                ++watched.pauses;
                if (sim.homeGoalie == backup && sim.clockSeconds == changeClock)
                    ++watched.pausesAtTheChange;
                // At the first pause (the end of the first period) the coach sends his backup in himself.
                if (change == Change::WhilePlayWaits && watched.pauses == 1) {
                    std::swap(sim.homeGoalie, sim.homeBackupGoalie);
                    changeClock = sim.clockSeconds;
                }
                out = pacing.startStopSim();
                break;
            case PacingTimer::Clock: out = pacing.updateClock(); break;
            case PacingTimer::GoalFlash: out = pacing.updateGoalText(); break;
            case PacingTimer::Step:
                // Halfway through the first period the hook is asked for: the step's end sends the backup in.
                if (++steps == 60 && change == Change::DuringPlay)
                    sim.homeGoalieChangeRequested = true;
                out = pacing.simStep();
                if (steps == 60 && change == Change::DuringPlay) {
                    EXPECT_EQ(sim.homeGoalie, backup);
                    changeClock = sim.clockSeconds;
                }
                break;
            case PacingTimer::StepStart: out = pacing.simStepStart(); break;
            case PacingTimer::PlayByPlay: out = pacing.updatePbpSlot(); break;
            }
            if (out.lineShown)
                watched.lines.append(*out.text);
        }
        EXPECT_TRUE(out.gameOver);
        EXPECT_GT(changeClock, 0) << "the change falls inside the game";
        watched.homeGoals = game->m_nHomeGoals;
        watched.awayGoals = game->m_nAwayGoals;
        return watched;
    };
    const struct {
        const char* what;
        Change change;
        int extraStops;
    } rows[] = {
        {"the engine's change during play", Change::DuringPlay, 1},
        {"the coach's own change while play waits", Change::WhilePlayWaits, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Watched plain = watch(row.change, false);
        const Watched stopped = watch(row.change, true);
        EXPECT_EQ(plain.pausesAtTheChange, row.change == Change::WhilePlayWaits ? 1 : 0);
        EXPECT_EQ(stopped.pausesAtTheChange, plain.pausesAtTheChange + row.extraStops)
            << "one stop, at the first break after the change";
        EXPECT_EQ(stopped.pauses, plain.pauses + row.extraStops) << "no other stop";
        EXPECT_EQ(stopped.homeGoals, plain.homeGoals);
        EXPECT_EQ(stopped.awayGoals, plain.awayGoals);
        EXPECT_EQ(stopped.lines, plain.lines);
    }
}

// What a reader of the game reads between two ticks: every dressed player's energy, endurance, position
// seconds and game and season lines, and each side's pair times.
std::vector<int64_t> screenValues(CSim& sim, const Game* game)
{
    std::vector<int64_t> values;
    for (const CPlayer* player : game->m_lPlayers) {
        if (!player)
            continue;
        values.push_back(player->GameEnergy);
        values.push_back(player->GameEnduranceLeft);
        for (uint16_t seconds : player->PositionRatings)
            values.push_back(seconds);
        if (const SkaterGameLine* line = player->GameSkaterLine) {
            values.insert(values.end(), {line->timeOnIce, line->powerPlayTimeOnIce, line->shorthandedTimeOnIce,
                                         line->extraValue});
            values.insert(values.end(), std::begin(line->extraCountersC), std::end(line->extraCountersC));
        }
        if (const SkaterSeasonLine* season = player->GameSkaterSeasonLine) {
            values.insert(values.end(), {season->timeOnIce, season->powerPlayTimeOnIce, season->shorthandedTimeOnIce});
            values.insert(values.end(), std::begin(season->extraCountersC), std::end(season->extraCountersC));
        }
    }
    // The pair times as their reader (the line chemistry) reads them: the running shift's seconds given first.
    sim.settlePairTimes(SIDE_HOME);
    sim.settlePairTimes(SIDE_AWAY);
    for (const QVector<PairTime>* pairs : {&sim.homePairTimes, &sim.awayPairTimes})
        for (const PairTime& pair : *pairs)
            values.push_back(pair.seconds);
    return values;
}

// What a refresh of the panels reads: the time on ice of the player statistics' side and the energies of the line
// choice's side (its fatigue bars).
// A reader through the held seconds (the player statistics' total) reads the sum of the three times with them.
std::vector<int64_t> refreshValues(const CSim& sim, const Game* game, int iceSide, int benchSide, bool readThrough)
{
    std::vector<int64_t> values;
    for (const CPlayer* player : game->m_lPlayers) {
        if (!player)
            continue;
        const SkaterGameLine* line = player->GameSkaterLine;
        if (line && (player->GameIsHome != 0) == (iceSide == SIDE_HOME) && readThrough)
            values.push_back(int32_t(uint32_t(line->timeOnIce + line->powerPlayTimeOnIce + line->shorthandedTimeOnIce) +
                                     sim.heldIceSecondsOf(player)));
        else if (line && (player->GameIsHome != 0) == (iceSide == SIDE_HOME))
            values.insert(values.end(), {line->timeOnIce, line->powerPlayTimeOnIce, line->shorthandedTimeOnIce});
        if ((player->GameIsHome != 0) == (benchSide == SIDE_HOME))
            values.insert(values.end(), {player->GameEnergy, player->GameEnduranceLeft});
    }
    return values;
}

// What the paused screen's panels read: every dressed player's energy, endurance and position seconds and the
// time on ice and bench seconds of his game and season lines.
std::vector<int64_t> pausedValues(const Game* game)
{
    std::vector<int64_t> values;
    for (const CPlayer* player : game->m_lPlayers) {
        if (!player)
            continue;
        values.insert(values.end(), {player->GameEnergy, player->GameEnduranceLeft});
        for (uint16_t seconds : player->PositionRatings)
            values.push_back(seconds);
        if (const SkaterGameLine* line = player->GameSkaterLine)
            values.insert(values.end(), {line->timeOnIce, line->powerPlayTimeOnIce, line->shorthandedTimeOnIce,
                                         line->extraValue});
        if (const SkaterSeasonLine* season = player->GameSkaterSeasonLine)
            values.insert(values.end(), {season->timeOnIce, season->powerPlayTimeOnIce, season->shorthandedTimeOnIce});
    }
    return values;
}

// A watched game's steps hold what the simulated loop holds, from tick to tick: the same game and lines as a game
// whose steps hold nothing, and the same values wherever the game is read. Read in two ways: by a reader who
// settles after every tick and reads everything; and as the screen reads, only what its panels show at the
// refreshes the ticks ask for (they settle that much) and at the pauses (which settle what the paused screen
// shows, the hold going on), everything at every third pause after a settle, as a page opened from the paused
// screen reads it, and everything once play stops (which settles it all) and at the end. Also with the user's
// lines, with pauses at every stoppage, and with a skater's position changed from outside in the middle of a
// shift (the writer settles first).
TEST(LiveGameHeldStepsTest, TheScreenReadsTheSameValuesAsWithoutHolding)
{
    enum class Reads { EveryTickSettled, AsTheScreen };
    struct Case {
        uint32_t seed;
        int watchMode;
        bool userLines;
        int pokeAtStep;  // the step tick after which the home skater in the left wing's slot changes position; -1 none
        Reads reads;
        bool stoppages;
        // From this pause on, at each pause that skater's position is changed by a writer who does not settle
        // first (the paused hold sees it and ends before play resumes); -1 none.
        int pokeFromPause = -1;
        // The time on ice read through the held seconds, nothing settled for it at a refresh.
        bool readThrough = false;
    };
    const Case cases[] = {{71, 0, false, -1, Reads::EveryTickSettled, false},
                          {72, 4, false, -1, Reads::EveryTickSettled, false},
                          {73, 0, true, -1, Reads::EveryTickSettled, false},
                          {74, 1, false, 200, Reads::EveryTickSettled, false},
                          {75, 0, true, 400, Reads::EveryTickSettled, false},
                          {76, 4, false, -1, Reads::AsTheScreen, false},
                          {77, 0, true, 300, Reads::AsTheScreen, false},
                          {78, 4, true, -1, Reads::AsTheScreen, true},
                          {79, 1, false, -1, Reads::AsTheScreen, true},
                          {80, 0, true, -1, Reads::AsTheScreen, true, 7},
                          // The first pause written to follows one of the same hold, whose mark it goes on with.
                          {83, 4, false, -1, Reads::AsTheScreen, true, 8},
                          {81, 4, false, -1, Reads::AsTheScreen, false, -1, true},
                          {82, 0, true, 250, Reads::AsTheScreen, true, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const int iceSide = c.seed % 2 ? SIDE_HOME : SIDE_AWAY;
        const int benchSide = c.seed % 3 ? SIDE_HOME : SIDE_AWAY;
        struct Watched {
            std::vector<std::vector<int64_t>> values;  // everything, where this reader reads everything
            std::vector<std::vector<int64_t>> shown;   // what the panels read, at the refreshes
            std::vector<std::vector<int64_t>> paused;  // what the paused screen reads, at the pauses
            QStringList lines;
            int homeGoals = -1;
            int awayGoals = -1;
            int heldTicks = 0;  // ticks after which something was still held
        };
        const auto watch = [&c, iceSide, benchSide](bool hold) {
            rkv_test::SimGameWorld world;
            Game* game = world.start(0, 1, c.seed, true);
            CSim& sim = world.sim;
            LiveGamePacing pacing(sim, 4, 4, c.watchMode);
            pacing.holdAfterStep = hold;
            pacing.refreshIceSide = c.readThrough ? -1 : iceSide;
            pacing.refreshBenchSide = benchSide;
            pacing.gameStoppages = c.stoppages;
            pacing.breakGoals = false;
            pacing.homeUserControlled = c.userLines;
            Watched watched;
            int steps = 0;
            int pauses = 0;
            PacingOutput out = pacing.startStopSim();
            for (int ticks = 0; ticks < 2000000 && !out.gameOver; ++ticks) {
                switch (out.timer) {
                case PacingTimer::None: out = pacing.startStopSim(); break;
                case PacingTimer::Clock: out = pacing.updateClock(); break;
                case PacingTimer::GoalFlash: out = pacing.updateGoalText(); break;
                case PacingTimer::Step:
                    out = pacing.simStep();
                    if (++steps == c.pokeAtStep && sim.playersOnIce[SIDE_HOME][0]) {
                        // A left wing becomes a centre and anyone else a left wing: his seconds in that slot start
                        // or stop counting at a position not his own (in a store for every position).
                        pacing.settle();
                        CPlayer* wing = sim.playersOnIce[SIDE_HOME][0];
                        wing->Position = wing->Position == POSITION_LEFT_WING ? POSITION_CENTRE : POSITION_LEFT_WING;
                        if (wing->PositionRatings.size() < 12)
                            wing->PositionRatings.resize(12);
                    }
                    break;
                case PacingTimer::StepStart: out = pacing.simStepStart(); break;
                case PacingTimer::PlayByPlay: out = pacing.updatePbpSlot(); break;
                }
                if (out.lineShown)
                    watched.lines.append(*out.text);
                watched.heldTicks += sim.liveStepsHeld() ? 1 : 0;
                if (hold && c.reads == Reads::EveryTickSettled)
                    pacing.settle();
                const bool all = !hold || c.reads == Reads::EveryTickSettled;
                const bool refresh = out.refreshPanels || out.refreshAfterFaceoff;
                // Play waits (a pause at a stoppage or between periods): what the paused screen shows is
                // settled, and now and then a page opened from it settles everything.
                const bool pause = !pacing.running && !out.gameOver;
                const bool pagePause = pause && ++pauses % 3 == 0;
                if (pagePause)
                    pacing.settle();
                if (pause && c.pokeFromPause >= 0 && pauses >= c.pokeFromPause && !pagePause && sim.playersOnIce[SIDE_HOME][0]) {
                    CPlayer* wing = sim.playersOnIce[SIDE_HOME][0];
                    wing->Position = wing->Position == POSITION_LEFT_WING ? POSITION_CENTRE : POSITION_LEFT_WING;
                    if (wing->PositionRatings.size() < 12)
                        wing->PositionRatings.resize(12);
                }
                watched.paused.push_back(pause ? pausedValues(game) : std::vector<int64_t>());
                watched.values.push_back(all || pagePause || out.gameOver ? screenValues(sim, game)
                                                                          : std::vector<int64_t>());
                watched.shown.push_back(all || refresh ? refreshValues(sim, game, iceSide, benchSide, c.readThrough)
                                                    : std::vector<int64_t>());
            }
            EXPECT_TRUE(out.gameOver);
            EXPECT_GT(steps, 100);
            EXPECT_FALSE(sim.liveStepsHeld());
            watched.homeGoals = game->m_nHomeGoals;
            watched.awayGoals = game->m_nAwayGoals;
            return watched;
        };
        const Watched held = watch(true);
        const Watched plain = watch(false);
        EXPECT_EQ(held.homeGoals, plain.homeGoals);
        EXPECT_EQ(held.awayGoals, plain.awayGoals);
        EXPECT_EQ(held.lines, plain.lines);
        EXPECT_EQ(plain.heldTicks, 0);
        if (c.reads == Reads::AsTheScreen) {
            EXPECT_GT(held.heldTicks, 1000);  // the hold lives across the ticks, not one step at a time
        }
        ASSERT_EQ(held.values.size(), plain.values.size());
        ASSERT_EQ(held.shown.size(), plain.shown.size());
        int everything = 0;
        int refreshes = 0;
        int pauses = 0;
        for (size_t tick = 0; tick < held.values.size(); ++tick) {
            if (!held.values[tick].empty()) {
                ++everything;
                const std::vector<int64_t>& a = held.values[tick];
                const std::vector<int64_t>& b = plain.values[tick];
                size_t at = 0;
                while (at < a.size() && at < b.size() && a[at] == b[at])
                    ++at;
                ASSERT_EQ(a, b) << "everything after tick " << tick << ", first at " << at << ": "
                                << (at < a.size() ? a[at] : -1) << " against " << (at < b.size() ? b[at] : -1) << " of " << a.size();
            }
            if (!held.shown[tick].empty()) {
                ++refreshes;
                ASSERT_EQ(held.shown[tick], plain.shown[tick]) << "the panels after tick " << tick;
            }
            if (!held.paused[tick].empty()) {
                ++pauses;
                ASSERT_EQ(held.paused[tick], plain.paused[tick]) << "the paused screen after tick " << tick;
            }
        }
        EXPECT_GT(refreshes, 100);
        if (c.reads == Reads::AsTheScreen && c.stoppages) {
            EXPECT_GT(pauses, 20);  // the hold goes on across the pauses
        }
        EXPECT_GT(everything, 0);
    }
}

}  // namespace

// The step that ends the game (the final buzzer, the deciding shot of a shoot-out) is shown in full: PLAY is gone
// by then, so its lines run on by themselves to the last one, and the game's end waits for none of them.
TEST_F(LiveGamePacingTest, TheLinesOfTheLastStepAreAllShownInFullMode)
{
    for (const uint32_t seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        startGame(seed, true);
        LiveGamePacing pacing(sim, 4, 4, 0);
        pacing.gameStoppages = false;
        pacing.breakGoals = false;
        Run run;
        for (int pauses = 0; run.gameOvers == 0; ++pauses) {
            ASSERT_LT(pauses, 50);
            runUntilIdle(pacing, pacing.startStopSim(), run);
        }
        ASSERT_EQ(sim.clockSeconds, -1);
        EXPECT_TRUE(pacing.pendingLines.isEmpty()) << "every line of the last step was shown";
        EXPECT_FALSE(pacing.running);
        EXPECT_EQ(pacing.startStopSim().timer, PacingTimer::None) << "only END GAME is left";
    }
}

// The screen leaving view once the game is over: whatever the ticks still had to show of the end is dropped at once,
// with the refresh their last tick would have asked for; no timer is asked for, the sounds stop, and the recorded
// game is the same. Before the end nothing is wound down.
TEST_F(LiveGamePacingTest, WindingDownTheEndDropsWhatIsLeftAndAsksForNoTimer)
{
    Game* game = startGame(21, true);
    LiveGamePacing pacing(sim, 4, 4, 0);
    pacing.gameStoppages = false;
    pacing.breakGoals = false;
    PacingOutput out = pacing.startStopSim();
    const PacingOutput early = pacing.windDown(PacingTimer::PlayByPlay);
    EXPECT_FALSE(early.stopCrowd) << "a game under way goes on";
    EXPECT_FALSE(early.refreshPanels);
    // Every tick until the one that ends the game; PLAY again at each pause.
    for (int ticks = 0; !out.gameOver; ++ticks) {
        ASSERT_LT(ticks, 2000000);
        switch (out.timer) {
        case PacingTimer::None: out = pacing.startStopSim(); break;
        case PacingTimer::Clock: out = pacing.updateClock(); break;
        case PacingTimer::GoalFlash: out = pacing.updateGoalText(); break;
        case PacingTimer::Step: out = pacing.simStep(); break;
        case PacingTimer::StepStart: out = pacing.simStepStart(); break;
        case PacingTimer::PlayByPlay: out = pacing.updatePbpSlot(); break;
        }
    }
    ASSERT_EQ(out.timer, PacingTimer::PlayByPlay) << "the lines of the last step are still to show";
    ASSERT_FALSE(pacing.pendingLines.isEmpty());
    const int home = game->m_nHomeGoals;
    const int away = game->m_nAwayGoals;
    const int events = game->m_lEvents.size();
    const int32_t star = game->FirstStar();

    struct Case {
        PacingTimer pending;
        bool refresh;
        bool clearRink;
    };
    for (const Case& c : {Case{PacingTimer::PlayByPlay, true, false}, Case{PacingTimer::GoalFlash, true, true},
                          Case{PacingTimer::StepStart, false, false}, Case{PacingTimer::None, false, false}}) {
        SCOPED_TRACE(int(c.pending));
        const PacingOutput wound = pacing.windDown(c.pending);
        EXPECT_EQ(wound.timer, PacingTimer::None);
        EXPECT_TRUE(wound.stopCrowd);
        EXPECT_TRUE(wound.stopGoalSounds);
        EXPECT_FALSE(wound.playGoalHorn || wound.playBoo || wound.toggleText || wound.lineShown);
        EXPECT_EQ(wound.refreshPanels, c.refresh);
        EXPECT_EQ(wound.clearRink, c.clearRink);
        EXPECT_TRUE(pacing.pendingLines.isEmpty());
    }
    // A tick that still came would show nothing and start nothing.
    const PacingOutput stray = pacing.updatePbpSlot();
    EXPECT_FALSE(stray.lineShown);
    EXPECT_EQ(stray.timer, PacingTimer::None);
    EXPECT_EQ(game->m_nHomeGoals, home);
    EXPECT_EQ(game->m_nAwayGoals, away);
    EXPECT_EQ(game->m_lEvents.size(), events);
    EXPECT_EQ(game->FirstStar(), star);
    EXPECT_TRUE(pacing.finishGame().closeMatch);
}
