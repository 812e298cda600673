// The staff over simulated days: an unemployed human manager's job offer reaches his inbox, its club's general
// manager is dismissed, the manager is hired, the offer is acknowledged and his salary is paid day by day; the
// assistant coaches' posts at the change of season: the one a retirement leaves, and those standing empty; and the
// seats a human manager who coached his club leaves when his contract ends or he takes over another club.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "sim/manager_retirement.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/user_career.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class StaffJobOfferTest : public ::testing::Test
{
protected:
    StaffJobOfferTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("JobOffer.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.league->m_dLevel = 0.6;
        for (CTeam* team : world.teams)
            team->playerBudget = 8000000;
        g_Random.seed(2718);
        g_Random.reload();
    }
    ~StaffJobOfferTest() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CPersonal* addStaff(int job, int teamIndex, int32_t salary = 0)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamIndex < 0 ? -1 : world.teams.at(teamIndex)->id;
        person->salary = salary;
        g_PersonalList.append(person);
        return person;
    }

    // Clubs 0 and 1 have owners (the second trusting his general manager least) and general managers; clubs 2 and
    // 3 have general managers and no owners (an empty post would be filled by the day's hiring chain, which could
    // take the dismissed manager). Every club has an unpaid head coach. The owned clubs' general managers, in club
    // order.
    QList<CPersonal*> staffTheClubs()
    {
        const uint16_t confidences[2] = {55, 30};
        QList<CPersonal*> gms;
        for (int i = 0; i < 4; ++i) {
            if (i < 2)
                addStaff(JOB_TEAM_OWNER, i)->confidence = confidences[i];
            CPersonal* gm = addStaff(JOB_GENERAL_MANAGER, i, 240000);
            world.teams.at(i)->generalManagerId = gm->id;
            world.teams.at(i)->headCoachId = addStaff(JOB_HEAD_COACH, i)->id;
            if (i < 2)
                gms << gm;
        }
        return gms;
    }
    // The human manager, out of work since ten days ago.
    CPersonal* addUnemployedManager()
    {
        CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, -1);
        manager->humanManager = true;
        manager->reputation = 20;
        manager->lastJobChange = g_WorldState->current_date.addDays(-10);
        g_CurrentManagerIndex = manager->id;
        return manager;
    }
    // The days advanced until his first job offer came (at most 200).
    int daysToFirstOffer(const CPersonal& manager)
    {
        int days = 0;
        for (; days < 200 && jobOfferLinks(manager.id).isEmpty(); ++days)
            AdvanceWorldDate();
        return days;
    }

    // The human runs and coaches club 2 himself (its coach let go), working there since 2015; free coaches and
    // general managers wait. The club, and the human.
    CPersonal* humanCoachingClubTwo(CTeam*& club)
    {
        staffTheClubs();
        club = world.teams.at(2);
        CPersonal* human = CPersonal::get(club->generalManagerId);
        human->job = JOB_GM_HEAD_COACH;
        human->humanManager = true;
        human->AddJobHistoryEntry(club->id, human->salary, 2015, 7, 1);
        CPersonal::get(club->headCoachId)->teamId = -1;
        club->headCoachId = human->id;
        club->humanTeam = true;
        g_CurrentManagerIndex = human->id;
        for (int i = 0; i < 3; ++i) {
            addStaff(JOB_HEAD_COACH, -1)->reputation = 40;
            addStaff(JOB_GENERAL_MANAGER, -1)->reputation = 40;
        }
        return human;
    }
    // The club the human left is run by the computer, with a general manager and a head coach of its own.
    static void expectRunByTheComputer(const CTeam& club, const CPersonal& human)
    {
        const CPersonal* manager = CPersonal::get(club.generalManagerId);
        const CPersonal* coach = CPersonal::get(club.headCoachId);
        ASSERT_NE(manager, nullptr) << "the general manager's seat stayed empty";
        ASSERT_NE(coach, nullptr) << "the head coach's seat stayed empty";
        EXPECT_NE(manager, &human);
        EXPECT_NE(coach, &human);
        EXPECT_EQ(manager->teamId, club.id);
        EXPECT_EQ(coach->teamId, club.id);
        EXPECT_EQ(coach->job, JOB_HEAD_COACH);
    }

    // The job offers among the manager's inbox links.
    QList<MessageLink*> jobOfferLinks(int32_t personId) const
    {
        QList<MessageLink*> links;
        for (const Message* message : qAsConst(m_db->m_lMessages))
            if (message && message->action == -5)
                if (MessageLink* link = m_db->FindMessageLink(message->id, personId))
                    links << link;
        return links;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

// A manager who has ended his career (the retirement's OK) is out of work for good: no club lets its general manager
// go to offer him the post, and none holds its post open for him.
TEST_F(StaffJobOfferTest, AManagerWhoRetiredIsOfferedNoJob)
{
    const QList<CPersonal*> gms = staffTheClubs();
    CTeam* club = nullptr;
    CPersonal* human = humanCoachingClubTwo(club);
    struct Careers {
        ~Careers() { clearUserCareers(g_UserCareerList); }
    } careers;  // the retirement keeps his career in the user's list
    ASSERT_TRUE(retireHumanManager(human->id).retired);
    ASSERT_EQ(human->teamId, -1);
    for (int day = 0; day < 60; ++day) {
        AdvanceWorldDate();
        for (const CTeam* team : qAsConst(world.teams))
            ASSERT_FALSE(team->gmOfferFlag) << "day " << day << ": a post held for him";
    }
    EXPECT_TRUE(jobOfferLinks(human->id).isEmpty());
    for (int i = 0; i < gms.size(); ++i)
        EXPECT_EQ(gms.at(i)->teamId, world.teams.at(i)->id) << "club " << i << " kept its general manager";
}

TEST_F(StaffJobOfferTest, AnUnemployedManagerIsOfferedAJobHiredAndPaid)
{
    const QList<CPersonal*> gms = staffTheClubs();
    const CPersonal* ownerless = CPersonal::get(world.teams.at(2)->generalManagerId);
    CPersonal* manager = addUnemployedManager();

    // Eleven days without an offer, then one a day with a chance of 15 %.
    const int days = daysToFirstOffer(*manager);
    ASSERT_EQ(jobOfferLinks(manager->id).size(), 1) << "no offer after " << days << " days";
    EXPECT_GE(days, 12) << "no offer within three weeks of his last job event";

    CTeam* club = world.teams.at(1);  // its owner trusts his general manager least
    EXPECT_TRUE(club->gmOfferFlag);
    EXPECT_FALSE(world.teams.at(0)->gmOfferFlag);
    EXPECT_EQ(gms.at(1)->teamId, -1);
    EXPECT_EQ(club->staffCompensation, 60000);
    EXPECT_EQ(gms.at(0)->teamId, world.teams.at(0)->id);
    EXPECT_EQ(ownerless->teamId, world.teams.at(2)->id);
    MessageLink* offer = jobOfferLinks(manager->id).first();
    EXPECT_TRUE(offer->popUp);
    EXPECT_FALSE(offer->done);

    // He accepts: hired at his demand, the offer answered.
    manager->HireByTeam(club, false, false);
    manager->AcknowledgeHiredMessages();
    EXPECT_TRUE(offer->done);
    EXPECT_FALSE(club->gmOfferFlag);
    EXPECT_TRUE(club->humanTeam);
    EXPECT_EQ(club->generalManagerId, manager->id);
    ASSERT_GT(manager->salary, 0);
    EXPECT_EQ(manager->GetJobHistoryValue(0, 0), club->id);
    EXPECT_EQ(manager->GetJobHistoryValue(0, 1), manager->salary);

    // A week of salary: each day adds its share of the year, fractions dropped.
    manager->salaryPaid = 0;
    club->staffSalariesThisMonth = 0.0;
    const double perDay = manager->salary / double(g_WorldState->current_date.daysInYear());
    const int32_t bookedBefore = club->staffExpensesToDate;
    const QDate firstDay = g_WorldState->current_date;
    for (int d = 0; d < 7; ++d)
        AdvanceWorldDate();
    // The owner draws no salary. A month's end within the week books the month's part in whole dollars.
    const int32_t booked = club->staffExpensesToDate - bookedBefore;
    if (firstDay.month() == firstDay.addDays(6).month()) {
        EXPECT_EQ(booked, 0);
        EXPECT_NEAR(club->staffSalariesThisMonth, 7 * perDay, 1e-6);
    } else {
        EXPECT_GT(booked, 0);
        EXPECT_NEAR(club->staffSalariesThisMonth + booked, 7 * perDay, 1.0);
    }
    EXPECT_EQ(manager->salaryPaid, 7 * int32_t(perDay));
    EXPECT_EQ(jobOfferLinks(manager->id).size(), 1) << "an employed manager is offered nothing";
}

TEST_F(StaffJobOfferTest, AnOfferLeftUnansweredHoldsThePostOpenUntilTheChangeOfSeasonWhenTheClubHiresAnother)
{
    // As above: the club whose owner trusts his general manager least offers the post; free general managers wait.
    staffTheClubs();
    for (int i = 0; i < 3; ++i)
        addStaff(JOB_GENERAL_MANAGER, -1)->reputation = 40;
    CPersonal* manager = addUnemployedManager();

    const int days = daysToFirstOffer(*manager);
    ASSERT_EQ(jobOfferLinks(manager->id).size(), 1) << "no offer after " << days << " days";
    CTeam* club = world.teams.at(1);
    ASSERT_TRUE(club->gmOfferFlag);
    // The season changes on the first league's free-agency day, put a week ahead.
    CLeague* first = g_LeagueList.first();
    const QDate change = g_WorldState->current_date.addDays(7);
    first->m_FreeAgencyDate = change;

    // Unanswered, its letter's answers gone the day after: the post waits for him while the season lasts.
    for (int d = 0; d < 3; ++d)
        AdvanceWorldDate();
    EXPECT_TRUE(club->gmOfferFlag);
    EXPECT_EQ(club->generalManagerId, -1);

    // The season changes: the offer lapses, and the club hires a general manager of the computer's own.
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();
    for (int d = 0; d < 3 && club->generalManagerId < 0; ++d)
        AdvanceWorldDate();
    const CPersonal* hired = CPersonal::get(club->generalManagerId);
    ASSERT_NE(hired, nullptr) << "the post stayed empty after the change of season";
    EXPECT_FALSE(hired->humanManager);
    EXPECT_EQ(hired->teamId, club->id);
    EXPECT_EQ(manager->teamId, -1);
}

TEST_F(StaffJobOfferTest, AnAssistantMovedToTheRetiredAssistantsPostLeavesHisOwnPostFilledAtTheChangeOfSeason)
{
    staffTheClubs();
    CTeam* club = world.teams.at(0);
    // Four assistants in the club's first four posts; the offence's coach is past his years and retires for sure,
    // and the defence's coach is the best for the offence's post, which the club fills first.
    const int posts[4] = {COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_GOALIE, COACH_SLOT_SKILL};
    QList<CPersonal*> assistants;
    for (int i = 0; i < 4; ++i) {
        CPersonal* assistant = addStaff(JOB_ASSISTANT_COACH, 0, 60000);
        assistant->birthDate = g_WorldState->current_date.addYears(i == 0 ? -70 : -45);
        assistant->reputation = 30;
        assistant->AddJobHistoryEntry(club->id, assistant->salary, 2015, 7, 1);
        club->coachingStaffSlots[posts[i]] = assistant->id;
        assistants << assistant;
    }
    assistants.at(1)->offensiveSkills = 19;
    assistants.at(1)->coachingForwards = 19;
    CPersonal* free = addStaff(JOB_ASSISTANT_COACH, -1);
    free->birthDate = g_WorldState->current_date.addYears(-40);
    free->reputation = 10;
    ASSERT_EQ(club->CountAssistantCoaches(), 4);

    const QDate change = g_WorldState->current_date.addDays(3);
    g_LeagueList.first()->m_FreeAgencyDate = change;
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();

    EXPECT_NE(assistants.at(0)->teamId, club->id) << "the offence's coach did not retire";
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_OFFENSIVE], assistants.at(1)->id);
    // The post he left is filled, by the club's own chain: the club keeps four assistants, each in a post of his.
    EXPECT_EQ(club->CountAssistantCoaches(), 4);
    const CPersonal* defence = CPersonal::get(club->coachingStaffSlots[COACH_SLOT_DEFENSIVE]);
    ASSERT_NE(defence, nullptr) << "the post the moved assistant left stayed empty";
    EXPECT_EQ(defence->teamId, club->id);
    EXPECT_EQ(defence->job, JOB_ASSISTANT_COACH);
    EXPECT_NE(defence, assistants.at(1));
}

