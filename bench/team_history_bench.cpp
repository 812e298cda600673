// Time of a club's heaviest history fills on the shipped opening world as a new user plays it: the season
// statistics table, the player index, the alumni, the jersey numbers and the single-season leaders of the user's
// club. The world is played by CONTINUE for a week of the regular season; with RKV_TEAM_HISTORY_SEASON=1 in the
// environment it is played through the whole season and the change of season first (minutes of play).
#include "app/history/team_history.h"
#include "foundation/globals.h"
#include "opening_game_road.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

namespace {

// The opening world once per program, the manager on the first club of the top league, played on by CONTINUE.
CTeam* openingClub()
{
    return rkv_bench::playedOpeningClub(qEnvironmentVariableIntValue("RKV_TEAM_HISTORY_SEASON") == 1);
}

// The season the fills show: the finished one after a whole season, else the running one.
int shownSeason()
{
    const int year = g_WorldState ? g_WorldState->current_year : 0;
    return qEnvironmentVariableIntValue("RKV_TEAM_HISTORY_SEASON") == 1 ? year - 1 : year;
}

template <class Fill>
void run(benchmark::State& st, Fill fill)
{
    CTeam* club = openingClub();
    if (!club) {
        st.SkipWithError("the opening world did not open");
        return;
    }
    // The rows of one fill, counted apart from the timed loop.
    const int rows = int(fill(club));
    for (auto _ : st) {
        auto shown = fill(club);
        benchmark::DoNotOptimize(shown);
    }
    st.counters["rows"] = rows;
    st.counters["players"] = g_PlayerList.size() + g_RetiredPlayerList.size();
}

void BM_SeasonStatisticsTable(benchmark::State& st)
{
    run(st, [](CTeam* club) {
        return teamHistorySeasonStats(club, shownSeason(), false, 1, false, nullptr).rows.size();
    });
}

void BM_PlayerIndex(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryPlayerIndex(club, false, 1, false, QChar()).rows.size(); });
}

void BM_ActiveAlumni(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryActiveAlumni(club).size(); });
}

void BM_JerseyNumbers(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistoryJerseyNumbers(club).size(); });
}

void BM_SingleSeasonGoalLeaders(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistorySeasonTop(club, 518, false).size(); });
}

void BM_SeasonsOverview(benchmark::State& st)
{
    run(st, [](CTeam* club) { return teamHistorySeasons(club, false).rows.size(); });
}

}  // namespace

BENCHMARK(BM_SeasonStatisticsTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveAlumni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JerseyNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleSeasonGoalLeaders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonsOverview)->Unit(benchmark::kMillisecond);
