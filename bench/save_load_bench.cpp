// Speed of saving and loading a game folder of realistic size: two leagues of 32 clubs with full rosters and a
// season of played games. Saves sync every file and folder to disk, as the game does.
#include "../tests/support/saved_game_folder.h"
#include "bench_application.h"
#include "database/database.h"

#include <benchmark/benchmark.h>

namespace {

rkv_test::SavedWorldShape benchShape()
{
    rkv_test::SavedWorldShape shape;
    shape.leagues = 2;
    shape.teamsPerLeague = 32;
    shape.playersPerTeam = 28;
    shape.gamesPerTeam = 82;
    return shape;
}

void BM_SaveGame(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::SavedGameFolder game(benchShape());
    for (auto _ : st) {
        if (!game.db->SaveGame())
            st.SkipWithError("save failed");
    }
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// The same with the rolling backup refreshed before each save.
void BM_SaveGameWithRollingBackup(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::SavedGameFolder game(benchShape());
    game.settings.settings.rolling_saves = 2;
    for (auto _ : st) {
        if (!game.db->SaveGame())
            st.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveGameWithRollingBackup)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::SavedGameFolder game(benchShape());
    if (!game.db->SaveGame()) {
        st.SkipWithError("save failed");
        return;
    }
    for (auto _ : st) {
        if (!game.reload())
            st.SkipWithError("load failed");
    }
    st.counters["games"] = double(g_LeagueList.size() * g_LeagueList.first()->m_lGames.size());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
