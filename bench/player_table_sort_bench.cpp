// Speed of the player tables' sorts over a league-wide list of about 3000 players by the costliest column keys:
// a statistics column with its statistics pass, a scouted rating, the perceived ability and the nation's name.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/orders/player_table_keys.h"
#include "world/orders/player_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kClubs = 136;  // 22 players each: 2992 players
constexpr int kGames = 82;
constexpr int kGamesPerPlayer = 40;

// A league of 136 full rosters, each player with 40 game lines of the season, and the human manager of the first
// club, whose scouts have written reports on every third player.
struct SortWorld {
    // The order matters: rosters come first because the lines and reports hang on their players,
    // and the globals are switched last, once the first club's manager exists.
    SortWorld() : world(kClubs, 20200815)
    {
        world.generateRosters();
        for (int i = 0; i < kGames; ++i) {
            auto* game = new Game;
            game->m_nType = GAME_REGULAR_SEASON;
            game->m_iLeagueId = world.league->m_iId;
            game->m_iId = i;
            // The games lie two days apart, so the 82nd falls 162 days after the first, on 11
            // March 2020.
            game->m_Date = QDate(2019, 10, 1).addDays(2 * i);
            world.league->m_lGames.append(game);
        }
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player)
                continue;
            players.append(player);
            // Steps of two through 82 games come round only after 41, so a player's 40 games are
            // all different. Player 5 gets games 5, 7 and so on up to 81, then 83 % 82 = 1.
            for (int g = 0; g < kGamesPerPlayer; ++g)
                addGame(*player, (g * 2 + player->id) % kGames);
            if (player->id % 3 == 0) {
                auto* report = new ScoutReport;
                // The reports carry the same club as the manager created below, which makes them
                // his club's own. Their levels run from 0 to 4; player 9, for instance, gets level
                // 4.
                report->teamId = world.teams.first()->id;
                report->level = uint16_t(player->id % 5);
                report->perceivedAbility = player->Ability + 0.25;
                report->perceivedPotential = player->PotentialRating;
                player->ScoutReports.append(report);
            }
        }
        // A list in no order of its own, as a league's roster screen gathers it.
        g_Random.seed(7);
        // A shuffle from the back: each place i swaps with one from 0 to i. With the fixed seed,
        // every run sorts the same starting order.
        for (int i = players.size() - 1; i > 0; --i)
            players.swapItemsAt(i, int(g_Random.randScaled(i + 1)));

        manager = new CPersonal;
        manager->teamId = world.teams.first()->id;
        g_PersonalList.append(manager);
        // The old manager and team are remembered before they are overwritten, for the destructor
        // to put back. The new index is the last place in the list, where the manager has just
        // been appended.
        previousManager = g_CurrentManagerIndex;
        previousTeam = g_CurrentTeam;
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentTeam = manager->teamId;
    }
    ~SortWorld()
    {
        // The globals leave the manager before he is deleted, and he leaves the list before that
        // too. The games are deleted here while the league still exists, because the world member
        // is destroyed only after this body; clearing the list leaves no dangling pointers in it.
        g_CurrentManagerIndex = previousManager;
        g_CurrentTeam = previousTeam;
        g_PersonalList.removeOne(manager);
        delete manager;
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
    }

    void addGame(CPlayer& player, int game)
    {
        // The figures follow from player and game alone, so they are the same in every run. Skater
        // 10 in game 40 has seed 350: one goal, one assist, 2 shots, 950 seconds on the ice and a
        // rating of 60.
        const int seed = player.id * 31 + game;
        if (player.IsSkater()) {
            auto* line = new SkaterGameLine;
            line->year = 2020;
            line->teamId = uint16_t(player.teamId);
            line->leagueId = uint16_t(world.league->m_iId);
            line->gameKind = 1;
            line->sequence = uint16_t(game);
            line->competitionId = -1;
            line->gamesPlayed = 1;
            line->goals = uint16_t(seed % 7 == 0);
            line->assists = uint16_t(seed % 5 == 0);
            line->shotsOnGoal = uint16_t(seed % 4);
            line->timeOnIce = 600 + seed % 600;
            line->gameRating = 40 + seed % 30;
            player.SkaterStatLines.append(line);
        } else {
            auto* line = new GoalieGameLine;
            line->year = 2020;
            line->teamId = uint16_t(player.teamId);
            line->leagueId = uint16_t(world.league->m_iId);
            line->gameKind = 1;
            line->sequence = uint16_t(game);
            line->competitionId = -1;
            line->gamesPlayed = 1;
            line->timePlayed = 3600;
            // Shots run from 20 to 34 and goals against from 0 to 4, so goals never exceed shots.
            // Goalie 2 in game 12 has seed 74: 34 shots, 4 goals and a rating of 54.
            line->shotsAgainst = uint16_t(20 + seed % 15);
            line->goalsAgainst = uint16_t(seed % 5);
            line->gameRating = 40 + seed % 30;
            player.GoalieStatLines.append(line);
        }
    }

    rkv_test::FixtureWorld world;
    QList<CPlayer*> players;
    CPersonal* manager = nullptr;
    int32_t previousManager = 0;
    int32_t previousTeam = -1;
};

