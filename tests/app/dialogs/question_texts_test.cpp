// The yes/no questions' texts without widgets: every type's header and lines, the staff hires' check against the
// money left, the draft picks' demands, and the questions whose objects are missing.
#include "app/dialogs/question_texts.h"

#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "support/staff_question_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using rkv_test::StaffQuestionWorld;

// Gives each case a fresh staff world and short forms of the question calls that take their
// subject from the global selection. A case sets the selection, asks for the texts and compares
// them. GoogleTest builds a new fixture object for each case, so changed salaries and jobs do not
// carry over, but the selection globals would, and they are cleared at the end.
class QuestionWording : public ::testing::Test
{
protected:
    ~QuestionWording() override
    {
        // These globals outlive the fixture. Left set, they would point the next case at a player,
        // draft or tournament that is gone.
        g_SelectedPlayerId = -1;
        g_SelectedDraftId = -1;
        g_CurrentTournamentIndex = -1;
        g_CurrentLeagueId = 0xFFFF;
    }
    // The texts and objects of a question about what the window has selected, as the pages ask it: these cases set
    // their subject through the selection.
    static QuestionTexts questionTexts(int type, const QString& callerText)
    {
        // The leading :: is required: inside the class the bare name finds this two-argument
        // wrapper, which hides the three-argument function.
        return ::questionTexts(type, callerText, DialogSubject::selection());
    }
    static DraftQuestionObjects draftQuestionObjects() { return ::draftQuestionObjects(DialogSubject::selection()); }
    // The generator from the start of a seed's sequence, so that a demand can be drawn again.
    static void reseed(uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
    }
    StaffQuestionWorld staff;
};

}  // namespace

