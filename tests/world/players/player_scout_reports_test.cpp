// Other clubs' scouting reports on a player going stale week by week: which reports take the weekly step,
// what a stale report then says, and the days on which the step runs.
#include "world/leagues/league_test_helpers.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void reseedPlayerScoutReports(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
}

// His organisation's club with its farm club, a parent club of the organisation, and a club of another league
// whose qualities lift the estimates of its reports. The skater (ability 5) plays for his organisation's club.
class ScoutReportWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.state.current_date = QDate(2020, 1, 14);  // a Tuesday
        home = world.addLeague();
        away = world.addLeague();
        std::fill(std::begin(away->m_nLevelGaps), std::end(away->m_nLevelGaps), uint16_t(50));  // quality 50
        organisation = world.addTeam(home->m_iId);
        farm = world.addTeam(home->m_iId);
        parent = world.addTeam(home->m_iId);
        scouting = world.addTeam(away->m_iId);
        organisation->parentTeams[0] = parent->id;
        player = world.addPlayer(organisation->id);
        player->FranchiseId = organisation->id;
        player->Position = 4;
        player->Ability = 5.0;
        player->ScoutingError = -8;
    }
    void TearDown() override
    {
        qDeleteAll(player->ScoutReports);
        player->ScoutReports.clear();
    }
    ScoutReport* addReport(int32_t team, uint16_t level, int weeksAgo, double error = -2.0)
    {
        auto* report = new ScoutReport;
        report->teamId = team;
        report->level = level;
        report->updateDate = world.state.current_date.addDays(-7 * weeksAgo);
        report->abilityError = error;
        report->potentialError = error;
        report->perceivedAbility = 4.0;
        report->perceivedPotential = 6.0;
        player->ScoutReports.append(report);
        return report;
    }

    rkv_test::LeagueWorld world;
    CLeague* home = nullptr;
    CLeague* away = nullptr;
    CTeam* organisation = nullptr;
    CTeam* farm = nullptr;
    CTeam* parent = nullptr;
    CTeam* scouting = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(ScoutReportWorld, OnlyAFullReportOfAClubOutsideHisOrganisationGoesStale)
{
    player->teamId = farm->id;  // he plays for the farm club this season
    ScoutReport* outside = addReport(scouting->id, 4, 3);
    const struct {
        const char* name;
        ScoutReport* report;
        uint16_t level;
    } kept[] = {
        {"his organisation's own", addReport(organisation->id, 4, 200), 4},
        {"the club he plays for", addReport(farm->id, 4, 200), 4},
        {"a parent club of his organisation", addReport(parent->id, 4, 200), 4},
        {"central scouting", addReport(-1, 4, 200), 4},
        {"a club that does not exist", addReport(99, 4, 200), 4},
        {"not fully scouted", addReport(scouting->id, 3, 200), 3},
    };
    // Week after week the outside report's chance grows with its age; the others never move.
    int steps = 0;
    while (steps < 60 && outside->level == 4) {
        player->ProgressScoutReports();
        world.state.current_date = world.state.current_date.addDays(7);
        ++steps;
    }
    EXPECT_EQ(outside->level, 3);
    EXPECT_NE(outside->perceivedAbility, 4.0);
    for (const auto& k : kept) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.report->level, k.level);
        EXPECT_EQ(k.report->abilityError, -2.0);
        EXPECT_EQ(k.report->perceivedAbility, 4.0);
    }
}

TEST_F(ScoutReportWorld, AReportStartedThisWeekDrawsNothing)
{
    addReport(scouting->id, 4, 0);
    reseedPlayerScoutReports(5);
    const uint32_t next = g_Random.randInt();
    reseedPlayerScoutReports(5);
    player->ProgressScoutReports();
    EXPECT_EQ(g_Random.randInt(), next);
}

struct StaleCase
{
    const char* name;
    double error;         // the report's before
    int32_t scoutingError;  // his own
    double potential;     // the report's before
};

TEST_F(ScoutReportWorld, AStaleReportsErrorDriftsOutButStopsAtHisOwnAndItsEstimateIsTakenAnew)
{
    // A report of more than a hundred weeks always goes stale; the second draw is the drift.
    reseedPlayerScoutReports(17);
    g_Random.randScaled(100.0);
    const double step = std::floor(g_Random.randScaled(20.0) + 0.5);
    ASSERT_GT(step, 0.0);
    const StaleCase cases[] = {
        {"a negative error grows down", -1.0, -40, 6.0},
        {"to no lower than his own", -2.0, -3, 6.0},
        {"a positive error grows up", 1.0, 40, 6.0},
        {"to no higher than his own", 1.0, 2, 6.0},
        {"an error of 0 grows up, then is held at his own negative error", 0.0, -8, 6.0},
        {"a negative error below his own positive one is raised to it", -1.0, 5, 6.0},
        {"a potential below the new estimate is raised to it", -1.0, -40, 3.0},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        qDeleteAll(player->ScoutReports);
        player->ScoutReports.clear();
        player->ScoutingError = c.scoutingError;
        ScoutReport* report = addReport(scouting->id, 4, 150, c.error);
        report->perceivedPotential = c.potential;
        reseedPlayerScoutReports(17);
        player->ProgressScoutReports();
        double error = c.error < 0.0 ? c.error - step : c.error + step;
        if (c.error < 0.0)
            error = std::max(error, double(c.scoutingError));
        else
            error = std::min(error, double(c.scoutingError));
        const double value = std::clamp(5.0 + 5.0 / 100.0 * error, 4.5, 5.5) + 50.0 / 25.0 * 0.4;
        EXPECT_EQ(report->level, 3);
        EXPECT_DOUBLE_EQ(report->abilityError, error);
        EXPECT_DOUBLE_EQ(report->potentialError, c.error);  // the potential's error is left alone
        EXPECT_DOUBLE_EQ(report->perceivedAbility, value);
        EXPECT_DOUBLE_EQ(report->perceivedPotential, std::max(c.potential, value));
    }
}

TEST_F(ScoutReportWorld, TheDaysRunTheStepOnTuesdaysFromSeptemberToMayOnly)
{
    ScoutReport* report = addReport(scouting->id, 4, 0);
    report->updateDate = QDate(2018, 1, 1);  // long ago: it goes stale at the first step
    for (QDate day(2020, 6, 1); day <= QDate(2020, 8, 31); day = day.addDays(1)) {
        world.state.current_date = day;
        player->RunDailyRoutines(day, false);
    }
    EXPECT_EQ(report->level, 4);  // summer: no step, Tuesdays included
    const QDate tuesday(2020, 9, 1);
    ASSERT_EQ(tuesday.dayOfWeek(), Qt::Tuesday);
    world.state.current_date = tuesday;
    player->RunDailyRoutines(tuesday, false);
    EXPECT_EQ(report->level, 3);

    // In the season a Monday does nothing either.
    report->level = 4;
    const QDate monday(2020, 9, 7);
    world.state.current_date = monday;
    player->RunDailyRoutines(monday, false);
    EXPECT_EQ(report->level, 4);
    world.state.current_date = monday.addDays(1);
    player->RunDailyRoutines(monday.addDays(1), false);
    EXPECT_EQ(report->level, 3);
}

}  // namespace
