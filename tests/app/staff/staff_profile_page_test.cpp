// The staff profile without widgets: a staff id naming nobody, the contract's last year by the one expiry rule,
// the owner's fields, and the career table's season rows and totals summed without wrapping.
#include "app/staff/staff_profile_page.h"

#include "support/staff_question_world.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::StaffQuestionWorld;

// Builds the profile page for one staff id and date from a StaffQuestionWorld and checks the
// finished page, without any widget. Single fields are read by name through valueOf, the career
// table by row and column position, so a column that moves breaks the cell numbers used here.
// Tests shape the outcome beforehand by writing to the world: contract years, the league's dates
// and flags, and season records.
class StaffProfilePageTest : public ::testing::Test
{
protected:
    // Appends the record to the member's own list and returns the pointer, so that a caller can
    // still set points, a title or other ids on it before the page is built.
    StaffSeasonRecord* addRecord(CPersonal* member, uint16_t year, uint16_t kind, uint16_t games)
    {
        auto* r = new StaffSeasonRecord;
        r->year = year;
        r->teamId = uint16_t(staff.team->id);
        r->leagueId = uint16_t(staff.world.league->GetId());
        r->gameKind = kind;
        r->gamesPlayed = games;
        r->job = JOB_HEAD_COACH;
        member->seasonRecords.append(r);
        return r;
    }
    StaffQuestionWorld staff;
};

TEST_F(StaffProfilePageTest, AnIdNamingNobodyGivesAPageOfDashes)
{
    const StaffProfilePage page = BuildStaffProfilePage(99999, QDate(2020, 8, 15));
    EXPECT_FALSE(page.found);
    EXPECT_TRUE(page.ratings.isEmpty());
    EXPECT_TRUE(page.careerRows.isEmpty());
    // The loop takes its names from the page's own list, so a name added there is checked here as
    // well.
    for (const QString& name : StaffProfileValueNames())
        EXPECT_EQ(page.valueOf(name), QStringLiteral("-")) << name.toStdString();
    EXPECT_FALSE(BuildStaffProfilePage(-1, QDate(2020, 8, 15)).found);
}

TEST_F(StaffProfilePageTest, TheContractsLastYearFollowsTheClubPagesRule)
{
    // Free agency on 1 July lets contracts end in June. Two years counted on 15 March 2017 end in
    // June 2018, because June 2017 is still ahead and counts as the first. On 1 August it has
    // passed, so they end in June 2019.
    staff.world.league->m_FreeAgencyDate = QDate(2017, 7, 1);
    staff.headCoach->contractYears = 2;
    EXPECT_EQ(BuildStaffProfilePage(staff.headCoach->id, QDate(2017, 3, 15)).valueOf("_SignedThrough"),
              QStringLiteral("2018"));
    EXPECT_EQ(BuildStaffProfilePage(staff.headCoach->id, QDate(2017, 8, 1)).valueOf("_SignedThrough"),
              QStringLiteral("2019"));
    const StaffProfilePage freeOne = BuildStaffProfilePage(staff.freeCoach->id, QDate(2017, 8, 1));
    EXPECT_EQ(freeOne.valueOf("_Team"), QStringLiteral("-"));
    EXPECT_EQ(freeOne.valueOf("_Salary"), QStringLiteral("-"));
    EXPECT_EQ(freeOne.valueOf("_SignedThrough"), QStringLiteral("-"));
    // A person without a club is still found: the club fields are dashes, the ratings are filled.
    EXPECT_EQ(freeOne.ratings.size(), 17);
    CPersonal* owner = staff.addStaff("Ada", "Moneybags", JOB_TEAM_OWNER, staff.team->id, 0);
    // Three years are left, so the dash below comes from his job as owner and not from an expired
    // contract.
    owner->contractYears = 3;
    const StaffProfilePage ownerPage = BuildStaffProfilePage(owner->id, QDate(2017, 8, 1));
    EXPECT_EQ(ownerPage.valueOf("_SignedThrough"), QStringLiteral("-"));
    EXPECT_EQ(ownerPage.valueOf("_Confidence"), owner->GetConfidenceText());
    EXPECT_EQ(BuildStaffProfilePage(staff.headCoach->id, QDate(2017, 8, 1)).valueOf("_Confidence"),
              QStringLiteral("-"));
}