TEST_F(StaffJobOfferTest, TheComputersClubsFillTheirEmptyAssistantPostsAtTheChangeOfSeasonAndTheHumansClubIsLeftToHim)
{
    staffTheClubs();
    // The human manages club 2; club 1 has two assistants, in the offence's and the goalies' posts; the others none.
    CPersonal* human = CPersonal::get(world.teams.at(2)->generalManagerId);
    human->humanManager = true;
    g_CurrentManagerIndex = human->id;
    CTeam* club = world.teams.at(1);
    QList<const CPersonal*> kept;
    for (const int post : {COACH_SLOT_OFFENSIVE, COACH_SLOT_GOALIE}) {
        CPersonal* assistant = addStaff(JOB_ASSISTANT_COACH, 1, 60000);
        assistant->birthDate = g_WorldState->current_date.addYears(-45);
        assistant->AddJobHistoryEntry(club->id, assistant->salary, 2015, 7, 1);
        club->coachingStaffSlots[post] = assistant->id;
        kept << assistant;
    }
    for (int i = 0; i < 3; ++i) {
        CPersonal* free = addStaff(JOB_ASSISTANT_COACH, -1);
        free->birthDate = g_WorldState->current_date.addYears(-40);
        free->reputation = 10;
    }

    const QDate change = g_WorldState->current_date.addDays(3);
    g_LeagueList.first()->m_FreeAgencyDate = change;
    for (int d = 0; d < 2; ++d)
        AdvanceWorldDate();
    EXPECT_EQ(club->CountAssistantCoaches(), 2) << "only the change of season fills the posts";
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();

    // Each computer club has its four assistants, one in each assistant's post; the trainer's post is not one.
    for (const int i : {0, 1, 3}) {
        const CTeam* team = world.teams.at(i);
        EXPECT_EQ(team->CountAssistantCoaches(), 4) << "club " << i;
        for (const int post : {COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_GOALIE, COACH_SLOT_SKILL}) {
            const CPersonal* assistant = CPersonal::get(team->coachingStaffSlots[post]);
            ASSERT_NE(assistant, nullptr) << "club " << i << " post " << post;
            EXPECT_EQ(assistant->teamId, team->id);
            EXPECT_EQ(assistant->job, JOB_ASSISTANT_COACH);
        }
        EXPECT_EQ(team->coachingStaffSlots[COACH_SLOT_TRAINER], -1) << "club " << i;
    }
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_OFFENSIVE], kept.at(0)->id);
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_GOALIE], kept.at(1)->id);
    // The human's club's posts are his to fill.
    EXPECT_EQ(world.teams.at(2)->CountAssistantCoaches(), 0);
}

