// Benchmarks: one statistical round of a large league not simulated game by game (60 clubs of 25 players) and
// the class preparation of an entry draft on the fixture world.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QtAlgorithms>

namespace {

using rkv_test::FixtureWorld;

void BM_NonPlayableRound60Clubs(benchmark::State& state)
{
    FixtureWorld world(60, 6060);
    world.generateRosters(5);
    // Three more skaters per club: 25 players each.
    for (CTeam* team : world.teams)
        for (int i = 0; i < 3; ++i)
            world.addFictionalPlayer(team, 0, 4, 5);
    world.league->m_bPlayable = false;
    world.rules->EligibleSkater = 18;
    uint16_t round = 0;
    for (auto _ : state) {
        world.league->SimulateNonPlayableRound(++round);
        // Each round's game lines are dropped again so that every iteration does the same work.
        state.PauseTiming();
        for (CPlayer* player : g_PlayerList) {
            qDeleteAll(player->SkaterStatLines);
            player->SkaterStatLines.clear();
            qDeleteAll(player->GoalieStatLines);
            player->GoalieStatLines.clear();
        }
        state.ResumeTiming();
    }
    state.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_NonPlayableRound60Clubs)->Unit(benchmark::kMillisecond);

void BM_PrepareEntryDraftClass(benchmark::State& state)
{
    FixtureWorld world(30, 3030);
    world.generateRosters(5);
    for (int i = 0; i < 400; ++i) {
        CPlayer* prospect = world.addFictionalPlayer(nullptr, i % 5, -1, 5, 18);
        prospect->teamId = -1;
        prospect->FranchiseId = -1;
        prospect->birthDate = QDate(2002, 3, 1);
    }
    auto* draft = new Draft;
    draft->m_iId = 0;
    draft->m_nRounds = 7;
    draft->m_Date = QDate(2020, 6, 25);
    draft->m_nCutoffMonth = 9;
    draft->m_nCutoffDay = 15;
    draft->m_iMinimumAgeOne = 18;
    draft->m_iMaximumAgeOne = 19;
    g_DraftList.append(draft);
    world.league->m_iDraftIndex = 0;
    for (auto _ : state) {
        draft->PrepareDraftClass(world.league, nullptr, nullptr);
        benchmark::DoNotOptimize(draft->m_lPool.size());
    }
    state.counters["pool"] = double(draft->m_lPool.size());
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}
BENCHMARK(BM_PrepareEntryDraftClass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
