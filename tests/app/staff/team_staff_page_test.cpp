// The staff pages' rules without widgets: the club's leading persons and box values, the money left, the menus by
// job and contract year, the posts, the free staff by league level and job, the scouts' menu, and the club a page
// brought back from the history shows.
#include "app/staff/team_staff_page.h"

#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "support/staff_question_world.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::StaffQuestionWorld;

// Checks what the staff pages show and offer for a club: menu entries, coaching posts, box values,
// free staff and the club restored from the history. The tests change persons, contracts and posts
// directly in a StaffQuestionWorld and then call the page functions, which work out their answer
// from the state at the time of the call. Most functions take the acting manager, the club whose
// page is open and the person clicked on, and an empty list means that nothing is offered.
class TeamStaffPageTest : public ::testing::Test
{
protected:
    StaffQuestionWorld staff;
};

TEST_F(TeamStaffPageTest, TheMenuOffersEachJobsEntriesAndRenewalInTheLastYearOnly)
{
    CPersonal* scout = staff.addStaff("Rune", "Holm", JOB_SCOUT, staff.team->id, 40000);
    CPersonal* trainer = staff.addStaff("Ilse", "Brandt", JOB_TRAINER, staff.team->id, 60000);
    // Pairs the same member with one and with two years left, so that the two lists differ in
    // "Renew Contract" alone. The manager has one year left too and still gets nothing, since here
    // he is both the one acting and the one clicked on.
    const struct {
        CPersonal* member;
        uint16_t years;
        QStringList entries;
    } cases[] = {
        {scout, 1, {"Release Scout", "Assign Job", "Renew Contract"}},
        {scout, 2, {"Release Scout", "Assign Job"}},
        {staff.headCoach, 1, {"Release Head Coach", "Renew Contract"}},
        {staff.headCoach, 2, {"Release Head Coach"}},
        {staff.assistant, 1,
         {"Release Assistant Coach", "Assign Goalie Coach", "Assign Defensive Coach", "Assign Offensive Coach",
          "Assign Skill Coach", "Renew Contract"}},
        {staff.assistant, 2,
         {"Release Assistant Coach", "Assign Goalie Coach", "Assign Defensive Coach", "Assign Offensive Coach",
          "Assign Skill Coach"}},
        {trainer, 1, {"Release Trainer", "Renew Contract"}},
        {trainer, 2, {"Release Trainer"}},
        {staff.manager, 1, {}},
    };
    for (const auto& c : cases) {
        c.member->contractYears = c.years;
        QStringList texts;
        for (const StaffMenuEntry& e : TeamStaffMenuEntries(staff.manager, staff.team, c.member))
            texts << e.text;
        // Comparing whole lists also fixes the order of the entries, not just their presence.
        EXPECT_EQ(texts, c.entries) << c.member->GetFullName().toStdString() << " " << c.years;
        // On another club's page nothing is offered.
        EXPECT_TRUE(TeamStaffMenuEntries(staff.manager, staff.world.teams.at(1), c.member).isEmpty());
    }
    EXPECT_TRUE(TeamStaffMenuEntries(staff.manager, staff.team, staff.freeScout).isEmpty());
}

TEST_F(TeamStaffPageTest, OneAssistantMayHoldTwoPostsAndASecondTakesOneOver)
{
    CPersonal* second = staff.addStaff("Jari", "Koski", JOB_ASSISTANT_COACH, staff.team->id, 70000);
    // The posts hold staff ids, and the same id may stand in two of them.
    ASSERT_TRUE(AssignSpecialistPost(*staff.team, COACH_SLOT_GOALIE, staff.assistant->id));
    ASSERT_TRUE(AssignSpecialistPost(*staff.team, COACH_SLOT_DEFENSIVE, staff.assistant->id));
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_GOALIE], staff.assistant->id);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_DEFENSIVE], staff.assistant->id);
    // Taking over the goalie post replaces that one id; the first assistant keeps his defensive
    // post.
    ASSERT_TRUE(AssignSpecialistPost(*staff.team, COACH_SLOT_GOALIE, second->id));
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_GOALIE], second->id);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_DEFENSIVE], staff.assistant->id);
    // A refusal carries the reason the page shows.
    const CommandResult noPost = AssignSpecialistPost(*staff.team, COACH_SLOT_COUNT, second->id);
    // The result tests as false when the post was refused, and the text explains why.
    EXPECT_FALSE(noPost);
    EXPECT_EQ(noPost.reason, QStringLiteral("There is no such post."));
    const CommandResult nobody = AssignSpecialistPost(*staff.team, COACH_SLOT_GOALIE, 99999);
    EXPECT_FALSE(nobody);
    EXPECT_EQ(nobody.reason, QStringLiteral("There is no such staff member."));
    // The unknown id 99999 was aimed at this post, so the check shows that the person is looked up
    // before anything is written.
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_GOALIE], second->id) << "a refusal changes no post";
    const TeamStaffPage page = BuildTeamStaffPage(*staff.team, QDate(2020, 8, 15));
    EXPECT_TRUE(page.valueOf("GoalieCoachName").contains("Jari Koski"));
    EXPECT_TRUE(page.valueOf("DefenseCoachName").contains("Olli Tammi"));
    // Nobody was given this post, so both its name and its value are dashes.
    EXPECT_EQ(page.valueOf("PhyCoachName"), QStringLiteral("-"));
    EXPECT_EQ(page.valueOf("PhyCoach_val"), QStringLiteral("-"));
}

