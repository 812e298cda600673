// Tests of the staff member's working life: job history queries, the yearly retirement draw, the end of the human
// manager's career and the reputation a league's level asks.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The draw both operations make first: a whole number 1 to 100, read without moving the generator.
int firstPercent(uint32_t seed)
{
    g_Random.seed(seed);
    g_Random.reload();
    const int r = int(std::trunc(100.0 * g_Random.rand() + 1.0));
    g_Random.seed(seed);
    g_Random.reload();
    return r;
}

// World date 15 January 2020, season year 2019 (LeagueWorld), one club in one league.
class CareerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
    }
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addStaff(int32_t job, int age, int32_t teamId)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->birthDate = QDate(2020 - age, 1, 1);
        g_PersonalList.append(person);
        return person;
    }

    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook dateHook;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

TEST_F(CareerTest, LatestJobStartSkipsRowsWithoutAFullDate)
{
    CPersonal staff;
    EXPECT_FALSE(staff.GetLatestJobStart().isValid());
    staff.SetLastJobSalary(5000);  // no rows: nothing to write
    EXPECT_TRUE(staff.jobHistory.isEmpty());

    staff.AddJobHistoryEntry(1, 100, 2015, 3, 2);
    staff.AddJobHistoryEntry(2, 200, 2017, 8, 15);
    staff.AddJobHistoryEntry(3, 300, 2019, -1, 4);  // an unknown month: not a start date
    staff.AddJobHistoryEntry(4, 400, 2016, 1, 1);   // later in the list, earlier in time
    EXPECT_EQ(staff.GetLatestJobStart(), QDate(2017, 8, 15));

    staff.SetLastJobSalary(450);
    EXPECT_EQ(staff.GetJobHistoryValue(3, 1), 450);
    EXPECT_EQ(staff.GetJobHistoryValue(2, 1), 300);
}

TEST_F(CareerTest, PairListIsResetToTenEmptyPairsOrCleared)
{
    CPersonal staff;
    staff.storedIntList2 = {5, 6};
    staff.storedWord6 = 1;
    staff.ResetPairList();
    QList<int32_t> expected;
    for (int i = 0; i < 10; ++i)
        expected << -1 << 0;
    EXPECT_EQ(staff.storedIntList2, expected);
    EXPECT_EQ(staff.storedWord6, 10);
    staff.ClearPairList();
    EXPECT_TRUE(staff.storedIntList2.isEmpty());
    EXPECT_EQ(staff.storedWord6, 0);
}

// Each row: the job and age, and the chance in 100 of retiring this season (0 or less: never).
struct RetirementRow
{
    const char* name;
    int32_t job;
    int age;
    int chance;
};

TEST_F(CareerTest, RetirementChanceGrowsWithTheYearsPastTheJobsLimit)
{
    const std::vector<RetirementRow> rows = {
        {"scout at 64", JOB_SCOUT, 64, 0},
        {"scout at 65", JOB_SCOUT, 65, 5},
        {"scout at 70", JOB_SCOUT, 70, 30},
        {"general manager at 64", JOB_GENERAL_MANAGER, 64, 0},
        {"general manager at 70", JOB_GENERAL_MANAGER, 70, 60},
        {"GM / head coach at 74", JOB_GM_HEAD_COACH, 74, 100},
        {"head coach at 59", JOB_HEAD_COACH, 59, 0},
        {"assistant coach at 60", JOB_ASSISTANT_COACH, 60, 10},
        {"trainer at 63", JOB_TRAINER, 63, 40},
    };
    for (const RetirementRow& row : rows) {
        int retired = 0;
        int stayed = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            CPersonal* person = addStaff(row.job, row.age, -1);
            const int r = firstPercent(seed);
            const bool retires = person->CheckRetirement();
            EXPECT_EQ(retires, r <= row.chance) << row.name << " r=" << r;
            EXPECT_EQ(person->staffRetired, retires) << row.name;
            (retires ? retired : stayed)++;
        }
        if (row.chance <= 0) {
            EXPECT_EQ(retired, 0) << row.name;
        } else if (row.chance >= 100) {
            EXPECT_EQ(stayed, 0) << row.name;
        } else {
            EXPECT_GT(retired, 0) << row.name;
            EXPECT_GT(stayed, 0) << row.name;
        }
    }
}

