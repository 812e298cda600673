// One whole game of the shipped world watched live at the fastest speed, stepped through the live game screen's
// timer slots with all ten panels refreshing, against the same screen with the five panels it lived without before
// (tactical advantage, goalies, player statistics, event card and rink) taken away.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "app/matchday/match_day_game.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/settings.h"
#include "foundation/user_messages.h"
#include "ui/screens/match/panels/event_box.h"
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/goalies_box.h"
#include "ui/screens/match/panels/player_stats_box.h"
#include "ui/screens/match/panels/scale_box.h"
#include "ui/screens/matchday/game_screen.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

// LeakSanitizer looks this hook up by its C name, so it needs C linkage and must stay outside the
// unnamed namespace. Each line of the string is one pattern; a leak with a matching library in its
// allocation stack is not reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libqoffscreen.so\n";
}

namespace {

// The unplayed league games of the manager's club, in schedule order.
QList<Game*> clubGames(CTeam* club)
{
    QList<Game*> games;
    // A null club or a league that is not found gives an empty list, which the caller treats as
    // too few games.
    CLeague* league = club ? CLeague::get(club->leagueId) : nullptr;
    if (!league)
        return games;
    for (Game* game : league->m_lGames)
        if (game && !game->m_bPlayed &&
            (game->m_nHomeTeamId == club->GetId() || game->m_nAwayTeamId == club->GetId()))
            games.append(game);
    return games;
}

// Every started stage of the screen, one slot call per start, with PLAY at each pause, until the final whistle.
// The number of slot calls.
int watchToTheEnd(GameScreen& screen)
{
    // Paired by index with the screen's direct child timers, which findChildren returns in child
    // order. A timer added, removed or reordered in the screen needs the same change here, or the
    // wrong slot is called.
    static const char* const kSlots[] = {"updateClock", "updateGoalText", "simStep", "simStepStart",
                                         "updatePbpSlot"};
    const QList<QTimer*> timers = screen.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    int calls = 0;
    // A clock of -1 ends the game; the bound of 20000 pauses ends the loop if the clock never gets
    // there.
    for (int pauses = 0; g_CSim->clockSeconds != -1 && pauses < 20000; ++pauses) {
        screen.menuBox()->playButton()->click();
        for (;;) {
            // The first active timer in child order wins, so a slot is called again and again
            // until its timer stops or an earlier one starts. No event loop runs here, so the
            // timer intervals are never waited for.
            int started = -1;
            for (int i = 0; i < timers.size() && started < 0; ++i)
                if (timers.at(i)->isActive())
                    started = i;
            // No active timer means the screen is paused or finished; the outer loop tells which.
            if (started < 0)
                break;
            QMetaObject::invokeMethod(&screen, kSlots[started], Qt::DirectConnection);
            ++calls;
        }
    }
    return calls;
}

void watchGames(benchmark::State& st, bool allPanels)
{
    // Must precede the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "live_game_panels_bench";
    char* argv[] = {name, nullptr};
    // Local, because Qt allows one application object at a time and each benchmark makes its own.
    // It keeps a reference to argc, so argc and argv are declared before it and outlive it.
    QApplication application(argc, argv);
    rkv_test::NewGameWorkplace road;
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder())) {
        st.SkipWithError("the opening world cannot be linked");
        return;
    }
    g_Random.seed(20170815);
    CSim sim;
    CSim* previousSim = g_CSim;
    // Points at a local, so each exit below has to put the previous simulation back.
    g_CSim = &sim;
    const rkv_test::OpeningGame opening = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    QList<Game*> games = clubGames(opening.club);
    if (!opening.club || games.size() < 3) {
        st.SkipWithError("no games of the manager's club");
        g_CSim = previousSim;
        return;
    }
    CSettings settings;
    CSettings* previousSettings = g_CSettings;
    g_CSettings = &settings;
    settings.clock_speed = settings.pbp_speed = 4;
    settings.watch_mode = 0;
    g_ContentWidth = 1920;
    g_ContentHeight = 1080;
    g_WindowWidth = 1920;
    // Declared after the application so that it is destroyed first; a widget needs a living
    // application.
    QWidget host;
    host.resize(1920, 1080);
    int calls = 0;
    int next = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Game* game = games.at(next++ % games.size());
        // next has already moved on: the first pass plays game 0 with seed 82, the second game 1
        // with seed 83, whichever panels are shown.
        g_Random.seed(uint32_t(81 + next));
        MatchDayGame match{game, CLeague::get(opening.club->leagueId), nullptr};
        if (!prepareMatchDayGame(sim, match)) {
            st.SkipWithError("the game cannot be prepared");
            // Leaves the loop instead of returning, so the globals are still restored below.
            break;
        }
        sim.initGame();
        auto screen = std::make_unique<GameScreen>(&host);
        if (!allPanels) {
            delete screen->scaleBox();
            delete screen->goaliesBox();
            delete screen->playerStatsBox();
            delete screen->eventBox();
            delete screen->gameFieldBox();
        }
        st.ResumeTiming();
        calls = watchToTheEnd(*screen);
        st.PauseTiming();
        // Destroyed while the clock is paused, so teardown is not measured, just as construction
        // is not.
        screen.reset();
        st.ResumeTiming();
    }
    // The count of the last game watched, not a sum over the passes.
    st.counters["slot_calls"] = calls;
    g_CSettings = previousSettings;
    g_CSim = previousSim;
}

void BM_WatchedGameTenPanels(benchmark::State& st)
{
    watchGames(st, true);
}
void BM_WatchedGameFivePanels(benchmark::State& st)
{
    watchGames(st, false);
}
// The fixed count of two passes makes both variants watch the same two games, so their times can
// be compared.
BENCHMARK(BM_WatchedGameTenPanels)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WatchedGameFivePanels)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
