// The clubs' staff over simulated days: the human-run club's scouts report on the weekday their assignments
// started, in one letter a day and not in the summer; on 2 September the computer gives the manager's scouts new
// jobs; an empty general manager's post is filled; a week after the season the owners review their staff; the staff
// pass passes over the free men; a manager whose contract runs out is told, and the jobs list shows his offers.
#include "app/office/job_market.h"
#include "commands/staff_contract.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/routine_clock.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/club_members.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/shortlist.h"
#include "world/staff_day_places.h"
#include "world/staff_player_lists.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

QDate stateDateClubStaffDay()
{
    return g_WorldState->current_date;
}

class ClubStaffDayTest : public ::testing::Test
{
protected:
    ClubStaffDayTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("ClubStaff.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &stateDateClubStaffDay;  // the staff read the world's date, as in a game
        world.league->m_bPlayable = true;
        world.league->m_dLevel = 0.6;
        world.generateRosters(5);
        club = world.teams.at(0);
        for (CTeam* team : world.teams) {
            team->playerBudget = 8000000;
            team->staffBudget = 5000000;
            addStaff(JOB_TEAM_OWNER, team);
            if (team != club)
                team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        }
        manager = addStaff(JOB_GENERAL_MANAGER, club);
        manager->humanManager = true;
        manager->aiScouting = false;
        club->generalManagerId = manager->id;
        club->humanTeam = true;
        g_CurrentManagerIndex = manager->id;
        g_Random.seed(1618);
        g_Random.reload();
    }
    ~ClubStaffDayTest() override
    {
        g_PersonWorldServices.currentDate = nullptr;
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

    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->salary = team ? 100000 : 0;
        person->evaluateAbilities = person->evaluatePotential = 15;
        if (team)
            person->AddJobHistoryEntry(team->id, person->salary, 2015, 7, 1);
        g_PersonalList.append(person);
        return person;
    }
    // A scout of the club on a quantity assignment over the fixture's league, working weekly from `start`.
    CPersonal* addScout(const QDate& start)
    {
        CPersonal* scout = addStaff(JOB_SCOUT, club);
        scout->SetScoutingAssignment(-1, world.league->m_iId, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 9999,
                                     false, false, false, 1, false, false, false);
        scout->assignmentStart = start;
        return scout;
    }
    int scoutingLetters() const
    {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->GetTitle() == QStringLiteral("Scouting Reports"))
                ++n;
        return n;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;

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

TEST_F(ClubStaffDayTest, ScoutsReportOnTheirWeekdayInOneLetterADayAndNotInTheSummer)
{
    const QDate tuesday(2020, 9, 1);
    const QDate thursday(2020, 9, 3);
    CPersonal* early = addScout(tuesday);
    CPersonal* late = addScout(thursday);
    g_WorldState->current_date = QDate(2020, 8, 18);  // a Tuesday: a week before would be a scouting day
    early->assignmentStart = QDate(2020, 8, 11);       // whole weeks before every Tuesday of August
    QMap<QDate, int> lettersOn;
    QList<QDate> earlyWorked, lateWorked;
    for (int d = 0; d < 6 * 7; ++d) {
        const QDate today = g_WorldState->current_date;
        if (today == QDate(2020, 8, 31))
            early->assignmentStart = tuesday;
        const int before = scoutingLetters();
        const QList<int32_t> earlyQueue = early->scoutCandidates;
        const QList<int32_t> lateQueue = late->scoutCandidates;
        const uint16_t earlyPosition = early->scoutingPosition;
        const uint16_t latePosition = late->scoutingPosition;
        AdvanceWorldDate();
        ASSERT_EQ(g_WorldState->current_date, today.addDays(1));
        lettersOn[today] = scoutingLetters() - before;
        if (early->scoutCandidates != earlyQueue || early->scoutingPosition != earlyPosition)
            earlyWorked << today;
        if (late->scoutCandidates != lateQueue || late->scoutingPosition != latePosition)
            lateWorked << today;
    }
    int letters = 0;
    for (auto it = lettersOn.cbegin(); it != lettersOn.cend(); ++it) {
        SCOPED_TRACE(qPrintable(it.key().toString(Qt::ISODate)));
        EXPECT_LE(it.value(), 1) << "one letter a scouting day";
        if (it.key().month() == 8) {
            EXPECT_EQ(it.value(), 0) << "no scouting in August";
        }
        const bool scoutingDay = tuesday.daysTo(it.key()) % 7 == 0 || thursday.daysTo(it.key()) % 7 == 0;
        if (it.value() > 0) {
            EXPECT_TRUE(scoutingDay);
        }
        letters += it.value();
    }
    EXPECT_GE(letters, 2);
    ASSERT_FALSE(earlyWorked.isEmpty());
    ASSERT_FALSE(lateWorked.isEmpty());
    // The start day is a scouting day too, but a scout's week does nothing in its first five days: his first
    // work is a week after the start.
    EXPECT_EQ(earlyWorked.first(), tuesday.addDays(7));
    EXPECT_EQ(lateWorked.first(), thursday.addDays(7));
    for (const QDate& day : earlyWorked)
        EXPECT_EQ(day.dayOfWeek(), Qt::Tuesday) << qPrintable(day.toString(Qt::ISODate));
    for (const QDate& day : lateWorked)
        EXPECT_EQ(day.dayOfWeek(), Qt::Thursday) << qPrintable(day.toString(Qt::ISODate));
}

TEST_F(ClubStaffDayTest, OnSecondSeptemberTheComputerGivesTheManagersScoutsNewJobs)
{
    struct Case {
        const char* name;
        bool computerScouts;
    };
    for (const Case& c : {Case{"the computer scouts", true}, Case{"the manager scouts", false}}) {
        SCOPED_TRACE(c.name);
        manager->aiScouting = c.computerScouts;
        CPersonal* scout = addScout(QDate(2020, 9, 10));  // a start no week of the run reaches
        const QList<double> row = scout->scoutingAssignment;
        g_WorldState->current_date = QDate(2020, 9, 1);
        AdvanceWorldDate();
        EXPECT_EQ(scout->scoutingAssignment, row) << "the first of September changes nothing";
        AdvanceWorldDate();  // 2 September
        if (c.computerScouts) {
            EXPECT_TRUE(scout->hasAssignment);
            EXPECT_EQ(scout->assignmentStart, QDate(2020, 9, 2)) << "cleared and given anew";
        } else {
            EXPECT_EQ(scout->scoutingAssignment, row);
            EXPECT_EQ(scout->assignmentStart, QDate(2020, 9, 10));
        }
        scout->teamId = -1;
    }
}

TEST_F(ClubStaffDayTest, TwoScoutsFinishingTheSameDayAreBothGivenNewJobs)
{
    manager->aiScouting = true;
    g_WorldState->current_date = QDate(2020, 9, 8);
    QList<CPersonal*> scouts;
    for (int i = 0; i < 2; ++i) {
        CPersonal* scout = addScout(QDate(2020, 9, 8));
        scout->scoutingAssignment[13] = 14;  // days left: the assignment ends after two weeks
        scouts << scout;
    }
    QDate finished;
    for (int d = 0; d < 28 && !finished.isValid(); ++d) {
        const QDate today = g_WorldState->current_date;
        AdvanceWorldDate();
        if (scouts[0]->assignmentStart == today && today != QDate(2020, 9, 8))
            finished = today;
    }
    ASSERT_TRUE(finished.isValid()) << "the first scout was never given a new job";
    EXPECT_EQ(finished.dayOfWeek(), Qt::Tuesday);
    EXPECT_TRUE(scouts[1]->hasAssignment);
    EXPECT_EQ(scouts[1]->assignmentStart, finished) << "one new job for each finished scout";
}

TEST_F(ClubStaffDayTest, AnEmptyGeneralManagersPostIsFilledTheNextDay)
{
    CTeam* other = world.teams.at(2);
    CPersonal* seated = g_PersonalList.at(other->generalManagerId);
    struct Case {
        const char* name;
        bool ownManagerWaiting;
    };
    for (const Case& c : {Case{"his own general manager takes it", true}, Case{"the chain hires", false}}) {
        SCOPED_TRACE(c.name);
        other->generalManagerId = -1;
        if (!c.ownManagerWaiting)
            seated->teamId = -1;
        const QDate today = g_WorldState->current_date;
        AdvanceWorldDate();
        ASSERT_GE(other->generalManagerId, 0);
        const CPersonal* filled = g_PersonalList.at(other->generalManagerId);
        EXPECT_EQ(filled->teamId, other->id);
        EXPECT_EQ(filled->job, JOB_GENERAL_MANAGER);
        EXPECT_EQ(g_WorldState->current_date, today.addDays(1));
    }
}

// The empty post goes to the club's last general manager in list order, as a walk over every staff member finds him,
// though men retired for good lie between and the last joined the club after its staff were last read.
TEST_F(ClubStaffDayTest, TheClubsLastGeneralManagerInListOrderTakesTheEmptyPost)
{
    CTeam* other = world.teams.at(2);
    other->generalManagerId = -1;
    for (int n = 0; n < 4; ++n) {
        CPersonal* gone = addStaff(JOB_GENERAL_MANAGER, nullptr);
        gone->staffRetired = true;
        gone->retired = true;
    }
    CPersonal* later = addStaff(JOB_GENERAL_MANAGER, nullptr);
    addStaff(JOB_GENERAL_MANAGER, nullptr)->staffRetired = true;
    ASSERT_FALSE(staffPlacesOfClub(other->id).size() == 0) << "the club's staff are read before he joins";
    later->teamId = other->id;
    int expected = -1;
    for (int i = 0; i < g_PersonalList.size(); ++i)
        if (const CPersonal* person = g_PersonalList.at(i);
            person && person->teamId == other->id && person->job == JOB_GENERAL_MANAGER)
            expected = i;
    ASSERT_EQ(expected, later->id);

    AdvanceWorldDate();

    EXPECT_EQ(other->generalManagerId, expected);
}

TEST_F(ClubStaffDayTest, AWeekAfterTheSeasonTheOwnersReviewTheirStaff)
{
    // A last regular-season game on 1 April between clubs 1 and 2; no playoffs.
    auto* game = new Game;
    game->m_iId = 0;
    game->m_iLeagueId = world.league->m_iId;
    game->m_iTournamentId = -1;
    game->m_Date = QDate(2021, 4, 1);
    game->m_nHomeTeamId = 1;
    game->m_nAwayTeamId = 2;
    game->m_nType = GAME_REGULAR_SEASON;
    game->m_bPlayed = true;
    world.league->m_lGames.append(game);
    ASSERT_EQ(world.league->GetSeasonEndDate(), QDate(2021, 4, 1));
    // A losing club without season records: the manager's chance is 9 - 15 + 10 (share below 0.2).
    CTeam* loser = world.teams.at(1);
    loser->currentStatLine.regulationLosses = 40;
    EXPECT_EQ(loser->GetManagementFiringChance(false), 4);
    // Every computer club's manager is reviewed on 8 April and not before; the chance is so high only at
    // the losing club. The draws are the review's: find a seed under which the loser's manager goes.
    addStaff(JOB_GENERAL_MANAGER, nullptr);  // free to be hired
    const int32_t before = loser->generalManagerId;
    g_WorldState->current_date = QDate(2021, 4, 7);
    AdvanceWorldDate();
    EXPECT_EQ(loser->generalManagerId, before) << "the day before the review";
    bool fired = false;
    for (uint32_t seed = 1; seed < 200 && !fired; ++seed) {
        g_WorldState->current_date = QDate(2021, 4, 8);
        g_Random.seed(seed);
        g_Random.reload();
        AdvanceWorldDate();
        fired = loser->generalManagerId != before;
    }
    ASSERT_TRUE(fired) << "a 4 % chance over many tries";
    ASSERT_GE(loser->generalManagerId, 0) << "the chain fills the post";
    EXPECT_EQ(g_PersonalList.at(loser->generalManagerId)->teamId, loser->id);
    EXPECT_NE(g_PersonalList.at(before)->teamId, loser->id);
    delete world.league->m_lGames.takeLast();
}

TEST_F(ClubStaffDayTest, AHeadCoachSignedOnAStaffContractDrawsHisSalaryInTheDayAdvance)
{
    CPersonal* coach = addStaff(JOB_HEAD_COACH, nullptr);
    const StaffSigningResult signing = SignStaffContract(coach, club, 365000, 2, -1);
    ASSERT_TRUE(signing.signedOn);
    EXPECT_EQ(club->headCoachId, coach->id);
    g_WorldState->current_date = QDate(2020, 10, 5);
    const int32_t paidBefore = coach->salaryPaid;
    for (int d = 0; d < 3; ++d)
        AdvanceWorldDate();
    EXPECT_GE(coach->salaryPaid - paidBefore, 2 * (365000 / 366)) << "three days of a yearly 365,000";
    EXPECT_EQ(coach->teamId, club->id);
}

TEST_F(ClubStaffDayTest, AScoutHiredAndSentOutWritesHisReportsInTheWeeksScoutingRun)
{
    CPersonal* scout = addStaff(JOB_SCOUT, nullptr);
    ASSERT_TRUE(SignStaffContract(scout, club, 50000, 2, -1).signedOn);
    g_WorldState->current_date = QDate(2020, 9, 3);
    // The scouting page's "AI Assign Scouts": every idle scout of the club gets a job.
    club->KiAssignScoutJobs();
    ASSERT_TRUE(scout->hasAssignment);
    scout->assignmentStart = g_WorldState->current_date;
    const int before = scoutingLetters();
    const QList<int32_t> queue = scout->scoutCandidates;
    const uint16_t position = scout->scoutingPosition;
    for (int d = 0; d < 3 * 7; ++d)
        AdvanceWorldDate();
    EXPECT_GE(scoutingLetters() - before, 1) << "his reports reach the manager";
    EXPECT_TRUE(scout->scoutCandidates != queue || scout->scoutingPosition != position) << "he has worked";
    // "Clear Assignments" ends every job of the club.
    club->ClearScoutJobs();
    EXPECT_FALSE(scout->hasAssignment);
}

// Whether any staff member's scouting candidates, scouted players or shortlists name the player, by a walk.
bool namedByAnyStaff(const CPlayer& player)
{
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff)
            continue;
        if (staff->scoutCandidates.contains(player.id) || staff->scoutedPlayers.contains(player.id))
            return true;
        for (const Shortlist* list : staff->shortlists)
            if (list && list->players.contains(player.id))
                return true;
    }
    return false;
}

