// Benchmark: simulating a whole regular season (a 32-team league of 82 games, 1,312 games) day by day with the
// daily routine, with empty clubs and with generated full rosters, and the days per second of a world of several
// leagues, empty and with full rosters.
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/schedule_builder.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>

#include <QtCore/QtAlgorithms>
#include <QtCore/QtGlobal>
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
        // The computer's roster check fills the empty clubs with tryout players.
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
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

// The fixture world with `leagues` leagues of `teams` clubs (two conferences of two divisions each), every club a
// generated 23-man roster (2 goalies, 7 defencemen, 14 forwards), the leagues readied for whole games and each
// given its generated regular season; the simulation object never autosaves.
class FullRosterWorld
{
public:
    FullRosterWorld(int leagues, int teams, uint16_t games)
        : m_previousSettings(g_GameSettings), m_previousSim(g_CSim), m_world(teams, 2024)
    {
        m_settings.autosave_frequency = 4;
        g_GameSettings = &m_settings;
        g_CSim = &m_sim;
        for (int l = 1; l < leagues; ++l)
            m_world.addLeague(teams);
        static const int kSlots[4] = {0, 1, 4, 5};
        for (CLeague* league : qAsConst(g_LeagueList)) {
            g_RulesList.at(league->m_nRulesIndex)->RegSeasonGames = games;
            league->m_nRosterForwards = 14;
            league->SetConferenceName(0, QStringLiteral("East"));
            league->SetConferenceName(1, QStringLiteral("West"));
            for (uint16_t slot : {0, 1, 4, 5})
                league->SetDivisionName(slot, QStringLiteral("Division %1").arg(slot));
            int i = 0;
            for (CTeam* team : qAsConst(g_TeamList)) {
                if (team->leagueId != league->m_iId)
                    continue;
                team->divisionIndex = kSlots[i % 4];
                team->conferenceIndex = (i % 4) / 2;
                ++i;
            }
        }
        m_world.generateRosters(QList<int>{4, 5, 6, 7});
        m_world.readyForGames();
        for (CLeague* league : qAsConst(g_LeagueList)) {
            m_ok = generateSchedule(league) && m_ok;
            for (const Game* game : qAsConst(league->m_lGames)) {
                if (!m_first.isValid() || game->m_Date < m_first)
                    m_first = game->m_Date;
                if (!m_last.isValid() || game->m_Date > m_last)
                    m_last = game->m_Date;
            }
        }
        g_WorldState->current_date = m_first;
    }
    ~FullRosterWorld()
    {
        for (CLeague* league : qAsConst(g_LeagueList)) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        g_RecordLists.clear();
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    bool ok() const { return m_ok && m_first.isValid(); }
    QDate last() const { return m_last; }
    int players() const { return g_PlayerList.size(); }

    // Back to the first day of the season with every game unplayed. The players keep the statistics and game
    // lines of the seasons before, as a saved game keeps its past seasons.
    void rewind()
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            for (Game* game : qAsConst(league->m_lGames))
                game->m_bPlayed = false;
        g_WorldState->current_date = m_first;
    }
    // One day as the continue driver runs it: the day's games, the record boards, the daily routine.
    void simulateDay()
    {
        m_sim.simulateDay(true);
        sortRecordBoards();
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
    GameSettings* m_previousSettings;
    CSim* m_previousSim;
    GameSettings m_settings;
    CSim m_sim;
    rkv_test::FixtureWorld m_world;
    QDate m_first;
    QDate m_last;
    bool m_ok = true;
};

// A sanitized build plays a few rounds of the season instead of all of it (its smoke run only has to show that
// the benchmark works), unless RKV_FULL_SEASON is set in the environment.
uint16_t fullRosterGames()
{
#if defined(__SANITIZE_ADDRESS__)
    return qEnvironmentVariableIsSet("RKV_FULL_SEASON") ? 82 : 6;
#else
    return 82;
#endif
}

void BM_FullRosterSeason32Teams82Games(benchmark::State& state)
{
    const uint16_t games = fullRosterGames();
    FullRosterWorld world(1, 32, games);
    if (!world.ok()) {
        state.SkipWithError("the season was not generated");
        return;
    }
    int64_t days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.rewind();
        state.ResumeTiming();
        while (g_WorldState->current_date <= world.last()) {
            world.simulateDay();
            ++days;
        }
        if (world.playedGames() != 32 * games / 2)
            state.SkipWithError("not every game of the season was played");
    }
    state.counters["games"] = double(world.playedGames());
    state.counters["players"] = double(world.players());
    state.counters["days_per_second"] = benchmark::Counter(double(days), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMemoryMegabytes();
}

void BM_DaysOfAFullRosterWorld(benchmark::State& state)
{
    FullRosterWorld world(4, 16, 60);
    if (!world.ok()) {
        state.SkipWithError("the seasons were not generated");
        return;
    }
    int64_t days = 0;
    int64_t games = 0;
    for (auto _ : state) {
        if (g_WorldState->current_date > world.last()) {
            state.PauseTiming();
            world.rewind();
            state.ResumeTiming();
        }
        const int before = world.playedGames();
        world.simulateDay();
        games += world.playedGames() - before;
        ++days;
    }
    state.counters["days_per_second"] = benchmark::Counter(double(days), benchmark::Counter::kIsRate);
    state.counters["games_per_day"] = days ? double(games) / double(days) : 0.0;
    state.counters["players"] = double(world.players());
    state.counters["peak_MB"] = peakMemoryMegabytes();
}

}  // namespace

BENCHMARK(BM_RegularSeason32Teams82Games)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaysOfASeveralLeagueWorld)->Unit(benchmark::kMicrosecond);
// A full-roster season is one long iteration: repeating it would only add the past seasons' game lines.
BENCHMARK(BM_FullRosterSeason32Teams82Games)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DaysOfAFullRosterWorld)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
