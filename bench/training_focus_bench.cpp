// Speed of a month end's training pass: every club chooses its players' training focus and computes their
// training factors, on an eight-club world with full rosters and on the opening world. Time per month end.
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/test_files.h"
#include "app/start/modern_game_start.h"
#include "database/database.h"
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/fixture_world.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <benchmark/benchmark.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif
#ifndef RKV_DATA_DIR
#error "RKV_DATA_DIR names the checkout's data folder"
#endif

namespace {

void BM_MonthEndTrainingPass(benchmark::State& state)
{
    rkv_test::FixtureWorld world(8, 20200831);
    world.generateRosters();
    // Entry i belongs to club i of world.teams; the timed loop relies on that shared order.
    // Gathered once, so the lookup is not timed.
    QList<QList<CPlayer*>> rosters;
    for (const CTeam* club : world.teams)
        rosters << world.rosterOf(club);
    int64_t passes = 0;
    for (auto _ : state) {
        for (int i = 0; i < world.teams.size(); ++i) {
            // The month end clears the flags of computer-trained players before the computer sets them again.
            for (CPlayer* player : rosters.at(i))
                std::fill(std::begin(player->Training.FirstFlags), std::end(player->Training.FirstFlags), false);
            // One world serves all passes and only the flags are cleared between them; anything
            // else these two calls change on clubs or players carries over into the next pass. The
            // clearing is part of the measured time.
            world.teams.at(i)->KiAssignTrainingFocus();
            world.teams.at(i)->CalculateTrainingFactors(rosters.at(i));
        }
        ++passes;
    }
    state.SetItemsProcessed(passes);
    state.counters["clubs"] = double(world.teams.size());
    state.counters["players"] = double(g_PlayerList.size());
}
// The library chooses the number of passes here, as no count is fixed.
BENCHMARK(BM_MonthEndTrainingPass)->Unit(benchmark::kMicrosecond);

// The same month end over every active club of the opening world, each with the players who play for it.
void BM_MonthEndTrainingPassOnTheOpeningWorld(benchmark::State& state)
{
    rkv_test::NewGameWorkplace road;
    // The second copy is tried only if the first succeeds. SkipWithError does not leave the
    // function by itself, hence the return after it.
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), road.quickStartFolder()) ||
        !rkv_test::copyTestTree(QStringLiteral(RKV_DATA_DIR "/default_data"), baseFolder(DUDA_CUST_DATA))) {
        state.SkipWithError("the opening world cannot be copied");
        return;
    }
    // Seeded before the start, so that what draws from g_Random while the game opens repeats from
    // run to run.
    g_Random.seed(20170815);
    ModernGameStart start;
    start.typedName = QStringLiteral("Training month");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    if (!startModernGame(start, nullProgressSink(), nullUserMessages()).ok) {
        state.SkipWithError("the quick start did not load");
        return;
    }
    QList<CTeam*> clubs;
    QList<QList<CPlayer*>> rosters;
    int64_t players = 0;
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active)
            continue;
        QList<CPlayer*> roster;
        // Scans the whole player list once per club, which is slow but happens before the timed
        // loop.
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->retired && player->GetTeamId() == club->id && player->RosterStatus == 0)
                roster << player;
        // Club and roster are appended together, even when the roster is empty, so that one index
        // serves both lists in the timed loop.
        clubs << club;
        rosters << roster;
        players += roster.size();
    }
    int64_t passes = 0;
    for (auto _ : state) {
        for (int i = 0; i < clubs.size(); ++i) {
            for (CPlayer* player : rosters.at(i))
                std::fill(std::begin(player->Training.FirstFlags), std::end(player->Training.FirstFlags), false);
            clubs.at(i)->KiAssignTrainingFocus();
            clubs.at(i)->CalculateTrainingFactors(rosters.at(i));
        }
        ++passes;
    }
    state.SetItemsProcessed(passes);
    state.counters["clubs"] = double(clubs.size());
    // Counts just the players gathered into rosters, whereas the fixture benchmark reports the
    // size of the whole g_PlayerList.
    state.counters["players"] = double(players);
    // Comes after the last use of `clubs` and `rosters`, which hold plain pointers into the open
    // game, and before `road` goes out of scope.
    rkv_test::closeOpenGame();
}
BENCHMARK(BM_MonthEndTrainingPassOnTheOpeningWorld)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