// A retirement reads only the kept places of the staff who may hold players in their lists. Day by day through the
// day advance, with scouts starting and finishing their work, a manager's shortlist, a scout hired mid-way and
// players retiring, the kept places hold every place a walk over the staff finds, and each retirement leaves the
// retired player in no staff member's list.
TEST_F(ClubStaffDayTest, TheStaffWhoMayHoldPlayerListsKeptAreThoseAWalkFindsDayByDay)
{
    g_WorldState->current_date = QDate(2020, 9, 3);
    addScout(QDate(2020, 9, 3));
    addScout(QDate(2020, 9, 10));
    manager->CreateShortlist(QStringLiteral("Targets"));
    const QList<CPlayer*> roster = world.rosterOf(world.teams.at(1));
    ASSERT_GE(roster.size(), 8);
    manager->AddToShortlist(0, roster.at(0));
    int heldSeen = 0;
    int retiredNamed = 0;
    const auto checkKept = [&] {
        const QVector<int> kept = staff_player_lists::placesMayHold();
        const QVector<int> walked = staff_player_lists::placesHoldingNow();
        EXPECT_TRUE(std::is_sorted(kept.cbegin(), kept.cend()));
        EXPECT_TRUE(std::includes(kept.cbegin(), kept.cend(), walked.cbegin(), walked.cend()))
            << kept.size() << " kept, " << walked.size() << " walked";
        EXPECT_LT(kept.size(), g_PersonalList.size()) << "owners and managers without lists are left out";
        heldSeen = std::max(heldSeen, int(walked.size()));
    };
    checkKept();
    for (int d = 0; d < 5 * 7; ++d) {
        SCOPED_TRACE(d);
        if (d == 9) {
            // A scout hired and sent out mid-way: the staff list grows.
            CPersonal* late = addScout(g_WorldState->current_date);
            late->hasAssignment = 1;
        }
        if (d % 6 == 5) {
            // A player some scout has in his lists retires (the first named one of the other clubs).
            CPlayer* named = nullptr;
            for (CPlayer* player : world.rosterOf(world.teams.at(1 + (d / 6) % 3)))
                if (!player->retired && namedByAnyStaff(*player)) {
                    named = player;
                    break;
                }
            if (named) {
                checkKept();
                named->Retire();
                EXPECT_FALSE(namedByAnyStaff(*named)) << "the retired player is in no staff member's list";
                ++retiredNamed;
            }
        }
        AdvanceWorldDate();
        checkKept();
    }
    EXPECT_GE(heldSeen, 3) << "the scouts and the manager held lists";
    EXPECT_GE(retiredNamed, 2) << "players named in staff lists retired";
}

