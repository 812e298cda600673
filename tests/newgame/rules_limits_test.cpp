// Tests of the rules page's values: starting values and the rules that keep related fields consistent.
#include "newgame/rules_limits.h"

#include "newgame/league_structure.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The rows with March, April or January pass this year, as those months have the same length in
// any year; the rows that need a 29-day February pass 2020 themselves.
constexpr int kWorldYear = 2019;  // a common year

// One scenario: act changes the limits through their setters, then check reads the result through
// a const reference and so cannot disturb it. std::function lets lambdas, each of its own type,
// share one vector.
struct RuleRow
{
    const char* name;
    std::function<void(RulesLimits&)> act;
    std::function<void(const RulesLimits&)> check;
};

// Runs each row on its own copy of start, so rows do not depend on their order and a change made
// in one cannot leak into the next. An ASSERT that fails inside a check returns from that lambda
// alone, and the loop goes on to the next row.
void runRows(const std::vector<RuleRow>& rows, const RulesLimits& start)
{
    for (const RuleRow& row : rows) {
        // Adds the row's name to failures reported until the end of this iteration; without it a
        // failure would show the line in the lambda but not the scenario.
        SCOPED_TRACE(row.name);
        RulesLimits limits = start;
        row.act(limits);
        row.check(limits);
    }
}

// Players dressed, active roster: dressed <= roster, dressed <= 23, the roster never below its range.
TEST(RulesLimitsRules, RosterSizes)
{
    runRows(
        {
            {"lowering the active roster stops at 20", [](RulesLimits& l) { l.setActiveRoster(15); },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.activeRoster.value, 20);
                 EXPECT_EQ(l.playersDressed.value, 20);
             }},
            {"an active roster of 21 caps players dressed at 21",
             [](RulesLimits& l) {
                 // The roster goes first: it brings the maximum of players dressed down to 21, and
                 // the 23 that follows is then cut to 21.
                 l.setActiveRoster(21);
                 l.setPlayersDressed(23);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.playersDressed.maximum, 21);
                 EXPECT_EQ(l.playersDressed.value, 21);
             }},
            {"an active roster of 30 leaves the cap of players dressed at 23",
             [](RulesLimits& l) { l.setActiveRoster(30); },
             [](const RulesLimits& l) { EXPECT_EQ(l.playersDressed.maximum, 23); }},
            {"more players dressed raise the roster's floor",
             [](RulesLimits& l) {
                 // The dressed count becomes the roster's minimum, so the 21 asked for next comes
                 // back as 22. In the opposite order the roster of 21 would cap the dressed count
                 // instead, which is the case of an earlier row.
                 l.setPlayersDressed(22);
                 l.setActiveRoster(21);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.activeRoster.minimum, 22);
                 EXPECT_EQ(l.activeRoster.value, 22);
             }},
            {"fewer players dressed never open the roster below 20",
             [](RulesLimits& l) {
                 // Moves the roster's minimum up to 22 first, so that the next call has something
                 // to bring down. With 17 dressed the minimum falls back to 20, not to 17, and the
                 // roster of 18 is then raised to 20.
                 l.setPlayersDressed(22);
                 l.setPlayersDressed(17);
                 l.setActiveRoster(18);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.activeRoster.minimum, 20);
                 EXPECT_EQ(l.activeRoster.value, 20);
                 EXPECT_EQ(l.playersDressed.value, 17);
             }},
            {"23 players dressed hold the roster at 23 or more",
             [](RulesLimits& l) {
                 l.setPlayersDressed(23);
                 l.setActiveRoster(40);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.activeRoster.minimum, 23);
                 EXPECT_EQ(l.playersDressed.value, 23);
                 // States the relation itself; the row does not fix what a request for 40 turns
                 // into, only that the roster still holds those dressed.
                 EXPECT_LE(l.playersDressed.value, l.activeRoster.value);
             }},
        },
        RulesLimits());
}

