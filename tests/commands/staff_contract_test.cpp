// Staff contracts' world changes without widgets: the hiring of a head coach and a trainer, the renewal and the
// release.
#include "commands/staff_contract.h"

#include "news/message.h"
#include "support/staff_question_world.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::StaffQuestionWorld;

// GoogleTest builds a new fixture for each test, so every signing starts from an untouched staff
// world.
class StaffContract : public ::testing::Test
{
protected:
    StaffQuestionWorld staff;
};

TEST_F(StaffContract, AHeadCoachHiredWhileTheManagerCoachesMakesHimGeneralManagerAndReleasesNobody)
{
    staff.manager->job = JOB_GM_HEAD_COACH;
    staff.headCoach->teamId = -1;
    staff.team->headCoachId = staff.manager->id;
    // The arguments after the club are the salary, the years and the id of the message being
    // answered, with -1 for none.
    const StaffSigningResult result = SignStaffContract(staff.freeCoach, staff.team, 300000, 2, -1);
    EXPECT_TRUE(result.signedOn);
    EXPECT_TRUE(result.managerBecameGeneralManager);
    // The manager held the post himself, so there is no coach to release and no compensation to
    // owe. The result reports this as -1 rather than as the manager's id.
    EXPECT_EQ(result.releasedHeadCoach, -1);
    EXPECT_EQ(staff.manager->job, JOB_GENERAL_MANAGER);
    EXPECT_EQ(staff.team->staffCompensation, 0);
    EXPECT_EQ(staff.team->headCoachId, staff.freeCoach->id);
    EXPECT_EQ(staff.freeCoach->teamId, staff.team->id);
    EXPECT_EQ(staff.freeCoach->salary, 300000);
    EXPECT_EQ(staff.freeCoach->contractYears, 2);
    // The job history is one flat list in which an entry takes kJobHistoryRowLength values, so
    // this size means exactly one entry.
    EXPECT_EQ(staff.freeCoach->jobHistory.size(), CPersonal::kJobHistoryRowLength);
    EXPECT_TRUE(staff.manager->aiLineups && staff.manager->aiTactics && staff.manager->aiTraining);
    EXPECT_FALSE(staff.manager->aiRosterMoves || staff.manager->aiTransactions || staff.manager->aiTrades);
}

// With another coach in the post, the same call releases him first. The result carries his id so
// that the caller can tell whom the signing replaced.
TEST_F(StaffContract, AHeadCoachHiredOverAnotherReleasesHimWithAQuarterSalary)
{
    const StaffSigningResult result = SignStaffContract(staff.freeCoach, staff.team, 300000, 1, -1);
    EXPECT_EQ(result.releasedHeadCoach, staff.headCoach->id);
    EXPECT_EQ(staff.headCoach->teamId, -1);
    EXPECT_EQ(staff.headCoach->salary, 0);
    EXPECT_EQ(staff.team->staffCompensation, 100000);
    EXPECT_EQ(staff.team->headCoachId, staff.freeCoach->id);
    EXPECT_EQ(staff.manager->job, JOB_GENERAL_MANAGER);
}

TEST_F(StaffContract, ATrainerTakesTheTrainerPost)
{
    // He starts without a club or salary; his job alone decides which post the signing gives him.
    CPersonal* trainer = staff.addStaff("Ilse", "Brandt", JOB_TRAINER, -1, 0);
    SignStaffContract(trainer, staff.team, 90000, 3, -1);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_TRAINER], trainer->id);
    EXPECT_EQ(trainer->contractYears, 3);
}

TEST_F(StaffContract, ARenewalStoresOneSeasonMoreAndNoJobHistoryEntry)
{
    staff.assistant->contractYears = 1;
    const int historyBefore = staff.assistant->jobHistory.size();
    // The assistant already works for this club, which makes the signing a renewal. The 2 years
    // signed are stored as 3, while a new hire's 2 years are stored as 2. Anyone changing the
    // years must keep the two cases apart.
    const StaffSigningResult result = SignStaffContract(staff.assistant, staff.team, 95000, 2, -1);
    EXPECT_TRUE(result.renewal);
    EXPECT_EQ(staff.assistant->contractYears, 3);
    EXPECT_EQ(staff.assistant->salary, 95000);
    EXPECT_EQ(staff.assistant->jobHistory.size(), historyBefore);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_OFFENSIVE], staff.assistant->id) << "posts are kept";
}

TEST_F(StaffContract, AMessageIdWithoutAMessageStillSigns)
{
    // The message is optional to the signing: an id that matches none leaves messageAnswered
    // false, but the contract still takes effect.
    const StaffSigningResult result = SignStaffContract(staff.freeScout, staff.team, 50000, 1, 4711);
    EXPECT_TRUE(result.signedOn);
    EXPECT_FALSE(result.messageAnswered);
    EXPECT_EQ(staff.freeScout->teamId, staff.team->id);
    EXPECT_FALSE(SignStaffContract(nullptr, staff.team, 1, 1, -1).signedOn);
    EXPECT_FALSE(SignStaffContract(staff.freeScout, nullptr, 1, 1, -1).signedOn);
}

TEST_F(StaffContract, AReleaseOwesAQuarterSalaryAndClearsEveryPost)
{
    ASSERT_TRUE(ReleaseStaffFromClub(*staff.team, *staff.assistant));
    EXPECT_EQ(staff.team->staffCompensation, 20000);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_OFFENSIVE], -1);
    EXPECT_EQ(staff.team->coachingStaffSlots[COACH_SLOT_TRAINER], -1);
    EXPECT_EQ(staff.assistant->teamId, -1);
    EXPECT_EQ(staff.assistant->salary, 0);
    // A release only works for someone employed by that club. The refused call must not add to the
    // compensation, which stays at the assistant's 20000.
    EXPECT_FALSE(ReleaseStaffFromClub(*staff.team, *staff.freeScout)) << "he does not work for the club";
    EXPECT_EQ(staff.team->staffCompensation, 20000);
}

TEST_F(StaffContract, TheSigningCommandSignsOnTheChosenContractAndRefusesWithoutAMemberOrClub)
{
    StaffSigningResult result;
    // The command reports success as a CommandResult and fills the signing details through the
    // last pointer. That pointer may be left out, as the refused calls below do.
    const CommandResult signedOn = commands::signStaff(staff.freeScout, staff.team, 60000, 2, -1, &result);
    EXPECT_TRUE(signedOn.ok);
    EXPECT_TRUE(result.signedOn);
    EXPECT_EQ(staff.freeScout->teamId, staff.team->id);
    EXPECT_EQ(staff.freeScout->salary, 60000);
    const CommandResult noMember = commands::signStaff(nullptr, staff.team, 1, 1, -1);
    EXPECT_FALSE(noMember.ok);
    // A refusal must carry a reason, so that the caller has something to show.
    EXPECT_FALSE(noMember.reason.isEmpty());
    EXPECT_FALSE(commands::signStaff(staff.freeCoach, nullptr, 1, 1, -1).ok);
    EXPECT_EQ(staff.freeCoach->teamId, -1) << "a refused signing changes nothing";
}

}  // namespace
