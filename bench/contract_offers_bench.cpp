// Speed of the day's offer pass on a July day: every player of a world with a few hundred free agents who hold
// standing offers looks at them (choice, comparison, the countdown of his answer days), and the free agents
// without offers lower their asking salaries. Time per simulated day.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFreeAgentsWithOffers = 300;
constexpr int kFreeAgentsWithoutOffers = 100;

// Eight clubs with full rosters, 300 free agents each holding two standing offers of different clubs (answers
// far off, so nobody signs while the benchmark runs) and 100 free agents nobody wants.
struct OfferWorld
{
    OfferWorld() : world(8, 20200701)
    {
        world.generateRosters();
        world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        g_WorldState->current_date = QDate(2020, 7, 10);
        for (int i = 0; i < kFreeAgentsWithOffers + kFreeAgentsWithoutOffers; ++i) {
            CPlayer* player = world.addFictionalPlayer(nullptr, i % world.nations.size(), -1, 4, 27, world.league);
            player->FranchiseId = -1;
            player->teamId = -1;
            player->AskingSalaries = QList<int32_t>{900000 + 1000 * (i % 100)};
            if (i >= kFreeAgentsWithOffers)
                continue;
            for (int k = 0; k < 2; ++k) {
                CTeam* club = world.teams.at((i + 3 * k) % world.teams.size());
                player->AddContract();
                const int index = player->Contracts.size() - 1;
                Contract& offer = player->Contracts[index];
                offer.TeamId = club->GetId();
                offer.Index = index;
                player->SetContractDemand(index, false, false);
                for (int slot = 0; slot < 2; ++slot) {
                    offer.SetSalary(slot, 0, 800000 + 50000 * k + 1000 * (i % 50));
                    offer.SetSalary(slot, 1, 80000);
                }
                offer.Status = CONTRACT_STATUS_OFFER;
                offer.WillSign = true;
                offer.DaysUntilAnswer = 1000000;
                club->offeredMoneySum += offer.GetSalary(0, 0);
            }
        }
    }

    rkv_test::FixtureWorld world;
};

void BM_DailyOfferPass(benchmark::State& state)
{
    OfferWorld offers;
    DayContext day;
    day.today = g_WorldState->current_date;
    daySecondPlayerPass(day);  // the first day makes the choices; the benchmark measures the days after
    int64_t days = 0;
    for (auto _ : state) {
        daySecondPlayerPass(day);
        ++days;
    }
    state.SetItemsProcessed(days);
    state.counters["players"] = double(g_PlayerList.size());
    state.counters["free_agents_with_offers"] = kFreeAgentsWithOffers;
}
BENCHMARK(BM_DailyOfferPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