// Deadlines: the day's maximum is the month's length in the world's year.
TEST(RulesLimitsRules, DeadlineDates)
{
    runRows(
        {
            {"February of a leap year", [](RulesLimits& l) { l.setTradingDeadlineMonth(2, 2020); },
             [](const RulesLimits& l) { EXPECT_EQ(l.tradingDeadlineDay.maximum, 29); }},
            {"February of a common year", [](RulesLimits& l) { l.setTradingDeadlineMonth(2, 2019); },
             [](const RulesLimits& l) { EXPECT_EQ(l.tradingDeadlineDay.maximum, 28); }},
            {"the 31st of March becomes the 30th of April",
             [](RulesLimits& l) {
                 // March has to be chosen before the day: the starting maximum is 28, as the last
                 // row shows, and 31 would be cut to that.
                 l.setTradingDeadlineMonth(3, kWorldYear);
                 l.setTradingDeadlineDay(31);
                 // The shorter month lowers the maximum to 30 and pulls the stored 31 down with
                 // it, so the date never names a day that April lacks.
                 l.setTradingDeadlineMonth(4, kWorldYear);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.tradingDeadlineDay.value, 30);
                 EXPECT_EQ(l.tradingDeadlineDay.maximum, 30);
             }},
            {"the transfer deadline follows the same rule",
             [](RulesLimits& l) {
                 l.setTransferDeadlineMonth(1, kWorldYear);
                 l.setTransferDeadlineDay(31);
                 // The leap year gives a maximum of 29, which differs from the trading deadline's
                 // 28, so a setter that touched the wrong deadline would be noticed.
                 l.setTransferDeadlineMonth(2, 2020);
             },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.transferDeadlineDay.value, 29);
                 EXPECT_EQ(l.tradingDeadlineDay.maximum, 28);  // the trading deadline is left alone
             }},
            {"the day cannot be set beyond the box before the month is chosen",
             [](RulesLimits& l) { l.setTradingDeadlineDay(31); },
             [](const RulesLimits& l) { EXPECT_EQ(l.tradingDeadlineDay.value, 28); }},
        },
        RulesLimits());
}

// Two flags are followed here: checked is the choice made, enabled is whether the field can be
// edited. They form a chain, where trading unlocks the deadline's box and the checked box unlocks
// month and day.
TEST(RulesLimitsRules, TradingAndItsDeadline)
{
    runRows(
        {
            {"no trading, no deadline", [](RulesLimits& l) { l.setTrading(false); },
             [](const RulesLimits& l) {
                 // Turning trading off clears the choice as well as locking it, which is why
                 // trading turned on again finds the deadline unchecked.
                 EXPECT_FALSE(l.tradingDeadline.checked);
                 EXPECT_FALSE(l.tradingDeadline.enabled);
                 EXPECT_FALSE(l.tradingDeadlineMonth.enabled);
                 EXPECT_FALSE(l.tradingDeadlineDay.enabled);
             }},
            {"trading again: the deadline can be chosen, its date not yet",
             [](RulesLimits& l) {
                 l.setTrading(false);
                 l.setTrading(true);
             },
             [](const RulesLimits& l) {
                 EXPECT_TRUE(l.tradingDeadline.enabled);
                 EXPECT_FALSE(l.tradingDeadline.checked);
                 EXPECT_FALSE(l.tradingDeadlineMonth.enabled);
                 EXPECT_FALSE(l.tradingDeadlineDay.enabled);
             }},
            {"and with the deadline checked its date can be edited",
             [](RulesLimits& l) {
                 l.setTrading(false);
                 l.setTrading(true);
                 // This call is needed because switching trading off has cleared the box;
                 // switching it on again unlocks the box but leaves the date locked.
                 l.setTradingDeadline(true);
             },
             [](const RulesLimits& l) {
                 EXPECT_TRUE(l.tradingDeadlineMonth.enabled);
                 EXPECT_TRUE(l.tradingDeadlineDay.enabled);
             }},
            {"no deadline while trading", [](RulesLimits& l) { l.setTradingDeadline(false); },
             [](const RulesLimits& l) {
                 EXPECT_TRUE(l.tradingDeadline.enabled);
                 EXPECT_FALSE(l.tradingDeadlineMonth.enabled);
             }},
        },
        RulesLimits());
}

