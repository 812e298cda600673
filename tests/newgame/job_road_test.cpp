// The road of a manager who starts unemployed: the clubs' offer letters in his inbox, "Negotiate Offer", the three
// contracts a club offers him, and taking one: he runs the club on the terms he chose and his other offers close.
// Also a new contract with his own club and a move away from the club he ran.
#include "app/navigation/app_globals.h"
#include "app/news/inbox_list.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "app/news/inbox_answer_selection.h"
#include "app/office/job_market.h"
#include "news/inbox_answers.h"
#include "foundation/number_text.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "newgame/game_initialiser.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/job_application.h"
#include "world/leagues/league.h"
#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using rkv_test::FixtureWorld;

constexpr int32_t kJobOfferAction = -5;
constexpr int kNegotiateOffer = 11;

// Four clubs of a 0.6 league with rosters. Clubs 1 and 2 have owners who distrust their general managers, so the
// new game's openings make the unemployed human manager (GM and head coach) two offers; club 1 also has a head
// coach of its own and a scout. Clubs 0 and 3 keep their managers.
class JobRoad : public ::testing::Test
{
protected:
    JobRoad() : m_previousManager(g_CurrentManagerIndex), m_previousTeam(g_CurrentTeam)
    {
        world.league->m_dLevel = 0.6;
        world.league->m_iFinancialValueA = 400000;
        world.league->m_iFinancialValueB = 400000;
        world.generateRosters();
        g_DATABASE = &database;
        for (int i = 0; i < 4; ++i) {
            CTeam* team = world.teams.at(i);
            team->playerBudget = 1000000;
            team->staffBudget = 3000000;
            gms.append(addStaff(JOB_GENERAL_MANAGER, team, 400000));
            team->generalManagerId = gms.last()->id;
            owners.append(addStaff(JOB_TEAM_OWNER, team, 0));
            owners.last()->confidence = i == 1 || i == 2 ? 30 : 80;
        }
        club = world.teams.at(1);
        coach = addStaff(JOB_HEAD_COACH, club, 300000);
        club->headCoachId = coach->id;
        scout = addStaff(JOB_SCOUT, club, 60000);
        scout->evaluateAbilities = 15;
        scout->evaluatePotential = 15;
        manager = addStaff(JOB_GM_HEAD_COACH, nullptr, 0);
        manager->humanManager = true;
        manager->reputation = 20;
        manager->nationalTeamId = -1;
        manager->nation = uint16_t(g_NationList.indexOf(club->GetNation()));
        g_CurrentManagerIndex = manager->id;
        g_Random.seed(4711);
    }
    ~JobRoad() override
    {
        database.ClearMessages();
        g_DATABASE = nullptr;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
        g_CurrentTeam = m_previousTeam;
    }

    CPersonal* addStaff(int32_t job, CTeam* team, int32_t salary)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->salary = salary;
        person->contractYears = 2;
        person->nationalTeamId = -1;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        if (team)
            person->AddJobHistoryEntry(team->id, salary, 2015, 7, 1);
        g_PersonalList.append(person);
        return person;
    }

    // The offer letters in the manager's inbox, by offering club.
    QMap<int32_t, Message*> offerLetters()
    {
        QList<Message*> inbox;
        database.GetInboxMessages(inbox, 0);
        QMap<int32_t, Message*> letters;
        for (Message* message : qAsConst(inbox))
            if (message->action == kJobOfferAction)
                letters.insert(message->senderId, message);
        return letters;
    }
    MessageLink* linkOf(const Message* message) const { return database.FindMessageLink(message->id, manager->id); }

    FixtureWorld world{4};
    DATABASE database{QStringLiteral("Job Road.lg")};
    QList<CPersonal*> gms;
    QList<CPersonal*> owners;
    CTeam* club = nullptr;
    CPersonal* coach = nullptr;
    CPersonal* scout = nullptr;
    CPersonal* manager = nullptr;
    NullProgressSink progress;
    NullUserMessages messages;
    GameInitialiser initialiser{nullptr, progress, messages};

private:
    int32_t m_previousManager;
    int32_t m_previousTeam;
};