// The staff pass and the letters' delivery read kept places: the human managers, and every member not retired for
// good. Day by day through the day advance, with members retiring, a man made a human manager and one no longer, and
// a retired man signed by a club, the kept human managers are exactly those a walk finds, the kept working members
// hold every member a walk finds not retired for good, the retired men are left out, and the pass and the letters
// reach whom they should.
TEST_F(ClubStaffDayTest, TheStaffPassAndTheLettersReadTheKeptPlacesAWalkFindsDayByDay)
{
    g_WorldState->current_date = QDate(2020, 10, 5);
    // Retired men of the years behind, none with a club.
    QList<CPersonal*> retiredMen;
    for (int i = 0; i < 6; ++i) {
        CPersonal* old = addStaff(i % 2 ? JOB_SCOUT : JOB_HEAD_COACH, nullptr);
        old->staffRetired = true;
        old->retired = true;
        retiredMen.append(old);
    }
    CPersonal* unemployed = addStaff(JOB_GENERAL_MANAGER, nullptr);
    CPersonal* coach = addStaff(JOB_HEAD_COACH, world.teams.at(1));
    const auto linksOf = [this](const CPersonal* person) {
        int n = 0;
        for (const MessageLink* link : qAsConst(m_db->m_lMessageLinks))
            if (link && link->personId == person->id)
                ++n;
        return n;
    };
    const auto newsToAll = [this] {
        auto* news = new Message;
        news->StampNews(CategoryGeneralNews, DeliverToAll, 1);
        m_db->DeliverMessage(news, 0);
    };
    int humanSeen = 0;
    const auto checkKept = [&] {
        const QVector<int> humans = staff_day_places::humanManagerPlaces();
        EXPECT_EQ(humans, staff_day_places::humanManagerPlacesNow());
        humanSeen = std::max(humanSeen, int(humans.size()));
        const QVector<int> kept = staff_day_places::mayWorkPlaces();
        const QVector<int> walked = staff_day_places::mayWorkPlacesNow();
        EXPECT_TRUE(std::is_sorted(kept.cbegin(), kept.cend()));
        EXPECT_TRUE(std::includes(kept.cbegin(), kept.cend(), walked.cbegin(), walked.cend()))
            << kept.size() << " kept, " << walked.size() << " walked";
        // Whom the kept places leave out has nothing the staff pass could do: no club, no human manager.
        for (int place = 0; place < g_PersonalList.size(); ++place)
            if (!std::binary_search(kept.cbegin(), kept.cend(), place)) {
                const CPersonal* person = g_PersonalList.at(place);
                EXPECT_TRUE(person->staffRetired && person->teamId < 0 && !person->humanManager) << place;
            }
    };
    checkKept();
    EXPECT_LE(staff_day_places::mayWorkPlaces().size(), g_PersonalList.size() - retiredMen.size())
        << "the retired men are left out";
    int paidBefore = 0;
    for (int d = 0; d < 30; ++d) {
        SCOPED_TRACE(d);
        if (d == 4) {
            // An unemployed man becomes a second human manager: the letters to everybody reach him.
            unemployed->humanManager = true;
            checkKept();
            const int before = linksOf(unemployed);
            newsToAll();
            EXPECT_EQ(linksOf(unemployed), before + 1);
        }
        if (d == 9) {
            // A working coach retires as the change of season retires him.
            coach->staffRetired = true;
            world.teams.at(1)->RemoveStaffMember(coach->id);
            coach->teamId = -1;
        }
        if (d == 14) {
            // A retired man is signed by the manager's club: the staff pass pays him from the next day.
            CPersonal* signedOn = retiredMen.at(0);
            ASSERT_TRUE(SignStaffContract(signedOn, club, 365000, 2, -1).signedOn);
            checkKept();
            paidBefore = signedOn->salaryPaid;
        }
        if (d == 20) {
            // The second human manager is one no longer: the letters pass him over.
            unemployed->humanManager = false;
            checkKept();
            const int before = linksOf(unemployed);
            const int managersBefore = linksOf(manager);
            newsToAll();
            EXPECT_EQ(linksOf(unemployed), before);
            EXPECT_EQ(linksOf(manager), managersBefore + 1);
        }
        AdvanceWorldDate();
        checkKept();
    }
    EXPECT_EQ(humanSeen, 2);
    EXPECT_GE(retiredMen.at(0)->salaryPaid - paidBefore, 10 * (365000 / 366)) << "the retired man signed is paid";
    for (int i = 1; i < retiredMen.size(); ++i)
        EXPECT_EQ(retiredMen.at(i)->salaryPaid, 0) << "a retired man without a club draws nothing";
}

