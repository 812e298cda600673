// A yes to the typed questions without widgets: staff hired and released with their compensations and posts, the
// manager's resignations, a tournament deleted, the requests handed on, and nothing changed where nothing fits.
#include "commands/question_answers.h"

#include "app/navigation/app_globals.h"
#include "app/dialogs/question_texts.h"
#include "support/staff_question_world.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::StaffQuestionWorld;

class QuestionAnswers : public ::testing::Test
{
protected:
    // The tournament index is a global that outlives the test. One test leaves it at the place of
    // a tournament it has already taken out of the list, so it is set back to -1 for whichever
    // test runs next.
    ~QuestionAnswers() override { g_CurrentTournamentIndex = -1; }

    // The quoted demand of the hire question as the dialog would show it.
    int32_t quote(int type, const CPersonal* person)
    {
        // The texts are built from the current selection, so the person must be selected first.
        // The selection stays in place afterwards, and the hire tests rely on that when they
        // answer the question without selecting again.
        staff.select(person);
        return questionTexts(type, QString(), DialogSubject::selection()).quotedSalary;
    }

    // The question's subject as the dialog passes it: the window's selection.
    static QuestionSubject selectionSubject()
    {
        // The globals are read at the moment of the call. Build the subject after select() or
        // after changing an index, otherwise it describes the previous choice.
        return {g_CurrentManagerIndex, g_SelectedStaffId, g_CurrentTournamentIndex};
    }

    StaffQuestionWorld staff;
};

}  // namespace

// Type 0 hires a head coach at the salary the question quoted. The old coach loses both club and
// salary, and the club owes him compensation.
TEST_F(QuestionAnswers, ANewHeadCoachReplacesTheOldOneWhoIsPaidOff)
{
    const int32_t demand = quote(0, staff.freeCoach);
    const QuestionReply reply = answerQuestion(0, demand, selectionSubject());
    EXPECT_TRUE(reply.changed);
    EXPECT_EQ(staff.headCoach->teamId, -1);
    EXPECT_EQ(staff.headCoach->salary, 0);
    EXPECT_EQ(staff.team->staffCompensation, 100000);
    EXPECT_EQ(staff.freeCoach->teamId, staff.team->id);
    EXPECT_EQ(staff.freeCoach->salary, demand) << "the salary the question showed";
    // The club's stored id and GetHeadCoach() are both checked, since a hire that updated only one
    // of them would leave two answers to who coaches the club.
    EXPECT_EQ(staff.team->headCoachId, staff.freeCoach->id);
    EXPECT_EQ(staff.team->GetHeadCoach(), staff.freeCoach->id);
    // The bench goes to the staff, the front office stays with the manager.
    EXPECT_TRUE(staff.manager->aiLineups && staff.manager->aiTactics && staff.manager->aiTraining);
    EXPECT_FALSE(staff.manager->aiRosterMoves || staff.manager->aiTransactions || staff.manager->aiTrades);
    EXPECT_EQ(staff.manager->job, JOB_GENERAL_MANAGER);
    EXPECT_TRUE(reply.refresh);
    EXPECT_TRUE(reply.close);
}

TEST_F(QuestionAnswers, AGmHeadCoachWhoHiresACoachBecomesGeneralManagerAndPaysNobodyOff)
{
    // For a manager who coaches the club himself, three things must fit together: his job, a
    // former coach without a club, and the club's head coach id pointing at the manager.
    staff.manager->job = JOB_GM_HEAD_COACH;
    staff.headCoach->teamId = -1;  // he coaches the club himself
    staff.team->headCoachId = staff.manager->id;
    const int32_t demand = quote(0, staff.freeCoach);
    EXPECT_TRUE(answerQuestion(0, demand, selectionSubject()).changed);
    EXPECT_EQ(staff.manager->job, JOB_GENERAL_MANAGER);
    EXPECT_EQ(staff.manager->teamId, staff.team->id);
    // The post passes from the manager to the new coach, but the manager stays at the club, so
    // nobody is released and nothing is owed.
    EXPECT_EQ(staff.team->staffCompensation, 0);
    EXPECT_EQ(staff.freeCoach->teamId, staff.team->id);
    EXPECT_EQ(staff.team->headCoachId, staff.freeCoach->id);
}

