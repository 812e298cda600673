// Time of one day of the clubs' routines over every club of the shipped opening world, on a July day of free
// agency and on a September day before the season, after the new game's road to a saved game.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "sim/day_advance.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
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
    static char name[] = "club_routines_bench";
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
    start.typedName = QStringLiteral("Routines");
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

// One day of club routines on the given day of the world's season year; the world keeps what each day did.
void runClubRoutinesOn(benchmark::State& st, int month, int day)
{
    application();
    rkv_test::NewGameWorkplace road;
    if (!openOpeningGame(road) || !g_WorldState) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    DayContext context;
    context.today = QDate(g_WorldState->current_date.year(), month, day);
    context.human = findHumanSide();
    g_WorldState->current_date = context.today;
    for (auto _ : st)
        dayClubRoutines(context);
    st.counters["clubs"] = double(g_TeamList.size());
    st.counters["players"] = double(g_PlayerList.size());
}

void BM_ClubRoutinesOnAJulyDay(benchmark::State& st)
{
    runClubRoutinesOn(st, 7, 10);
}
BENCHMARK(BM_ClubRoutinesOnAJulyDay)->Unit(benchmark::kMillisecond);

void BM_ClubRoutinesOnASeptemberDay(benchmark::State& st)
{
    runClubRoutinesOn(st, 9, 10);
}
BENCHMARK(BM_ClubRoutinesOnASeptemberDay)->Unit(benchmark::kMillisecond);

}  // namespace