// The free men a long career gathers (no club, no human manager) have no day in the staff pass, which passes over
// them unread; beside them the human club's staff in their contract's last year hear from it on the days before
// free agency, a computer club's do not, every man with a club is paid, and a free man signed on is paid from the
// day he joins.
TEST_F(ClubStaffDayTest, TheStaffPassPassesOverTheFreeMenWhileTheHumanClubsRemindersAndSalariesGoOn)
{
    const QDate start(2020, 10, 5);
    g_WorldState->current_date = start;
    world.league->m_FreeAgencyDate = start.addDays(25);  // the manager's offer on the first day, the request on the 6th
    constexpr int32_t kManagerExtensionOffer = -10;
    constexpr int32_t kStaffExtensionRequest = -9;
    manager->contractYears = 1;
    CPersonal* assistant = addStaff(JOB_ASSISTANT_COACH, club);
    assistant->contractYears = 1;
    CPersonal* elsewhere = addStaff(JOB_ASSISTANT_COACH, world.teams.at(1));
    elsewhere->contractYears = 1;
    QList<CPersonal*> freeMen;
    for (int i = 0; i < 8; ++i) {
        CPersonal* free = addStaff(i % 2 ? JOB_SCOUT : JOB_ASSISTANT_COACH, nullptr);
        free->contractYears = 1;  // the years left of the contract he last held
        freeMen.append(free);
    }
    CPersonal* signedOn = freeMen.takeAt(3);
    const auto letters = [this](int32_t action, int32_t senderId) {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->action == action && m->senderId == senderId;
        return n;
    };
    const int32_t assistantPaid = assistant->salaryPaid;
    const int32_t elsewherePaid = elsewhere->salaryPaid;
    routine_clock::clear();
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        if (d == 2)
            ASSERT_TRUE(SignStaffContract(signedOn, club, 365000, 2, -1).signedOn);
        AdvanceWorldDate();
    }
    EXPECT_EQ(letters(kManagerExtensionOffer, club->id), 1) << "the manager's offer 25 days before free agency";
    EXPECT_EQ(letters(kStaffExtensionRequest, assistant->id), 1) << "the assistant's request 20 days before";
    EXPECT_EQ(letters(kStaffExtensionRequest, elsewhere->id), 0) << "a computer club's man asks nobody";
    EXPECT_GT(assistant->salaryPaid, assistantPaid);
    EXPECT_GT(elsewhere->salaryPaid, elsewherePaid);
    EXPECT_GE(signedOn->salaryPaid, 4 * (365000 / 366)) << "five days at the club";
    for (const CPersonal* free : qAsConst(freeMen)) {
        EXPECT_EQ(free->salaryPaid, 0) << free->id;
        EXPECT_EQ(free->teamId, -1) << free->id;
        EXPECT_EQ(letters(kStaffExtensionRequest, free->id), 0) << free->id;
    }
    // Only the human club's two men in their last year were timed for a reminder, one call a day each: the free men
    // and the computer club's man were passed over before the clock.
    int64_t reminders = -1;
    for (const routine_clock::Routine& routine : routine_clock::routines())
        if (routine.name && std::strcmp(routine.name, "postStaffContractReminder") == 0)
            reminders = routine.calls;
    EXPECT_EQ(reminders, 2 * 7);
}

