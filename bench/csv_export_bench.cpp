// Time of the whole CSV export of the shipped opening world (sixteen files), after the new game's road from the
// opening world to a saved game with a manager on a top-league club.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "database/csv_export.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "csv_export_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The opening world as a new user's saved game; false when a step of the road fails.
bool openOpeningGame(const rkv_test::NewGameWorkplace& road)
{
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA)))
        return false;
    g_Random.seed(20170815);
    ModernGameStart start;
    start.typedName = QStringLiteral("Export");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok)
        return false;
    PlayableLeagues::prepare(PlayableLeagues::shownLeagues(), g_DATABASE, nullProgressSink());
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
    return GameInitialiser(g_DATABASE, nullProgressSink(), nullUserMessages()).run(request).saved;
}

void BM_CsvExportOfTheOpeningWorld(benchmark::State& st)
{
    application();
    rkv_test::NewGameWorkplace road;
    if (!openOpeningGame(road)) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    const QString folder = openGameFolder();
    CsvExportResult result;
    for (auto _ : st) {
        result = createCsvExport(folder, nullProgressSink());
        if (!result.ok()) {
            st.SkipWithError("a file of the export was not written");
            break;
        }
    }
    qint64 bytes = 0;
    for (QDirIterator it(result.folder, QDir::Files); it.hasNext();) {
        it.next();
        bytes += it.fileInfo().size();
    }
    st.counters["players"] = double(g_PlayerList.size());
    st.counters["retired"] = double(g_RetiredPlayerList.size());
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CsvExportOfTheOpeningWorld)->Unit(benchmark::kMillisecond);

}  // namespace