TEST_F(JobRoad, TheOfferLetterAnsweredAndTakenMakesHimTheClubsManagerOnTheChosenTerms)
{
    ASSERT_EQ(initialiser.createJobOpenings(*manager), 2);
    const QMap<int32_t, Message*> letters = offerLetters();
    ASSERT_EQ(letters.keys(), QList<int32_t>({1, 2}));
    Message* letter = letters.value(club->id);
    Message* other = letters.value(world.teams.at(2)->id);

    // The letter is dated the day before the game starts: its answers are on offer.
    const QString negotiate = QStringLiteral("pmanswer#%1/%2 ").arg(letter->id).arg(kNegotiateOffer);
    EXPECT_TRUE(GetInboxAnswerLinks(letter->id).contains(negotiate));
    g_CurrentTeam = -1;
    answerInboxMessage(letter->id, kNegotiateOffer);
    EXPECT_EQ(g_CurrentTeam, club->id) << "the offering club is the selected one";
    EXPECT_EQ(inboxAnswerFollowUp(letter->id, kNegotiateOffer).dialog, DialogRequest::applyForJob(letter->id, club->id))
        << "the dialog is about the letter's club, whatever is selected when it opens";
    EXPECT_FALSE(linkOf(letter)->done) << "negotiating is no answer yet";

    const JobContractOptions offer = BuildJobContractOptions(*manager, *club);
    const JobContractOption chosen = offer.options[1];
    ASSERT_GT(chosen.salary, 0);
    const int messagesBefore = database.m_lMessages.size();
    EXPECT_EQ(takeJobContract(*manager, *club, letter->id, chosen), JobContractOutcome::NewJob);

    // He runs the club, as its general manager and head coach, on the terms he chose.
    EXPECT_EQ(manager->teamId, club->id);
    EXPECT_EQ(club->generalManagerId, manager->id);
    EXPECT_EQ(club->headCoachId, manager->id);
    EXPECT_EQ(manager->salary, chosen.salary);
    EXPECT_EQ(manager->contractYears, chosen.seasons);
    EXPECT_TRUE(club->humanTeam);
    EXPECT_FALSE(club->gmOfferFlag);
    EXPECT_EQ(owners.at(1)->confidence, 70);
    const int row = manager->jobHistory.size() / CPersonal::kJobHistoryRowLength - 1;
    ASSERT_EQ(row, 0);
    EXPECT_EQ(manager->GetJobHistoryValue(row, 0), club->id);
    EXPECT_EQ(manager->GetJobHistoryValue(row, 1), chosen.salary);
    EXPECT_EQ(manager->GetLatestJobStart(), FixtureWorld::kToday);
    // The club's head coach made way for him.
    EXPECT_EQ(coach->teamId, -1);
    EXPECT_EQ(coach->salary, 0);
    EXPECT_NE(coach->GetJobHistoryValue(0, 5), -1) << "his job there ended";
    // The news of the club and its league reach him; the hiring news and the rules letter were written.
    EXPECT_TRUE(manager->IsSubscribed(-1, club->id, -1, CategoryGeneralNews));
    EXPECT_TRUE(manager->IsSubscribed(world.league->m_iId, -1, -1, CategoryTransactions));
    EXPECT_GT(database.m_lMessages.size(), messagesBefore);
    // His club is the selection and the day's driver finds him at it.
    EXPECT_EQ(g_CurrentTeam, club->id);
    EXPECT_EQ(findHumanSide().team, club);

    // Both letters are settled: no answers left under either.
    EXPECT_TRUE(linkOf(letter)->done);
    EXPECT_TRUE(linkOf(other)->done);
    EXPECT_TRUE(GetInboxAnswerLinks(letter->id).isEmpty());
    EXPECT_TRUE(GetInboxAnswerLinks(other->id).isEmpty());

    // The club's scout reported on every player of its league, four times on its own.
    for (CTeam* team : world.teams)
        for (CPlayer* player : world.rosterOf(team)) {
            const ScoutReport* report = club->GetScoutReport(player);
            ASSERT_NE(report, nullptr) << player->GetFullName().toStdString();
            if (team == club) {
                EXPECT_EQ(report->level, 4);
            }
        }
}