TEST_F(QuestionAnswers, ReleasingTheHeadCoachMakesTheManagerCoachTheClub)
{
    // These flags start opposite to what the release should leave. Without that, the checks for
    // coachGames, aiLineups and aiTactics could pass although nothing was written.
    staff.manager->coachGames = false;
    staff.manager->aiLineups = staff.manager->aiTactics = true;
    staff.select(staff.headCoach);
    EXPECT_TRUE(answerQuestion(1, 0, selectionSubject()).changed);
    EXPECT_EQ(staff.headCoach->teamId, -1);
    EXPECT_EQ(staff.headCoach->salary, 0);
    EXPECT_EQ(staff.team->staffCompensation, 100000);
    EXPECT_EQ(staff.manager->job, JOB_GM_HEAD_COACH);
    EXPECT_TRUE(staff.manager->coachGames);
    // The post does not stay empty after a release: the manager's own id takes it, in step with
    // his new job, and the decisions delegated to the computer come back to him.
    EXPECT_EQ(staff.team->headCoachId, staff.manager->id);
    EXPECT_FALSE(staff.manager->aiLineups || staff.manager->aiRosterMoves || staff.manager->aiTransactions
                 || staff.manager->aiTrades || staff.manager->aiTactics || staff.manager->aiTraining);
}

TEST_F(QuestionAnswers, ReleasingAnAssistantClearsEveryPostHeHolds)
{
    // Types 3 and 6 both release a staff member and must end alike, so the loop puts the assistant
    // back to the same state before each of them.
    for (int type : {3, 6}) {
        SCOPED_TRACE(type);
        staff.assistant->teamId = staff.team->id;
        staff.assistant->salary = 80000;
        // He holds two posts at once, so a release that stops at the first match would leave his
        // id in the other slot.
        staff.team->coachingStaffSlots[COACH_SLOT_OFFENSIVE] = staff.assistant->id;
        staff.team->coachingStaffSlots[COACH_SLOT_TRAINER] = staff.assistant->id;
        staff.team->staffCompensation = 0;
        staff.select(staff.assistant);
        EXPECT_TRUE(answerQuestion(type, 0, selectionSubject()).changed);
        for (int slot = 0; slot < COACH_SLOT_COUNT; ++slot)
            EXPECT_NE(staff.team->coachingStaffSlots[slot], staff.assistant->id) << slot;
        // A quarter of his 80000 is owed, 20000, and only once although he held two posts. The
        // reset to 0 above keeps the first pass's amount out of the second.
        EXPECT_EQ(staff.team->staffCompensation, 20000);
        EXPECT_EQ(staff.assistant->teamId, -1);
        EXPECT_EQ(staff.assistant->salary, 0);
    }
}

TEST_F(QuestionAnswers, AHireTheClubCannotPayOrAQuestionAboutNobodyChangesNothing)
{
    const int32_t demand = quote(2, staff.freeScout);
    // This tests the exact limit: one short of the demand refuses the hire, and a sum equal to the
    // demand is enough.
    staff.setMoneyRemaining(demand - 1);
    EXPECT_FALSE(answerQuestion(2, demand, selectionSubject()).changed);
    EXPECT_EQ(staff.freeScout->teamId, -1);
    staff.setMoneyRemaining(demand);
    EXPECT_TRUE(answerQuestion(2, demand, selectionSubject()).changed);
    EXPECT_EQ(staff.freeScout->teamId, staff.team->id);
    EXPECT_EQ(staff.freeScout->salary, demand);

    // Someone else's staff member is not released by this club, nor is the manager himself.
    CPersonal* rival = staff.addStaff("Ivo", "Marek", JOB_SCOUT, staff.world.teams.at(1)->id, 90000);
    staff.select(rival);
    EXPECT_FALSE(answerQuestion(3, 0, selectionSubject()).changed);
    EXPECT_EQ(rival->teamId, staff.world.teams.at(1)->id);
    staff.select(staff.manager);
    EXPECT_FALSE(answerQuestion(1, 0, selectionSubject()).changed);
    EXPECT_EQ(staff.manager->teamId, staff.team->id);
    // No manager, no selection: nothing for any staff type.
    staff.select(nullptr);
    for (int type : {0, 1, 2, 3, 5, 6})
        EXPECT_FALSE(answerQuestion(type, 1000, selectionSubject()).changed) << type;
    // No manager has this index, so even a valid free coach cannot be hired.
    g_CurrentManagerIndex = 4711;
    staff.select(staff.freeCoach);
    EXPECT_FALSE(answerQuestion(0, 1000, selectionSubject()).changed);
    // After all the refusals the club owes nothing and still has its head coach, so none of them
    // did half its work.
    EXPECT_EQ(staff.team->staffCompensation, 0);
    EXPECT_EQ(staff.headCoach->teamId, staff.team->id);
}