TEST_F(TeamStaffPageTest, TheBoxesShowTheLeadingPersonsTheExpiryYearAndTheMoneyLeft)
{
    staff.world.league->m_FreeAgencyDate = QDate(2017, 7, 1);
    staff.headCoach->contractYears = 2;
    staff.manager->contractYears = 0;
    // The money left is the budget less the compensation and the payroll: 1,000,000 - 100,000 -
    // 950,000 = -50,000. An overdrawn budget is shown as a negative amount and not cut off at
    // zero.
    staff.team->staffBudget = 1000000;
    staff.team->staffCompensation = 100000;
    // The payroll 950,000: the head coach's 400,000, the assistant's 80,000 and 470,000 more.
    staff.addStaff("Erik", "Dahl", JOB_SCOUT, staff.team->id, 470000);
    // Replaces the assistant, who holds this post in the fixture, with an id that no staff member
    // has.
    staff.team->coachingStaffSlots[COACH_SLOT_TRAINER] = 99999;  // a post naming nobody
    // The sum expected for StaffPayrollSpare rests on this payroll, so the test stops here if the
    // fixture's salaries change.
    ASSERT_EQ(staff.team->GetStaffPayroll(), 950000);
    TeamStaffPage page = BuildTeamStaffPage(*staff.team, QDate(2017, 3, 15));
    EXPECT_EQ(page.coachBoxTitle, QStringLiteral("HEAD COACH"));
    // The name is a link whose target carries the person's id; the check stops before the link's
    // text.
    EXPECT_TRUE(page.valueOf("CoachName").startsWith(
        QStringLiteral("<a href=personal#%1 style=\"color: #3EC6EF;text-decoration:none\">").arg(staff.headCoach->id)));
    EXPECT_EQ(page.valueOf("_SignedThroughCoach"), QStringLiteral("2018"));
    EXPECT_EQ(page.valueOf("_SignedThrough"), QStringLiteral("-")) << "no years left";
    EXPECT_EQ(page.valueOf("StaffPayrollSpare"), moneyToString(-50000));
    EXPECT_EQ(page.valueOf("TeamownerName"), QStringLiteral("-"));
    EXPECT_EQ(page.valueOf("GoalieCoachName"), QStringLiteral("-"));
    // Two kinds of dash are in use and compared exactly: "-" for the goalie post that nobody
    // holds, " - " with spaces for this one.
    EXPECT_EQ(page.valueOf("PhysioName"), QStringLiteral(" - ")) << "a trainer post naming nobody";
    page = BuildTeamStaffPage(*staff.team, QDate(2017, 8, 1));
    // By August the June end of 2017 is past, which moves the second end from 2018 to 2019.
    EXPECT_EQ(page.valueOf("_SignedThroughCoach"), QStringLiteral("2019"));
    EXPECT_EQ(page.tableTitle, staff.team->GetName(false).toUpper() + QStringLiteral(" STAFF"));
    // The manager, the head coach, the assistant and the scout added above; the free coach and the
    // free scout do not count.
    EXPECT_EQ(page.staff.size(), 4);
}

