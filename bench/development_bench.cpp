// Speed of the players' development on the opening world: a month end's and a pre-season eve's development of
// every club (the training factors and developPlayers, one pass and four), and the daily player pass of 30 June
// with its ageing and retirement draws. Time per day.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "database/database.h"
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "sim/day_advance.h"
#include "sim/development_day.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/preseason_eve.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

// The opening world loaded as a new game's quick start; false when it cannot be.
bool openOpeningWorld(rkv_test::NewGameWorkplace& road, benchmark::State& state)
{
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA))) {
        state.SkipWithError("the opening world cannot be copied");
        return false;
    }
    g_Random.seed(20261228);
    ModernGameStart start;
    start.typedName = QStringLiteral("Development");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok) {
        state.SkipWithError("the quick start did not load");
        return false;
    }
    g_GameSettings->enable_development = true;
    return true;
}

int64_t developEveryClub(const QDate& day)
{
    PlayersByClub others;
    bool othersBuilt = false;
    int64_t clubs = 0;
    for (CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club && club->active ? CLeague::get(club->GetLeagueId()) : nullptr;
        if (!league)
            continue;
        developClub(*club, *league, day, others, othersBuilt);
        ++clubs;
    }
    return clubs;
}

void BM_MonthEndDevelopment(benchmark::State& state)
{
    rkv_test::NewGameWorkplace road;
    if (!openOpeningWorld(road, state))
        return;
    const QDate monthEnd(g_WorldState->current_date.year(), 10, 31);
    int64_t clubs = 0;
    for (auto _ : state)
        clubs = developEveryClub(monthEnd);
    state.counters["clubs"] = double(clubs);
    state.counters["players"] = double(g_PlayerList.size());
    rkv_test::closeOpenGame();
}
BENCHMARK(BM_MonthEndDevelopment)->Unit(benchmark::kMillisecond);

void BM_PreseasonEveDevelopment(benchmark::State& state)
{
    rkv_test::NewGameWorkplace road;
    if (!openOpeningWorld(road, state))
        return;
    const CLeague* top = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    const QDate eve = preseasonEveDate(top, g_WorldState->current_date);
    int64_t clubs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                player->SeasonFlag = false;  // each eve is the season's first camp
        state.ResumeTiming();
        clubs = developEveryClub(eve);
    }
    state.counters["clubs"] = double(clubs);
    rkv_test::closeOpenGame();
}
BENCHMARK(BM_PreseasonEveDevelopment)->Unit(benchmark::kMillisecond);

// The whole daily pass of 30 June: ageing of every player, the report of the human club (none here) and the
// retirement draws with their archiving. One run: the retired are gone afterwards.
void BM_ThirtiethJunePlayerPass(benchmark::State& state)
{
    rkv_test::NewGameWorkplace road;
    if (!openOpeningWorld(road, state))
        return;
    g_WorldState->current_date = QDate(g_WorldState->current_date.year() + 1, 6, 30);
    const int before = g_RetiredPlayerList.size();
    for (auto _ : state) {
        DayContext day;
        day.today = g_WorldState->current_date;
        dayPlayerPass(day);
    }
    state.counters["players"] = double(g_PlayerList.size());
    state.counters["archived"] = double(g_RetiredPlayerList.size() - before);
    rkv_test::closeOpenGame();
}
BENCHMARK(BM_ThirtiethJunePlayerPass)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