TEST_F(StaffJobOfferTest, AManagerWhoCoachedHisClubLeavesBothSeatsFilledWhenHisContractEndsAtTheChangeOfSeason)
{
    CTeam* club = nullptr;
    CPersonal* human = humanCoachingClubTwo(club);
    human->contractYears = 1;  // the last year of his contract

    const QDate change = g_WorldState->current_date.addDays(3);
    g_LeagueList.first()->m_FreeAgencyDate = change;
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();
    ASSERT_EQ(human->teamId, -1) << "his contract did not end";
    EXPECT_FALSE(club->humanTeam);
    for (int d = 0; d < 3; ++d)
        AdvanceWorldDate();
    expectRunByTheComputer(*club, *human);
}

// The same in a game of two human managers, for the one not in control: his former club's coach's seat is filled
// as well, not left empty for good.
TEST_F(StaffJobOfferTest, ASecondManagerWhoCoachedHisClubLeavesBothSeatsFilledWhenHisContractEnds)
{
    CTeam* club = nullptr;
    CPersonal* human = humanCoachingClubTwo(club);
    human->contractYears = 1;
    CPersonal* inControl = addStaff(JOB_GM_HEAD_COACH, -1);
    inControl->humanManager = true;
    inControl->lastJobChange = g_WorldState->current_date;  // no club calls him meanwhile
    g_CurrentManagerIndex = inControl->id;

    const QDate change = g_WorldState->current_date.addDays(3);
    g_LeagueList.first()->m_FreeAgencyDate = change;
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();
    ASSERT_EQ(human->teamId, -1) << "his contract did not end";
    EXPECT_FALSE(club->humanTeam);
    for (int d = 0; d < 3; ++d)
        AdvanceWorldDate();
    expectRunByTheComputer(*club, *human);
}

TEST_F(StaffJobOfferTest, AManagerWhoCoachedHisClubLeavesBothSeatsFilledWhenHeTakesOverAnotherClub)
{
    CTeam* club = nullptr;
    CPersonal* human = humanCoachingClubTwo(club);
    CTeam* next = world.teams.at(0);
    ASSERT_TRUE(human->TakeOverTeam(next));
    ASSERT_EQ(human->teamId, next->id);
    EXPECT_FALSE(club->humanTeam);
    for (int d = 0; d < 3; ++d)
        AdvanceWorldDate();
    expectRunByTheComputer(*club, *human);
    EXPECT_EQ(next->headCoachId, human->id) << "he coaches his new club himself";
}

}  // namespace
