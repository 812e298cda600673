// Time of the historical worlds: a season's world made from the whole historical database (1975 and 2005), and
// one change of season of a historical game with its yearly world and club import (1975 into 1976).
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "bench_application.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "sim/day_advance.h"
#include "world/leagues/league.h"
#include "world/record_book.h"

#include <QtCore/QDir>
#include <benchmark/benchmark.h>

#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif

namespace {

constexpr const char* kGame = "Bench.lg";

// The season's world as the historical start makes it, in the workplace; null when the load failed.
DATABASE* makeSeasonWorld(rkv_test::NewGameWorkplace& place, int year)
{
    auto* db = new DATABASE(QLatin1String(kGame));
    g_DATABASE = db;
    if (!db->LoadGame(true))
        return db;
    place.state.current_date = QDate(year, 10, 7);
    place.state.current_year = year;
    place.state.game_mode = 2;
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QLatin1String(kGame));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    bool failed = false;
    DATABASE::CreateWorld(QDir(folder), &failed, uint16_t(year), false, false, QStringLiteral("Bench"));
    return db;
}

void closeWorld(DATABASE* db)
{
    if (db)
        db->CloseGame(false);
    delete db;
    g_DATABASE = nullptr;
    g_RecordLists.clear();
}

void BM_HistoricalSeasonWorld(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace place;
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder())) {
        st.SkipWithError("the historical database cannot be copied");
        return;
    }
    for (auto _ : st)
        closeWorld(makeSeasonWorld(place, int(st.range(0))));
}
BENCHMARK(BM_HistoricalSeasonWorld)->Arg(1975)->Arg(2005)->Unit(benchmark::kMillisecond)->Iterations(2);

// Only the day of the change of season is timed: the world is made again outside the clock.
void BM_HistoricalChangeOfSeason(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace place;
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder())) {
        st.SkipWithError("the historical database cannot be copied");
        return;
    }
    for (auto _ : st) {
        st.PauseTiming();
        DATABASE* db = makeSeasonWorld(place, 1975);
        place.state.current_date = g_LeagueList.isEmpty() ? QDate() : g_LeagueList.first()->m_FreeAgencyDate;
        st.ResumeTiming();
        AdvanceWorldDate();
        st.PauseTiming();
        closeWorld(db);
        st.ResumeTiming();
    }
}
BENCHMARK(BM_HistoricalChangeOfSeason)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
