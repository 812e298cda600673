// Speed of fictional player generation: whole players generated per second in the fixture world's top league,
// and the yearly intake of fourteen-year-olds into a club with a full organisation.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/players/player.h"
#include "world/teams/team.h"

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

// The intake compares each youngster with the club's organisation for his roles, so a full roster is part of it.
void BM_GenerateJuniorPlayer(benchmark::State& state)
{
    rkv_test::FixtureWorld world(1);
    world.generateRosters();
    CTeam* club = world.teams.at(0);
    const int organisation = club->franchiseRoster.size();
    for (auto _ : state) {
        auto* player = new CPlayer;
        player->id = g_PlayerList.size();
        g_PlayerList.append(player);
        player->GenerateJuniorPlayer(club->id, 14, false);
        benchmark::DoNotOptimize(player->Role);
        if (g_PlayerList.size() >= organisation + 256) {
            state.PauseTiming();
            while (g_PlayerList.size() > organisation)
                delete g_PlayerList.takeLast();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateJuniorPlayer);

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

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
