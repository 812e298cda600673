// Portraits of one club's roster: the first render (new faces, the club's uniform painted) and the cached one (stored
// faces, the uniform textures kept). Needs an OpenGL context (run under Xvfb with Mesa); without one it says so.
#include "../tests/support/fixture_world.h"
#include "database/database.h"
#include "faces/face_styles.h"
#include "faces/face_uniforms.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "ui/faces/face_system.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Without an X server the program's own off-screen platform stands in (and the benchmarks say they cannot draw).
int platformArgc()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;
}

int g_argc = platformArgc();
char g_name[] = "face_portraits_bench";
char* g_argv[] = {g_name, nullptr};

// The face system over the fixture world, in a folder tree of its own.
struct PortraitWorkplace
{
    PortraitWorkplace()
    {
        const QString root = dir.path();
        g_FolderList.clear();
        for (const char* name : {"app", "app/data", "prefs", "user", "user", "user/saved_games"}) {
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(name));
            g_FolderList.append(root + QLatin1Char('/') + QLatin1String(name));
        }
        FolderCopyCounts counts;
        for (const char* name : {"/user/facegen", "/user/uniforms", "/app/data/shader"})
            QDir().mkpath(root + QLatin1String(name));
        copyFolder(QStringLiteral(RKV_PROGRAM_DIR "/default_data/facegen"), root + QStringLiteral("/user/facegen"), counts, true, true);
        copyFolder(QStringLiteral(RKV_PROGRAM_DIR "/default_data/uniforms"), root + QStringLiteral("/user/uniforms"), counts, true, true);
        copyFolder(QStringLiteral(RKV_DATA_DIR "/shader"), root + QStringLiteral("/app/data/shader"), counts, true, true);
        world.generateRosters();
        settings.use_facegen = true;
        g_GameSettings = &settings;
        g_DATABASE = new DATABASE(QStringLiteral("Bench.lg"));
        g_DATABASE->m_bGameLoaded = true;
        for (const auto& [folder, name] : {std::pair<QDir**, const char*>{&g_DATABASE->m_pPlayerPicsDir, "player_pics"},
                                           {&g_DATABASE->m_pPersonnelPicsDir, "staff_pics"},
                                           {&g_DATABASE->m_pHelmetPicsDir, "helmet_pics"},
                                           {&g_DATABASE->m_pJerseyPicsDir, "jersey_pics"}}) {
            QDir().mkpath(root + QStringLiteral("/game/") + QLatin1String(name));
            *folder = new QDir(root + QStringLiteral("/game/") + QLatin1String(name));
        }
        g_PersonWorldServices.simulationExists = [] { return true; };
        g_PersonWorldServices.gameOpen = [] { return g_DATABASE && g_DATABASE->m_bGameLoaded; };
        g_UniformsDir = QDir(root + QStringLiteral("/user/uniforms"));
        load_helmets();
        load_beards();
        load_hairs();
        faces = std::make_unique<MYFACEGEN>();
        ready = !faces->deleteFlag() && faces->load_base_data() && faces->load_model_list() &&
                faces->setup_rendering_device(nullptr);
        if (ready)
            installFaceSystemServices(faces.get());
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == world.teams.at(0)->GetId())
                roster.append(player);
    }

    ~PortraitWorkplace()
    {
        uninstallFaceSystemServices();
        faces.reset();
        clear_hairs();
        clear_beards();
        clear_helmets();
        delete g_DATABASE;
        g_DATABASE = nullptr;
        g_GameSettings = nullptr;
    }

    void forget()
    {
        for (CPlayer* player : roster) {
            player->SetFace(nullptr);
        }
        CTeam* team = world.teams.at(0);
        team->ReleaseUniformImage1();
        team->ReleaseUniformImage2();
        team->ReleaseUniformImage3();
        for (QDir* folder : {g_DATABASE->m_pHelmetPicsDir, g_DATABASE->m_pJerseyPicsDir})
            for (const QString& file : folder->entryList(QDir::Files))
                folder->remove(file);
    }

    int renderRoster()
    {
        int made = 0;
        for (CPlayer* player : roster)
            made += faces->render_person_picture(player, player->IsSkater() ? PORTRAIT_SKATER : PORTRAIT_GOALIE, 0).isEmpty() ? 0 : 1;
        return made;
    }

    QGuiApplication app{g_argc, g_argv};  // first made and last gone: the world's clubs make pictures
    QTemporaryDir dir;
    rkv_test::FixtureWorld world{2};
    GameSettings settings;
    std::unique_ptr<MYFACEGEN> faces;
    QList<CPlayer*> roster;
    bool ready = false;
};

PortraitWorkplace& workplace()
{
    static PortraitWorkplace place;
    return place;
}

void BM_RosterPortraitsFirstRender(benchmark::State& state)
{
    PortraitWorkplace& w = workplace();
    if (!w.ready) {
        state.SkipWithError("no OpenGL context can be made here");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.forget();
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.renderRoster());
    }
    state.SetItemsProcessed(state.iterations() * w.roster.size());
    state.counters["players"] = double(w.roster.size());
}
BENCHMARK(BM_RosterPortraitsFirstRender)->Unit(benchmark::kMillisecond);

void BM_RosterPortraitsCached(benchmark::State& state)
{
    PortraitWorkplace& w = workplace();
    if (!w.ready) {
        state.SkipWithError("no OpenGL context can be made here");
        return;
    }
    w.renderRoster();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.renderRoster());
    state.SetItemsProcessed(state.iterations() * w.roster.size());
    state.counters["players"] = double(w.roster.size());
}
BENCHMARK(BM_RosterPortraitsCached)->Unit(benchmark::kMillisecond);

}  // namespace

// In a sanitizer build Mesa's GL keeps a few objects to the end of the process in libraries unloaded before the
// leak report could name them; a benchmark measures time, so it does not report leaks.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
