// Benchmark: the match engine on its own. One whole game between full-roster clubs with the computer's
// preparation (the clubs of the statistics report: sixteen, of qualities 4 to 7), with the play-by-play texts
// off, on but dropped (a simulated game) and on and read (a watched game), reported as games per second and
// milliseconds per game; the steps of a game alone, per game and per step; the computer's preparation of a game
// alone; and fixed runs of twelve games, whole or their steps alone, for instruction counts. The text engine holds
// the program's shipped texts, as in a game.
//
// Instructions per step: the steps of the twelve fixed games alone, counted by callgrind inside the step loop only,
// divided by the steps the run reports (its "steps" counter, the twelve games' sum):
//   valgrind --tool=callgrind --toggle-collect='CSim::playGameSteps(bool)'
//       bench/engine_bench --benchmark_filter='BM_GameStepsCounted/text:0'
// (text:1 the same way; text:2 steps through rkv_bench::playReadSteps(CSim&, int*) instead). The profile's top
// functions then are those of the steps alone: callgrind_annotate on the output file.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "engine/match_state.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/result_signature.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/texts/text_engine.h"

#include <benchmark/benchmark.h>

#include <QtCore/QtAlgorithms>

#include <chrono>
#include <cstdio>
#include <memory>

#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the program's data folder with its shipped texts"
#endif

namespace {

// The statistics report's world: sixteen generated clubs from weak to strong, every pairing in turn.
class EngineWorld
{
public:
    EngineWorld()
        : m_previousSettings(g_GameSettings), m_previousSim(g_CSim), m_previousTexts(g_TextEngine),
          m_previousFolders(g_FolderList), m_world(16, 20200815)
    {
        m_settings.autosave_frequency = 4;  // never
        g_GameSettings = &m_settings;
        g_CSim = &sim;
        m_world.generateRosters(QList<int>{4, 5, 5, 6, 6, 7});
        m_world.readyForGames();
        // The shipped texts, read as a game reads them from its custom-data folder.
        while (g_FolderList.size() <= DUDA_CUST_DATA)
            g_FolderList.append(QString());
        g_FolderList[DUDA_CUST_DATA] = QString::fromUtf8(RKV_DATA_DIR "/default_data");
        TextEngine::SetTracePrefixEnabled(false);
        g_TextEngine = &m_texts;
        if (!m_texts.Load())
            std::fprintf(stderr, "the shipped texts cannot be read from %s\n", RKV_DATA_DIR "/default_data/text");
    }
    ~EngineWorld()
    {
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
        g_TextEngine = m_previousTexts;
        g_FolderList = m_previousFolders;
    }

    CLeague* league() const { return m_world.league; }

    // The next game of the round of pairings: a new game each time, so its score, box score and events start
    // from nothing (a reused one would carry every earlier game's goals).
    Game& nextGame()
    {
        m_game = std::make_unique<Game>();  // the one before goes with its events
        const int clubs = m_world.teams.size();
        const int home = m_index % clubs;
        const int away = (home + 1 + (m_index / clubs) % (clubs - 1)) % clubs;
        ++m_index;
        rkv_test::readyLeagueGame(*m_game, m_world.league, m_world.teams.at(home), m_world.teams.at(away), 0);
        return *m_game;
    }

    // A day between the last game and the next, outside the clock: the players get their condition back as a
    // season's day gives it, so that every game is played by rested clubs, as the counted twelve are (without it
    // the skaters' condition falls to about a third within a hundred and fifty games, and the games then have
    // more line changes, steps and goals than any game of a season).
    void restAfterGame() { rkv_test::FixtureWorld::restADay(); }

    // The game's context stored in the simulation object, as the day driver stores it before preparing.
    void enter(Game& game, bool textOn)
    {
        sim.game = &game;
        sim.league = m_world.league;
        sim.tournament = nullptr;
        sim.leagueRules = g_RulesList.at(m_world.league->m_nRulesIndex);
        sim.textOn = textOn;
    }

    CSim sim;

private:
    GameSettings* m_previousSettings;
    CSim* m_previousSim;
    TextEngine* m_previousTexts;
    QStringList m_previousFolders;
    TextEngine m_texts;
    GameSettings m_settings;
    rkv_test::FixtureWorld m_world;
    std::unique_ptr<Game> m_game;
    int m_index = 0;
};

}  // namespace