TEST_F(QuestionAnswers, ResigningLeavesTheClubOrTheNationalTeam)
{
    // The two resignations are independent. Type 18 gives up the national team and leaves the club
    // post alone, then type 7 gives up the club and its salary.
    staff.manager->nationalTeamId = 3;
    QuestionReply reply = answerQuestion(18, 0, selectionSubject());
    EXPECT_TRUE(reply.managerLeft);
    EXPECT_EQ(staff.manager->nationalTeamId, -1);
    EXPECT_EQ(staff.manager->teamId, staff.team->id);

    staff.manager->salary = 250000;
    reply = answerQuestion(7, 0, selectionSubject());
    EXPECT_TRUE(reply.managerLeft);
    EXPECT_TRUE(reply.refresh);
    EXPECT_EQ(staff.manager->teamId, -1);
    EXPECT_EQ(staff.manager->salary, 0);

    g_CurrentManagerIndex = 4711;
    EXPECT_FALSE(answerQuestion(7, 0, selectionSubject()).managerLeft);
}

TEST_F(QuestionAnswers, DeletingATournamentMarksItNotHeld)
{
    // The list holds only a pointer to this local object. It has to be taken out again before the
    // test ends, or the list would point at an object that is gone.
    CTournament cup;
    g_TournamentList.append(&cup);
    // An index beyond the list must change nothing, which is checked before the valid index is
    // used.
    g_CurrentTournamentIndex = 4711;
    EXPECT_FALSE(answerQuestion(8, 0, selectionSubject()).changed);
    EXPECT_FALSE(cup.m_bNotHeld);
    g_CurrentTournamentIndex = g_TournamentList.size() - 1;
    EXPECT_TRUE(answerQuestion(8, 0, selectionSubject()).changed);
    EXPECT_TRUE(cup.m_bNotHeld);
    EXPECT_FALSE(cup.IsRunning());
    g_TournamentList.removeAll(&cup);
}

// For these types the answer changes nothing itself. It names the request in relay for the caller
// to carry out, and says whether to refresh and to close. Types 9 and 12 share one request, 17
// neither refreshes nor closes, and types without a request, such as 4 and 42, give None but still
// refresh and close.
TEST_F(QuestionAnswers, TheOtherTypesHandTheirRequestOn)
{
    const struct
    {
        int type;
        QuestionRelay relay;
        bool refresh, close;
    } cases[] = {
        {9, QuestionRelay::FinalizeDraftPick, false, true},
        {10, QuestionRelay::FinalizeDraftProtection, true, true},
        {11, QuestionRelay::DeleteSavedGame, false, true},
        {12, QuestionRelay::FinalizeDraftPick, false, true},
        {13, QuestionRelay::DeleteAllMessages, true, true},
        {14, QuestionRelay::SimToEnd, true, true},
        {15, QuestionRelay::SubmitContractOffer, true, true},
        {16, QuestionRelay::FinishDraft, true, true},
        {17, QuestionRelay::EndOfCareer, false, false},
        {4, QuestionRelay::None, true, true},
        {42, QuestionRelay::None, true, true},
    };
    for (const auto& c : cases) {
        const QuestionReply reply = answerQuestion(c.type, 0, selectionSubject());
        EXPECT_EQ(reply.relay, c.relay) << c.type;
        EXPECT_EQ(reply.refresh, c.refresh) << c.type;
        EXPECT_EQ(reply.close, c.close) << c.type;
        EXPECT_FALSE(reply.changed) << c.type;
        EXPECT_FALSE(reply.managerLeft) << c.type;
    }
}