std::unique_ptr<SortWorld> g_world;

// Builds the world at the first call and shares it with every later benchmark, so none of them may
// change the order of its player list.
SortWorld& sortWorld()
{
    if (!g_world)
        g_world = std::make_unique<SortWorld>();
    return *g_world;
}

// Call sortWorld() before this: the current team is read here ahead of the league, and on a first
// call it would still be the team from before the world was built.
PlayerTableSortContext contextFor(int kind, int column)
{
    PlayerTableSortContext context;
    context.kind = kind;
    context.column = column;
    context.ascending = true;
    context.rules = PlayerTableContextRules(g_CurrentTeam, -1);
    context.statsScope = 1;
    context.statsLeagueId = sortWorld().world.league->m_iId;
    context.currentTeamId = g_CurrentTeam;
    context.currentDraftId = g_SelectedDraftId;
    context.currentLeagueId = g_CurrentLeagueId;
    return context;
}

// One sort of the shuffled list through the table's sort, its statistics pass included.
void sortTable(benchmark::State& state, int kind, int column)
{
    SortWorld& world = sortWorld();
    const PlayerTableSortContext context = contextFor(kind, column);
    for (auto _ : state) {
        // Each pass sorts a fresh copy, as the sort works in place and a second pass would
        // otherwise meet a list already in order. The list's data is really copied only when the
        // sort first writes to it, so that copying is part of the time.
        QList<CPlayer*> list = world.players;
        benchmark::DoNotOptimize(SortPlayerTable(list, context));
        benchmark::DoNotOptimize(list.first());
    }
    state.SetItemsProcessed(state.iterations() * world.players.size());
    state.counters["players"] = double(world.players.size());
}

// The same key through its plain predicate, which works both players' keys out at every comparison.
void sortByPredicate(benchmark::State& state, int kind, int column)
{
    SortWorld& world = sortWorld();
    const PlayerTableSortContext context = contextFor(kind, column);
    PlayerTableKey key;
    if (!PlayerTableKeyFor(context, key)) {
        state.SkipWithError("the column has no key");
        return;
    }
    // The pass runs once, outside the timing, whereas sortTable pays for it on every pass; keep
    // this in mind when comparing the two for a statistics column.
    RunPlayerTableStatisticsPass(world.players, context);
    const LessByPlayerTableKey less(key, true,
                                    PlayerTableViewerFor(g_CurrentTeam, g_SelectedDraftId, g_CurrentLeagueId));
    for (auto _ : state) {
        QList<CPlayer*> list = world.players;
        // Sorting 2992 players takes some tens of thousands of comparisons, and each of them works
        // out two keys, so the cost of a single key dominates here.
        std::sort(list.begin(), list.end(), less);
        benchmark::DoNotOptimize(list.first());
    }
    state.SetItemsProcessed(state.iterations() * world.players.size());
}

void BM_SortSummaryPoints(benchmark::State& state) { sortTable(state, 11, 6); }
// Uses the same kind and column as BM_SortSummaryPoints, so the difference between the two times
// shows what the sorting itself costs.
void BM_SummaryStatisticsPass(benchmark::State& state)
{
    SortWorld& world = sortWorld();
    const PlayerTableSortContext context = contextFor(11, 6);
    for (auto _ : state)
        RunPlayerTableStatisticsPass(world.players, context);
    state.SetItemsProcessed(state.iterations() * world.players.size());
}
void BM_SortScoutedSkating(benchmark::State& state) { sortTable(state, 4, 3); }
void BM_SortScoutedSkating_Predicate(benchmark::State& state) { sortByPredicate(state, 4, 3); }
void BM_SortPerceivedAbility(benchmark::State& state) { sortTable(state, 0, 16); }
void BM_SortPerceivedAbility_Predicate(benchmark::State& state) { sortByPredicate(state, 0, 16); }
void BM_SortNationName(benchmark::State& state) { sortTable(state, 0, 4); }
void BM_SortNationName_Predicate(benchmark::State& state) { sortByPredicate(state, 0, 4); }
void BM_SortGameRating(benchmark::State& state) { sortTable(state, 0, 13); }

BENCHMARK(BM_SortSummaryPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryStatisticsPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortScoutedSkating)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortScoutedSkating_Predicate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPerceivedAbility)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPerceivedAbility_Predicate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNationName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNationName_Predicate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortGameRating)->Unit(benchmark::kMillisecond);

}  // namespace

// The world holds pictures, so it goes before the application object does.
int main(int argc, char** argv)
{
    rkv_test::FixtureApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An unknown argument ends the program before any benchmark has built the world.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // As a static, g_world would otherwise live until after main returns, when the local
    // application object is already gone. If no benchmark built the world, the reset does nothing.
    g_world.reset();
    benchmark::Shutdown();
    return 0;
}
