// Benchmark: generating the regular season of a 32-team league of 82 games (two conferences, four divisions).
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/schedule_builder.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

#include <QtCore/QtAlgorithms>

namespace {

// Times generateSchedule on one league built by hand in the program's global lists. The world,
// rules, league and teams are set up once before the loop, and each iteration schedules the same
// league again. Afterwards the lists are emptied and the earlier world state is put back.
void BM_GenerateSeason32Teams82Games(benchmark::State& state)
{
    WorldState world;
    world.current_date = QDate(2019, 7, 1);
    WorldState* previous = g_WorldState;
    g_WorldState = &world;
    auto* rules = new LeagueRules;
    rules->RegSeasonGames = 82;
    g_RulesList.append(rules);
    auto* league = new CLeague;
    league->m_iId = 0;
    league->m_bActive = true;
    league->m_nRulesIndex = 0;
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    for (uint16_t slot : {0, 1, 4, 5})
        league->SetDivisionName(slot, QStringLiteral("Division %1").arg(slot));
    g_LeagueList.append(league);
    // Slots 0 and 1 belong to conference 0, slots 4 and 5 to conference 1. Team 6 has remainder 2,
    // so it gets slot 4 and conference 1; each division ends with 8 teams.
    static const int kSlots[4] = {0, 1, 4, 5};
    for (int i = 0; i < 32; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->leagueId = 0;
        team->divisionIndex = kSlots[i % 4];
        team->conferenceIndex = (i % 4) / 2;
        g_TeamList.append(team);
    }
    g_Random.seed(2024);
    g_Random.reload();

    for (auto _ : state) {
        const bool ok = generateSchedule(league);
        benchmark::DoNotOptimize(ok);
        // Each game serves two teams, so 32 teams of 82 games make 32 * 41 = 1312.
        if (!ok || league->m_lGames.size() != 32 * 41)
            state.SkipWithError("the season was not generated");
    }

    // The games go first because their list is reached through the league, which is deleted below.
    qDeleteAll(league->m_lGames);
    league->m_lGames.clear();
    qDeleteAll(g_TeamList);
    g_TeamList.clear();
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
    qDeleteAll(g_RulesList);
    g_RulesList.clear();
    // world lives on this function's stack, so the global must stop pointing at it before the
    // return.
    g_WorldState = previous;
}

}  // namespace

BENCHMARK(BM_GenerateSeason32Teams82Games)->Unit(benchmark::kMillisecond);
