// Time of a historical game on the shipped historical database: the season's world made from it (1975 and 2005),
// and the change of season into the next year with the yearly player import (both rookie options).
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/historical_game_start.h"
#include "bench_application.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <benchmark/benchmark.h>

#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif

namespace {

// A historical start of the season, as NEW HISTORICAL GAME makes it; false when it failed.
bool startSeason(int season, bool draftRookies, int run)
{
    rkv_test::closeOpenGame();
    g_Random.seed(19170101);
    HistoricalGameStart start;
    start.typedName = QStringLiteral("History %1 %2").arg(season).arg(run);
    start.season = uint16_t(season);
    start.draftRookies = draftRookies;
    start.developmentMode = 0;
    return startHistoricalGame(start, nullProgressSink(), nullUserMessages()).ok;
}

bool placeDatabase()
{
    return rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR),
                                  rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("Historical.quick")));
}

// DATABASE::CreateWorld on the start road (the load of the quick start included) for the season in the argument.
void BM_HistoricalWorldCreation(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!placeDatabase()) {
        st.SkipWithError("the historical database cannot be copied");
        return;
    }
    int run = 0;
    for (auto _ : st) {
        if (!startSeason(int(st.range(0)), false, ++run)) {
            st.SkipWithError("the historical start failed");
            break;
        }
        st.PauseTiming();
        st.counters["players"] = double(g_PlayerList.size());
        st.counters["clubs"] = double(g_TeamList.size());
        rkv_test::closeOpenGame();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_HistoricalWorldCreation)->Arg(1975)->Arg(2005)->Unit(benchmark::kMillisecond)->Iterations(2);

// The day of the change of season of 1975 into 1976, its imports included; argument 1 drafts the rookies.
void BM_HistoricalChangeOfSeason(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!placeDatabase()) {
        st.SkipWithError("the historical database cannot be copied");
        return;
    }
    int run = 0;
    int64_t arrived = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!startSeason(1975, st.range(0) != 0, ++run)) {
            st.SkipWithError("the historical start failed");
            break;
        }
        g_WorldState->current_date = g_LeagueList.first()->m_FreeAgencyDate;
        const int before = g_PlayerList.size();
        st.ResumeTiming();
        AdvanceWorldDate();
        st.PauseTiming();
        arrived = g_PlayerList.size() - before;
        rkv_test::closeOpenGame();
        st.ResumeTiming();
    }
    st.counters["players_added"] = double(arrived);
}
BENCHMARK(BM_HistoricalChangeOfSeason)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