TEST_F(TeamStaffPageTest, TheThirdBoxShowsTheAssistantWhenTheGeneralManagerCoaches)
{
    staff.manager->job = JOB_GM_HEAD_COACH;
    // A team id of -1 means no club. The head coach has to go, so that the manager is the one who
    // coaches.
    staff.headCoach->teamId = -1;
    TeamStaffPage page = BuildTeamStaffPage(*staff.team, QDate(2020, 8, 15));
    EXPECT_EQ(page.coachBoxTitle, QStringLiteral("ASSISTANT COACH"));
    // The value names stay "CoachName" and "_SignedThroughCoach" although the box now shows an
    // assistant; only the title tells which job is meant.
    EXPECT_TRUE(page.valueOf("CoachName").contains("Olli Tammi"));
    staff.assistant->teamId = -1;
    page = BuildTeamStaffPage(*staff.team, QDate(2020, 8, 15));
    EXPECT_EQ(page.valueOf("CoachName"), QStringLiteral(" - "));
    EXPECT_EQ(page.valueOf("_SignedThroughCoach"), QStringLiteral(" - "));
}

TEST_F(TeamStaffPageTest, TheLeadingPersonsFollowTheirOrderRules)
{
    // With several persons in one job the rule depends on the job: of two owners the one added
    // later counts, of two head coaches the one added earlier.
    CPersonal* owner1 = staff.addStaff("Ada", "First", JOB_TEAM_OWNER, staff.team->id, 0);
    CPersonal* owner2 = staff.addStaff("Bea", "Second", JOB_TEAM_OWNER, staff.team->id, 0);
    staff.addStaff("Cid", "Later", JOB_HEAD_COACH, staff.team->id, 0);
    const ClubLeadingPersons persons = FindClubLeadingPersons(staff.team->id);
    EXPECT_EQ(persons.owner, owner2);
    EXPECT_NE(persons.owner, owner1);
    EXPECT_EQ(persons.headCoach, staff.headCoach) << "the earlier head coach";
    EXPECT_EQ(persons.generalManager, staff.manager);
}

TEST_F(TeamStaffPageTest, FreeStaffByLeagueLevelAndJob)
{
    QList<CPersonal*> free;
    // The values sit on both sides of the limits: level 0.4 admits 19 but not 20, level 0.8 admits
    // 74 but not 75, and level 0.95 still admits 90.
    for (uint16_t reputation : {10, 19, 20, 40, 74, 75, 90}) {
        CPersonal* p = staff.addStaff("Free", "Agent", JOB_ASSISTANT_COACH, -1, 0);
        p->reputation = reputation;
        free.append(p);
    }
    // Reputation 0 is low enough for any level used here, so the owner can be missing from the
    // lists only because of his job, and the scout below only because he has retired.
    staff.addStaff("Gone", "Owner", JOB_TEAM_OWNER, -1, 0)->reputation = 0;
    CPersonal* retired = staff.addStaff("Old", "Timer", JOB_SCOUT, -1, 0);
    retired->reputation = 0;
    retired->staffRetired = true;
    CPersonal* commissioner = staff.addStaff("Com", "Missioner", JOB_COMMISSIONER, -1, 0);
    commissioner->reputation = 0;
    staff.freeCoach->reputation = 30;
    staff.freeScout->reputation = 30;
    // The level is written before the call because the list is filtered by the league's level at
    // that moment. The reputations come back in list order, which is the order in which the
    // persons were added.
    auto reputations = [&](double level, int job) {
        staff.world.league->m_dLevel = level;
        QList<int> out;
        for (const CPersonal* p : StaffFreeAgentsFor(*staff.team, job))
            out << p->reputation;
        return out;
    };
    EXPECT_EQ(reputations(0.95, JOB_ASSISTANT_COACH), (QList<int>{10, 19, 20, 40, 74, 75, 90}));
    EXPECT_EQ(reputations(0.8, JOB_ASSISTANT_COACH), (QList<int>{10, 19, 20, 40, 74}));
    EXPECT_EQ(reputations(0.4, JOB_ASSISTANT_COACH), (QList<int>{10, 19}));
    EXPECT_EQ(reputations(0.95, JOB_SCOUT), (QList<int>{30}));
    // Job -1 asks for all jobs. The commissioner is listed among them, yet the next check shows
    // that he cannot be hired from the menu.
    EXPECT_EQ(reputations(0.95, -1).size(), 7 + 3) << "assistants, the coach, the scout and the commissioner";
    EXPECT_TRUE(StaffFreeAgentMenuEntries(staff.manager, staff.team, commissioner).isEmpty());
}

