// Time of the whole CSV export of the shipped opening world (sixteen files), after the new game's road from the
// opening world to a saved game with a manager on a top-league club.
#include "opening_game_road.h"

#include "database/csv_export.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "world/teams/team.h"

#include <QtCore/QDirIterator>
#include <benchmark/benchmark.h>

namespace {

void BM_CsvExportOfTheOpeningWorld(benchmark::State& st)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!rkv_bench::openOpeningGame(road)) {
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
