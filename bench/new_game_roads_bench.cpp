// Time and peak memory of the two roads of a new game from the opening world to a saved game: the modern road
// (the quick start copied and loaded, two playable leagues, a manager on a top-league club, the initialisation)
// and the fictional road (three default levels built step by step). The peak is the process's: run one road
// alone (--benchmark_filter) for its own figure.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "bench_application.h"
#include "peak_memory.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "newgame/fictional_world_builder.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

using rkv_bench::peakMemoryKb;

// The workplace of a road, with the default data and a copy of the opening world as the quick start
// "OpeningDay.quick" in its custom data; false when the copy failed.
bool placeOpeningDay(const rkv_test::NewGameWorkplace& road)
{
    return rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) &&
           rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA));
}

void BM_ModernRoadToSavedGame(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!placeOpeningDay(road)) {
        st.SkipWithError("the opening world cannot be copied");
        return;
    }
    int game = 0;
    int days = 0;
    for (auto _ : st) {
        st.PauseTiming();
        rkv_test::closeOpenGame();
        g_Random.seed(20170815);
        st.ResumeTiming();
        ModernGameStart start;
        start.typedName = QStringLiteral("Modern %1").arg(++game);
        start.quickStartName = QStringLiteral("OpeningDay.quick");
        if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok) {
            st.SkipWithError("the quick start did not load");
            break;
        }
        const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
        PlayableLeagues::setAll(shown, false);
        PlayableLeagues::prepare(shown, g_DATABASE, nullProgressSink());
        ManagerModel model;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId == 0) {
                model.selectTeam(team->id);
                break;
            }
        model.saveChanges();
        GameInitRequest request;
        request.managerIndex = model.managerIndex();
        request.newJobTeam = model.teamId();
        const GameInitResult result =
            GameInitialiser(g_DATABASE, nullProgressSink(), nullUserMessages()).run(request);
        if (!result.saved) {
            st.SkipWithError("the road did not reach a saved game");
            break;
        }
        days = result.simulatedDays;
    }
    st.counters["peak_memory_kB"] = peakMemoryKb();
    st.counters["players"] = double(g_PlayerList.size());
    st.counters["days"] = days;
}
BENCHMARK(BM_ModernRoadToSavedGame)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FictionalRoadToSavedGame(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!placeOpeningDay(road)) {
        st.SkipWithError("the opening world cannot be copied");
        return;
    }
    const QString quickStart = road.quickStartFolder();
    int game = 0;
    for (auto _ : st) {
        st.PauseTiming();
        rkv_test::closeOpenGame();
        g_Random.seed(20170815);
        st.ResumeTiming();
        if (!importBaseWorld(quickStart, nullProgressSink()).ok) {
            st.SkipWithError("base world not read");
            break;
        }
        FictionalWorldBuilder builder(quickStart, baseFolder(DUDA_SAVEDGAMES), nullProgressSink(), nullUserMessages());
        bool ok = true;
        for (uint16_t level = 0; level < 3 && ok; ++level) {
            FictionalLevelValues values;
            values.useRealPlayers = false;
            values.leagues[0].numConferences = level == 2 ? 0 : 2;
            values.leagues[0].numDivisions = level == 2 ? 0 : 4;
            ok = (level == 0 || builder.addLevel().ok) && builder.createLevel(values).ok &&
                 builder.applyNames(FictionalNames()).ok &&
                 (builder.currentStep != 2 || builder.applyParents(FictionalParents()).ok) &&
                 builder.applyRules(builder.currentRules()).ok;
        }
        ok = ok && builder.createGame(QStringLiteral("Road %1").arg(++game)).ok && builder.finish().ok &&
             g_DATABASE->SaveGame();
        if (!ok) {
            st.SkipWithError("the road did not reach a saved game");
            break;
        }
    }
    st.counters["peak_memory_kB"] = peakMemoryKb();
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_FictionalRoadToSavedGame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
