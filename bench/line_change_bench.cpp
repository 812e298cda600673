// Speed of the per-step line-change calls: the change driver with its worker, and both bench decisions.
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"

#include <benchmark/benchmark.h>

namespace {

// Both sides with every unit list filled by distinct players, targets set and play running at even strength.
struct LinedGame {
    LinedGame()
    {
        static const int lengths[UNIT_PLAYER_LIST_COUNT] = {12, 8, 8, 6, 10, 10, 8, 12, 6, 6};
        int next = 0;
        for (int side = 0; side < 2; ++side) {
            for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
                for (int i = 0; i < lengths[list]; ++i) {
                    CPlayer& p = players[next++];
                    p.GameIsHome = uint8_t(side);
                    p.GameEnergy = 100;
                    sim.unitPlayers[side][list].append(&p);
                }
            for (int position = 0; position < TARGET_COUNT; ++position)
                sim.gameIceTimeTargets[CSim::gameTargetIndex(side, position)] = 15;
        }
        sim.gameState = 11;
        g_Random.seed(1);
    }
    // Tires the side's skaters on the ice so the next decision changes them.
    void tire()
    {
        for (auto& side : sim.playersOnIce)
            for (CPlayer* p : side)
                if (p)
                    p->GameEnergy = 5;
    }
    CSim sim;
    CPlayer players[2 * 86];
};

void BM_ChangeLines(benchmark::State& state)
{
    LinedGame game;
    for (auto _ : state) {
        game.tire();
        game.sim.changeLines(SIDE_HOME, false, true, true, true, true, true, false, -1, -1);
        benchmark::DoNotOptimize(game.sim.homeUnitCodes[0]);
    }
}
BENCHMARK(BM_ChangeLines);

void BM_BenchDecisions(benchmark::State& state)
{
    LinedGame game;
    game.sim.stepPossession = SIDE_AWAY;
    game.sim.previousZone = 2;  // both change windows open for the home side
    for (auto _ : state) {
        game.tire();
        QStringList away = game.sim.manageBenchAway(false);
        QStringList home = game.sim.manageBenchHome(false);
        benchmark::DoNotOptimize(away);
        benchmark::DoNotOptimize(home);
    }
}
BENCHMARK(BM_BenchDecisions);

}  // namespace