TEST(RulesLimitsRules, SalaryCapAndFloor)
{
    RulesLimits start;
    // Both amounts are set on the fields themselves, not through the setters of RulesLimits that
    // tie cap and floor together. The rows start from a cap of 60,000,000 and a floor of
    // 40,000,000, which leaves room to cross in either direction.
    start.salaryCap.setValue(60000000);
    start.salaryFloor.setValue(40000000);
    runRows(
        {
            {"a floor above the cap raises the cap", [](RulesLimits& l) { l.setSalaryFloor(70000000); },
             [](const RulesLimits& l) {
                 // The amount edited last wins: the floor keeps its 70,000,000 and the cap moves
                 // up from 60,000,000 to meet it, rather than the floor being cut to the cap.
                 EXPECT_EQ(l.salaryCap.value, 70000000);
                 EXPECT_EQ(l.salaryFloor.value, 70000000);
             }},
            {"a cap below the floor lowers the floor", [](RulesLimits& l) { l.setSalaryCap(30000000); },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.salaryCap.value, 30000000);
                 EXPECT_EQ(l.salaryFloor.value, 30000000);
             }},
            {"a cap below its range stops at 20,000,000", [](RulesLimits& l) { l.setSalaryCap(1000); },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.salaryCap.value, 20000000);
                 // The floor ends at the cap's limited amount, not at the 1000 that was asked for.
                 EXPECT_EQ(l.salaryFloor.value, 20000000);
             }},
            {"unchecking the cap locks its amount", [](RulesLimits& l) { l.setSalaryCapActive(false); },
             [](const RulesLimits& l) {
                 // Each check box locks its own amount and leaves the other editable.
                 EXPECT_FALSE(l.salaryCap.enabled);
                 EXPECT_TRUE(l.salaryFloor.enabled);
             }},
            {"unchecking the floor locks its amount", [](RulesLimits& l) { l.setSalaryFloorActive(false); },
             [](const RulesLimits& l) {
                 EXPECT_FALSE(l.salaryFloor.enabled);
                 EXPECT_TRUE(l.salaryCap.enabled);
             }},
            {"checking the cap again unlocks it",
             [](RulesLimits& l) {
                 l.setSalaryCapActive(false);
                 l.setSalaryCapActive(true);
             },
             [](const RulesLimits& l) { EXPECT_TRUE(l.salaryCap.enabled); }},
        },
        start);
}

// The prospects age and the salary levels are not on the wizard's page: their rules act only where they exist.
TEST(RulesLimitsRules, AgesAndSalaryLevelsWhereOffered)
{
    RulesLimits offered;
    // The arguments are value, minimum and maximum. The minimum of 0 lies well below the minimum
    // age, so the rows can show the setters raising it.
    offered.prospectsAge = BoundedValue(18, 0, 99);
    // The levels are given in rising order: poor, average, good, star. The setters keep that order
    // by moving the neighbours that the new amount would pass.
    offered.salaryLevels = SalaryLevels{500000, 1000000, 3000000, 8000000};
    runRows(
        {
            {"the prospects age stays above the minimum age", [](RulesLimits& l) { l.setMinimumAge(20); },
             [](const RulesLimits& l) {
                 // The field is optional, so its presence is asserted before it is dereferenced;
                 // on failure the lambda returns before the lines below read an empty optional.
                 ASSERT_TRUE(l.prospectsAge);
                 // The prospects age must be at least one year above the minimum age: 20 + 1 = 21,
                 // so the starting 18 is pulled up.
                 EXPECT_EQ(l.prospectsAge->value, 21);
                 EXPECT_EQ(l.prospectsAge->minimum, 21);
             }},
            {"a prospects age set below the minimum age comes back above it",
             [](RulesLimits& l) { l.setProspectsAge(10); },
             [](const RulesLimits& l) {
                 // Setting the prospects age also refreshes its lower bound from the minimum age,
                 // 18 + 1 = 19, so the 10 asked for ends at 19.
                 EXPECT_EQ(l.prospectsAge->minimum, 19);
                 EXPECT_EQ(l.prospectsAge->value, 19);
             }},
            {"a poor level above all raises every level", [](RulesLimits& l) { l.setSalaryPoor(9000000); },
             [](const RulesLimits& l) {
                 // 9,000,000 exceeds even the star level's 8,000,000, so the push runs through all
                 // three levels above.
                 EXPECT_EQ(l.salaryLevels->average, 9000000);
                 EXPECT_EQ(l.salaryLevels->good, 9000000);
                 EXPECT_EQ(l.salaryLevels->star, 9000000);
             }},
            {"a star level below all lowers every level", [](RulesLimits& l) { l.setSalaryStar(100000); },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.salaryLevels->poor, 100000);
                 EXPECT_EQ(l.salaryLevels->average, 100000);
                 EXPECT_EQ(l.salaryLevels->good, 100000);
             }},
            {"an average level between its neighbours moves nothing else",
             [](RulesLimits& l) { l.setSalaryAverage(2000000); },
             [](const RulesLimits& l) {
                 EXPECT_EQ(l.salaryLevels->poor, 500000);
                 EXPECT_EQ(l.salaryLevels->good, 3000000);
             }},
            {"a good level below average pulls average, not poor", [](RulesLimits& l) { l.setSalaryGood(800000); },
             [](const RulesLimits& l) {
                 // Average falls from 1,000,000 to 800,000 to stay no higher than good. Poor, at
                 // 500,000, is already below that, so the pull stops there.
                 EXPECT_EQ(l.salaryLevels->average, 800000);
                 EXPECT_EQ(l.salaryLevels->poor, 500000);
                 EXPECT_EQ(l.salaryLevels->star, 8000000);
             }},
        },
        offered);

    // The setters must accept calls when the optional fields are empty and must not create them,
    // while the minimum age still takes its new value.
    RulesLimits page;  // as the wizard builds it: neither field
    page.setMinimumAge(20);
    page.setSalaryPoor(9000000);
    page.setProspectsAge(30);
    EXPECT_EQ(page.minimumAge.value, 20);
    EXPECT_FALSE(page.prospectsAge);
    EXPECT_FALSE(page.salaryLevels);
}

