// Speed of the daily player routines (condition, happiness, injuries, salary, goalie freshness) over the players
// of the fixture world: time per player-day, and the heap allocations made inside the loop.
#include "support/fixture_world.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "foundation/globals.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

void countAllocation()
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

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
    g_allocations = 0;
    int64_t playerDays = 0;
    for (auto _ : state) {
        g_counting = true;
        for (CPlayer* player : qAsConst(daily.players))
            player->RunDailyRoutines(today, true);
        g_counting = false;
        playerDays += daily.players.size();
    }
    state.SetItemsProcessed(playerDays);
    state.counters["allocations_per_player_day"] =
        benchmark::Counter(double(g_allocations.load()) / double(playerDays ? playerDays : 1));
    state.counters["players"] = double(daily.players.size());
    if (g_allocations.load() != 0)
        state.SkipWithError("the daily routines allocated on the heap");
}
BENCHMARK(BM_DailyPlayerRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

// Allocations are counted only while the loop runs; the sanitizer's own allocator sits under these.
void* operator new(std::size_t size)
{
    countAllocation();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
