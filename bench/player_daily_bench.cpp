// Speed of the daily player routines (condition, happiness, injuries, salary, goalie freshness) over the players
// of the fixture world: time per player-day (items per second), and the heap allocations made inside the loop.
#include "foundation/globals.h"
#include "support/allocation_counter.h"
#include "fixture_benchmark_main.h"
#include "support/fixture_world.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

// Sixteen clubs with full rosters, every player on a one-season two-way contract with his club.
struct DailyWorld
{
    DailyWorld() : world(16, 20200815)
    {
        world.generateRosters();
        int n = 0;
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->FranchiseId < 0)
                continue;
            Contract contract;
            contract.TeamId = player->FranchiseId;
            contract.SetSalary(0, 0, 900000 + 10000 * (n % 50));
            contract.SetSalary(0, 1, 90000);
            player->Contracts.append(contract);
            ++n;
            players.append(player);
        }
    }

    rkv_test::FixtureWorld world;
    QList<CPlayer*> players;
};

void BM_DailyPlayerRoutines(benchmark::State& state)
{
    DailyWorld daily;
    const QDate today = g_WorldState->current_date;
    int64_t playerDays = 0;
    long allocations = 0;
    for (auto _ : state) {
        rkv_test::AllocationCounter counter;
        for (CPlayer* player : qAsConst(daily.players))
            player->RunDailyRoutines(today, true);
        allocations += counter.count();
        playerDays += daily.players.size();
    }
    state.SetItemsProcessed(playerDays);
    state.counters["allocations_per_player_day"] =
        benchmark::Counter(double(allocations) / double(playerDays ? playerDays : 1));
    state.counters["players"] = double(daily.players.size());
    if (!rkv_test::AllocationCounter::available())
        state.SetLabel("allocations not counted on this build");
    else if (allocations != 0)
        state.SkipWithError("the daily routines allocated on the heap");
}
BENCHMARK(BM_DailyPlayerRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