TEST(RulesLimitsStart, ValuesFromTheLevelsRules)
{
    // Several amounts lie outside their boxes on purpose, to show that starting values are limited
    // just like edited ones.
    LeagueRules rules;
    rules.SalaryCap = 0;
    rules.SalaryFloor = 44000000;
    rules.Trading = false;
    rules.MaximumAge = 20;
    rules.MinimumSalary = 100000;
    rules.InjuryCounter = 30;
    rules.RestrictedFas = true;

    RulesLimits top = RulesLimits::initial(&rules, WizardLevel::Top, 500000);
    // A cap of 0 in the rules leaves the box unchecked, yet the amount still has to be a legal one
    // for its field.
    EXPECT_FALSE(top.salaryCapActive.checked);
    EXPECT_EQ(top.salaryCap.value, 20000000);  // the box's floor
    EXPECT_TRUE(top.salaryFloorActive.checked);
    EXPECT_EQ(top.salaryFloor.value, 44000000);
    EXPECT_FALSE(top.trading.checked);
    // The starting state keeps the deadline checked with trading off; it is the later call to
    // setTrading(false) that clears it.
    EXPECT_TRUE(top.tradingDeadline.checked);
    EXPECT_EQ(top.maximumAge.value, 25);      // the box's floor
    EXPECT_EQ(top.injuryCounter.value, 21);   // the box's ceiling
    // The third argument to initial becomes the lower bound, so the 100,000 from the rules is
    // raised to 500,000.
    EXPECT_EQ(top.minimumSalary.minimum, 500000);
    EXPECT_EQ(top.minimumSalary.value, 500000);
    EXPECT_TRUE(top.restrictedFas.checked);
    EXPECT_TRUE(top.freeAgents.checked);
    EXPECT_EQ(top.minimumAge.value, 18);

    // Null rules are accepted and give default values. The junior level lowers the maximum of the
    // minimum age to 15, and the value follows, where the top level above starts at 18.
    RulesLimits junior = RulesLimits::initial(nullptr, WizardLevel::Junior, 0);
    EXPECT_EQ(junior.minimumAge.maximum, 15);
    EXPECT_EQ(junior.minimumAge.value, 15);
    EXPECT_EQ(junior.playersDressed.value, 20);
    EXPECT_EQ(junior.activeRoster.value, 23);
}

