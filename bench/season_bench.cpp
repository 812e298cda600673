// Benchmark: simulating a whole regular season (a 32-team league of 82 games, 1,312 games) day by day with the
// daily routine, and the days per second of a world of several leagues.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "sim/sim.h"
#include "world/game.h"
#include "world/game_settings.h"
#include "world/league.h"
#include "world/league_rules.h"
#include "world/schedule_builder.h"
#include "world/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

#include <QtCore/QtAlgorithms>
#include <sys/resource.h>

namespace {

// A world of `leagues` leagues of `teams` clubs each (two conferences of two divisions), every league with its
// generated regular season; the simulation object never autosaves.
class SeasonWorld
{
public:
    SeasonWorld(int leagues, int teams, uint16_t games) : m_previousState(g_WorldState), m_previousSettings(g_GameSettings),
                                                           m_previousSim(g_CSim)
    {
        m_state.current_date = QDate(2019, 7, 1);
        g_WorldState = &m_state;
        m_settings.autosave_frequency = 4;
        g_GameSettings = &m_settings;
        g_CSim = &m_sim;
        g_Random.seed(2024);
        g_Random.reload();
        static const int kSlots[4] = {0, 1, 4, 5};
        for (int l = 0; l < leagues; ++l) {
            auto* rules = new LeagueRules;
            rules->RegSeasonGames = games;
            g_RulesList.append(rules);
            auto* league = new CLeague;
            league->m_iId = l;
            league->m_bActive = true;
            league->m_bPlayable = true;
            league->m_nRulesIndex = uint16_t(l);
            league->SetConferenceName(0, QStringLiteral("East"));
            league->SetConferenceName(1, QStringLiteral("West"));
            for (uint16_t slot : {0, 1, 4, 5})
                league->SetDivisionName(slot, QStringLiteral("Division %1").arg(slot));
            g_LeagueList.append(league);
            for (int i = 0; i < teams; ++i) {
                auto* team = new CTeam;
                team->id = g_TeamList.size();
                team->leagueId = l;
                team->divisionIndex = kSlots[i % 4];
                team->conferenceIndex = (i % 4) / 2;
                g_TeamList.append(team);
            }
            m_ok = generateSchedule(league) && m_ok;
            for (const Game* game : qAsConst(league->m_lGames)) {
                if (!m_first.isValid() || game->m_Date < m_first)
                    m_first = game->m_Date;
                if (!m_last.isValid() || game->m_Date > m_last)
                    m_last = game->m_Date;
            }
        }
    }
    ~SeasonWorld()
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            qDeleteAll(league->m_lGames);
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        g_WorldState = m_previousState;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    bool ok() const { return m_ok && m_first.isValid(); }
    QDate first() const { return m_first; }
    QDate last() const { return m_last; }

    // Back to the first day of the season with every game unplayed.
    void rewind()
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            for (Game* game : qAsConst(league->m_lGames))
                game->m_bPlayed = false;
        m_state.current_date = m_first;
    }
    // One simulated day: the day's games, then the daily routine.
    void simulateDay()
    {
        m_sim.simulateDay(true);
        AdvanceWorldDate();
    }
    int playedGames() const
    {
        int played = 0;
        for (const CLeague* league : qAsConst(g_LeagueList))
            for (const Game* game : league->m_lGames)
                played += game->m_bPlayed;
        return played;
    }

private:
    WorldState m_state;
    GameSettings m_settings;
    CSim m_sim;
    QDate m_first;
    QDate m_last;
    bool m_ok = true;
    WorldState* m_previousState;
    GameSettings* m_previousSettings;
    CSim* m_previousSim;
};

double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_RegularSeason32Teams82Games(benchmark::State& state)
{
    SeasonWorld world(1, 32, 82);
    if (!world.ok()) {
        state.SkipWithError("the season was not generated");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.rewind();
        state.ResumeTiming();
        while (g_WorldState->current_date <= world.last())
            world.simulateDay();
        if (world.playedGames() != 32 * 41)
            state.SkipWithError("not every game of the season was played");
    }
    state.counters["games"] = double(world.playedGames());
    state.counters["peak_MB"] = peakMemoryMegabytes();
}

void BM_DaysOfASeveralLeagueWorld(benchmark::State& state)
{
    SeasonWorld world(4, 16, 60);
    if (!world.ok()) {
        state.SkipWithError("the seasons were not generated");
        return;
    }
    world.rewind();
    int64_t days = 0;
    for (auto _ : state) {
        if (g_WorldState->current_date > world.last()) {
            state.PauseTiming();
            world.rewind();
            state.ResumeTiming();
        }
        world.simulateDay();
        ++days;
    }
    state.counters["days_per_second"] = benchmark::Counter(double(days), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMemoryMegabytes();
}

}  // namespace

BENCHMARK(BM_RegularSeason32Teams82Games)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaysOfASeveralLeagueWorld)->Unit(benchmark::kMicrosecond);