// A game of two human managers: the day's letters about a club's players (one without a number, one who cleared
// waivers) reach the manager of that club, whoever is in control, and not the other.
TEST_F(ClubStaffDayTest, TheDaysLettersAboutAClubsPlayersReachItsOwnHumanManager)
{
    g_WorldState->current_date = QDate(2020, 10, 5);
    CTeam* second = world.teams.at(1);
    CPersonal* other = g_PersonalList.at(second->generalManagerId);
    other->humanManager = true;
    second->humanTeam = true;
    // Both managers make their own roster moves: the numbers are theirs to give.
    for (CPersonal* human : {manager, other})
        human->aiRosterMoves = false;
    for (CTeam* team : {club, second})
        team->AssignTeamJerseyNumbers();
    const auto lettersTo = [this](const CPersonal* person, const QString& title) {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->GetTitle() == title && m_db->FindMessageLink(m->id, person->id))
                ++n;
        return n;
    };
    const QString numbers = QStringLiteral("Players Need to be Assigned Numbers");
    const QString waivers = QStringLiteral("Players cleared Unconditional Waivers");
    for (const bool otherInControl : {false, true}) {
        SCOPED_TRACE(otherInControl);
        g_CurrentManagerIndex = otherInControl ? other->id : manager->id;
        // The club not in control this time has a player without a number and one who cleared waivers.
        CTeam* subject = otherInControl ? club : second;
        const CPersonal* owner = otherInControl ? manager : other;
        const CPersonal* inControl = otherInControl ? other : manager;
        const QList<CPlayer*> roster = world.rosterOf(subject);
        ASSERT_GE(roster.size(), 2);
        roster.at(0)->JerseyNumber = 0;
        subject->storedPlayerList4 = {roster.at(1)};
        const int ownerNumbers = lettersTo(owner, numbers);
        const int ownerWaivers = lettersTo(owner, waivers);
        const int otherNumbers = lettersTo(inControl, numbers);
        const int otherWaivers = lettersTo(inControl, waivers);
        AdvanceWorldDate();
        EXPECT_EQ(lettersTo(owner, numbers), ownerNumbers + 1);
        EXPECT_EQ(lettersTo(owner, waivers), ownerWaivers + 1);
        EXPECT_EQ(lettersTo(inControl, numbers), otherNumbers) << "not his club's players";
        EXPECT_EQ(lettersTo(inControl, waivers), otherWaivers) << "not his club's players";
        subject->AssignTeamJerseyNumbers();
        subject->storedPlayerList4.clear();
    }
}

