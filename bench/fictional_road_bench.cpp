// Time and peak memory of the fictional road: the opening world's three default levels built step by step to a
// new game that is saved.
#include "../tests/support/saved_game_folder.h"
#include "../tests/support/test_files.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/text_engine.h"
#include "foundation/user_messages.h"
#include "newgame/fictional_world_builder.h"
#include "world/game_settings.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

// The application object is static, made at the first call and kept until the program ends. argc
// and argv are static too, because QCoreApplication keeps referring to them for as long as it
// lives.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "fictional_road_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The process's peak resident memory in kB ("VmHWM"); 0 where the system does not tell.
double peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    // A line such as "VmHWM:   123456 kB" loses its six-character label and the blanks around the
    // rest, and the part before the next space, 123456, is the result.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0.0;
}

void BM_FictionalRoadToSavedGame(benchmark::State& st)
{
    application();
    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    g_WorldState = &state;
    g_GameSettings = &gameSettings;
    const QString custom = baseFolder(DUDA_CUST_DATA);
    const QString quickStart = QDir(custom).filePath(QStringLiteral("quickstart_games/OpeningDay.quick"));
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), quickStart) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), custom)) {
        st.SkipWithError("the opening world cannot be copied");
        return;
    }
    int game = 0;
    for (auto _ : st) {
        st.PauseTiming();
        // The game left by an earlier iteration is closed and the generator seeded anew, both off
        // the clock, so that a repeated build starts from the same draws.
        rkv_test::closeOpenGame();
        g_Random.seed(20170815);
        st.ResumeTiming();
        if (!importBaseWorld(quickStart, nullProgressSink()).ok) {
            st.SkipWithError("base world not read");
            break;
        }
        FictionalWorldBuilder builder(quickStart, baseFolder(DUDA_SAVEDGAMES), nullProgressSink(), nullUserMessages());
        bool ok = true;
        // One pass per league level. The first level is there from the start, so addLevel is
        // called only for levels 1 and 2; parents are applied only while the builder stands at
        // step 2. Levels 0 and 1 ask for 2 conferences and 4 divisions, level 2 for none. The &&
        // chain stops at the first step that fails, and ok then ends the loop.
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
    // The peak is a high-water mark of the whole process, so it includes the copying before the
    // loop. The players are counted here because the game is closed next.
    st.counters["peak_memory_kB"] = peakMemoryKb();
    st.counters["players"] = double(g_PlayerList.size());
    rkv_test::closeOpenGame();
    g_WorldState = nullptr;
    g_GameSettings = nullptr;
}
BENCHMARK(BM_FictionalRoadToSavedGame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
