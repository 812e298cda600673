// Benchmark: the record books filled from the history, on a 30-club league whose players each hold a season line
// for every year of ten, thirty or sixty seasons before the history's end.
#include "fixture_benchmark_main.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

namespace {

using rkv_test::FixtureWorld;

// Times DATABASE::CreateRecordBooks on a generated league whose players are first given invented
// season lines. The lines are computed from a player's place in g_PlayerList and the year, with no
// random draws. The filled g_RecordLists are emptied with the clock paused, so each iteration
// fills them from nothing.
constexpr int kLastHistorySeason = 2016;

void giveHistory(int seasons)
{
    int n = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // Counted before the team check, so a player without a team still takes a number and the
        // later players' figures do not shift.
        ++n;
        const CTeam* team = CTeam::get(player->teamId);
        if (!team)
            continue;
        // Both ends are included: 10 seasons give 2007 to 2016.
        for (int year = kLastHistorySeason - seasons + 1; year <= kLastHistorySeason; ++year) {
            if (player->Position == POSITION_GOALIE) {
                auto* line = new GoalieSeasonLine;
                line->year = uint16_t(year);
                line->leagueId = uint16_t(team->GetLeagueId());
                line->teamId = uint16_t(team->id);
                line->gameKind = 1;
                line->competitionId = -1;
                line->gamesPlayed = uint16_t(20 + (n + year) % 40);
                // Wins cannot pass gamesPlayed, as both follow n + year: a sum of 2000 gives 20
                // games and 20 wins, 2008 gives 28 games and 28 wins.
                line->wins = uint16_t((n + year) % 30);
                line->shotsAgainst = uint16_t(600 + (n * year) % 900);
                line->goalsAgainst = uint16_t(50 + (n + year) % 60);
                line->timePlayed = line->gamesPlayed * 3600;
                player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = uint16_t(year);
                line->leagueId = uint16_t(team->GetLeagueId());
                line->teamId = uint16_t(team->id);
                line->gameKind = 1;
                line->competitionId = -1;
                line->gamesPlayed = uint16_t(30 + (n + year) % 52);
                line->goals = uint16_t((n * year) % 41);
                line->assists = uint16_t((n + 3 * year) % 53);
                // Runs from -20 to 20, hence the signed type.
                line->plusMinus = int16_t((n + year) % 41 - 20);
                player->SkaterSeasonLines.append(line);
            }
        }
    }
}

void BM_FilledRecordBooks30Clubs(benchmark::State& state)
{
    FixtureWorld world(30, 7114);
    world.generateRosters(5);
    // Must follow generateRosters, since it walks the players already in g_PlayerList.
    giveHistory(int(state.range(0)));
    g_RecordLists.clear();
    for (auto _ : state) {
        DATABASE::CreateRecordBooks(false);
        state.PauseTiming();
        g_RecordLists.clear();
        state.ResumeTiming();
    }
    state.counters["players"] = double(g_PlayerList.size());
    state.counters["seasons"] = double(state.range(0));
}
BENCHMARK(BM_FilledRecordBooks30Clubs)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
