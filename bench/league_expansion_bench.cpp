// Time of the expansion of the shipped opening world's top league by two clubs (the city match over the world's
// cities, staff, farm clubs, the expansion draft and the rescheduling), and of the wizard's default rows alone.
#include "opening_game_road.h"

#include "app/league/league_expansion.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <benchmark/benchmark.h>

namespace {

QString shippedFarmFile()
{
    return QDir(QStringLiteral(RKV_DATA_DIR)).filePath(QStringLiteral("default_data/database/expansion.csv"));
}

void BM_ExpansionDefaultRows(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!rkv_bench::openOpeningGame(road)) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    CLeague* league = CLeague::get(0);
    for (auto _ : st) {
        ExpansionPlan plan = expansionPlan(*league);
        benchmark::DoNotOptimize(plan);
    }
    st.counters["cities"] = double(g_CityList.size());
}
BENCHMARK(BM_ExpansionDefaultRows)->Unit(benchmark::kMillisecond);

// One expansion a run: the league grows, so the world is opened afresh for each.
void BM_ExpansionOfTheTopLeague(benchmark::State& st)
{
    rkv_bench::application();
    for (auto _ : st) {
        st.PauseTiming();
        rkv_test::NewGameWorkplace road;
        if (!rkv_bench::openOpeningGame(road)) {
            st.SkipWithError("the opening world did not reach a saved game");
            return;
        }
        CLeague* league = CLeague::get(0);
        QList<ExpansionRow> rows = expansionPlan(*league).rows;
        // The last cities of the list: the match walks the whole list.
        for (int r = 0; r < rows.size(); ++r)
            rows[r].city = g_CityList.at(g_CityList.size() - 1 - r)->GetFullName();
        const int clubs = g_TeamList.size();
        st.ResumeTiming();
        const ExpansionResult result = expandLeague(*league, rows, shippedFarmFile());
        st.PauseTiming();
        if (!result.done) {
            st.SkipWithError(qPrintable(result.messages.join(QLatin1Char(' '))));
            return;
        }
        st.counters["new_clubs"] = double(g_TeamList.size() - clubs);
        st.counters["games"] = double(league->m_lGames.size());
        st.counters["cities"] = double(g_CityList.size());
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ExpansionOfTheTopLeague)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