TEST_F(TeamStaffPageTest, HiringAHeadCoachOrATrainerIsDisabledWhileThePostIsTaken)
{
    CPersonal* trainer = staff.addStaff("Ilse", "Brandt", JOB_TRAINER, -1, 0);
    // An empty menu becomes a default entry, so a missing entry fails the text comparison instead
    // of reading the first element of an empty vector.
    auto entry = [&](CPersonal* member) {
        const QVector<StaffMenuEntry> entries = StaffFreeAgentMenuEntries(staff.manager, staff.team, member);
        return entries.isEmpty() ? StaffMenuEntry{} : entries.first();
    };
    EXPECT_EQ(entry(staff.freeCoach).text, QStringLiteral("Hire Head Coach"));
    EXPECT_FALSE(entry(staff.freeCoach).enabled) << "the club employs a head coach";
    // The head coach is still employed at the club; naming the manager in headCoachId is enough to
    // open the post.
    staff.team->headCoachId = staff.manager->id;
    EXPECT_TRUE(entry(staff.freeCoach).enabled) << "the manager is his own head coach";
    EXPECT_EQ(entry(trainer).text, QStringLiteral("Hire Trainer"));
    EXPECT_FALSE(entry(trainer).enabled) << "the assistant holds the trainer post";
    // For a trainer it is the post that counts: -1 marks it as vacant and enables the entry.
    staff.team->coachingStaffSlots[COACH_SLOT_TRAINER] = -1;
    EXPECT_TRUE(entry(trainer).enabled);
    EXPECT_EQ(entry(staff.freeScout).text, QStringLiteral("Hire Scout"));
    EXPECT_TRUE(StaffFreeAgentMenuEntries(staff.manager, staff.world.teams.at(1), staff.freeScout).isEmpty());
}

TEST_F(TeamStaffPageTest, OnlyTheClubsScoutsGetAssignAndClearJob)
{
    CPersonal* scout = staff.addStaff("Rune", "Holm", JOB_SCOUT, staff.team->id, 40000);
    EXPECT_EQ(ScoutMenuEntries(staff.manager, staff.team, scout).size(), 2);
    // Each refusal here breaks a single condition: the head coach is no scout, the free scout has
    // no club, and the last call opens another club's page.
    EXPECT_TRUE(ScoutMenuEntries(staff.manager, staff.team, staff.headCoach).isEmpty());
    EXPECT_TRUE(ScoutMenuEntries(staff.manager, staff.team, staff.freeScout).isEmpty());
    EXPECT_TRUE(ScoutMenuEntries(staff.manager, staff.world.teams.at(1), scout).isEmpty());
    EXPECT_TRUE(ScoutingPageShown(staff.manager, staff.team));
    EXPECT_FALSE(ScoutingPageShown(staff.manager, staff.world.teams.at(1)));
}

TEST_F(TeamStaffPageTest, TheDismissalRefusalNamesTheOwnerOrTheOwnership)
{
    // The fixture's club has no owner yet, so the general wording must be checked before one is
    // added.
    EXPECT_EQ(HeadCoachDismissalRefusalText(*staff.team, *staff.headCoach),
              QStringLiteral("Team Ownership does not feel that there is any reason to fire Pavel Rusnak at this time."));
    staff.addStaff("Ada", "Moneybags", JOB_TEAM_OWNER, staff.team->id, 0);
    EXPECT_EQ(HeadCoachDismissalRefusalText(*staff.team, *staff.headCoach),
              QStringLiteral("Ada Moneybags does not feel that there is any reason to fire Pavel Rusnak at this time."));
}

TEST_F(TeamStaffPageTest, APageFromTheHistoryBringsBackItsClubButNotAnUnknownOne)
{
    // The current club is a global that outlives the test, so it is saved here and put back at the
    // end.
    const int32_t before = g_CurrentTeam;
    const int32_t other = staff.world.teams.at(1)->id;
    g_CurrentTeam = other;
    StaffPagesRestoreTeam(staff.team->id);
    EXPECT_EQ(g_CurrentTeam, staff.team->id);
    EXPECT_EQ(StaffPagesCurrentTeam(), staff.team);
    // Neither value names a club. The page then keeps the club that was current, so the global
    // never points at a team that does not exist.
    for (int stored : {-1, 99999}) {
        g_CurrentTeam = other;
        StaffPagesRestoreTeam(stored);
        EXPECT_EQ(g_CurrentTeam, other) << stored;
    }
    g_CurrentTeam = before;
}

}  // namespace
