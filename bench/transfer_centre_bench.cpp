// Time of the free-agent centre's refresh on the shipped opening world on 1 July, the refresh it makes on every
// simulated day of the off-season: the free agents the user's club may sign, its open offers, the league's signings
// of the last 90 days, the money rows and the contract count; and the summary's club tables of the same league.
#include "opening_game_road.h"

#include "app/contracts/transfer_centre.h"
#include "app/contracts/transfer_summary.h"
#include "database/database.h"
#include "sim/day_advance.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct OpenedWorld
{
    CTeam* club = nullptr;
    CLeague* league = nullptr;
    CPersonal* manager = nullptr;
};

// The opening world once per program, dated 1 July of its season year.
const OpenedWorld& openedWorld()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> road;
    static OpenedWorld world;
    if (road)
        return world;
    rkv_bench::application();
    road = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!rkv_bench::openOpeningGame(*road) || !g_WorldState)
        return world;
    g_WorldState->current_date = QDate(g_WorldState->current_date.year(), 7, 1);
    const HumanSide human = findHumanSide();
    world.club = human.team;
    world.manager = human.manager;
    world.league = human.team ? CLeague::get(human.team->GetLeagueId()) : nullptr;
    return world;
}

void BM_TransferCentreRefreshOnTheFirstOfJuly(benchmark::State& st)
{
    const OpenedWorld& world = openedWorld();
    if (!world.club || !world.league) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    const QDate today = g_WorldState->current_date;
    int agents = 0;
    int signings = 0;
    for (auto _ : st) {
        agents = transferCentreFreeAgents(*world.league, world.club->id, false).size();
        benchmark::DoNotOptimize(transferCentreOffers(*world.club));
        signings = transferCentreSignings(*world.league, today).size();
        benchmark::DoNotOptimize(transferCentreMoney(*world.club, world.manager));
        benchmark::DoNotOptimize(transferCentreContractsText(*world.club));
    }
    st.counters["free_agents"] = agents;
    st.counters["signings"] = signings;
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_TransferCentreRefreshOnTheFirstOfJuly)->Unit(benchmark::kMillisecond);

void BM_TransferSummaryOfTheLeague(benchmark::State& st)
{
    const OpenedWorld& world = openedWorld();
    if (!world.league) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    const QDate today = g_WorldState->current_date;
    for (auto _ : st)
        benchmark::DoNotOptimize(transferSummaryRanking(transferSummaryClubs(*world.league, today)));
}
BENCHMARK(BM_TransferSummaryOfTheLeague)->Unit(benchmark::kMillisecond);

}  // namespace
