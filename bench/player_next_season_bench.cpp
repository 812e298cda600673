// Time of the players' change of season on the opening world: every player's contract, placement and
// retirement steps, as the day advance runs them on the free-agency date. Each run starts from a fresh load.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "bench_application.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/playable_leagues.h"
#include "sim/day_advance.h"
#include "world/players/player.h"

#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

void BM_SetPlayerNextSeasonOnTheOpeningWorld(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    // The second tree is copied only if the first copy succeeded; if either fails, the benchmark
    // stops before its loop and no game is opened.
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA))) {
        st.SkipWithError("the opening world cannot be copied");
        return;
    }
    int game = 0;
    int64_t before = 0;
    int64_t contracts = 0;
    int64_t advanced = 0;
    for (auto _ : st) {
        // Loading a game takes place with the clock stopped, so that only the change of season is
        // measured.
        st.PauseTiming();
        rkv_test::closeOpenGame();
        // Closing the last pass's game and seeding again before the load give each pass the same
        // start, although setPlayerNextSeason changes the players it works on.
        g_Random.seed(20170815);
        ModernGameStart start;
        // The counter gives each pass a saved game of its own name: "Next season 1", then 2, then
        // 3.
        start.typedName = QStringLiteral("Next season %1").arg(++game);
        start.quickStartName = QStringLiteral("OpeningDay.quick");
        if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok) {
            st.SkipWithError("the quick start did not load");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        // The leagues a new game offers are played game by game, as on the modern road.
        const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
        PlayableLeagues::setAll(shown, false);
        PlayableLeagues::prepare(shown, g_DATABASE, nullProgressSink());
        // One entry for each place in the player list; -1 stands for a player without a contract
        // before the change.
        QVector<int> seasons(g_PlayerList.size(), -1);
        before = 0;
        for (int i = 0; i < g_PlayerList.size(); ++i)
            if (const Contract* c = g_PlayerList.at(i) ? g_PlayerList.at(i)->GetContract(false, false) : nullptr) {
                seasons[i] = c->CurrentSeason;
                ++before;
            }
        st.ResumeTiming();
        setPlayerNextSeason();
        st.PauseTiming();
        contracts = 0;
        advanced = 0;
        for (int i = 0; i < g_PlayerList.size(); ++i)
            if (const Contract* c = g_PlayerList.at(i) ? g_PlayerList.at(i)->GetContract(false, false) : nullptr) {
                ++contracts;
                // Players are matched by their place in the list, and the size check passes over
                // those appended during the change. A contract that stood at season 1 and now
                // stands at 2 counts as advanced; a new one that starts at 0 does not.
                if (i < seasons.size() && seasons.at(i) >= 0 && c->CurrentSeason == seasons.at(i) + 1)
                    ++advanced;
            }
        st.ResumeTiming();
    }
    // The counters are set while the game is still open, since they read its player list. The
    // contract figures are those of the last pass, as each pass starts them from zero.
    st.counters["players"] = double(g_PlayerList.size());
    st.counters["contracts_before"] = double(before);
    st.counters["contracts_after"] = double(contracts);
    st.counters["seasons_advanced"] = double(advanced);
    rkv_test::closeOpenGame();
}
// The count is fixed because the library would otherwise choose it from the measured time, which
// leaves out the much repeated loading.
BENCHMARK(BM_SetPlayerNextSeasonOnTheOpeningWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