// The day asks the manager who makes his own roster moves about every player without a number: a player who
// comes without one while the letter about another waits gets a new letter that names both, the old one answered;
// the days after write no other while it waits.
TEST_F(ClubStaffDayTest, APlayerWhoComesWithoutANumberWhileTheLetterWaitsIsNamedInANewOne)
{
    g_WorldState->current_date = QDate(2020, 10, 5);
    manager->aiRosterMoves = false;
    club->AssignTeamJerseyNumbers();
    const QString title = QStringLiteral("Players Need to be Assigned Numbers");
    const auto letters = [this, &title] {
        QList<const Message*> found;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->GetTitle() == title && m_db->FindMessageLink(m->id, manager->id))
                found.append(m);
        return found;
    };
    const auto waiting = [this, &letters] {
        int n = 0;
        for (const Message* m : letters())
            n += !m_db->FindMessageLink(m->id, manager->id)->done;
        return n;
    };
    const auto names = [](const Message* m, const CPlayer* player) {
        return m->GetBody().contains(QStringLiteral("<a href=player#%1 ").arg(player->id));
    };
    const QList<CPlayer*> roster = world.rosterOf(club);
    ASSERT_GE(roster.size(), 2);
    CPlayer* first = roster.at(0);
    CPlayer* second = roster.at(1);
    const int before = letters().size();
    first->JerseyNumber = 0;
    AdvanceWorldDate();
    ASSERT_EQ(letters().size(), before + 1);
    EXPECT_TRUE(names(letters().last(), first));
    EXPECT_FALSE(names(letters().last(), second));

    second->JerseyNumber = 0;  // as a player signed or called up without a free number of his
    AdvanceWorldDate();
    ASSERT_EQ(letters().size(), before + 2);
    EXPECT_TRUE(names(letters().last(), first));
    EXPECT_TRUE(names(letters().last(), second));
    EXPECT_EQ(waiting(), 1) << "the old letter gave way to the new one";

    AdvanceWorldDate();
    AdvanceWorldDate();
    EXPECT_EQ(letters().size(), before + 2);
    club->AssignTeamJerseyNumbers();
}

}  // namespace

