// Window auto-play report: the shipped world's new game (the shared save the tests load) opened in the real main
// window, offscreen, then the same days played twice from the same load, alternately: by the window's auto-play
// (the top bar's continue entry to a date, the simulation screen on view, the progress shown day by day) and by
// the headless day loop (the continue driver with no window behind it). Prints each run's wall clock and CPU
// time, per day and over the days, and the window's share over the headless loop.
//
//   window_auto_play_report [--days N] [--runs R] [--threads N] [--save FOLDER] [--only window|headless]
//
// --days: the days of each run (30 by default); --runs: the pairs of runs (3 by default); --save: the saved game
// folder of the shipped world to load, made there from the opening world as the tests make it when it does not
// exist (without it the save is made in a temporary folder); --only plays one side's runs alone, for a profile of
// them.
#include "process_clock.h"
#include "window_program_tree.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_save.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/game_threads.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Run {
    bool window = false;
    int days = 0;
    int runs = 0;  // driver runs it took (stops met on the way)
    Clock time;
};

// Plays from today to `until` by the continue driver to a date, the way `window` says, answering stops.
Run play(BaseScreen* base, const QDate& until, bool window)
{
    Run result;
    result.window = window;
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    const QDate first = g_WorldState->current_date;
    rkv_test::StopsTold told;
    int stuck = 0;
    const Clock start = Clock::now();
    while (g_WorldState->current_date < until && stuck < 6) {
        g_WorldState->sim_date = until;
        ++result.runs;
        int days = 0;
        if (window) {
            const QDate before = g_WorldState->current_date;
            base->upperArea()->ProgressWorld(PROGRESS_TO_DATE);
            days = int(before.daysTo(g_WorldState->current_date));
            while (base->currentDialog())
                base->closeDialog();
        } else {
            // No window hears the simulation's reports.
            const bool blocked = g_CSim->blockSignals(true);
            told.told.clear();
            days = progressWorld(PROGRESS_TO_DATE, told).daysSimulated;
            g_CSim->blockSignals(blocked);
            for (const QString& text : qAsConst(told.told))
                rkv_test::answerClubStop(club, text);
        }
        stuck = days > 0 ? 0 : stuck + 1;
    }
    if (window)
        settle();
    result.time = Clock::now() - start;
    result.days = int(first.daysTo(g_WorldState->current_date));
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int days = 30;
    int pairs = 3;
    QString save;
    std::string only;  // "window" or "headless": that side's runs alone, for a profile of them
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            setGameThreadCount(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            save = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    QString error;
    if (save.isEmpty())
        save = rkv_test::shippedSaveFolder(&error);
    else if (!QDir(save).exists())
        error = rkv_test::makeShippedSave(save);
    if (save.isEmpty() || !error.isEmpty()) {
        std::fprintf(stderr, "the shipped world's save cannot be made: %s\n", qPrintable(error));
        return 1;
    }
    ProgramTree tree;
    BaseScreen* base = tree.start() ? tree.window->baseScreen() : nullptr;
    if (!base || !base->upperArea()) {
        std::fprintf(stderr, "the window did not start\n");
        return 1;
    }
    base->closeDialog();
    settle();

    std::printf("%d game threads; %d days a run, %d pairs of runs, alternated\n", gameThreadCount(), days, pairs);
    std::vector<double> ratioWall, ratioCpu;
    for (int pair = 0; pair < pairs; ++pair) {
        Run runs[2];
        for (int k = 0; k < 2; ++k) {
            // ABBA: the side that goes first changes from pair to pair.
            const bool window = (pair % 2 == 0) == (k == 0);
            if (!only.empty() && only != (window ? "window" : "headless"))
                continue;
            if (!openSave(base, save)) {
                std::fprintf(stderr, "the save does not open in the window\n");
                return 1;
            }
            const QDate from = g_WorldState->current_date;
            const QDate until = from.addDays(days);
            Run& run = runs[window ? 1 : 0];
            run = play(base, until, window);
            std::printf("  %-8s %s to %s: %3d days in %3d runs  %8.0f ms  (CPU %8.0f)  %6.1f ms a day (CPU %6.1f)\n",
                        window ? "window" : "headless", qPrintable(from.toString(Qt::ISODate)),
                        qPrintable(g_WorldState->current_date.toString(Qt::ISODate)), run.days, run.runs,
                        run.time.wall, run.time.cpu, run.days ? run.time.wall / run.days : 0.0,
                        run.days ? run.time.cpu / run.days : 0.0);
            std::fflush(stdout);
        }
        ratioWall.push_back(runs[1].time.wall / std::max(1.0, runs[0].time.wall));
        ratioCpu.push_back(runs[1].time.cpu / std::max(1.0, runs[0].time.cpu));
        std::printf("  pair %d: window / headless %.3f wall, %.3f CPU\n", pair + 1, ratioWall.back(), ratioCpu.back());
    }
    std::printf("window / headless, median of %d pairs: %.3f wall (%.3f to %.3f), %.3f CPU (%.3f to %.3f)\n", pairs,
                median(ratioWall), *std::min_element(ratioWall.begin(), ratioWall.end()),
                *std::max_element(ratioWall.begin(), ratioWall.end()), median(ratioCpu),
                *std::min_element(ratioCpu.begin(), ratioCpu.end()),
                *std::max_element(ratioCpu.begin(), ratioCpu.end()));
    tree.stop();
    return 0;
}
