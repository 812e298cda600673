// Speed of fictional player generation: whole players generated per second in the fixture world's top league.
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/player.h"

#include <benchmark/benchmark.h>

#include <QtCore/QtAlgorithms>

namespace {

void BM_GenerateFictionalPlayer(benchmark::State& state)
{
    rkv_test::FixtureWorld world(1);
    int nation = 0;
    int position = 0;
    for (auto _ : state) {
        CPlayer* player = world.addFictionalPlayer(nullptr, nation, position, 5, 0, world.league);
        benchmark::DoNotOptimize(player->Overall);
        nation = (nation + 1) % world.nations.size();
        position = (position + 1) % POSITION_COUNT;
        // Keep the player list short so the run measures generation, not a growing list.
        if (g_PlayerList.size() >= 1024) {
            state.PauseTiming();
            qDeleteAll(g_PlayerList);
            g_PlayerList.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateFictionalPlayer);

void BM_GenerateRosters(benchmark::State& state)
{
    for (auto _ : state) {
        rkv_test::FixtureWorld world(int(state.range(0)));
        world.generateRosters();
        benchmark::DoNotOptimize(g_PlayerList.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 22);
}
BENCHMARK(BM_GenerateRosters)->Arg(8)->Arg(32);

}  // namespace

// Its own entry, since the fixture world needs an application object that ends before the program does.
int main(int argc, char** argv)
{
    rkv_test::FixtureApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