TEST_F(ClubStaffDayTest, TheMonthsGoalieRotationKeepsALockedClubsWeightsAndRedrawsAnUnlockedOneWithGoalieStartsOn)
{
    // Weights the computer never draws (it draws 0 to 4): a redraw shows at once.
    const auto mark = [this] {
        for (uint16_t& weight : club->goalieRotationSettings)
            weight = 7;
    };
    const auto marked = [this] {
        for (uint16_t weight : club->goalieRotationSettings)
            if (weight != 7)
                return false;
        return true;
    };
    const auto acrossTheFirst = [] {
        g_WorldState->current_date = QDate(2020, 9, 30);
        AdvanceWorldDate();
        AdvanceWorldDate();
        ASSERT_EQ(g_WorldState->current_date, QDate(2020, 10, 2));
    };
    settings.goalie_start = true;
    club->goalieRotationLock = true;
    mark();
    acrossTheFirst();
    EXPECT_TRUE(marked()) << "the lock keeps the user's weights";

    club->goalieRotationLock = false;
    acrossTheFirst();
    EXPECT_FALSE(marked()) << "with goalie starts on, the computer redraws an unlocked human club's weights";
    for (uint16_t weight : club->goalieRotationSettings)
        EXPECT_LE(weight, 4);
}

TEST_F(ClubStaffDayTest, TheRegularSeasonsStartKeepsALockedClubsWeightsAndRedrawsAnUnlockedOneWithGoalieStartsOn)
{
    // Weights the computer never draws (it draws 0 to 4): a redraw shows at once.
    const auto mark = [this] {
        for (uint16_t& weight : club->goalieRotationSettings)
            weight = 7;
    };
    const auto marked = [this] {
        for (uint16_t weight : club->goalieRotationSettings)
            if (weight != 7)
                return false;
        return true;
    };
    // The day before the league's opening day, in the middle of a month.
    const auto intoTheSeason = [this] {
        g_WorldState->current_date = QDate(2020, 10, 9);
        world.league->m_nSeasonPhase = SEASON_PRESEASON;
        addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 10, 10), 14, world.league->m_iId,
                       QStringLiteral("Opening Day"), -1);
        AdvanceWorldDate();
        ASSERT_EQ(world.league->m_nSeasonPhase, uint16_t(SEASON_REGULAR));
    };
    settings.goalie_start = true;
    club->goalieRotationLock = true;
    mark();
    intoTheSeason();
    EXPECT_TRUE(marked()) << "the lock keeps the user's weights";

    club->goalieRotationLock = false;
    intoTheSeason();
    EXPECT_FALSE(marked()) << "with goalie starts on, the season's start redraws an unlocked human club's weights";

    // Without the setting a manager who sets his lines himself keeps his weights, locked or not; one who leaves
    // the lines to his assistant gets them drawn.
    settings.goalie_start = false;
    manager->aiLineups = false;
    mark();
    intoTheSeason();
    EXPECT_TRUE(marked());
    manager->aiLineups = true;
    intoTheSeason();
    EXPECT_FALSE(marked());
}

