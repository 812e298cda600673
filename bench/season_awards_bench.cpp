// Benchmarks: a league's award day (finalists and winners of every award, the all-star and rookie slots) and a
// season points leaderboard, on a fixture league of 30 clubs whose players each hold a season line.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

using rkv_test::FixtureWorld;

// Every player gets a regular-season line of this season in the league, with made-up figures.
void giveSeasonLines(const FixtureWorld& world)
{
    // Dereferences the global world state, so a FixtureWorld has to be alive and its rosters
    // generated before this runs; with an empty g_PlayerList no line is added.
    const uint16_t year = uint16_t(g_WorldState->current_year);
    int n = 0;
    for (CPlayer* player : g_PlayerList) {
        ++n;
        if (player->Position == POSITION_GOALIE) {
            auto* line = new GoalieSeasonLine;
            line->year = year;
            line->leagueId = uint16_t(world.league->m_iId);
            line->teamId = uint16_t(player->teamId);
            line->gameKind = 1;
            // n counts goalies and skaters together, so the figures are the same on each run with
            // the same player order. The 45th player, if a goalie, gets 25 games, 15 wins and 95
            // goals against. Wins never exceed games, because 40 and 30 share the factor 10.
            line->gamesPlayed = uint16_t(20 + n % 40);
            line->wins = uint16_t(n % 30);
            line->goalsAgainst = uint16_t(50 + n % 60);
            // Uses the gamesPlayed set above: 25 games give 90000, which is computed as int and
            // would not fit in 16 bits.
            line->timePlayed = line->gamesPlayed * 3600;
            player->GoalieSeasonLines.append(line);
        } else {
            auto* line = new SkaterSeasonLine;
            line->year = year;
            line->leagueId = uint16_t(world.league->m_iId);
            line->teamId = uint16_t(player->teamId);
            line->gameKind = 1;
            line->gamesPlayed = uint16_t(30 + n % 52);
            // The differing moduli spread the point totals: n = 100 gives 78 games, 18 goals and
            // 47 assists.
            line->goals = uint16_t(n % 41);
            line->assists = uint16_t(n % 53);
            player->SkaterSeasonLines.append(line);
        }
    }
}

void BM_LeagueAwardDay30Clubs(benchmark::State& state)
{
    FixtureWorld world(30, 3131);
    world.generateRosters(5);
    giveSeasonLines(world);
    QList<Award*> awards = createStandardLeagueAwards();
    // Both ends are included, and the tournament types inside the range are skipped. These awards
    // join the standard ones in one list, which this function frees at the end.
    for (uint16_t type = AWARDS_TYPE_SPORTSMANSHIP; type <= AWARDS_TYPE_POSTSEASON_ROOKIE_RW; ++type) {
        if (type >= AWARDS_TYPE_TOURNAMENT_MVP && type <= AWARDS_TYPE_TOURNAMENT_BEST_FORWARD)
            continue;
        auto* award = new Award;
        award->m_nType = type;
        awards.append(award);
    }
    for (auto _ : state) {
        for (Award* award : awards) {
            computeAwardNominees(award, world.league);
            computeAwardWinners(award, world.league, nullptr);
        }
        // Every iteration decides a fresh season.
        state.PauseTiming();
        // Lists and row counts are reset together, outside the timed part, so no iteration starts
        // from the previous one's results.
        for (Award* award : awards) {
            award->m_lWinners.clear();
            award->m_iWinnerRows = 0;
            award->m_lNominees.clear();
            award->m_iNomineeRows = 0;
        }
        state.ResumeTiming();
    }
    state.counters["players"] = double(g_PlayerList.size());
    state.counters["awards"] = double(awards.size());
    qDeleteAll(awards);
}
BENCHMARK(BM_LeagueAwardDay30Clubs)->Unit(benchmark::kMillisecond);

void BM_SeasonPointsLeaders30Clubs(benchmark::State& state)
{
    FixtureWorld world(30, 3232);
    world.generateRosters(5);
    giveSeasonLines(world);
    // Declared outside the loop, so the same list is passed to every iteration and the "listed"
    // counter reports the last one's size.
    QList<CPlayer*> board;
    for (auto _ : state) {
        world.league->GetSeasonLeaders(board, 521, 0, false);
        benchmark::DoNotOptimize(board.size());
    }
    state.counters["listed"] = double(board.size());
}
BENCHMARK(BM_SeasonPointsLeaders30Clubs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