TEST_F(CareerTest, RetiringStaffLeavesTheClubsSeatsAndEndsHisJob)
{
    CPersonal* other = addStaff(JOB_HEAD_COACH, 40, club->id);
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, 80, club->id);  // 160 in 100: always
    manager->AddJobHistoryEntry(club->id, 1000, 2010, 7, 1);
    club->generalManagerId = manager->id;
    club->headCoachId = manager->id;
    club->coachingStaffSlots[COACH_SLOT_DEFENSIVE] = manager->id;
    club->coachingStaffSlots[COACH_SLOT_GOALIE] = other->id;

    ASSERT_TRUE(manager->CheckRetirement());
    EXPECT_EQ(club->generalManagerId, -1);
    EXPECT_EQ(club->headCoachId, -1);
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_DEFENSIVE], -1);
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_GOALIE], other->id);
    EXPECT_EQ(manager->jobHistory.mid(5, 3), (QList<int32_t>{2020, 1, 15}));
    EXPECT_TRUE(manager->staffRetired);
    EXPECT_EQ(manager->teamId, -1);

    // A head coach leaves only the seat he holds.
    club->generalManagerId = other->id + 100;
    other->birthDate = QDate(1940, 1, 1);
    club->headCoachId = other->id;
    ASSERT_TRUE(other->CheckRetirement());
    EXPECT_EQ(club->headCoachId, -1);
    EXPECT_EQ(club->generalManagerId, other->id + 100);
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_GOALIE], -1);

    // A club id that names no club is passed over: he still retires.
    CPersonal* stray = addStaff(JOB_SCOUT, 90, 7);
    ASSERT_TRUE(stray->CheckRetirement());
    EXPECT_EQ(stray->teamId, -1);
    EXPECT_TRUE(stray->staffRetired);
}

// Each row: the year of his first season record (season 2019 now), and the chance in 100 that the career ends.
struct CareerRow
{
    int firstYear;
    int chance;  // -1: never, 100: always
};

TEST_F(CareerTest, CareerEndsBetweenTheTwentiethAndThirtiethSeason)
{
    CPersonal manager;
    EXPECT_FALSE(manager.IsCareerOver());  // no season records
    manager.seasonRecords.append(nullptr);  // an empty entry does not count as the first season
    auto* first = new StaffSeasonRecord;
    manager.seasonRecords.append(first);
    manager.seasonRecords.append(new StaffSeasonRecord);
    manager.seasonRecords.last()->year = 1950;  // later records do not count

    const std::vector<CareerRow> rows = {
        {2000, -1},  // nineteenth season
        {1999, 5},   // twentieth
        {1995, 45},
        {1990, 95},  // twenty-ninth
        {1989, 100},  // thirtieth
        {2030, 100},  // a record from the future wraps to a long career, as the 16-bit count does
    };
    for (const CareerRow& row : rows) {
        first->year = uint16_t(row.firstYear);
        int over = 0;
        int going = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            const int r = firstPercent(seed);
            const bool ends = manager.IsCareerOver();
            if (row.chance < 0)
                EXPECT_FALSE(ends) << row.firstYear;
            else if (row.chance >= 100)
                EXPECT_TRUE(ends) << row.firstYear;
            else
                EXPECT_EQ(ends, r < row.chance) << row.firstYear << " r=" << r;
            (ends ? over : going)++;
        }
        if (row.chance > 0 && row.chance < 100) {
            EXPECT_GT(over, 0) << row.firstYear;
            EXPECT_GT(going, 0) << row.firstYear;
        }
    }
}

TEST_F(CareerTest, ReputationBelowTheLevelOfTheLeague)
{
    struct Row {
        double level;
        uint16_t reputation;
        bool below;
    };
    const std::vector<Row> rows = {
        {0.95, 100, true}, {0.8, 74, true},   {0.8, 75, false},  {0.7, 49, true},  {0.7, 50, false},
        {0.55, 39, true},  {0.55, 40, false}, {0.45, 34, true},  {0.45, 35, false}, {0.4, 19, true},
        {0.4, 20, false},  {0.0, 19, true},   {0.0, 20, false},
    };
    CPersonal staff;
    for (const Row& row : rows) {
        league->m_dLevel = row.level;
        staff.reputation = row.reputation;
        EXPECT_EQ(staff.IsReputationBelowLeague(club), row.below) << row.level << " " << row.reputation;
    }
    // Without a club or its league the level reads as 0.
    staff.reputation = 19;
    EXPECT_TRUE(staff.IsReputationBelowLeague(nullptr));
    club->leagueId = 5;
    staff.reputation = 20;
    EXPECT_FALSE(staff.IsReputationBelowLeague(club));
}

}  // namespace
