// A change of job on the day road: an owner's offer taken from its page moves the human manager to the club; the
// next day advance pays his new salary there, and his old club runs on with a general manager of the computer.
#include "app/office/job_market.h"
#include "commands/staff_contract.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/job_application.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

class JobChangeDay : public ::testing::Test
{
protected:
    JobChangeDay()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex),
          m_previousTeam(g_CurrentTeam)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("JobChangeDay.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.league->m_iFinancialValueA = 400000;
        world.league->m_iFinancialValueB = 400000;
        world.generateRosters(5);
        world.readyForGames();
        for (CTeam* team : qAsConst(world.teams)) {
            team->staffBudget = 3000000;
            owners.append(addStaff(JOB_TEAM_OWNER, team->id, 0));
        }
        manager = addStaff(JOB_GM_HEAD_COACH, world.teams.at(0)->id, 250000);
        manager->humanManager = true;
        manager->reputation = 40;
        world.teams.at(0)->generalManagerId = manager->id;
        world.teams.at(0)->headCoachId = manager->id;
        world.teams.at(0)->humanTeam = true;
        manager->AddJobHistoryEntry(world.teams.at(0)->id, 250000, 2018, 7, 1);
        g_CurrentManagerIndex = manager->id;
        // Club 1's general manager, and free managers the computer may hire.
        gm = addStaff(JOB_GENERAL_MANAGER, world.teams.at(1)->id, 300000);
        world.teams.at(1)->generalManagerId = gm->id;
        for (int i = 0; i < 6; ++i) {
            CPersonal* free = addStaff(i % 2 ? JOB_HEAD_COACH : JOB_GENERAL_MANAGER, -1, 0);
            free->reputation = uint16_t(30 + i);
        }
    }
    ~JobChangeDay() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_CurrentTeam = m_previousTeam;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CPersonal* addStaff(int job, int32_t teamId, int32_t salary)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->salary = salary;
        person->contractYears = 2;
        person->nationalTeamId = -1;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        g_PersonalList.append(person);
        return person;
    }

    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    QList<CPersonal*> owners;
    CPersonal* manager = nullptr;
    CPersonal* gm = nullptr;

private:
    DATABASE* m_db = nullptr;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
    int32_t m_previousTeam;
};

TEST_F(JobChangeDay, AnOwnersOfferTakenMovesHimAndTheNextDayPaysHisNewSalary)
{
    CTeam* former = world.teams.at(0);
    CTeam* club = world.teams.at(1);
    CPersonal& owner = *owners.at(1);
    ASSERT_TRUE(ensureOwnerOffer(owner, *manager, world.league));
    const int32_t salary = owner.offerSalary;
    const uint16_t years = owner.offerYears;
    ASSERT_GT(salary, 0);
    JobContractOption option;
    option.salary = salary;
    option.seasons = years;
    ASSERT_EQ(AcceptJobContract(*manager, *club, -1, option), JobContractOutcome::NewJob);
    EXPECT_EQ(owner.offerSalary, 0);  // the offer is used up: the next visit makes a new one
    EXPECT_EQ(manager->teamId, club->id);
    EXPECT_EQ(manager->salary, salary);
    EXPECT_EQ(manager->contractYears, years);
    EXPECT_EQ(club->generalManagerId, manager->id);
    EXPECT_EQ(gm->teamId, -1);
    EXPECT_EQ(gm->salary, 0);  // the dismissed manager leaves with his contract
    EXPECT_TRUE(manager->IsSubscribed(-1, club->id, -1, 0));
    EXPECT_FALSE(former->humanTeam);
    const CPersonal* successor = CPersonal::get(former->generalManagerId);
    ASSERT_NE(successor, nullptr);
    EXPECT_FALSE(successor->humanManager);
    EXPECT_EQ(successor->teamId, former->id);

    const int32_t paidBefore = manager->salaryPaid;
    const double clubCostsBefore = club->staffSalariesThisMonth;
    const QDate today = worldCurrentDate();
    ASSERT_TRUE(AdvanceWorldDate());
    // The new club pays the day of his new salary (nobody else on its staff draws one).
    const double day = double(salary) / double(today.daysInYear());
    EXPECT_NEAR(club->staffSalariesThisMonth - clubCostsBefore, day, 1e-6);
    EXPECT_EQ(manager->salaryPaid - paidBefore, int32_t(day));
    EXPECT_EQ(manager->teamId, club->id);
    EXPECT_EQ(former->generalManagerId, successor->id);
}

// A job taken for one season once the league has played its season out (in June, before the change of season counts
// the contracts down) is for the coming season: he is still the club's manager after 1 July. Taken during the season,
// the running season is his one season and the change ends it; a head coach he signs in June is kept alike.
TEST_F(JobChangeDay, AOneSeasonJobTakenInJuneRunsThroughTheNextSeason)
{
    struct Case {
        const char* when;
        QDate day;
        uint16_t phase;
        bool kept;
    };
    const Case cases[] = {
        {"in June, the season played out", QDate(2021, 6, 20), SEASON_OFFSEASON, true},
        {"in March, during the season", QDate(2021, 3, 20), SEASON_REGULAR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        g_WorldState->current_date = c.day;
        g_WorldState->current_year = 2020;
        world.league->m_nSeasonPhase = c.phase;
        const QDate change(2021, 7, 1);
        world.league->m_FreeAgencyDate = change;
        CTeam* club = world.teams.at(c.kept ? 1 : 2);
        if (manager->teamId == club->id)
            club = world.teams.at(3);
        JobContractOption option;
        option.salary = 200000;
        option.seasons = 1;
        ASSERT_EQ(AcceptJobContract(*manager, *club, -1, option), JobContractOutcome::NewJob);
        auto* coach = addStaff(JOB_HEAD_COACH, -1, 0);
        ASSERT_TRUE(commands::signStaff(coach, club, 150000, 1, -1).ok);

        // The days up to the change of season (the change itself included), played as the day advance plays them.
        g_WorldState->current_date = change.addDays(-1);
        world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        while (g_WorldState->current_date <= change)
            ASSERT_TRUE(AdvanceWorldDate());
        EXPECT_EQ(manager->teamId == club->id, c.kept);
        if (c.kept) {
            EXPECT_EQ(coach->teamId, club->id);
            EXPECT_EQ(manager->contractYears, 1) << "the new season is the one he signed for";
            EXPECT_EQ(coach->contractYears, 1);
        }
    }
}

}  // namespace
