// Benchmarks: one statistical round of a large league not simulated game by game (60 clubs of 25 players), the
// class preparation of an entry draft on the fixture world, and a draft day of 30 clubs and 7 rounds (every pick
// made by the computer, then the draft's end).
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "sim/draft_days.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QtAlgorithms>

namespace {

using rkv_test::FixtureWorld;

// Only the call to SimulateNonPlayableRound is on the clock. Clubs, rosters and rules are set up
// once, and the round number carries on from one iteration to the next, starting at 1 because it
// is raised before the call.
void BM_NonPlayableRound60Clubs(benchmark::State& state)
{
    FixtureWorld world(60, 6060);
    world.generateRosters(5);
    // Three more skaters per club: 25 players each.
    for (CTeam* team : world.teams)
        for (int i = 0; i < 3; ++i)
            world.addFictionalPlayer(team, 0, 4, 5);
    world.league->m_bPlayable = false;
    world.rules->EligibleSkater = 18;
    uint16_t round = 0;
    for (auto _ : state) {
        world.league->SimulateNonPlayableRound(++round);
        // Each round's game lines are dropped again so that every iteration does the same work.
        state.PauseTiming();
        // The lists hold raw pointers: qDeleteAll frees the lines but leaves the pointers in
        // place, so clear must follow before anything reads the list again.
        for (CPlayer* player : g_PlayerList) {
            qDeleteAll(player->SkaterStatLines);
            player->SkaterStatLines.clear();
            qDeleteAll(player->GoalieStatLines);
            player->GoalieStatLines.clear();
        }
        state.ResumeTiming();
    }
    state.counters["players"] = double(g_PlayerList.size());
}
BENCHMARK(BM_NonPlayableRound60Clubs)->Unit(benchmark::kMillisecond);

void BM_PrepareEntryDraftClass(benchmark::State& state)
{
    FixtureWorld world(30, 3030);
    world.generateRosters(5);
    for (int i = 0; i < 400; ++i) {
        CPlayer* prospect = world.addFictionalPlayer(nullptr, i % 5, -1, 5, 18);
        prospect->teamId = -1;
        prospect->FranchiseId = -1;
        // Born on 1 March 2002, a prospect is 18 on the draft date, 25 June 2020, and still 18 on
        // 15 September of that year, so within the ages 18 to 19 set below.
        prospect->birthDate = QDate(2002, 3, 1);
    }
    auto* draft = new Draft;
    draft->m_iId = 0;
    draft->m_nRounds = 7;
    draft->m_Date = QDate(2020, 6, 25);
    draft->m_nCutoffMonth = 9;
    draft->m_nCutoffDay = 15;
    draft->m_iMinimumAgeOne = 18;
    draft->m_iMaximumAgeOne = 19;
    g_DraftList.append(draft);
    world.league->m_iDraftIndex = 0;
    for (auto _ : state) {
        draft->PrepareDraftClass(world.league, nullptr, nullptr);
        benchmark::DoNotOptimize(draft->m_lPool.size());
    }
    state.counters["pool"] = double(draft->m_lPool.size());
    // The draft was made with new and is freed here. The list is emptied too, so that the next
    // draft appended to it lands at index 0, the index the league is given.
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}
BENCHMARK(BM_PrepareEntryDraftClass)->Unit(benchmark::kMillisecond);

void BM_DraftDay30Clubs7Rounds(benchmark::State& state)
{
    FixtureWorld world(30, 3031);
    world.generateRosters(5);
    world.league->m_bPlayable = true;
    QList<CPlayer*> prospects;
    // 300 prospects outnumber the 30 x 7 = 210 picks, so the pool does not run out before the last
    // round. As 5 and 6 share no factor, i % 5 and i % 6 give 30 different pairs, with ten
    // prospects for each.
    for (int i = 0; i < 300; ++i) {
        CPlayer* prospect = world.addFictionalPlayer(nullptr, i % 5, i % 6, 5, 18);
        prospect->teamId = -1;
        prospect->FranchiseId = -1;
        prospect->birthDate = QDate(2002, 3, 1);
        prospects << prospect;
    }
    auto* draft = new Draft;
    draft->m_iId = 0;
    draft->m_nRounds = 7;
    draft->m_Date = QDate(2020, 8, 15);
    draft->m_nCutoffMonth = 9;
    draft->m_nCutoffDay = 15;
    draft->m_iMinimumAgeOne = 18;
    draft->m_iMaximumAgeOne = 19;
    g_DraftList.append(draft);
    world.league->m_iDraftIndex = 0;
    for (CTeam* team : world.teams)
        team->InitDraftPicks(false);
    DayContext day;
    day.today = draft->m_Date;
    int picks = 0;
    for (auto _ : state) {
        // Each draft starts from the same class and empty pick lists.
        state.PauseTiming();
        g_WorldState->current_date = day.today;
        for (CPlayer* prospect : qAsConst(prospects))
            prospect->SetLeagueRightsTeam(world.league->m_iId, RIGHTS_NOBODY);
        for (CTeam* team : world.teams) {
            team->storedPlayerList2.clear();
            team->storedPlayerList3.clear();
            team->InitDraftPicks(false);
        }
        // The pool gets its own copy of the list (Qt shares the data until one side changes), so
        // picks taken from the pool leave prospects whole for the next iteration.
        draft->m_lPool = prospects;
        draft->m_bFinished = false;
        draft->m_nPicksPerRound = 30;
        draft->buildDraftOrder(world.league, nullptr, nullptr);
        state.ResumeTiming();
        runLeagueDraftDays(*world.league, day);
        // What has left the pool counts as picked: 90 prospects left of 300 means 210 picks. The
        // value is overwritten each time, so the counter shows the last iteration's draft.
        picks = 300 - draft->m_lPool.size();
    }
    state.counters["picks"] = double(picks);
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
}
BENCHMARK(BM_DraftDay30Clubs7Rounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