// A human manager whose contract runs out at the change of season is told by a letter, and the clubs that then write
// him their offers are the ones the available jobs list, though his reputation falls short of their league's.
TEST_F(ClubStaffDayTest, AManagerWhoseContractRunsOutIsToldAndTheJobsListShowsTheOffersHeGets)
{
    manager->contractYears = 1;
    world.league->m_FreeAgencyDate = g_WorldState->current_date;
    AdvanceWorldDate();  // the change of season

    EXPECT_EQ(manager->teamId, -1);
    EXPECT_EQ(manager->stopSimulation, 2);
    const auto lettersTo = [this](const CPersonal* person, auto matches) {
        QList<const Message*> letters;
        for (const MessageLink* link : qAsConst(m_db->m_lMessageLinks))
            if (link && !link->deleted && link->personId == person->id)
                if (const Message* m = m_db->GetMessage(link->messageId); m && matches(*m))
                    letters.append(m);
        return letters;
    };
    const QList<const Message*> told = lettersTo(
        manager, [](const Message& m) { return m.GetTitle() == QStringLiteral("Your contract has run out"); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first()->GetBody().contains(club->name)) << told.first()->GetBody().toStdString();
    EXPECT_TRUE(told.first()->GetBody().contains(QStringLiteral("Available Jobs")));

    // The league asks a reputation of 31; his is below it, yet a club that writes him stands on the list.
    manager->reputation = 20;
    const auto offers = [&] {
        return lettersTo(manager, [](const Message& m) { return m.action == -5 && m.senderKind == SenderTeam; });
    };
    for (int day = 0; day < 60 && offers().isEmpty(); ++day)
        AdvanceWorldDate();
    const QList<const Message*> written = offers();
    ASSERT_FALSE(written.isEmpty()) << "an unemployed manager hears from a club within two months";
    QSet<int32_t> offering;
    for (const Message* m : written)
        offering.insert(m->senderId);
    QSet<int32_t> listed;
    for (const JobOfferRow& row : availableJobs(manager))
        listed.insert(row.teamId);
    EXPECT_EQ(listed, offering);
}