// Every type gets the same caller text, so a type that wrongly shows it fails on its own row. The
// unknown types 4, 99 and -1 give empty texts, yet missing stays false: that flag is for a
// question whose object cannot be found.
TEST_F(QuestionWording, TheTypesThatAskAboutNoObjectHaveTheirFixedTexts)
{
    struct Case
    {
        int type;
        const char* header;
        const char* question;
    };
    const Case cases[] = {
        {7, "Resign?", "Do you want to resign from your current team?"},
        {8, "Delete Tournament?", "Tournament -> NULL"},  // no tournament is selected
        {11, "Delete Save?", "Do you want to delete this Saved Game?"},
        {13, "Delete all Messages?", "Do you want to delete all messages?"},
        {14, "Finish Game?", "Are you sure you want to sim to the end of the game?"},
        {15, "Offer Sheet Compensation", "Two first-round picks go to the Harbour Hawks."},
        {16, "Stop Picking", "Are you sure you want to stop picking and finish the draft?"},
        {17, "RETIREMENT", "Do you want to finish your career and retire?"},
        {18, "Resign?", "Do you want to resign from your current national team?"},
        {4, "", ""},
        {99, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        const QuestionTexts texts = questionTexts(c.type, QStringLiteral("Two first-round picks go to the Harbour Hawks."));
        EXPECT_EQ(texts.header, QString::fromLatin1(c.header)) << c.type;
        EXPECT_EQ(texts.question, QString::fromLatin1(c.question)) << c.type;
        EXPECT_TRUE(texts.line1.isEmpty()) << c.type;
        EXPECT_FALSE(texts.missing) << c.type;
        EXPECT_FALSE(texts.hasHireCheck) << c.type;
    }
    // Only type 15 shows the caller's text.
    EXPECT_EQ(questionTexts(14, QStringLiteral("ignored")).question,
              QStringLiteral("Are you sure you want to sim to the end of the game?"));
}

// Goes through the six staff types: three hires, which quote a demand and carry a money check, and
// three releases, which have no check.
TEST_F(QuestionWording, StaffQuestionsNameThePeopleAndTheMoney)
{
    struct Case
    {
        int type;
        CPersonal* selected;
        const char* header;
        bool hire;
    };
    // The assistant serves for both types 3 and 6, so the wording of the header follows the type
    // and not the person selected.
    const Case cases[] = {
        {0, staff.freeCoach, "Hire a new Head Coach", true},
        {1, staff.headCoach, "Release your Head Coach", false},
        {2, staff.freeScout, "Hire a new Scout", true},
        {3, staff.assistant, "Release a Scout", false},
        {5, staff.freeCoach, "Hire a new Assistant Coach", true},
        {6, staff.assistant, "Release an Assistant Coach", false},
    };
    for (const Case& c : cases) {
        staff.select(c.selected);
        const QuestionTexts texts = questionTexts(c.type, QString());
        EXPECT_EQ(texts.header, QString::fromLatin1(c.header)) << c.type;
        EXPECT_FALSE(texts.missing) << c.type;
        EXPECT_EQ(texts.hasHireCheck, c.hire) << c.type;
        if (!c.hire) {
            // A quarter of his salary.
            EXPECT_EQ(texts.question, QStringLiteral("Release %1 and pay %2.")
                                          .arg(c.selected->GetFullName(), moneyToString(c.selected->salary / 4)))
                << c.type;
            continue;
        }
        // The demand is drawn from the generator, so the texts are compared with the salary the
        // same call reports instead of a fixed sum.
        EXPECT_GT(texts.quotedSalary, 0) << c.type;
        const QString demand = moneyToString(texts.quotedSalary);
        // Only the head coach question uses both lines: the hire goes in line1 and the release in
        // question, with first names shortened to initials. The trailing blanks belong to the
        // expected text.
        if (c.type == 0) {
            EXPECT_EQ(texts.line1, QStringLiteral("Hire M. Lindqvist with a yearly salary of %1 ").arg(demand));
            EXPECT_EQ(texts.question,
                      QStringLiteral("and release P. Rusnak and pay a compensation of %1 ").arg(moneyToString(100000)));
        } else if (c.type == 2) {
            EXPECT_EQ(texts.question, QStringLiteral("Hire Teo Varga as scout (Yearly Salary: %1).").arg(demand));
        } else {
            EXPECT_EQ(texts.question,
                      QStringLiteral("Hire Maren Lindqvist as assistant coach (Yearly Salary: %1).").arg(demand));
        }
    }
}

// Tests the comparison alone first, then through a whole scout question with the money set exactly
// at the demand and one below it.
TEST_F(QuestionWording, HireCheckLetsADemandEqualToTheMoneyLeftPass)
{
    const struct
    {
        int32_t remaining, cost;
        // The check is cost <= remaining. A cost of 0 passes with money left but fails at -1, and
        // a negative cost of -5 passes at 0.
        bool passes;
    } cases[] = {{100000, 100000, true}, {100000, 100001, false}, {100000, 0, true}, {0, -5, true}, {-1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(hireCheckPasses(c.remaining, c.cost), c.passes) << c.remaining << " " << c.cost;

    // The scout's demand against exactly that much money, then one dollar less.
    staff.select(staff.freeScout);
    // Each question draws a new demand. Seeding with 7 before every call makes all three draw the
    // same one; without it the money set from the first demand would not match the next.
    reseed(7);
    const int32_t demand = questionTexts(2, QString()).quotedSalary;
    staff.setMoneyRemaining(demand);
    reseed(7);
    QuestionTexts texts = questionTexts(2, QString());
    EXPECT_EQ(texts.quotedSalary, demand);
    EXPECT_EQ(texts.moneyRemaining, demand);
    EXPECT_EQ(texts.hireCost, demand);
    EXPECT_TRUE(texts.hirePasses);
    staff.setMoneyRemaining(demand - 1);
    reseed(7);
    texts = questionTexts(2, QString());
    EXPECT_FALSE(texts.hirePasses);
    // Too little money refuses the hire but leaves missing false, so the two kinds of refusal can
    // be told apart.
    EXPECT_FALSE(texts.missing);
}

// Asks the same hire three times with no money left, changing only whether a head coach has to go.
TEST_F(QuestionWording, ANewHeadCoachCostsHisDemandAndTheOldOnesCompensationLessHisSalary)
{
    staff.select(staff.freeCoach);
    // The head coach who goes earns far more than his compensation and the new demand together: nearly no money
    // is needed.
    staff.headCoach->salary = 3000000;
    staff.setMoneyRemaining(0);
    QuestionTexts texts = questionTexts(0, QString());
    // The compensation is a quarter of 3,000,000, which is 750,000, and his salary is saved. The
    // cost is the demand less 2,250,000, so it passes with 0 left as long as the demand is no more
    // than that.
    EXPECT_EQ(texts.hireCost, texts.quotedSalary + 750000 - 3000000);
    EXPECT_TRUE(texts.hirePasses);

    // A GM / Head Coach sends nobody away: only line 1, and the whole demand is the cost.
    staff.manager->job = JOB_GM_HEAD_COACH;
    texts = questionTexts(0, QString());
    EXPECT_FALSE(texts.line1.isEmpty());
    EXPECT_TRUE(texts.question.isEmpty());
    EXPECT_EQ(texts.hireCost, texts.quotedSalary);
    // The money left is still 0, so the bare demand, with no saved salary to offset it, cannot
    // pass.
    EXPECT_FALSE(texts.hirePasses);

    // Without a head coach nobody is released either.
    staff.manager->job = JOB_GENERAL_MANAGER;
    staff.headCoach->teamId = -1;
    texts = questionTexts(0, QString());
    EXPECT_TRUE(texts.question.isEmpty());
    EXPECT_EQ(texts.hireCost, texts.quotedSalary);
}

// Breaks one condition per row and expects the message for it. No hire check may be offered
// either, even for the hire types 0, 2 and 5.
TEST_F(QuestionWording, AStaffQuestionWithoutItsObjectsSaysSoAndOffersNoYes)
{
    struct Case
    {
        int type;
        const char* expected;
        // Runs just before the row's question, because the rows change the same globals and would
        // overwrite each other if set up together.
        std::function<void()> setUp;
    };
    // An id that names nobody (4711) must give the same answer as no selection. The last two rows
    // reach one message by different ways: a manager index with no manager, and a manager with no
    // club.
    const Case cases[] = {
        {2, "No staff member is selected.", [&] { staff.select(nullptr); }},
        {2, "No staff member is selected.", [&] { g_SelectedStaffId = 4711; }},
        {3, "Teo Varga does not work for your club.", [&] { staff.select(staff.freeScout); }},
        {1, "You cannot hire or release yourself.", [&] { staff.select(staff.manager); }},
        {0, "You do not manage a club.", [&] { staff.select(staff.freeCoach); g_CurrentManagerIndex = 4711; }},
        {5, "You do not manage a club.", [&] { staff.select(staff.freeCoach); staff.manager->teamId = -1; }},
    };
    for (const Case& c : cases) {
        c.setUp();
        const QuestionTexts texts = questionTexts(c.type, QString());
        EXPECT_TRUE(texts.missing) << c.expected;
        EXPECT_EQ(texts.question, QString::fromLatin1(c.expected));
        EXPECT_FALSE(texts.hasHireCheck) << c.expected;
        // The last two rows break the manager's index or his club, so both are put back after
        // every row. The selection needs no reset, as each row ends up with its own before asking.
        g_CurrentManagerIndex = staff.manager->id;
        staff.manager->teamId = staff.team->id;
    }
}

// Asks the pick questions first without a draft, then with one whose flag is set. The player's
// StoredValueB carries the contract length between questions, so the order of the steps matters.
TEST_F(QuestionWording, DraftPicksDemandASalaryOnlyInADraftWhosePlayersJoinWithAContract)
{
    // He is 20, which puts him in the group whose length is fixed at three years.
    CPlayer* young = staff.world.addFictionalPlayer(nullptr, 0, 4, 5, 20);
    const QString name = young->GetFullName();
    g_SelectedPlayerId = young->id;
    g_CurrentLeagueId = uint16_t(staff.world.league->GetId());

    EXPECT_EQ(questionTexts(9, QString()).question, QStringLiteral("Do you want to pick %1?").arg(name));
    EXPECT_EQ(questionTexts(12, QString()).question, QStringLiteral("Do you want to pick %1?").arg(name));
    EXPECT_EQ(questionTexts(10, QString()).question, QStringLiteral("Do you want to protect %1?").arg(name));
    EXPECT_EQ(young->StoredValueB, 0) << "no length is asked outside such a draft";

    // The draft lives on the stack while the global list holds its address, so it must be removed
    // before the case ends. Only EXPECT checks follow, which do not return early, so the removal
    // at the end is reached.
    Draft draft;
    // This flag turns types 9 and 12 from a plain pick question into a salary demand: type 9 for a
    // single year, type 12 with a length.
    draft.m_bInitialDraft = true;
    g_DraftList.append(&draft);
    g_SelectedDraftId = g_DraftList.size() - 1;
    // Taken after the draft has been selected, so that the demands below are worked out from the
    // same objects as the question's text.
    const DraftQuestionObjects objects = draftQuestionObjects();
    const int32_t oneYear = draftPickSalaryDemand(9, objects);
    // Rounding a sum that is already on a step changes nothing, so equality shows that the demand
    // was rounded.
    EXPECT_EQ(oneYear, roundMoney(oneYear, true)) << "on a money step";
    EXPECT_EQ(questionTexts(9, QString()).question,
              QStringLiteral("%1 demands a yearly salary of %2.").arg(name, moneyToString(oneYear)));

    // Aged 22 or less: three years, kept in the player for the next question.
    const QString expected = QStringLiteral("%1 demands a yearly salary of %2 over the next 3 years.")
                                 .arg(name, moneyToString(draftPickSalaryDemand(12, objects)));
    EXPECT_EQ(questionTexts(12, QString()).question, expected);
    EXPECT_EQ(young->StoredValueB, 3);
    EXPECT_EQ(questionTexts(12, QString()).question, expected);

    // A stored one-year demand reads "over the next year".
    young->StoredValueB = 1;
    EXPECT_EQ(questionTexts(12, QString()).question,
              QStringLiteral("%1 demands a yearly salary of %2 over the next year.")
                  .arg(name, moneyToString(draftPickSalaryDemand(12, objects))));

    // No player selected: the question says so.
    g_SelectedPlayerId = 99999;
    for (int type : {9, 10, 12}) {
        const QuestionTexts texts = questionTexts(type, QString());
        EXPECT_TRUE(texts.missing) << type;
        EXPECT_EQ(texts.question, QStringLiteral("No player is selected.")) << type;
    }
    g_DraftList.removeAll(&draft);
}

// Calls the length rule directly with objects filled in by hand, so neither a selection nor a
// draft is needed.
TEST_F(QuestionWording, AnOlderPlayersLengthIsDrawnOnceAndKeptWithinTheRules)
{
    CPlayer* veteran = staff.world.addFictionalPlayer(nullptr, 0, 4, 9, 29);
    veteran->Ability = 9.5;
    // A salary of 0 lies below the league's good level: the draw goes up to three seasons.
    staff.world.league->m_iSalaryAnchors[2] = 900000;
    staff.world.league->m_iSalaryAnchors[3] = 3000000;
    DraftQuestionObjects objects;
    objects.player = veteran;
    objects.league = staff.world.league;
    objects.team = staff.team;
    bool drawn = false;
    // A single seed could happen to give three years. Twenty seeds must keep to the limits, and at
    // least one has to give fewer than three.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        reseed(seed);
        // Zero means that no length is stored yet. Without this reset the first seed's answer
        // would be returned for all the others.
        veteran->StoredValueB = 0;
        const uint16_t years = draftPickYearsDemand(objects, 0);
        // The draw itself may give 0, but a demand is never shorter than one year.
        EXPECT_GE(years, 1);
        EXPECT_LE(years, 3) << "a salary below the good level draws from 0 to 3";
        // The generator is not seeded again here, so the equal answer has to come from the stored
        // length.
        EXPECT_EQ(draftPickYearsDemand(objects, 0), years) << "asked again: the same length";
        drawn = drawn || years < 3;
    }
    EXPECT_TRUE(drawn) << "a strong veteran's length is drawn, not fixed at three";
    // The rules' longest contract for own players caps the draw.
    staff.world.rules->MaxContractYearsOwn = 1;
    veteran->StoredValueB = 0;
    // 50,000,000 lies far above both salary levels set earlier, and the limit of one year still
    // holds.
    EXPECT_EQ(draftPickYearsDemand(objects, 50000000), 1);
    objects.player = nullptr;
    // Without a player the answer is 0, which no real demand gives.
    EXPECT_EQ(draftPickYearsDemand(objects, 0), 0);
}

TEST_F(QuestionWording, DeleteTournamentNamesItWithoutItsYear)
{
    CTournament cup;
    cup.m_sName = QStringLiteral("2020 Lakeshore Cup");
    // The list keeps the address of a local object, so the entry is taken out again before cup
    // goes out of scope.
    g_TournamentList.append(&cup);
    g_CurrentTournamentIndex = g_TournamentList.size() - 1;
    EXPECT_EQ(questionTexts(8, QString()).question, QStringLiteral("Do you really want to delete the Lakeshore Cup?"));
    g_TournamentList.removeAll(&cup);
}