TEST_F(JobRoad, ContractOptionsFollowTheDemandTheClubsMoneyAndTheBonuses)
{
    // The demand for this league is drawn first; the reputation's bonus draws next.
    struct Case {
        const char* name;
        uint16_t reputation;
        int32_t staffBudget;
        int32_t compensation;
        int historyStartYear;        // 0: no job history
        int32_t expectedFirstSalary; // -1: his demand
        int expectedFirstSeasons;
    };
    const Case cases[] = {
        {"no history, no reputation: only the history bonus", 0, 3000000, 0, 0, -1, 2},
        {"a job begun two years ago, no reputation", 0, 3000000, 0, 2018, -1, 1},
        {"a job begun three years ago", 0, 3000000, 0, 2017, -1, 2},
        {"reputation above the league's level x 100 always wins its bonus", 100, 3000000, 0, 2019, -1, 2},
        {"both bonuses", 100, 3000000, 0, 2000, -1, 3},
        {"demand above 45 % of a small budget", 0, 200000, 0, 0, 90000, 2},
        {"little money left after the owed compensation", 0, 3000000, 2900000, 0, 95000, 2},
        {"money below nothing counts as 2,000: the salary stays positive", 0, 3000000, 3100000, 0, 1900, 2},
    };
    CTeam* target = world.teams.at(3);
    gms.at(3)->salary = 0;  // no payroll: the budget and the compensation alone decide
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->reputation = c.reputation;
        manager->jobHistory.clear();
        if (c.historyStartYear > 0)
            manager->AddJobHistoryEntry(world.teams.at(0)->id, 100000, c.historyStartYear, 7, 1);
        target->staffBudget = c.staffBudget;
        target->staffCompensation = c.compensation;

        // His demand for the league is the first draw; the reputation's bonus draws after it.
        g_Random.seed(99);
        g_Random.reload();
        const int32_t demand = manager->GetSalaryDemand(world.league);
        ASSERT_GT(demand, 100000);
        g_Random.seed(99);
        g_Random.reload();
        const JobContractOptions offer = BuildJobContractOptions(*manager, *target);
        const int32_t first = c.expectedFirstSalary < 0 ? demand : c.expectedFirstSalary;
        EXPECT_EQ(offer.options[0].salary, first);
        EXPECT_EQ(offer.options[1].salary, roundMoney(int32_t(std::trunc(first * 0.95)), true));
        EXPECT_EQ(offer.options[2].salary, roundMoney(int32_t(std::trunc(first * 0.9)), true));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(offer.options[i].seasons, c.expectedFirstSeasons + i) << i;
    }
}

TEST_F(JobRoad, OptionTextsNameSalaryAndSeasons)
{
    EXPECT_EQ(JobContractOptionText({250000, 1}, true), moneyToString(250000) + QStringLiteral(" for 1 season"));
    EXPECT_EQ(JobContractOptionText({250000, 2}, true), moneyToString(250000) + QStringLiteral(" for 2 seasons"));
    EXPECT_EQ(JobContractOptionText({237500, 3}, false), moneyToString(237500) + QStringLiteral(" for 3 seasons"));
}

TEST_F(JobRoad, ANewContractWithHisOwnClubAddsASeasonAndNoJob)
{
    CTeam* own = world.teams.at(0);
    manager->teamId = own->id;
    manager->AddJobHistoryEntry(own->id, 200000, 2019, 7, 1);
    own->generalManagerId = manager->id;
    own->humanTeam = true;
    CPersonal* formerGm = gms.at(0);
    formerGm->teamId = -1;
    const int rows = manager->jobHistory.size();

    EXPECT_EQ(takeJobContract(*manager, *own, -1, {555000, 3}), JobContractOutcome::Renegotiated);
    EXPECT_EQ(manager->salary, 555000);
    EXPECT_EQ(manager->contractYears, 4);
    EXPECT_EQ(manager->jobHistory.size(), rows);
    EXPECT_EQ(own->generalManagerId, manager->id);
    EXPECT_EQ(g_CurrentTeam, own->id);
}

TEST_F(JobRoad, LeavingHisClubHandsItBackToTheComputer)
{
    CTeam* former = world.teams.at(0);
    CPersonal* formerGm = gms.at(0);
    formerGm->teamId = -1;
    manager->teamId = former->id;
    manager->AddJobHistoryEntry(former->id, 200000, 2019, 7, 1);
    former->generalManagerId = manager->id;
    former->headCoachId = manager->id;
    former->humanTeam = true;

    EXPECT_EQ(takeJobContract(*manager, *club, -1, {300000, 2}), JobContractOutcome::NewJob);
    EXPECT_FALSE(former->humanTeam);
    EXPECT_NE(former->generalManagerId, manager->id);
    EXPECT_NE(former->headCoachId, manager->id);
    // The club's general manager was dismissed for him.
    EXPECT_EQ(gms.at(1)->teamId, -1);
    EXPECT_EQ(gms.at(1)->salary, 0);
    // Two rows: the old job ended today, the new one runs.
    ASSERT_EQ(manager->jobHistory.size(), 2 * CPersonal::kJobHistoryRowLength);
    EXPECT_EQ(manager->GetJobHistoryValue(0, 5), FixtureWorld::kToday.year());
    EXPECT_EQ(manager->GetJobHistoryValue(1, 0), club->id);
    EXPECT_EQ(manager->GetJobHistoryValue(1, 5), -1);
    EXPECT_EQ(club->generalManagerId, manager->id);
}

TEST_F(JobRoad, NoManagerInTheListChangesNothing)
{
    CPersonal stranger;
    stranger.teamId = -1;
    EXPECT_EQ(takeJobContract(stranger, *club, -1, {100000, 1}), JobContractOutcome::None);
    EXPECT_EQ(club->generalManagerId, gms.at(1)->id);
    EXPECT_FALSE(club->humanTeam);
}

}  // namespace
