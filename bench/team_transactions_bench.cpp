// Speed of a club's transaction log: after a simulated regular season of a sixteen-club league (the day advance's
// own signings, call-ups and trades), and with a trade history of a hundred to ten thousand trades, which the log
// walks once per refill.
#include "ai/trade_history.h"
#include "app/team/team_transactions.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/schedule_builder.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Sixteen clubs with full rosters that play a regular season of twenty games each, day by day.
class PlayedSeason
{
public:
    // The member world is built before this body runs; the body then puts its own settings and
    // simulator into the globals before rosters, schedule and days are made. The earlier pointers
    // are kept for the destructor.
    PlayedSeason() : world(16, 2024)
    {
        m_previousSettings = g_GameSettings;
        m_previousSim = g_CSim;
        m_settings.autosave_frequency = 4;
        g_GameSettings = &m_settings;
        g_CSim = &m_sim;
        world.generateRosters();
        world.readyForGames();
        world.rules->RegSeasonGames = 20;
        ok = generateSchedule(world.league);
        QDate last;
        // The latest date is searched for, so the list's order does not matter. With no games it
        // stays invalid, sorts before any valid date, and the loop below plays no day.
        for (const Game* game : qAsConst(world.league->m_lGames))
            if (!last.isValid() || game->m_Date > last)
                last = game->m_Date;
        // The comparison includes the last date, so that day's games are played too. A failed
        // schedule skips the loop and leaves ok false, which makes the benchmarks skip.
        while (ok && g_WorldState->current_date <= last) {
            m_sim.simulateDay(true);
            AdvanceWorldDate();
        }
        season = uint16_t(g_WorldState->current_year);
        for (const Game* game : qAsConst(world.league->m_lGames))
            played += game->m_bPlayed;
    }
    // Trades and games are freed and their lists emptied here, so no dangling pointers remain when
    // world is destroyed after this body. The globals must be restored before m_settings and
    // m_sim, which they point to, go.
    ~PlayedSeason()
    {
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Trades between the clubs in turn over the season, each of two players, added to the history.
    void addTrades(int count)
    {
        // Only history entries are made: no player changes club. The player list must not be
        // empty, since its size is a divisor below.
        const int clubs = world.teams.size();
        for (int i = 0; i < count; ++i) {
            auto* trade = new TradeHistoryEntry;
            trade->id = g_TradeHistoryList.size();
            // The dates repeat after 150 trades, running from 1 October to 27 February.
            trade->date = QDate(season, 10, 1).addDays(i % 150);
            trade->teamA = world.teams.at(i % clubs)->id;
            // The partner moves one club further each round. With 16 clubs, trade 0 pairs clubs 0
            // and 1, and trade 16 pairs 0 and 2. At trade 240 the sum is 256, which gives club 0
            // itself, so the next lines take club 2.
            trade->teamB = world.teams.at((i + 1 + i / clubs) % clubs)->id;
            if (trade->teamB == trade->teamA)
                trade->teamB = world.teams.at((i + 2) % clubs)->id;
            trade->playersToB << (i * 7) % g_PlayerList.size();
            trade->playersToA << (i * 13 + 5) % g_PlayerList.size();
            g_TradeHistoryList << trade;
        }
    }

    rkv_test::FixtureWorld world;
    bool ok = false;
    uint16_t season = 0;
    int played = 0;

private:
    GameSettings m_settings;
    CSim m_sim;
    GameSettings* m_previousSettings = nullptr;
    CSim* m_previousSim = nullptr;
};

// Built on first use and gone before the application object is (see main).
std::unique_ptr<PlayedSeason> g_season;

// Both benchmarks share this one season, and the call sits before their timed loops, so playing it
// is not measured.
PlayedSeason& playedSeason()
{
    if (!g_season)
        g_season = std::make_unique<PlayedSeason>();
    return *g_season;
}

void BM_TransactionLogAfterASimulatedSeason(benchmark::State& state)
{
    PlayedSeason& world = playedSeason();
    if (!world.ok) {
        state.SkipWithError("the season's schedule could not be made");
        return;
    }
    const CTeam* club = world.world.teams.first();
    int rows = 0;
    for (auto _ : state) {
        const QVector<TeamTransactionRow> log = teamTransactionRows(club, world.season);
        rows = log.size();
        benchmark::DoNotOptimize(log.constData());
    }
    state.counters["rows"] = rows;
    state.counters["players"] = g_PlayerList.size();
    state.counters["games"] = world.played;
    state.counters["trades"] = g_TradeHistoryList.size();
}
BENCHMARK(BM_TransactionLogAfterASimulatedSeason)->Unit(benchmark::kMicrosecond);

void BM_TransactionLogWithTradeHistory(benchmark::State& state)
{
    PlayedSeason& world = playedSeason();
    if (!world.ok) {
        state.SkipWithError("the season's schedule could not be made");
        return;
    }
    // The trades already in the history stay; this count marks where the benchmark's own begin.
    const int before = g_TradeHistoryList.size();
    world.addTrades(int(state.range(0)));
    const CTeam* club = world.world.teams.first();
    int rows = 0;
    for (auto _ : state) {
        const QVector<TeamTransactionRow> log = teamTransactionRows(club, world.season);
        rows = log.size();
        benchmark::DoNotOptimize(log.constData());
    }
    state.counters["rows"] = rows;
    state.counters["trades"] = g_TradeHistoryList.size();
    // The added trades sit at the end, so taking from there removes just those. Without this,
    // repeated runs and larger arguments would pile up on each other.
    while (g_TradeHistoryList.size() > before)
        delete g_TradeHistoryList.takeLast();
}
BENCHMARK(BM_TransactionLogWithTradeHistory)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rkv_test::FixtureApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Left to itself, this global would be destroyed after main returns, when the application
    // object is already gone.
    g_season.reset();
    benchmark::Shutdown();
    return 0;
}
