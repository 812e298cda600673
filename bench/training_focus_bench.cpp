// Speed of a month end's training pass: every club of an eight-club world with full rosters chooses its
// players' training focus and computes their training factors. Time per month end.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void BM_MonthEndTrainingPass(benchmark::State& state)
{
    rkv_test::FixtureWorld world(8, 20200831);
    world.generateRosters();
    QList<QList<CPlayer*>> rosters;
    for (const CTeam* club : world.teams)
        rosters << world.rosterOf(club);
    int64_t passes = 0;
    for (auto _ : state) {
        for (int i = 0; i < world.teams.size(); ++i) {
            // The month end clears the flags of computer-trained players before the computer sets them again.
            for (CPlayer* player : rosters.at(i))
                std::fill(std::begin(player->Training.FirstFlags), std::end(player->Training.FirstFlags), false);
            world.teams.at(i)->KiAssignTrainingFocus();
            world.teams.at(i)->CalculateTrainingFactors(rosters.at(i));
        }
        ++passes;
    }
    state.SetItemsProcessed(passes);
    state.counters["clubs"] = double(world.teams.size());
    state.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_MonthEndTrainingPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
