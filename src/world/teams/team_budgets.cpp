// A club's player and staff budgets, set whenever it is set up for play, the yearly move of its average
// attendance after the season, and the attendance of its played games.
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team_roster_support.h"

#include <algorithm>
#include <climits>
#include <cmath>

using roster::leagueOf;
using roster::rulesOf;

namespace {

// Both tables are indexed by market, 0 to 5, so their length must match kMarketSizes. The lookups
// below test market against it first and bring their own fallback factor.
constexpr uint16_t kMarketSizes = 6;
const double kPlayerBudgetFactor[kMarketSizes] = {0.90, 0.95, 1.00, 1.05, 1.10, 1.20};
const double kStaffBudgetFactor[kMarketSizes] = {1.18, 1.20, 1.23, 1.30, 1.35, 1.40};

bool historicalGame()
{
    return g_WorldState && g_WorldState->game_mode == 2;
}

// Whole amounts from reals are truncated, and a budget never leaves the int range.
int32_t truncatedMoney(double value)
{
    // NaN fails the comparison with itself and yields 0; negatives are kept but stop at
    // -2147483647.
    if (!(value == value) || value <= 0.0)
        return value < 0.0 ? int32_t(std::max(value, -2147483647.0)) : 0;
    return int32_t(std::min(value, 2147483647.0));
}

}  // namespace

// Sets playerBudget from payroll and market size. CalculateStaffBudget reads the result, so this
// has to run first.
void CTeam::CalculateBudget()
{
    const int32_t payroll = GetPayroll(true, false, false);
    if (historicalGame()) {
        const CLeague* league = leagueOf(this);
        if (!league)
            return;
        // An unknown market size counts for nothing here: the payroll floor below lifts the budget.
        const double factor = market < kMarketSizes ? kPlayerBudgetFactor[market] : 0.0;
        // With a factor of 1.00, a value of 50,000,000 and a payroll of 60,000,000, the floor of
        // 1.05 times payroll wins and gives 63,000,000 before rounding.
        int32_t budget = truncatedMoney(league->m_iFinancialValueB * factor);
        if (1.05 * payroll > budget)
            budget = truncatedMoney(1.05 * payroll);
        playerBudget = roundMoney(budget, true);
        return;
    }
    const double factor = market < kMarketSizes ? kPlayerBudgetFactor[market] : 1.0;
    // Drawn only outside the historical game; u scales the random part of the allowance, factor
    // the fixed part.
    const double u = double(g_Random.randInt()) / 4294967295.0;
    double allowance;
    if (payroll < 1000000)
        allowance = u * 100000.0 + factor * 250000.0;
    else if (payroll < 5000000)
        allowance = u * 500000.0 + factor * 1000000.0;
    else if (payroll < 10000000)
        allowance = u * 1000000.0 + factor * 1000000.0;
    else if (payroll < 20000000)
        allowance = u * 2000000.0 + factor * 2000000.0;
    else if (payroll < 40000000)
        allowance = u * 2000000.0 + factor * 2750000.0;
    else
        allowance = u * 3000000.0 + factor * 4000000.0;
    int64_t budget = int64_t(payroll) + truncatedMoney(allowance);
    // The cap matters for small payrolls: at 500,000 with factor 1.00 and u 0.5 the allowance is
    // 300,000, but 1.35 times payroll holds the budget to 675,000. A payroll of 0 therefore gives
    // 0.
    budget = std::min<int64_t>(budget, truncatedMoney(1.35 * payroll));
    playerBudget = roundMoney(int32_t(std::min<int64_t>(budget, 2147483647)), true);
}

void CTeam::CalculateStaffBudget()
{
    const double factor = market < kMarketSizes ? kStaffBudgetFactor[market] : 1.0;
    int32_t budget = truncatedMoney(GetStaffPayroll() * factor);
    if (historicalGame())
        budget = truncatedMoney(budget * 1.2);
    budget = roundMoney(budget, true);
    // Five percent of the player budget is the least a club gets: 80,000,000 gives 4,000,000.
    // Dividing first keeps the intermediate value small.
    const int32_t floor = playerBudget / 100 * 5;
    if (budget < floor)
        budget = roundMoney(floor, true);
    staffBudget = budget;
}

void CTeam::UpdateAverageAttendance()
{
    const LeagueRules* rules = rulesOf(leagueOf(this));
    const double par = rules && rules->OvertimeDraw ? 0.5 : 0.56;
    const uint16_t games = GetGamesPlayed();
    const double winShare = games > 0 ? double(currentStatLine.regulationWins) / games : 0.0;
    // Each thousandth of win share above or below par moves the average by one spectator: 41 wins
    // in 82 games against 0.56 costs 60. With no games the share is 0, so the average drops by the
    // full par.
    averageHomeAttendance += int32_t((winShare - par) * 1000.0);
}

int32_t CTeam::GetAttendance(bool total, bool home) const
{
    const CLeague* league = leagueOf(this);
    if (!league)
        return 0;
    int64_t sum = 0;
    int64_t games = 0;
    for (const Game* game : league->m_lGames) {
        if (!game || !game->m_bPlayed || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        if ((home ? game->m_nHomeTeamId : game->m_nAwayTeamId) != id)
            continue;
        sum += game->m_iAttendance;
        ++games;
    }
    if (games == 0)
        return 0;
    // Games of 15,000, 16,000 and 17,001 give a total of 48,001 or an average of 16,000, as the
    // division drops the remainder.
    const int64_t result = total ? sum : sum / games;
    return int32_t(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}
