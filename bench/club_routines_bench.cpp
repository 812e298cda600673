// Time of one day of the clubs' routines over every club of the shipped opening world, on a July day of free
// agency and on a September day before the season, after the new game's road to a saved game.
#include "opening_game_road.h"

#include "sim/day_advance.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

// One day of club routines on the given day of the world's season year; the world keeps what each day did.
void runClubRoutinesOn(benchmark::State& st, int month, int day)
{
    rkv_bench::application();
    rkv_test::NewGameWorkplace road;
    if (!rkv_bench::openOpeningGame(road) || !g_WorldState) {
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
