// Time and peak memory of the quick-start builder's whole road without a window on the shipped master database:
// the import, the world's completion and the quick-start folder written, for the opening day and the current
// start. The peak is the process's: run one start alone (--benchmark_filter) for its own figure.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/quick_start_builder.h"
#include "bench_application.h"
#include "peak_memory.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_import.h"
#include "world/leagues/league_event.h"
#include "world/texts/text_engine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <benchmark/benchmark.h>

#ifndef RKV_MASTER_DIR
#error "RKV_MASTER_DIR names the folder the world-data tool writes the master databases into"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

using rkv_bench::peakMemoryKb;

void BM_QuickStartBuilderRoad(benchmark::State& st, master::QuickStartKind kind)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    // The name lists and ethnicities the import reads from the custom data.
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA))) {
        st.SkipWithError("the default data cannot be copied");
        return;
    }
    int players = 0;
    int events = 0;
    for (auto _ : st) {
        st.PauseTiming();
        rkv_test::closeOpenGame();
        g_Random.seed(20160815);
        st.ResumeTiming();
        master::MasterImport import;
        QuickStartBuildRequest request;
        request.kind = kind;
        request.infoPath = QStringLiteral(RKV_MASTER_DIR "/master/master_info.dat");
        QString error;
        if (!buildQuickStart(request, import, nullProgressSink(), nullUserMessages(), &error)) {
            st.SkipWithError(qPrintable(error));
            break;
        }
        st.PauseTiming();
        players = g_PlayerList.size();
        events = g_DATABASE ? g_DATABASE->m_lLeagueEvents.size() : 0;
        import.clear();
        st.ResumeTiming();
    }
    rkv_test::closeOpenGame();
    st.counters["peak_memory_kB"] = peakMemoryKb();
    st.counters["players"] = players;
    st.counters["league_events"] = events;
}
BENCHMARK_CAPTURE(BM_QuickStartBuilderRoad, OpeningDay, master::QuickStartKind::OpeningDay)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_QuickStartBuilderRoad, Current, master::QuickStartKind::Current)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
