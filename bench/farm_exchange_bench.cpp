// Benchmark: the weekly exchange of prospects between farm teams for every club of a 30-club league whose clubs
// each have two farm teams holding ten of the organisation's prospects.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

using rkv_test::FixtureWorld;

void BM_WeeklyFarmExchange30Clubs(benchmark::State& state)
{
    constexpr int kClubs = 30;
    FixtureWorld world(kClubs, 5858);
    CLeague* upper = world.addLeague(kClubs);
    CLeague* lower = world.addLeague(kClubs);
    upper->m_dLevel = 0.6;
    lower->m_dLevel = 0.4;
    world.generateRosters(5);
    for (int i = 0; i < kClubs; ++i) {
        CTeam* club = world.teams.at(i);
        // world.teams holds the three leagues one after another, 30 clubs each: the club at index
        // 3 gets the farms at 33 and 63. These offsets need both extra leagues to be added first,
        // with kClubs clubs each.
        for (CTeam* farm : {world.teams.at(kClubs + i), world.teams.at(2 * kClubs + i)}) {
            farm->parentTeams[0] = club->id;
            for (int n = 0; n < 10; ++n) {
                CPlayer* prospect = world.addFictionalPlayer(farm, i % 5, 1 + n % 5, 3 + n % 5, 19 + n % 4);
                // The prospect stays on the farm but belongs to the parent club, so the farm's
                // franchise list, the player's FranchiseId and the club's list change together.
                farm->franchiseRoster.removeOne(prospect);
                prospect->FranchiseId = club->id;
                club->franchiseRoster.append(prospect);
            }
        }
    }
    QList<CTeam*> clubs = world.teams.mid(0, kClubs);
    // Nothing is put back between iterations: a pass starts from the rosters the one before left.
    for (auto _ : state)
        for (CTeam* club : qAsConst(clubs))
            club->KiExchangeFarmPlayers();
    state.counters["clubs"] = double(clubs.size());
    state.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_WeeklyFarmExchange30Clubs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