TEST(RulesLimitsStart, GameRulesOfALeague)
{
    LeagueRules rules;
    rules.PointsDraw = 1;
    rules.SkaterOvertime = 9;  // beyond the box: 5 at most
    const GameRuleValues fromRules = GameRuleValues::initial(&rules);
    EXPECT_EQ(fromRules.pointsDraw.value, 1);
    EXPECT_EQ(fromRules.skaterOvertime.value, 5);
    // From here on the expected values belong to rules this test did not set, so they depend on
    // the defaults.
    EXPECT_EQ(fromRules.pointsWin.value, 2);
    EXPECT_EQ(fromRules.lengthOvertimePO.value, 20);
    EXPECT_TRUE(fromRules.suddenDeath.checked);
    EXPECT_FALSE(fromRules.overtimeDraw.checked);
    EXPECT_EQ(fromRules.periodLengthPO.value, 20);
    EXPECT_EQ(fromRules.penaltyShotsPO.value, 0);
    EXPECT_TRUE(fromRules.suddenDeathPO.checked);
}

TEST(RulesLimitsPage, RulesTabsShowOneLeaguesGameRules)
{
    RulesPage page;
    // Three leagues make 0 to 2 the valid choices, and the first is shown before anything is
    // selected.
    page.gameRules = {GameRuleValues(), GameRuleValues(), GameRuleValues()};
    EXPECT_TRUE(page.gameRulesShown(0));
    page.selectRules(1);
    EXPECT_FALSE(page.gameRulesShown(0));
    EXPECT_TRUE(page.gameRulesShown(1));
    EXPECT_FALSE(page.gameRulesShown(2));
    // An index past the end is ignored and leaves league 1 selected, rather than showing nothing
    // or moving to the last league.
    page.selectRules(3);  // no fourth league
    EXPECT_TRUE(page.gameRulesShown(1));
}

TEST(RulesLimitsFields, BoundsDragValuesAndEachOther)
{
    struct Row
    {
        const char* name;
        std::function<bool(BoundedValue&)> act;
        // The expected return value, which reports a change of the value and not of a bound: the
        // last row lowers the maximum from 30 to 25 but returns false, as 20 still fits.
        bool changed;
        int value, minimum, maximum;
    };
    // Each row starts from 20 within 10 to 30. The bound set last wins: a minimum of 40 drags the
    // maximum and the value up to 40, and a maximum of 5 drags both others down to 5.
    const std::vector<Row> rows{
        {"a value above the maximum", [](BoundedValue& b) { return b.setValue(50); }, true, 30, 10, 30},
        {"the same value", [](BoundedValue& b) { return b.setValue(20); }, false, 20, 10, 30},
        {"a minimum above the value", [](BoundedValue& b) { return b.setMinimum(25); }, true, 25, 25, 30},
        {"a minimum above the maximum", [](BoundedValue& b) { return b.setMinimum(40); }, true, 40, 40, 40},
        {"a maximum below the minimum", [](BoundedValue& b) { return b.setMaximum(5); }, true, 5, 5, 5},
        {"a maximum above the value", [](BoundedValue& b) { return b.setMaximum(25); }, false, 20, 10, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoundedValue field(20, 10, 30);
        // The action runs here, once, and must come before the checks below, which read the field
        // it has changed.
        EXPECT_EQ(row.act(field), row.changed);
        EXPECT_EQ(field.value, row.value);
        EXPECT_EQ(field.minimum, row.minimum);
        EXPECT_EQ(field.maximum, row.maximum);
    }
}

TEST(RulesLimitsFields, DaysInMonth)
{
    // Each entry is year, month, expected days. 1900 divides by 100 but not by 400 and so is a
    // common year, while 2000 is a leap year. Year 0 counts as common, and months outside 1 to 12
    // give 31 instead of failing.
    const std::vector<std::tuple<int, int, int>> rows{
        {2020, 2, 29}, {2019, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2019, 4, 30},
        {2019, 12, 31}, {0, 2, 28}, {2019, 13, 31}, {2019, 0, 31},
    };
    for (const auto& [year, month, days] : rows)
        EXPECT_EQ(daysInMonth(year, month), days) << year << "-" << month;
}

}  // namespace
