// A club's player and staff budgets from its payroll and market, and the yearly move of its attendance.
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

class BudgetWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
    }
    void TearDown() override
    {
        // The staff list holds raw pointers to objects the tests allocate, so they are freed here
        // and do not add to the next test's staff payroll.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    // Without players the organisation's season payroll is the salary booked so far.
    void setPayroll(int32_t payroll) { club->playerExpensesToDate = payroll; }

    LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

// The allowance has a random part, so each row gives a range, tried over 20 fixed seeds.
TEST_F(BudgetWorld, PlayerBudgetAddsAnAllowanceCappedAtThirtyFivePercentAndRoundedUp)
{
    struct Case
    {
        int32_t payroll;
        uint16_t market;
        int32_t low;
        int32_t high;
    };
    // Row three: 800,000 + 225,000 gives the low end of 1,025,000. With the full random 100,000 it
    // would be 1,125,000, but the cap of 1.35 x 800,000 stops it at 1,080,000.
    const Case cases[] = {
        {0, 2, 0, 0},                          // the cap of 1.35 x payroll
        {3000000, 2, 4000000, 4050000},         // 1,000,000 + up to 500,000, but at most 4,050,000
        {800000, 0, 800000 + 225000, 1080000},  // 0.9 x 250,000 + up to 100,000
        {50000000, 5, 50000000 + 4800000, 50000000 + 7800000},
    };
    for (int seed = 1; seed <= 20; ++seed) {
        g_Random.seed(uint32_t(seed));
        g_Random.reload();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "payroll " << c.payroll << ", seed " << seed);
            setPayroll(c.payroll);
            club->market = c.market;
            club->CalculateBudget();
            EXPECT_GE(club->playerBudget, c.low);
            EXPECT_LE(club->playerBudget, c.high);
            // The 800,000 row is left out here and checked for its range alone.
            if (c.payroll >= 1000000) {
                EXPECT_EQ(club->playerBudget % 10000, 0);
            }
        }
    }
}

TEST_F(BudgetWorld, HistoricalBudgetComesFromTheLeagueWithAPayrollFloor)
{
    // Mode 2 takes the budget from the league's value, and the results are exact, so no seeding is
    // needed.
    world.state.game_mode = 2;
    league->m_iFinancialValueB = 2000000;
    setPayroll(1000000);
    club->market = 4;
    club->CalculateBudget();
    // 1.1 x 2,000,000, well above the payroll floor of 1.05 x 1,000,000.
    EXPECT_EQ(club->playerBudget, 2200000);
    club->market = 7;  // unknown market: nothing from the league, the payroll floor lifts it
    club->CalculateBudget();
    EXPECT_EQ(club->playerBudget, 1050000);
    setPayroll(2000000);
    club->market = 2;
    club->CalculateBudget();
    // The floor again, 1.05 x 2,000,000, as the league's share for this market lies below it.
    EXPECT_EQ(club->playerBudget, 2100000);
}

TEST_F(BudgetWorld, StaffBudgetScalesTheStaffPayrollAndHasAFloor)
{
    auto* coach = new CPersonal;
    coach->teamId = club->id;
    coach->salary = 100000;
    g_PersonalList.append(coach);
    struct Case
    {
        uint16_t market;
        int32_t playerBudget;
        uint16_t mode;
        int32_t expected;
    };
    // The salary of 100,000 is the whole staff payroll. Market 5 makes it 140,000 and mode 2
    // multiplies that by 1.2. The floor depends on the player budget: 250,000 at 5,000,000, but
    // below 140,000 at 1,000,000.
    const Case cases[] = {
        {5, 5000000, 0, 250000},  // 140,000 raised to the floor
        {5, 1000000, 0, 140000},
        {0, 1000000, 0, 120000},  // 118,000 rounded up
        {5, 1000000, 2, 170000},  // 168,000 rounded up
        {9, 0, 0, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "market " << c.market << ", budget " << c.playerBudget);
        world.state.game_mode = c.mode;
        club->market = c.market;
        // Set directly, which keeps the random part of CalculateBudget() out of the floor.
        club->playerBudget = c.playerBudget;
        club->CalculateStaffBudget();
        EXPECT_EQ(club->staffBudget, c.expected);
    }
}

TEST_F(BudgetWorld, AttendanceMovesWithTheWinShareAgainstPar)
{
    struct Case
    {
        bool draws;
        uint16_t wins;
        uint16_t losses;
        int32_t change;
    };
    // The changes fit 1000 x (win share - par), with par 0.5 with draws and 0.56 without. For
    // 60-22 the share is 0.7317, so 171.7 is cut to 171.
    const Case cases[] = {{true, 41, 41, 0}, {false, 41, 41, -60}, {false, 60, 22, 171}, {true, 0, 0, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << "-" << c.losses << (c.draws ? " with draws" : ""));
        g_RulesList.last()->OvertimeDraw = c.draws;
        club->currentStatLine.regulationWins = c.wins;
        club->currentStatLine.regulationLosses = c.losses;
        // Reset for each case, because the update changes the figure in place and the moves would
        // add up.
        club->averageHomeAttendance = 10000;
        club->UpdateAverageAttendance();
        EXPECT_EQ(club->averageHomeAttendance, 10000 + c.change);
    }
}

}  // namespace
