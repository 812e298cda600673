// Speed of the trade planner on a trading-deadline day of a thirty-club league (35 to 70 planned trades):
// time per league-day and the heap allocations made inside it; and the whole day advance of that day.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "ai/trade_planner.h"
#include "fixture_benchmark_main.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "world/game_settings.h"
#include "support/allocation_counter.h"
#include "support/fixture_world.h"
#include "support/trading_rosters.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Thirty clubs of four strengths on contracts with three rounds of picks; today is the trading deadline.
struct DeadlineWorld
{
    // The steps build on each other: the rosters come first, because the loop over g_PlayerList
    // further down gives ratings, rights and contracts to the players they created. Today's date
    // is read from g_WorldState, which must be set once `world` is constructed.
    explicit DeadlineWorld(uint32_t seed) : world(30, seed)
    {
        rkv_test::generateTradingRosters(world);
        CLeague* league = world.league;
        league->m_nTradeFrequency = 50;
        // The same four values twice; the copy below writes all eight, so m_iSalaryAnchors must
        // have room for them.
        const int32_t levels[8] = {39000, 85000, 127500, 200000, 39000, 85000, 127500, 200000};
        std::copy(std::begin(levels), std::end(levels), league->m_iSalaryAnchors);
        LeagueRules* rules = world.rules;
        rules->Trading = true;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = g_WorldState->current_date;
        rules->TransfersInLeague = false;
        rules->TransfersOtherLeagues = false;
        rules->LeagueRights = true;
        // The league holds this game only as a pointer. The destructor takes it out of m_lGames
        // before deleting it, so the league is not left with a dangling entry.
        lastGame = new Game;
        lastGame->m_nType = GAME_REGULAR_SEASON;
        lastGame->m_Date = g_WorldState->current_date.addDays(200);
        league->m_lGames.append(lastGame);
        draft = new Draft;
        draft->m_Date = g_WorldState->current_date.addDays(300);
        g_DraftList.append(draft);
        // Taken after the append, so the index is that of the draft just added, whatever the list
        // held before.
        league->m_iDraftIndex = g_DraftList.size() - 1;
        for (CTeam* team : world.teams) {
            team->playerBudget = 60000000;
            team->waiverClaims = QVector<int32_t>(CTeam::kWaiverClaimSlots, -1);
            // A pick is three numbers in a row: 2021, the round and the club's own id. Three
            // rounds give nine numbers, and pickCount below counts picks, not numbers, so it must
            // change together with this loop.
            for (int round = 1; round <= 3; ++round)
                team->draftPicks << int16_t(2021) << int16_t(round) << int16_t(team->id);
            team->pickCount = 3;
        }
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            player->Ability = rkv_test::tradingAbility(player->id);
            // The new ability may exceed the generated potential; the maximum keeps potential from
            // falling below ability.
            player->PotentialRating = std::max(player->PotentialRating, player->Ability);
            player->RoleDate = g_WorldState->current_date.addDays(-500);
            player->SetLeagueRightsTeam(league->m_iId, player->FranchiseId);
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            // One to three seasons at the same salary, by player id: id 7 gives 1 + 7 % 3 = 2
            // seasons, and an ability of 50 gives 40000 + 20000 * 50 = 1040000 for each.
            for (int season = 0; season < 1 + player->id % 3; ++season)
                contract.SetSalary(contract.CurrentSeason + season, 0, 40000 + 20000 * int(player->Ability));
        }
    }
    // Runs before the member `world` is destroyed, so the league is still there to give up its
    // game. Emptying the global lists lets the next world start with no offers, trades or drafts;
    // the draft made above is deleted through g_DraftList.
    ~DeadlineWorld()
    {
        world.league->m_lGames.removeAll(lastGame);
        delete lastGame;
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    rkv_test::FixtureWorld world;
    Game* lastGame = nullptr;
    Draft* draft = nullptr;
};

void BM_TradeDeadlineDay(benchmark::State& state)
{
    int64_t leagueDays = 0;
    int64_t deals = 0;
    long allocations = 0;
    // Each iteration plays a new world, as a turn uses up the deadline day. Five iterations take
    // seeds 1 to 5, the same on every run.
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<DeadlineWorld>(seed++);
        state.ResumeTiming();
        // Created after the world is built and read straight after the turn, so neither building
        // nor tearing down the world enters the count.
        rkv_test::AllocationCounter counter;
        runLeagueTradeTurn(world->world.league);
        allocations += counter.count();
        state.PauseTiming();
        // The trade history must be read before the reset, since the world's destructor empties
        // it.
        deals += g_TradeHistoryList.size();
        world.reset();
        state.ResumeTiming();
        ++leagueDays;
    }
    state.SetItemsProcessed(leagueDays);
    state.counters["deals_per_league_day"] = benchmark::Counter(double(deals) / double(leagueDays ? leagueDays : 1));
    state.counters["allocations_per_league_day"] =
        benchmark::Counter(double(allocations) / double(leagueDays ? leagueDays : 1));
    if (!rkv_test::AllocationCounter::available())
        state.SetLabel("allocations not counted on this build");
}
BENCHMARK(BM_TradeDeadlineDay)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole AdvanceWorldDate of the deadline day: the thirty clubs' routines, the players' day and the league
// loop with its trades; the simulation object never autosaves.
void BM_DeadlineDayAdvance(benchmark::State& state)
{
    GameSettings settings;
    settings.autosave_frequency = 4;
    CSim sim;
    // The day advance reaches the settings and the simulation through globals. These point at this
    // function's locals for the length of the run, so the old pointers are kept to be put back.
    GameSettings* const previousSettings = g_GameSettings;
    CSim* const previousSim = g_CSim;
    g_GameSettings = &settings;
    g_CSim = &sim;
    int64_t days = 0;
    int64_t deals = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<DeadlineWorld>(seed++);
        // Set while the clock is stopped, on top of the setup shared with the trade turn
        // benchmark.
        world->world.league->m_nSeasonPhase = SEASON_REGULAR;
        state.ResumeTiming();
        AdvanceWorldDate();
        state.PauseTiming();
        deals += g_TradeHistoryList.size();
        world.reset();
        state.ResumeTiming();
        ++days;
    }
    // Must happen before the function returns, or the globals would point at destroyed locals.
    g_GameSettings = previousSettings;
    g_CSim = previousSim;
    state.SetItemsProcessed(days);
    state.counters["deals_per_day"] = benchmark::Counter(double(deals) / double(days ? days : 1));
}
BENCHMARK(BM_DeadlineDayAdvance)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return runFixtureBenchmarks(argc, argv);
}