TEST_F(StaffProfilePageTest, TheCareerTableListsRegularSeasonsNewestFirstAndSumsWide)
{
    // 40000 fits the record's 16-bit field but two of them do not: 80000 would wrap to 14464 if
    // the sum were kept in 16 bits.
    addRecord(staff.headCoach, 2016, 1, 40000)->points = 40000;
    addRecord(staff.headCoach, 2018, 1, 40000)->champion = true;
    // Appended last with a year between the other two, so a table that let it in would show five
    // rows.
    addRecord(staff.headCoach, 2017, 5, 20);  // playoffs: no row, no regular-season total
    const StaffProfilePage page = BuildStaffProfilePage(staff.headCoach->id, QDate(2020, 8, 15));
    ASSERT_EQ(page.careerRows.size(), 4);  // two seasons, the league's total, the career
    EXPECT_EQ(page.careerRows.at(0).cells.at(0), QStringLiteral("2018/19"));
    EXPECT_EQ(page.careerRows.at(1).cells.at(0), QStringLiteral("2016/17"));
    EXPECT_EQ(page.careerRows.at(0).cells.at(10), QStringLiteral("Yes"));
    EXPECT_EQ(page.careerRows.at(0).cells.at(3), QStringLiteral("Head Coach"));
    const StaffCareerRow& total = page.careerRows.at(2);
    EXPECT_EQ(total.cells.at(1), QStringLiteral("Total"));
    EXPECT_EQ(total.cells.at(4), QStringLiteral("80000"));
    EXPECT_EQ(total.leagueId, staff.world.league->GetId());
    const StaffCareerRow& career = page.careerRows.at(3);
    EXPECT_EQ(career.cells.at(1), QStringLiteral("Career Totals"));
    EXPECT_EQ(career.cells.at(4), QStringLiteral("80000"));
    EXPECT_EQ(career.cells.at(9), QStringLiteral("40000"));
    // Column 10 holds "Yes" in a season's row but the number of titles in the career row.
    EXPECT_EQ(career.cells.at(10), QStringLiteral("1"));
    EXPECT_EQ(career.leagueId, -1);
}

TEST_F(StaffProfilePageTest, AnInactiveLeagueGivesNoTotalButCountsInTheCareer)
{
    addRecord(staff.headCoach, 2016, 1, 82);
    staff.world.league->m_bActive = false;
    const StaffProfilePage page = BuildStaffProfilePage(staff.headCoach->id, QDate(2020, 8, 15));
    // Put back as soon as the page is built, because a failing ASSERT below would leave the test
    // at once.
    staff.world.league->m_bActive = true;
    ASSERT_EQ(page.careerRows.size(), 2);
    EXPECT_EQ(page.careerRows.at(1).cells.at(1), QStringLiteral("Career Totals"));
    EXPECT_EQ(page.careerRows.at(1).cells.at(4), QStringLiteral("82"));
}

TEST_F(StaffProfilePageTest, ARecordOfAClubOutsideTheListGivesEmptyCells)
{
    StaffSeasonRecord* r = addRecord(staff.headCoach, 2015, 1, 10);
    // The ids in a record are plain numbers that need not match a club or league in the lists. The
    // season keeps its row, with the names left blank.
    r->teamId = 9000;
    r->leagueId = 9000;
    const StaffProfilePage page = BuildStaffProfilePage(staff.headCoach->id, QDate(2020, 8, 15));
    ASSERT_FALSE(page.careerRows.isEmpty());
    EXPECT_TRUE(page.careerRows.at(0).cells.at(1).isEmpty());
    EXPECT_TRUE(page.careerRows.at(0).cells.at(2).isEmpty());
    EXPECT_FALSE(page.careerRows.at(0).hasLeague);
}

}  // namespace
