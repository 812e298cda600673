// Speed of saving and loading a game folder of realistic size: two leagues of 32 clubs with full rosters and a
// season of played games.
#include "../tests/support/saved_world.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/save_slot_index.h"
#include "world/settings.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A private program folder tree with the world saved once into "Bench.lg".
struct BenchGame {
    BenchGame()
    {
        for (int i = 0; i < DUDA_FOLDER_COUNT; ++i) {
            const QString path = root.filePath(QStringLiteral("base%1").arg(i));
            QDir().mkpath(path);
            folders.append(path);
        }
        previousFolders = g_FolderList;
        g_FolderList = folders;
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        g_SaveSlotIndex = &index;
        settings.rolling_saves = 0;
        g_CSettings = &settings;
        db = new DATABASE(QStringLiteral("Bench.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
        rkv_test::SavedWorldShape shape;
        shape.leagues = 2;
        shape.teamsPerLeague = 32;
        shape.playersPerTeam = 28;
        shape.gamesPerTeam = 82;
        rkv_test::buildSavedWorld(*db, shape);
    }
    ~BenchGame()
    {
        db->CloseGame(false);
        delete db;
        g_FolderList = previousFolders;
        g_WorldState = nullptr;
        g_GameSettings = nullptr;
        g_SaveSlotIndex = nullptr;
        g_CSettings = nullptr;
    }

    QTemporaryDir root;
    QStringList folders;
    QStringList previousFolders;
    WorldState state;
    GameSettings gameSettings;
    SaveSlotIndex index;
    CSettings settings;
    DATABASE* db = nullptr;
};

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "save_load_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void BM_SaveGame(benchmark::State& st)
{
    application();
    BenchGame game;
    for (auto _ : st) {
        if (!game.db->SaveGame())
            st.SkipWithError("save failed");
    }
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& st)
{
    application();
    BenchGame game;
    if (!game.db->SaveGame()) {
        st.SkipWithError("save failed");
        return;
    }
    for (auto _ : st) {
        game.db->CloseGame(false);
        delete game.db;
        game.db = new DATABASE(QStringLiteral("Bench.lg"));
        g_DATABASE = game.db;
        game.db->CreateGameFolders();
        if (!game.db->LoadGame(false))
            st.SkipWithError("load failed");
    }
    st.counters["games"] = double(g_LeagueList.size() * g_LeagueList.first()->m_lGames.size());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
