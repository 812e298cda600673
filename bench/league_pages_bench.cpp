// Time of the league pages' refills on the shipped opening world as a new user plays it, after the first week of
// the top league's regular season: the statistics list of the top league (every player's season lines walked),
// its fourteen home boards and the four tables of the home page's information box.
#include "app/league/league_home.h"
#include "app/league/league_stats.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "opening_game_road.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

// The opening world once per program after the first week of the regular season, played by CONTINUE as the user
// plays it: the manager's league, the top league.
CLeague* openingLeague()
{
    const CTeam* club = rkv_bench::playedOpeningClub(false);
    return club ? CLeague::get(club->GetLeagueId()) : nullptr;
}

void BM_StatisticsListOfTheTopLeague(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    const LeagueStatsScope scope{league, nullptr};
    int rows = 0;
    for (auto _ : st) {
        const QList<CPlayer*> players = leagueStatsPlayers(scope, 0, 1, 0);
        rows = players.size();
        benchmark::DoNotOptimize(rows);
    }
    st.counters["rows"] = rows;
    st.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_StatisticsListOfTheTopLeague)->Unit(benchmark::kMillisecond);

void BM_LeagueHomeBoards(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    for (auto _ : st)
        for (const LeagueHomeBoard& board : leagueHomeBoards())
            benchmark::DoNotOptimize(leagueHomeBoardFill(*league, board));
}
BENCHMARK(BM_LeagueHomeBoards)->Unit(benchmark::kMillisecond);

void BM_LeagueHomeInfoTables(benchmark::State& st)
{
    CLeague* league = openingLeague();
    if (!league) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    const QDate today = g_WorldState->current_date;
    int transactions = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(leagueStandingsRows(*league, -1));
        const QList<LeagueEvent*>* events = leagueEventCalendar();
        if (events)
            benchmark::DoNotOptimize(leagueHomeEventRows(*league, *events, today));
        transactions = leagueTransactionRows(*league, false).size();
        benchmark::DoNotOptimize(leagueInjuryRows(*league));
    }
    st.counters["transaction_rows"] = transactions;
    st.counters["trades"] = double(g_TradeHistoryList.size());
}
BENCHMARK(BM_LeagueHomeInfoTables)->Unit(benchmark::kMillisecond);

}  // namespace
