// Time of the scouting reports a change of job writes on the shipped opening world: the new club's best scout
// looks at the players of its league and of its parent clubs, then every report of the club gets its comparison.
#include "opening_game_road.h"

#include "database/database.h"
#include "sim/day_advance.h"
#include "world/job_application.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

CTeam* openedClub()
{
    static std::unique_ptr<rkv_test::NewGameWorkplace> road;
    static CTeam* club = nullptr;
    if (road)
        return club;
    rkv_bench::application();
    road = std::make_unique<rkv_test::NewGameWorkplace>();
    if (!rkv_bench::openOpeningGame(*road))
        return nullptr;
    club = findHumanSide().team;
    return club;
}

void BM_JobChangeScoutingReports(benchmark::State& st)
{
    CTeam* club = openedClub();
    if (!club) {
        st.SkipWithError("the opening world did not reach a saved game");
        return;
    }
    for (auto _ : st)
        WriteJobChangeScoutingReports(*club);
    int reports = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && club->GetScoutReport(player))
            ++reports;
    st.counters["players"] = double(g_PlayerList.size());
    st.counters["reports"] = reports;
}
BENCHMARK(BM_JobChangeScoutingReports)->Unit(benchmark::kMillisecond);

}  // namespace
