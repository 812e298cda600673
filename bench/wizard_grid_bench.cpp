// Time of building the fictional wizard's club grid (step 1) for the opening world's three junior leagues,
// offscreen: the widgets of every club row, their nation lists and city completers, then the first division
// shown.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/navigation/app_globals.h"
#include "foundation/random_generator.h"
#include "ui/dialogs/start_fictional_game_dialog.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

// The offscreen platform and the font libraries keep what they made until the process ends, as in the widget
// tests; a sanitized smoke run of this benchmark reports no leak for them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libqoffscreen.so\n";
}

namespace {

// The page's own NEXT STEP (or ADD button on the ready page) as the user presses it.
void press(StartFictionalGameDialog& wizard, const char* name = "dialog_button_ok")
{
    for (QPushButton* button : wizard.findChildren<QPushButton*>(QLatin1String(name)))
        if (button->isVisibleTo(&wizard)) {
            button->click();
            return;
        }
}

// A wizard on the junior level's structure page, the main and farm levels built from the opening world's
// leagues; null when the opening world cannot be placed or read.
std::unique_ptr<StartFictionalGameDialog> juniorStructurePage(QWidget& host, const rkv_test::NewGameWorkplace& road)
{
    auto wizard = std::make_unique<StartFictionalGameDialog>(&host, 1024, 768, QStringLiteral("Start a Fictional Game"),
                                                             QString(), QStringLiteral("OK"), QString(), QString());
    wizard->quickStartFolder = road.quickStartFolder();
    wizard->show();
    wizard->import();
    if (!wizard->builder())
        return nullptr;
    // Main league: format, structure, rules, ready; farm league: format, structure, parents, rules, ready; junior
    // league: format.
    for (int press_ = 0; press_ < 10; ++press_)
        press(*wizard);
    return wizard->m_iStep == 1 && wizard->m_nLeague == 2 ? std::move(wizard) : nullptr;
}

void BM_JuniorGridOfThreeLeagues(benchmark::State& st)
{
    // The application lives for the run alone: everything it made goes with it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "wizard_grid_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    rkv_test::NewGameWorkplace road;
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA))) {
        st.SkipWithError("the opening world cannot be copied");
        return;
    }
    g_WindowWidth = 1920;
    g_WindowHeight = 1080;
    QWidget host;
    host.setGeometry(0, 0, 1920, 1080);
    host.show();
    int rows = 0;
    for (auto _ : st) {
        st.PauseTiming();
        rkv_test::closeOpenGame();
        g_Random.seed(20170815);
        std::unique_ptr<StartFictionalGameDialog> wizard = juniorStructurePage(host, road);
        if (!wizard) {
            st.SkipWithError("the wizard did not reach the junior level's structure page");
            break;
        }
        rows = 0;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && team->leagueId >= 2)
                ++rows;
        st.ResumeTiming();
        // The page built again for the same pass: a new grid of every junior club's row.
        wizard->m_iStep = 1;
        wizard->createDialog();
        st.PauseTiming();
        wizard.reset();
        st.ResumeTiming();
    }
    st.counters["rows"] = rows;
}
BENCHMARK(BM_JuniorGridOfThreeLeagues)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