namespace rkv_bench {

// The steps of a game whose play-by-play is read, as the live game steps it: every routine's lines are kept and
// each one is looked at (its length summed), so nothing of the texts can be left unwritten. The same steps and
// draws as CSim::playGameSteps, which drops the lines. The steps hold from tick to tick as the live game's do, and
// are settled as the match screen settles them, on these assumptions: the panels refresh once after every step
// (the clock runs down to the step's end, then the panels show the step; a replay refreshes once, later); the
// player statistics read the time on ice of the home side's skaters (the user's club at home) through the
// engine's held seconds, which settles nothing, and the fatigue of the bench is shown only by the line choice,
// which is on the screen only while play is paused. With "Game Stoppages" on, as the screen opens, play pauses
// at every stoppage (here every step that ends at a faceoff, the stoppages and a few more): the pause gives what
// the paused screen reads, and the hold goes on when play resumes. The end of the game settles everything.
__attribute__((noinline)) int64_t playReadSteps(CSim& sim, int* played)
{
    int64_t characters = 0;
    const auto read = [&characters](const QStringList& lines) {
        for (const QString& line : lines)
            characters += line.size();
    };
    int steps = 0;
    for (;;) {
        sim.resumeLiveHold();  // as the live game's next tick after a pause
        read(sim.penaltySituation());
        read(sim.manageBenchAway(false));
        read(sim.manageBenchHome(false));
        sim.putUnitsOnIce();
        read(sim.gameStep());
        if (sim.clockSeconds == -1) {
            ++steps;
            break;
        }
        sim.holdLiveStep();
        read(sim.afterStep(false));
        if (sim.gameState == GAME_STATE_FACEOFF)
            sim.pauseLiveHold();
        if (++steps >= CSim::kMaxGameSteps) {
            sim.clockSeconds = -1;
            break;
        }
    }
    sim.settleLiveStep();
    *played = steps;
    return characters;
}

// A whole game with its play-by-play read: the preparation, the read steps and the record, as playWholeGame.
__attribute__((noinline)) int64_t readWholeGame(CSim& sim, CLeague* league, Game* game)
{
    sim.game = game;
    sim.league = league;
    sim.tournament = nullptr;
    sim.leagueRules = g_RulesList.at(league->m_nRulesIndex);
    sim.textOn = true;
    sim.prepareGame();
    sim.initGame();
    int steps = 0;
    const int64_t characters = playReadSteps(sim, &steps);
    sim.recordGameResult(false);
    return characters;
}

}  // namespace rkv_bench

namespace {

// The wall-clock time of the measured part of each game, summed.
class GameClock
{
public:
    void start() { m_start = std::chrono::steady_clock::now(); }
    void stop() { m_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
    double seconds() const { return m_seconds; }

private:
    std::chrono::steady_clock::time_point m_start;
    double m_seconds = 0.0;
};

// Games per second and milliseconds per game of the measured time.
void countGames(benchmark::State& state, const GameClock& clock)
{
    const double games = double(state.iterations());
    state.counters["games_per_second"] = clock.seconds() > 0.0 ? games / clock.seconds() : 0.0;
    state.counters["ms_per_game"] = games > 0.0 ? 1000.0 * clock.seconds() / games : 0.0;
}

// Arg 0: the play-by-play texts off, as a simulated day plays; 1: on, the lines dropped (a simulated game with
// texts on); 2: on and every line read, as a watched game reads them.
void BM_FullRosterGame(benchmark::State& state)
{
    EngineWorld world;
    const int texts = int(state.range(0));
    GameClock clock;
    for (auto _ : state) {
        clock.start();
        if (texts == 2)
            benchmark::DoNotOptimize(rkv_bench::readWholeGame(world.sim, world.league(), &world.nextGame()));
        else
            rkv_test::playWholeGame(world.sim, world.league(), &world.nextGame(), texts != 0);
        clock.stop();
        state.PauseTiming();
        world.restAfterGame();
        state.ResumeTiming();
    }
    countGames(state, clock);
}

// The same games, always the first twelve of the round whatever the clock says: an instruction-count profiler
// (which slows the game fiftyfold) then compares the same games from build to build.
void BM_FullRosterGameCounted(benchmark::State& state)
{
    BM_FullRosterGame(state);
}

// The steps of whole games alone (their preparation and record outside the clock): games per second and
// milliseconds per game, the steps a game takes and the time of one step. Arg as for BM_FullRosterGame.
void BM_GameStepsAlone(benchmark::State& state)
{
    EngineWorld world;
    const bool textOn = state.range(0) != 0;
    GameClock clock;
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.enter(world.nextGame(), textOn);
        world.sim.prepareGame();
        world.sim.initGame();
        state.ResumeTiming();
        clock.start();
        int played = 0;
        if (state.range(0) == 2) {
            benchmark::DoNotOptimize(rkv_bench::playReadSteps(world.sim, &played));
        } else {
            world.sim.playGameSteps(false);
            played = world.sim.lastGameSteps;
        }
        clock.stop();
        steps += played;
        state.PauseTiming();
        world.sim.textOn = true;
        world.sim.recordGameResult(false);
        world.restAfterGame();
        state.ResumeTiming();
    }
    countGames(state, clock);
    const double games = double(state.iterations());
    state.counters["steps"] = double(steps);
    state.counters["steps_per_game"] = games > 0.0 ? double(steps) / games : 0.0;
    state.counters["ns_per_step"] = steps > 0 ? 1e9 * clock.seconds() / double(steps) : 0.0;
}

// The steps of the same twelve games whatever the clock says, for the instruction count per step (see the top).
void BM_GameStepsCounted(benchmark::State& state)
{
    BM_GameStepsAlone(state);
}

void BM_PrepareGameAlone(benchmark::State& state)
{
    EngineWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.enter(world.nextGame(), false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.sim.prepareGame());
        state.PauseTiming();
        world.sim.initGame();  // preparation and initialisation always run back to back
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FullRosterGame)->ArgName("text")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRosterGameCounted)->ArgName("text")->Arg(0)->Arg(1)->Arg(2)->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStepsAlone)->ArgName("text")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStepsCounted)->ArgName("text")->Arg(0)->Arg(1)->Arg(2)->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareGameAlone)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
