// Speed and peak memory of a new game's initialisation on a world of realistic size (two leagues of 32 clubs with
// full rosters): the manager hired, the world prepared, five days played to his pre-season, the game saved.
#include "../tests/support/saved_game_folder.h"
#include "bench_application.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

rkv_test::SavedWorldShape benchShape()
{
    rkv_test::SavedWorldShape shape;
    shape.leagues = 2;
    shape.teamsPerLeague = 32;
    shape.playersPerTeam = 28;
    shape.gamesPerTeam = 10;
    return shape;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_InitialiseAndSaveNewGame(benchmark::State& st)
{
    rkv_bench::application();
    int days = 0;
    for (auto _ : st) {
        st.PauseTiming();
        {
            rkv_test::SavedGameFolder game(benchShape());
            game.db->AddLeagueEvent(QDate(2020, 1, 20), 12, 0, "Preseason Start", -1);
            g_CurrentManagerIndex = 0;
            GameInitRequest request;
            request.managerIndex = 0;
            request.newJobTeam = 0;
            GameInitialiser initialiser(game.db, nullProgressSink(), nullUserMessages());
            st.ResumeTiming();
            const GameInitResult result = initialiser.run(request);
            st.PauseTiming();
            if (!result.saved)
                st.SkipWithError("save failed");
            days = result.simulatedDays;
        }
        st.ResumeTiming();
    }
    st.counters["days"] = days;
    st.counters["peak_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_InitialiseAndSaveNewGame)->Unit(benchmark::kMillisecond);

}  // namespace
