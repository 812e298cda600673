// The world's change of season on the first league's free-agency date: the old mail closes, clubs get owners,
// old staff retire with their news and their posts are filled, old owners leave, junior clubs are filled up, the
// national rosters empty and the free staff pool is topped up.
#include "commands/staff_contract.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "foundation/slot_pool.h"
#include "news/achievements.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "sim/day_advance.h"
#include "sim/season_change.h"
#include "engine/sim.h"
#include "foundation/number_text.h"
#include "services/base_folders.h"
#include "support/open_world_hooks.h"
#include "support/test_environment.h"
#include "world/texts/text_engine.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/player.h"
#include "world/players/player_memory.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

struct RecordingReporter : SeasonScoreReporter {
    void postSeasonScore(const CPersonal& manager) override { posted.append(manager.id); }
    QList<int32_t> posted;
};

class SeasonChangeTest : public ::testing::Test
{
protected:
    SeasonChangeTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        world.league->m_bPlayable = true;
        world.league->m_FreeAgencyDate = g_WorldState->current_date;
    }
    ~SeasonChangeTest() override
    {
        setSeasonScoreReporter(nullptr);
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = m_previousManager;
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CPersonal* addStaff(int job, int32_t teamId, int age)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        person->contractYears = 3;
        person->active = true;
        person->reputation = 40;
        person->birthDate = g_WorldState->current_date.addYears(-age).addDays(-10);
        g_PersonalList.append(person);
        return person;
    }

    static int freeStaff(int job)
    {
        int count = 0;
        for (const CPersonal* person : qAsConst(g_PersonalList))
            if (person && person->teamId == -1 && !person->staffRetired && !person->retired &&
                !person->humanManager && (person->job == job || (job == JOB_GENERAL_MANAGER && person->job == 0)))
                ++count;
        return count;
    }

    Message* letterTo(const CPersonal& manager, const QDate& date)
    {
        auto* m = new Message;
        m->StampPersonal(&manager);
        m->SetTitle(QStringLiteral("Letter of %1").arg(date.toString(Qt::ISODate)));
        db.DeliverMessage(m, 0);
        m->date = date;
        return m;
    }

    int messagesAboutTeam(int32_t teamId) const
    {
        int count = 0;
        for (const Message* m : db.m_lMessages)
            if (m && std::find(std::begin(m->teamIds), std::end(m->teamIds), teamId) != std::end(m->teamIds))
                ++count;
        return count;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
    int m_previousManager;
};

TEST_F(SeasonChangeTest, OldStaffRetireAndAreReplacedOwnersComeAndGoAndThePoolIsToppedUp)
{
    world.generateRosters(5);
    // Club 0: the human general manager. Club 1: a general manager of 74 (always retires). Club 2: one of 64
    // (never retires) with an owner of 86 (always leaves). Club 3: an owner of 65 (never leaves).
    CPersonal* human = addStaff(JOB_GENERAL_MANAGER, 0, 74);
    human->humanManager = true;
    g_CurrentManagerIndex = human->id;
    world.teams.at(0)->generalManagerId = human->id;
    world.teams.at(0)->humanTeam = true;
    CPersonal* old = addStaff(JOB_GENERAL_MANAGER, 1, 74);
    world.teams.at(1)->generalManagerId = old->id;
    CPersonal* younger = addStaff(JOB_GENERAL_MANAGER, 2, 64);
    world.teams.at(2)->generalManagerId = younger->id;
    CPersonal* oldOwner = addStaff(JOB_TEAM_OWNER, 2, 86);
    CPersonal* owner65 = addStaff(JOB_TEAM_OWNER, 3, 65);
    CPersonal* gm3 = addStaff(JOB_GENERAL_MANAGER, 3, 50);
    world.teams.at(3)->generalManagerId = gm3->id;
    for (int i = 0; i < 48; ++i)
        addStaff(JOB_GENERAL_MANAGER, -1, 45);
    RecordingReporter reporter;
    setSeasonScoreReporter(&reporter);

    // The manager's mail: May's letter belongs to the old season, June's to the new one.
    const int year = g_WorldState->current_date.year();
    Message* may = letterTo(*human, QDate(year, 5, 20));
    Message* june = letterTo(*human, QDate(year, 6, 2));
    const int newsAboutClub1 = messagesAboutTeam(1);

    AdvanceWorldDate();

    const MessageLink* mayLink = db.FindMessageLink(may->id, human->id);
    const MessageLink* juneLink = db.FindMessageLink(june->id, human->id);
    // A deleted link's slot is taken by the next link delivered (the change's own news).
    EXPECT_TRUE(!mayLink || mayLink->deleted);
    ASSERT_TRUE(juneLink);
    EXPECT_FALSE(juneLink->deleted);
    EXPECT_EQ(reporter.posted, QList<int32_t>{human->id});

    EXPECT_FALSE(human->staffRetired) << "a human never retires by age";
    EXPECT_TRUE(old->staffRetired);
    EXPECT_EQ(old->teamId, -1);
    EXPECT_GE(world.teams.at(1)->generalManagerId, 0) << "the chain fills the post";
    EXPECT_NE(world.teams.at(1)->generalManagerId, old->id);
    EXPECT_GT(messagesAboutTeam(1), newsAboutClub1) << "the retirement is news";
    EXPECT_FALSE(younger->staffRetired);
    EXPECT_EQ(world.teams.at(2)->generalManagerId, younger->id);

    EXPECT_TRUE(oldOwner->retired);
    EXPECT_EQ(oldOwner->teamId, -1);
    EXPECT_FALSE(owner65->retired);
    for (int c = 0; c < 4; ++c) {
        const int32_t owner = world.teams.at(c)->GetOwner();
        ASSERT_GE(owner, 0) << "club " << c << " has an owner";
        EXPECT_EQ(g_PersonalList.at(owner)->job, JOB_TEAM_OWNER);
    }
    EXPECT_EQ(world.teams.at(3)->GetOwner(), owner65->id);
    EXPECT_NE(world.teams.at(2)->GetOwner(), oldOwner->id);

    EXPECT_EQ(freeStaff(JOB_GENERAL_MANAGER), 50);
    EXPECT_EQ(freeStaff(JOB_HEAD_COACH), 50);
    EXPECT_EQ(freeStaff(JOB_ASSISTANT_COACH), 75);
    EXPECT_EQ(freeStaff(JOB_SCOUT), 75);
    EXPECT_EQ(StaffFromRetiredPlayers, 0);
}

TEST_F(SeasonChangeTest, ElevenSeasonsAtHisClubMakeTheHumanATrueFranchiseManagerInChallengeMode)
{
    defineAchievements();
    settings.challenge_mode = true;
    g_WorldState->game_mode = 0;
    CPersonal* human = addStaff(JOB_GENERAL_MANAGER, 0, 50);
    human->humanManager = true;
    g_CurrentManagerIndex = human->id;
    world.teams.at(0)->generalManagerId = human->id;
    world.teams.at(0)->humanTeam = true;
    // The new season is the year after this one: he has run club 0 for the ten seasons before it and this one.
    const int newYear = g_WorldState->current_year + 1;
    for (int y = newYear - 10; y <= newYear; ++y) {
        auto* record = new StaffSeasonRecord;
        record->year = uint16_t(y);
        record->teamId = 0;
        human->seasonRecords.append(record);
    }
    AdvanceWorldDate();
    ASSERT_TRUE(AchievementAt(1));
    EXPECT_TRUE(AchievementAt(1)->achieved);
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
    g_NewAchievementQueue.clear();
}

// At the change the new season has no record yet (its first game makes it): the ten seasons that ended at his club
// are what earns the achievement; nine, or ten with one at another club, are not enough.
TEST_F(SeasonChangeTest, TenEndedSeasonsAtHisClubEarnTheTrueFranchiseManagerAtTheChange)
{
    struct Case {
        const char* name;
        int seasons;          // the ended seasons on record, the last one first
        int otherClubSeason;  // the one of them at another club (-1 none), counted back from the last
        bool earned;
    };
    const Case cases[] = {
        {"ten seasons at his club", 10, -1, true},
        {"nine seasons", 9, -1, false},
        {"ten seasons, one of them elsewhere", 10, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defineAchievements();
        settings.challenge_mode = true;
        g_WorldState->game_mode = 0;
        g_WorldState->current_date = world.league->m_FreeAgencyDate;  // each case runs a change of its own
        CPersonal* human = addStaff(JOB_GENERAL_MANAGER, 0, 50);
        human->humanManager = true;
        g_CurrentManagerIndex = human->id;
        world.teams.at(0)->generalManagerId = human->id;
        world.teams.at(0)->humanTeam = true;
        const int ended = g_WorldState->current_year;  // the season the change closes
        for (int back = 0; back < c.seasons; ++back) {
            auto* record = new StaffSeasonRecord;
            record->year = uint16_t(ended - back);
            record->teamId = uint16_t(back == c.otherClubSeason ? 1 : 0);
            human->seasonRecords.append(record);
        }
        AdvanceWorldDate();
        ASSERT_EQ(g_WorldState->current_year, ended + 1) << "the season changed";
        ASSERT_TRUE(AchievementAt(1));
        EXPECT_EQ(AchievementAt(1)->achieved, c.earned);
        qDeleteAll(g_AchievementList);
        g_AchievementList.clear();
        g_NewAchievementQueue.clear();
        human->humanManager = false;
        human->teamId = -1;
        world.teams.at(0)->humanTeam = false;
    }
}

// At a human club only the man whose contract ends leaves: the general manager takes the head coach's seat when the
// coach goes, and a scout's or the general manager's own leaving keeps the coach, still under contract, in his.
TEST_F(SeasonChangeTest, AtAHumanClubTheStaffWhoseContractEndsLeaveAndTheHeadCoachKeepsHisSeat)
{
    struct Case {
        const char* name;
        int ending;            // whose contract ends: JOB_SCOUT, JOB_GENERAL_MANAGER or JOB_HEAD_COACH
        bool managerCoaches;   // the general manager is in the head coach's seat afterwards
    };
    const Case cases[] = {
        {"a scout's", JOB_SCOUT, false},
        {"the general manager's own", JOB_GENERAL_MANAGER, false},
        {"the head coach's", JOB_HEAD_COACH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_WorldState->current_date = world.league->m_FreeAgencyDate;  // each case runs a change of its own
        CTeam* club = world.teams.at(0);
        CPersonal* human = addStaff(JOB_GENERAL_MANAGER, club->id, 45);
        human->humanManager = true;
        human->mayBeDismissed = false;
        g_CurrentManagerIndex = human->id;
        CPersonal* coach = addStaff(JOB_HEAD_COACH, club->id, 45);
        CPersonal* scout = addStaff(JOB_SCOUT, club->id, 45);
        club->generalManagerId = human->id;
        club->headCoachId = coach->id;
        club->humanTeam = true;
        CPersonal* leaving = c.ending == JOB_SCOUT ? scout : c.ending == JOB_HEAD_COACH ? coach : human;
        leaving->contractYears = 1;
        AdvanceWorldDate();
        EXPECT_NE(leaving->teamId, club->id) << "his contract ended (another club may have hired him since)";
        if (c.managerCoaches) {
            EXPECT_EQ(club->headCoachId, human->id);
            EXPECT_EQ(human->job, JOB_GM_HEAD_COACH);
        } else {
            EXPECT_EQ(coach->teamId, club->id);
            EXPECT_EQ(club->headCoachId, coach->id) << "the coach under contract keeps his seat";
            EXPECT_EQ(human->job, JOB_GENERAL_MANAGER);
        }
        // The next case starts from a club of the computer's.
        for (CPersonal* person : {human, coach, scout}) {
            person->humanManager = false;
            person->teamId = -1;
            person->staffRetired = true;
            club->RemoveStaffMember(person->id);
        }
        club->humanTeam = false;
        club->generalManagerId = club->headCoachId = -1;
    }
}

// An assistant renewed from his letter before the change ("Contract Renewed.", two seasons at a new salary) is
// still on the staff after it, on those terms less the season that ended, and never among the free staff.
TEST_F(SeasonChangeTest, AnAssistantRenewedFromHisLetterStaysOnTheStaffThroughTheChange)
{
    CTeam* club = world.teams.at(0);
    CPersonal* human = addStaff(JOB_GM_HEAD_COACH, club->id, 45);
    human->humanManager = true;
    human->mayBeDismissed = false;
    g_CurrentManagerIndex = human->id;
    club->generalManagerId = club->headCoachId = human->id;
    club->humanTeam = true;
    g_HumanManagerList.append(human);
    CPersonal* assistant = addStaff(JOB_ASSISTANT_COACH, club->id, 48);
    assistant->contractYears = 1;
    assistant->salary = 150000;
    // The best assistant of the world, whom a computer club that loses its own at the change looks for first.
    assistant->reputation = 89;
    assistant->coachingGoalies = assistant->coachingDefense = assistant->coachingForwards = 20;
    assistant->offensiveSkills = assistant->defensiveSkills = assistant->physicalTraining = 20;
    // His scout, the best of the world too, whose reports keep coming: no computer club hires him away either.
    CPersonal* scout = addStaff(JOB_SCOUT, club->id, 44);
    scout->contractYears = 3;
    scout->reputation = 89;
    CTeam* computer = world.teams.at(1);
    computer->generalManagerId = addStaff(JOB_GENERAL_MANAGER, computer->id, 45)->id;
    for (int post = 0; post < 4; ++post)
        addStaff(JOB_ASSISTANT_COACH, computer->id, 75);  // of an age to retire at the change
    // His letter asking for a new contract, answered with the signing dialog's command.
    g_WorldState->current_date = world.league->m_FreeAgencyDate.addDays(-20);
    PostStaffExtensionRequestMessage(club, assistant);
    ASSERT_FALSE(db.m_lMessages.isEmpty());
    const int32_t letter = db.m_lMessages.last()->id;
    StaffSigningResult signing;
    ASSERT_TRUE(commands::signStaff(assistant, club, 200000, 2, letter, &signing));
    EXPECT_TRUE(signing.renewal);
    EXPECT_TRUE(signing.messageAnswered);

    g_WorldState->current_date = world.league->m_FreeAgencyDate;
    for (int day = 0; day < 14; ++day)
        AdvanceWorldDate();
    EXPECT_EQ(assistant->teamId, club->id);
    EXPECT_EQ(assistant->salary, 200000);
    EXPECT_EQ(assistant->contractYears, 2) << "two seasons from the one that has just begun";
    EXPECT_EQ(scout->teamId, club->id) << "a human club's scout is not hired away";
    g_HumanManagerList.removeAll(human);
}

// A game of several human managers: a club relegated to a league nobody plays lets its general manager go unless
// his own "Cannot be fired" holds, whether or not he is the manager in control.
TEST_F(SeasonChangeTest, ARelegationToALeagueNotPlayedKeepsEachManagerWhoCannotBeFired)
{
    CLeague* lower = world.addLeague(3);
    lower->m_bPlayable = false;
    struct Case {
        const char* name;
        CTeam* club;
        bool inControl;
        bool mayBeDismissed;
    };
    const Case cases[] = {
        {"the manager in control, who cannot be fired", world.teams.at(1), true, false},
        {"another manager, who cannot be fired", world.teams.at(2), false, false},
        {"another manager, who may be fired", world.teams.at(3), false, true},
    };
    // The relegation's clubs are marked: the three human clubs go down, the lower league's three come up.
    auto* relegation = new CTournament;
    relegation->m_iId = g_TournamentList.size();
    relegation->m_iType = 96;
    relegation->m_iLeagueId = world.league->m_iId;
    relegation->m_iSecondLeagueId = lower->m_iId;
    relegation->m_dateStart = g_WorldState->current_date.addDays(-10);
    g_TournamentList.append(relegation);
    QList<CPersonal*> humans;
    for (const Case& c : cases) {
        CPersonal* human = addStaff(JOB_GM_HEAD_COACH, c.club->id, 45);
        human->humanManager = true;
        human->mayBeDismissed = c.mayBeDismissed;
        c.club->generalManagerId = c.club->headCoachId = human->id;
        c.club->humanTeam = true;
        c.club->changesLeague = true;
        relegation->m_lParticipants.append(c.club);
        if (c.inControl)
            g_CurrentManagerIndex = human->id;
        humans.append(human);
    }
    for (int i = 4; i < 7; ++i) {
        world.teams.at(i)->changesLeague = true;
        relegation->m_lParticipants.append(world.teams.at(i));
    }

    AdvanceWorldDate();

    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        CPersonal* human = humans.at(i);
        ASSERT_EQ(c.club->leagueId, lower->m_iId) << "relegated";
        if (c.mayBeDismissed) {
            EXPECT_EQ(human->teamId, -1);
            EXPECT_NE(c.club->generalManagerId, human->id);
            EXPECT_FALSE(c.club->humanTeam);
            EXPECT_EQ(human->stopSimulation, 2) << "released by his club";
        } else {
            EXPECT_EQ(human->teamId, c.club->id);
            EXPECT_EQ(c.club->generalManagerId, human->id);
            EXPECT_TRUE(c.club->humanTeam);
            EXPECT_NE(human->stopSimulation, 2);
        }
    }
}

// A game of two human managers: the change closes the old season's mail of the one not in control as well, and his
// count of unread letters follows.
TEST_F(SeasonChangeTest, TheChangeClosesTheOldMailOfEveryHumanManager)
{
    CPersonal* inControl = addStaff(JOB_GENERAL_MANAGER, 0, 45);
    CPersonal* other = addStaff(JOB_GENERAL_MANAGER, 1, 45);
    for (CPersonal* human : {inControl, other}) {
        human->humanManager = true;
        world.teams.at(human->teamId)->generalManagerId = human->id;
        world.teams.at(human->teamId)->humanTeam = true;
    }
    g_CurrentManagerIndex = inControl->id;
    const int year = g_WorldState->current_date.year();
    struct Mail {
        CPersonal* to;
        Message* may;
        Message* june;
    };
    QList<Mail> mail;
    for (CPersonal* human : {inControl, other})
        mail.append({human, letterTo(*human, QDate(year, 5, 20)), letterTo(*human, QDate(year, 6, 2))});

    AdvanceWorldDate();

    for (const Mail& m : qAsConst(mail)) {
        SCOPED_TRACE(m.to->id);
        const MessageLink* mayLink = db.FindMessageLink(m.may->id, m.to->id);
        const MessageLink* juneLink = db.FindMessageLink(m.june->id, m.to->id);
        EXPECT_TRUE(!mayLink || mayLink->deleted) << "last season's letter is closed";
        ASSERT_TRUE(juneLink);
        EXPECT_FALSE(juneLink->deleted);
    }
    int unread = 0;
    for (const MessageLink* link : qAsConst(db.m_lMessageLinks))
        unread += link && link->personId == other->id && !link->deleted && !link->read;
    EXPECT_EQ(other->unreadMessages, unread) << "his count follows the letters he still has";
}

TEST_F(SeasonChangeTest, PlayersRetiredIntoTheStaffStandInForTheFirstReplacements)
{
    // Three free head coaches of 70 retire (chance 110 %); two players joined the staff this season.
    for (int c = 0; c < 3; ++c)
        addStaff(JOB_HEAD_COACH, -1, 70);
    StaffFromRetiredPlayers = 2;
    const int before = g_PersonalList.size();
    const int retired = retireAndReplaceStaff(DayContext{});
    EXPECT_EQ(retired, 3);
    // Only the third has a new free staff member made in his place.
    ASSERT_EQ(g_PersonalList.size(), before + 1);
    EXPECT_EQ(g_PersonalList.last()->teamId, -1);
    EXPECT_EQ(StaffFromRetiredPlayers, 0);
}

// A club whose head coach retires takes his successor from the free men; the one it takes is not drawn for his own
// retirement that day, though his age would retire him: the news would name him head coach and retired at once.
TEST_F(SeasonChangeTest, AHeadCoachHiredForARetireesPostDoesNotRetireTheSameDay)
{
    CTeam* club = world.teams.at(0);
    CPersonal* leaving = addStaff(JOB_HEAD_COACH, club->id, 70);  // retires by his age's chance of 110 %
    club->headCoachId = leaving->id;
    QList<CPersonal*> pool;
    for (int n = 0; n < 3; ++n)
        pool.append(addStaff(JOB_HEAD_COACH, -1, 70));  // the free men, as old

    retireAndReplaceStaff(DayContext{});

    EXPECT_TRUE(leaving->staffRetired);
    const CPersonal* successor = CPersonal::get(club->headCoachId);
    ASSERT_TRUE(successor);
    ASSERT_NE(successor, leaving);
    EXPECT_FALSE(successor->staffRetired) << "hired and retired on one day";
    EXPECT_EQ(successor->teamId, club->id);
    for (const CPersonal* free : qAsConst(pool))
        if (free != successor) {
            EXPECT_TRUE(free->staffRetired) << "the others face their draw";
        }
}

// The retirements read the kept places of the members who may work: men retired for good between them are passed
// over, and members who joined since the places were last taken (a retired man still naming his club among them)
// are read all the same, as a walk over every member reads them.
TEST_F(SeasonChangeTest, TheRetirementsReachEveryMemberWhoMayWorkPastThoseRetiredForGood)
{
    for (int n = 0; n < 3; ++n) {
        CPersonal* gone = addStaff(JOB_HEAD_COACH, -1, 80);
        gone->staffRetired = true;
        gone->retired = true;
    }
    staff_day_places::mayWorkPlaces();  // the places are taken before the members below join
    QList<CPersonal*> due;
    for (int n = 0; n < 3; ++n) {
        due.append(addStaff(JOB_HEAD_COACH, -1, 70));  // retires by his age's chance of 110 %
        CPersonal* gone = addStaff(JOB_HEAD_COACH, -1, 80);
        gone->staffRetired = true;
        gone->retired = true;
    }
    CPersonal* oldOwner = addStaff(JOB_TEAM_OWNER, 2, 86);  // always leaves
    const int before = g_PersonalList.size();

    const int retired = retireAndReplaceStaff(DayContext{});

    EXPECT_EQ(retired, 4);
    for (const CPersonal* coach : qAsConst(due))
        EXPECT_TRUE(coach->staffRetired) << "coach " << coach->id;
    EXPECT_TRUE(oldOwner->staffRetired);
    EXPECT_EQ(oldOwner->teamId, -1);
    EXPECT_GT(g_PersonalList.size(), before) << "replacements and a new owner were made";
}

TEST_F(SeasonChangeTest, AGeneratedJuniorClubIsFilledToItsRosterAndNationalRostersEmpty)
{
    CLeague* juniors = world.addLeague(1);
    juniors->m_bGeneric = true;
    juniors->m_iLeagueType = 0;
    LeagueRules* rules = g_RulesList.at(juniors->m_nRulesIndex);
    rules->ActiveRoster = 26;
    rules->MinimumAge = 16;
    rules->MaximumAge = 21;
    CTeam* club = world.teams.last();
    for (int i = 0; i < 20; ++i)
        world.addFictionalPlayer(club, 0, -1, 3, 18, juniors);
    auto* national = new CTeam;
    national->teamType = TEAM_TYPE_NATIONAL;
    national->nationalRoster.append(g_PlayerList.first());
    g_NationalTeamList.append(national);

    AdvanceWorldDate();

    int onRoster = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && !player->IsSlotFree() && player->teamId == club->id)
            ++onRoster;
    EXPECT_EQ(onRoster, 26);
    EXPECT_TRUE(national->nationalRoster.isEmpty());
}

// The records the change makes for a junior club's new youngsters come from the players' large-page pool, as do
// those already there.
TEST_F(SeasonChangeTest, TheJuniorsTheChangeMakesComeFromThePlayersRecordPool)
{
    CLeague* juniors = world.addLeague(1);
    juniors->m_bGeneric = true;
    juniors->m_iLeagueType = 0;
    LeagueRules* rules = g_RulesList.at(juniors->m_nRulesIndex);
    rules->ActiveRoster = 26;
    rules->MinimumAge = 16;
    rules->MaximumAge = 21;
    CTeam* club = world.teams.last();
    for (int i = 0; i < 20; ++i)
        world.addFictionalPlayer(club, 0, -1, 3, 18, juniors);
    const QList<CPlayer*> before = g_PlayerList;
    const size_t recordsBefore = playerRecordPool().liveSlots();

    AdvanceWorldDate();

    int made = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        ASSERT_TRUE(player);
        EXPECT_TRUE(playerRecordPool().holds(player)) << "player " << player->GetId();
        if (!before.contains(const_cast<CPlayer*>(player)))
            ++made;
    }
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
        EXPECT_TRUE(playerRecordPool().holds(player)) << "retired player " << player->GetId();
    ASSERT_GE(made, 6) << "the club was filled up with new records";
    EXPECT_GE(playerRecordPool().liveSlots(), recordsBefore + size_t(made));
    EXPECT_GE(playerRecordPoolBytes(), SlotPool::kLargeChunkBytes);
}

// A new junior club's youngster keeps his split of the skill potentials; their total is spread about the draft
// prospects' middle, never below the levels he plays at, and then cut to the junior share.
TEST(JuniorProspectShareTest, TheTotalSpreadsAboutTheMiddleBeforeTheCut)
{
    struct Case {
        const char* name;
        int32_t offence, defence, goalie;
        uint16_t offenceLevel, defenceLevel;
        int32_t expectedOffence, expectedDefence, expectedGoalie;
    };
    // Middle 1284: spread and cut, 1284 stays 1155.6 in all; 1564 (the most a prospect is drawn with) becomes
    // (1284 + 1.35 x 280) x 0.90 = 1495.8; 1004 becomes (1284 - 378) x 0.90 = 815.4 unless his levels are higher.
    const Case cases[] = {
        {"at the middle", 642, 642, 0, 400, 400, 577, 577, 0},
        {"the best drawn", 782, 782, 0, 500, 500, 747, 747, 0},
        {"the weakest drawn", 502, 502, 0, 300, 300, 407, 407, 0},
        {"the weakest drawn, playing above it", 502, 502, 0, 480, 470, 432, 423, 0},
        {"a goalie: his potential only cut", 0, 0, 700, 0, 0, 0, 0, 665},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player;
        player.OffensivePotential = c.offence;
        player.DefensivePotential = c.defence;
        player.GoaliePotential = c.goalie;
        player.OffenceLevel = c.offenceLevel;
        player.DefenceLevel = c.defenceLevel;
        spreadJuniorProspectPotentials(player);
        cutToJuniorProspectShare(player);
        EXPECT_NEAR(player.OffensivePotential, c.expectedOffence, 1);
        EXPECT_NEAR(player.DefensivePotential, c.expectedDefence, 1);
        EXPECT_EQ(player.GoaliePotential, c.expectedGoalie);
    }
}

// The opening world's junior clubs are cut to a share of their own: the skill potentials follow the share given,
// the goalie's potential keeps the goalie's share.
TEST(JuniorProspectShareTest, AGivenShareCutsTheSkillPotentialsOnly)
{
    CPlayer skater;
    skater.OffensivePotential = 642;
    skater.DefensivePotential = 600;
    cutToJuniorProspectShare(skater, 0.92);
    EXPECT_EQ(skater.OffensivePotential, 590);  // 590.64
    EXPECT_EQ(skater.DefensivePotential, 552);
    CPlayer goalie;
    goalie.OffensivePotential = goalie.DefensivePotential = 0;
    goalie.GoaliePotential = 700;
    cutToJuniorProspectShare(goalie, 0.5);
    EXPECT_EQ(goalie.GoaliePotential, 665);
    EXPECT_EQ(goalie.OffensivePotential, 0);
}

// The juniors the change of season makes grow towards the whole range of talent: a nation whose every junior is
// of the top talent level gives some of them potentials above the caps of the juniors a new game sets up (750 a
// side), as the opening world's best players have them.
TEST_F(SeasonChangeTest, TheYearlyJuniorsOfTheTopTalentGoPastTheNewGameCaps)
{
    CLeague* juniors = world.addLeague(1);
    juniors->m_bGeneric = true;
    juniors->m_iLeagueType = 0;
    LeagueRules* rules = g_RulesList.at(juniors->m_nRulesIndex);
    rules->ActiveRoster = 40;
    rules->MinimumAge = 14;
    rules->MaximumAge = 17;
    CTeam* club = world.teams.last();
    for (Nation* nation : qAsConst(g_NationList))
        for (int level = 0; level < Nation::kTalentShareCount; ++level)
            nation->talentShares[level] = level == 9 ? 1.0 : 0.0;  // all at the tenth, the highest, level
    const int before = g_PlayerList.size();

    AdvanceWorldDate();

    int made = 0, pastTheCap = 0, best = 0;
    for (int i = before; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        if (!player || player->teamId != club->id || !player->IsSkater())
            continue;
        ++made;
        const int side = std::max(player->OffensivePotential, player->DefensivePotential);
        pastTheCap += side > 750;
        best = std::max(best, side);
        EXPECT_LE(side, 875) << qPrintable(player->GetFullName());
    }
    ASSERT_GT(made, 20);
    EXPECT_GT(pastTheCap, 0) << "the best junior's larger potential is " << best;
}

// The junior clubs of a world whose junior leagues are played fill their open places with new prospects at the
// change of season; a few of them are exceptional, as often as the nation's share of people at the top talent
// level says: a nation with a share of 0.5 there (the chance past every draw) gives every new skater the
// skill potentials of the opening world's great players, often past what the spread draw alone ever gives
// (1495.8), and a nation without top talent none of them.
int32_t skillTotal(const CPlayer& player)
{
    return player.OffensivePotential + player.DefensivePotential;
}

QList<const CPlayer*> newJuniorSkatersAtTheChange(FixtureWorld& world, double topTalentShare)
{
    CLeague* juniors = world.addLeague(1);
    juniors->m_iLeagueType = 0;
    juniors->m_bActive = true;
    LeagueRules* rules = g_RulesList.at(juniors->m_nRulesIndex);
    rules->ActiveRoster = 60;
    rules->MinimumAge = 16;
    rules->MaximumAge = 20;
    const CTeam* club = world.teams.last();
    for (Nation* nation : qAsConst(g_NationList))
        nation->talentShares[kTopTalentLevel - 1] = topTalentShare;
    const int before = g_PlayerList.size();

    AdvanceWorldDate();

    QList<const CPlayer*> made;
    for (int i = before; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        if (player && player->teamId == club->id && player->IsSkater())
            made.append(player);
    }
    return made;
}

TEST_F(SeasonChangeTest, TheJuniorClubsOfANationOfTopTalentGetExceptionalProspects)
{
    const QList<const CPlayer*> made = newJuniorSkatersAtTheChange(world, 0.5);
    ASSERT_GT(made.size(), 30);
    int pastTheSpread = 0;
    for (const CPlayer* player : made) {
        EXPECT_GE(skillTotal(*player), int(kExceptionalProspectLowest) - 1) << qPrintable(player->GetFullName());
        EXPECT_LE(skillTotal(*player), int(kExceptionalProspectHighest)) << qPrintable(player->GetFullName());
        pastTheSpread += skillTotal(*player) > 1496;
    }
    EXPECT_GT(pastTheSpread, made.size() / 4);
}

// The exceptional prospects reach past the opening world's best totals (1500-1650), as the deeper league they grow
// into asks: drawn evenly up to 1900, more than half of them pass 1650, and none falls short of the range.
TEST_F(SeasonChangeTest, TheExceptionalProspectsReachPastTheOpeningWorldsGreatPlayers)
{
    const QList<const CPlayer*> made = newJuniorSkatersAtTheChange(world, 0.5);
    ASSERT_GT(made.size(), 30);
    int pastTheOpeningBest = 0, best = 0;
    for (const CPlayer* player : made) {
        best = std::max(best, int(skillTotal(*player)));
        pastTheOpeningBest += skillTotal(*player) > 1650;
    }
    EXPECT_GT(pastTheOpeningBest, made.size() / 4) << "the best total is " << best;
    EXPECT_LT(pastTheOpeningBest, made.size() * 3 / 4) << "the best total is " << best;
    EXPECT_GT(best, 1850);
}

// The intake's exceptional prospects follow their expected count: with a chance of an eighth for every skater
// (a top-talent share of 1/64 times the factor of 8), scaled by the world's answer to its stock of stars (the small
// world holds none, so twice), the intake makes a quarter of its skaters exceptional, give or take one, where a draw
// per skater would stray by three or more as often as not.
TEST_F(SeasonChangeTest, TheIntakeMakesItsExpectedCountOfExceptionalProspects)
{
    ASSERT_EQ(countStarStock(), 0);
    const double chance = 0.125 * exceptionalProspectScale(0);
    ASSERT_DOUBLE_EQ(chance, 0.25);
    const QList<const CPlayer*> made = newJuniorSkatersAtTheChange(world, 0.125 / kExceptionalProspectsPerTopTalent);
    ASSERT_GT(made.size(), 30);
    int exceptional = 0;
    for (const CPlayer* player : made)
        exceptional += skillTotal(*player) >= int(kExceptionalProspectLowest) - 2;
    EXPECT_LT(std::abs(exceptional - chance * made.size()), 1.0)
        << exceptional << " exceptional of " << made.size() << " skaters";
}

// The stock of stars: the active skaters of ability 8.5 or more at any age, and the skaters of 18 or younger whose
// skill potentials add up to 1500 or more; not a goalie, a retired player, a skater of 8.4, a prospect of 19 or one
// whose potentials fall a point short.
TEST_F(SeasonChangeTest, TheStockOfStarsIsTheGreatSkatersAndTheExceptionalProspectsOnTheirWay)
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->Ability = 5.0;
    const auto skater = [this](int position, int age, double ability, int potentials) {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, position, 5, age);
        player->birthDate = g_WorldState->current_date.addYears(-age).addDays(-30);
        player->Ability = ability;
        player->OffensivePotential = potentials / 2;
        player->DefensivePotential = potentials - potentials / 2;
        return player;
    };
    skater(POSITION_CENTRE, 22, 9.1, 1400);
    skater(POSITION_LEFT_DEFENCE, 34, 8.5, 1300);
    skater(POSITION_LEFT_WING, 17, 6.0, 1500);
    skater(POSITION_GOALIE, 25, 9.0, 1600);
    skater(POSITION_RIGHT_WING, 24, 8.4, 1450);
    skater(POSITION_CENTRE, 27, 8.9, 1500)->retired = true;
    skater(POSITION_CENTRE, 19, 6.5, 1700);
    skater(POSITION_RIGHT_WING, 16, 5.5, 1499);
    EXPECT_EQ(countStarStock(), 3);
}

// The great skaters whose count their ageing answers: the active skaters of ability 8.5 or more at any age; not a
// goalie, a retired player, a skater of 8.4 or a prospect of great potentials who is not great yet.
TEST_F(SeasonChangeTest, TheGreatSkatersAreTheActiveSkatersOfEightAndAHalfOrMore)
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->Ability = 5.0;
    const auto skater = [this](int position, int age, double ability, int potentials) {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, position, 5, age);
        player->Ability = ability;
        player->OffensivePotential = potentials / 2;
        player->DefensivePotential = potentials - potentials / 2;
        return player;
    };
    skater(POSITION_CENTRE, 22, 9.1, 1400);
    skater(POSITION_LEFT_DEFENCE, 34, 8.5, 1300);
    skater(POSITION_LEFT_WING, 17, 6.0, 1700);
    skater(POSITION_GOALIE, 25, 9.0, 1600);
    skater(POSITION_RIGHT_WING, 24, 8.4, 1450);
    skater(POSITION_CENTRE, 27, 8.9, 1500)->retired = true;
    EXPECT_EQ(countGreatSkaters(), 2);
}

// The ageing pace: one at the opening world's count of great skaters; past it, the fourth power of the excess up to
// twice; short of it, down to a half; a half without any.
TEST(GreatSkaterAgeingPace, AnswersTheCountAgainstTheOpeningWorlds)
{
    EXPECT_DOUBLE_EQ(greatSkaterAgeingPace(kOpeningGreatSkaters), 1.0);
    EXPECT_NEAR(greatSkaterAgeingPace(60), 1.3178, 0.0001);
    EXPECT_DOUBLE_EQ(greatSkaterAgeingPace(70), kGreatSkaterAgeingPaceHighest);
    EXPECT_NEAR(greatSkaterAgeingPace(48), 0.5398, 0.0001);
    EXPECT_DOUBLE_EQ(greatSkaterAgeingPace(40), kGreatSkaterAgeingPaceLowest);
    EXPECT_DOUBLE_EQ(greatSkaterAgeingPace(0), kGreatSkaterAgeingPaceLowest);
}

// The scale: one at the opening world's stock; short of it, the square of the shortfall up to twice; past it, down
// to a half; twice without any.
TEST(ExceptionalProspectScale, AnswersTheStockAgainstTheOpeningWorlds)
{
    EXPECT_DOUBLE_EQ(exceptionalProspectScale(kOpeningStarStock), 1.0);
    EXPECT_NEAR(exceptionalProspectScale(60), 1.4803, 0.0001);
    EXPECT_DOUBLE_EQ(exceptionalProspectScale(40), kExceptionalProspectScaleHighest);
    EXPECT_DOUBLE_EQ(exceptionalProspectScale(0), kExceptionalProspectScaleHighest);
    EXPECT_NEAR(exceptionalProspectScale(90), 0.6579, 0.0001);
    EXPECT_DOUBLE_EQ(exceptionalProspectScale(150), kExceptionalProspectScaleLowest);
}

// Through the change of season: a world holding twice the opening world's stock of stars makes a quarter of the
// exceptional prospects a world without any makes from the same intake's chances.
TEST_F(SeasonChangeTest, AWorldRichInStarsMakesFewerExceptionalProspects)
{
    for (int n = 0; n < 2 * kOpeningStarStock; ++n) {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 24);
        player->birthDate = g_WorldState->current_date.addYears(-24).addDays(-30);
        player->Ability = 9.0;
    }
    ASSERT_EQ(countStarStock(), 2 * kOpeningStarStock);
    const double chance = 0.5;
    const QList<const CPlayer*> made = newJuniorSkatersAtTheChange(world, chance / kExceptionalProspectsPerTopTalent);
    ASSERT_GT(made.size(), 30);
    int exceptional = 0;
    for (const CPlayer* player : made)
        exceptional += skillTotal(*player) >= int(kExceptionalProspectLowest) - 2;
    EXPECT_LT(std::abs(exceptional - chance * kExceptionalProspectScaleLowest * made.size()), 1.0)
        << exceptional << " exceptional of " << made.size() << " skaters";
}

// The credit: each skater adds his chance, and each time it passes a whole one the skater who passed it takes it.
TEST(ExceptionalProspectCredit, ASkaterIsExceptionalEachTimeTheCreditPassesAWholeOne)
{
    ExceptionalProspectCredit credit(0.5);
    QList<int> taken;
    for (int skater = 1; skater <= 10; ++skater)
        if (credit.take(0.375))
            taken.append(skater);
    EXPECT_EQ(taken, QList<int>({2, 4, 7, 10}));
    EXPECT_DOUBLE_EQ(credit.credit(), 0.25);
    // Without a chance nobody takes it; a chance of one or more takes it every time and lends nothing on.
    EXPECT_FALSE(credit.take(0.0));
    EXPECT_TRUE(credit.take(3.0));
    EXPECT_DOUBLE_EQ(credit.credit(), 0.25);
}

TEST_F(SeasonChangeTest, TheJuniorClubsOfANationWithoutTopTalentGetOnlyTheSpreadDraw)
{
    const QList<const CPlayer*> made = newJuniorSkatersAtTheChange(world, 0.0);
    ASSERT_GT(made.size(), 30);
    double sum = 0.0;
    for (const CPlayer* player : made) {
        EXPECT_LE(skillTotal(*player), 1496) << qPrintable(player->GetFullName());
        sum += skillTotal(*player);
    }
    // The spread keeps the draw's middle, 1284 cut to 1155.6; a junior's levels may hold a weak one's total up.
    EXPECT_NEAR(sum / made.size(), 1156.0, 60.0);
}

}  // namespace

namespace {

// A historical game crossing into a new season: only its last season of history turns it into a world of its own.
TEST_F(SeasonChangeTest, TheSeasonsGameLinesGoAtItsChangeForThePlayersArchivedOnItsLastDayToo)
{
    world.generateRosters(5);
    const auto gameLines = [](const QList<CPlayer*>& players) {
        long lines = 0;
        for (const CPlayer* player : players)
            if (player)
                lines += player->SkaterStatLines.size() + player->GoalieStatLines.size();
        return lines;
    };
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        const QDate changeDay = FixtureWorld::kToday.addYears(change);
        // A game of the season for every player of the first two clubs.
        Game game;
        game.m_nType = GAME_REGULAR_SEASON;
        game.m_iLeagueId = world.league->GetId();
        game.m_iTournamentId = -1;
        game.m_iId = change;
        game.m_Date = changeDay.addMonths(-4);
        g_WorldState->current_date = game.m_Date;
        for (const CTeam* club : {world.teams.at(0), world.teams.at(1)})
            for (CPlayer* player : world.rosterOf(club)) {
                if (player->IsSkater())
                    player->StartSkaterGameLines(&game);
                else
                    player->StartGoalieGameLines(&game, true);
            }
        ASSERT_GT(gameLines(g_PlayerList), 30);
        // Two of them retire on the season's last day, which takes them into the archive with the season's lines.
        g_WorldState->current_date = QDate(changeDay.year(), 6, 30);
        const QList<CPlayer*> roster = world.rosterOf(world.teams.at(0));
        ASSERT_GE(roster.size(), 2);
        const int archivedBefore = g_RetiredPlayerList.size();
        roster.at(0)->Retire();
        roster.at(1)->Retire();
        ASSERT_EQ(g_RetiredPlayerList.size(), archivedBefore + 2);
        const QList<CPlayer*> archived = g_RetiredPlayerList.mid(archivedBefore);
        ASSERT_EQ(gameLines(archived), 2);
        const auto seasonLines = [](const QList<CPlayer*>& players) {
            QList<int> lines;
            for (const CPlayer* player : players)
                lines << player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
            return lines;
        };
        const QList<int> archivedSeasonLines = seasonLines(archived);
        ASSERT_FALSE(archivedSeasonLines.contains(0));

        g_WorldState->current_date = changeDay;
        world.league->m_FreeAgencyDate = changeDay;
        AdvanceWorldDate();

        EXPECT_EQ(gameLines(g_PlayerList), 0) << "the active players' game lines went with the season";
        EXPECT_EQ(gameLines(g_RetiredPlayerList), 0) << "and so did those of every archived player";
        EXPECT_EQ(seasonLines(archived), archivedSeasonLines) << "the season lines stay: they are the players' history";
    }
}

TEST_F(SeasonChangeTest, TheSeasonsGameLinesLeaveNoChunkOfTheirsBehindAtItsChange)
{
    world.generateRosters(5);
    const QDate changeDay = FixtureWorld::kToday;
    Game game;
    game.m_nType = GAME_REGULAR_SEASON;
    game.m_iLeagueId = world.league->GetId();
    game.m_iTournamentId = -1;
    game.m_iId = 0;
    game.m_Date = changeDay.addMonths(-4);
    g_WorldState->current_date = game.m_Date;
    const size_t seasonLinesBefore = liveSeasonLines();
    // A season's worth of games for the first two clubs: enough lines to fill more than one chunk.
    for (int index = 0; index < 400; ++index) {
        game.m_iId = index;
        for (const CTeam* club : {world.teams.at(0), world.teams.at(1)})
            for (CPlayer* player : world.rosterOf(club)) {
                if (player->IsSkater())
                    player->StartSkaterGameLines(&game);
                else
                    player->StartGoalieGameLines(&game, true);
            }
    }
    ASSERT_GT(liveGameLines(), size_t(10000));
    ASSERT_GT(gameLinePoolBytes(), SlotPool::kChunkBytes);
    const size_t seasonLinesHeld = liveSeasonLines();
    ASSERT_GT(seasonLinesHeld, seasonLinesBefore) << "the games opened the players' season lines";

    g_WorldState->current_date = changeDay;
    world.league->m_FreeAgencyDate = changeDay;
    AdvanceWorldDate();

    EXPECT_EQ(liveGameLines(), size_t(0)) << "every game line went with the season";
    EXPECT_EQ(gameLinePoolBytes(), size_t(0)) << "and their chunks went back to the system whole";
    EXPECT_GE(liveSeasonLines(), seasonLinesHeld) << "the season lines stay: they are the players' history";
    EXPECT_GT(seasonLinePoolBytes(), size_t(0));
}

TEST_F(SeasonChangeTest, TheChangeGivesTheEndedSeasonsFreedMemoryBackOnceItIsDone)
{
    world.generateRosters(5);
    waitForLargePageGathering();  // an earlier change's gathering is not this one's
    routine_clock::clear();
    const auto calls = [](const char* name) {
        for (const routine_clock::Routine& routine : routine_clock::routines())
            if (routine.name && std::strcmp(routine.name, name) == 0)
                return routine.calls;
        return int64_t(0);
    };
    AdvanceWorldDate();
    EXPECT_EQ(calls("season change: giveBackFreeMemory"), 1) << "once on the day of the change";
    EXPECT_EQ(calls("season change: startGatheringHeapsIntoLargePages"), 1) << "and the heaps are gathered after it";
    EXPECT_EQ(calls("season change: topUpFreeStaffPool"), 1) << "after the change's last step";
    AdvanceWorldDate();
    EXPECT_EQ(calls("season change: giveBackFreeMemory"), 1) << "and not on an ordinary day";
    EXPECT_EQ(calls("season change: startGatheringHeapsIntoLargePages"), 1);
    waitForLargePageGathering();
    EXPECT_EQ(calls("beside the days: gatherHeapsIntoLargePages"), 1) << "the gathering ran beside the next day";
}

// A season gives each contract signed a salary table of its own, and lists emptied in it keep their room; the change
// holds the active players' lists as a load would read them, with every value kept, and they grow again by a little.
TEST_F(SeasonChangeTest, TheChangeHoldsTheActivePlayersListsAtTheirLengthsAndSharesEqualSalaryTables)
{
    world.generateRosters(5);
    // Two of the youngest, whom the change's retirements pass over.
    QList<CPlayer*> roster = world.rosterOf(world.teams.at(0));
    ASSERT_GE(roster.size(), 2);
    std::stable_sort(roster.begin(), roster.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->GetAge() < b->GetAge(); });
    CPlayer* first = roster.at(0);
    CPlayer* second = roster.at(1);
    const int firstBase = first->Contracts.size();
    const int secondBase = second->Contracts.size();
    for (CPlayer* player : {first, second})
        for (int i = 0; i < 5; ++i) {
            player->AddContract();
            player->Contracts.last().TeamId = world.teams.at(0)->id;
            player->Contracts.last().SetSalary(0, 0, 700000 + 1000 * i);
            player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, world.teams.at(0)->id, QString(), i);
        }
    second->Contracts.last().SetSalary(1, 0, 810000);  // his last table is his own
    for (CPlayer* player : {first, second}) {  // an offer made and withdrawn leaves its room
        player->AddContract();
        player->RemoveContract(&player->Contracts.last());
    }
    ASSERT_GT(first->Contracts.capacity(), first->Contracts.size());
    ASSERT_FALSE(first->Contracts.at(firstBase).Salaries.isSharedWith(second->Contracts.at(secondBase).Salaries));
    const auto salaries = [](const CPlayer* player) {
        QList<QVector<int32_t>> tables;
        for (const Contract& contract : player->Contracts)
            tables << contract.Salaries;
        return tables;
    };
    const QList<QVector<int32_t>> firstSalaries = salaries(first);
    const QList<QVector<int32_t>> secondSalaries = salaries(second);
    const int firstTransactions = first->Transactions.size();

    AdvanceWorldDate();

    ASSERT_FALSE(first->retired || second->retired);
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        SCOPED_TRACE(player->id);
        EXPECT_EQ(player->Contracts.capacity(), player->Contracts.size());
        EXPECT_EQ(player->Transactions.capacity(), player->Transactions.size());
        EXPECT_EQ(player->StatusEntries.capacity(), player->StatusEntries.size());
    }
    EXPECT_EQ(salaries(first), firstSalaries);
    EXPECT_EQ(salaries(second), secondSalaries);
    EXPECT_GE(first->Transactions.size(), firstTransactions);
    const auto shared = [&](int i) {
        return first->Contracts.at(firstBase + i).Salaries.isSharedWith(second->Contracts.at(secondBase + i).Salaries);
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shared(i)) << i;
    EXPECT_FALSE(shared(4));
    // A shared table is still each contract's own to change.
    first->Contracts[firstBase].SetSalary(0, 0, 1);
    EXPECT_EQ(second->Contracts.at(secondBase).GetSalary(0, 0), 700000);
    // The next season's entries take a little room each, not the list's length again.
    for (int i = 0; i < 3; ++i) {
        first->AddContract();
        first->AddTransaction(TRANSACTION_SIGNING, first->id, -1, world.teams.at(0)->id, QString(), i);
    }
    const auto littleRoom = [](int size) { return size + std::max(1, size / 8); };
    EXPECT_LE(first->Contracts.capacity(), littleRoom(first->Contracts.size()));
    EXPECT_LE(first->Transactions.capacity(), littleRoom(first->Transactions.size()));
    EXPECT_EQ(first->Contracts.at(firstBase + 1).GetSalary(0, 0), 701000);
}

TEST_F(SeasonChangeTest, AHistoricalGameRunsOnItsOwnFromItsLastSeasonOfHistory)
{
    struct Case
    {
        uint16_t mode;
        int32_t season;
        uint16_t modeAfter;
    };
    const int32_t year = g_WorldState->current_year;
    const uint16_t mode = g_WorldState->game_mode;
    const QDate today = g_WorldState->current_date;
    const int drafts = g_DraftList.size();
    ASSERT_EQ(Draft::get(world.league->m_iDraftIndex), nullptr);
    for (const Case& c : {Case{2, 2015, 2}, Case{2, 2016, 1}, Case{0, 2016, 0}, Case{1, 2016, 1}}) {
        g_WorldState->game_mode = c.mode;
        g_WorldState->current_year = c.season;
        g_WorldState->current_date = today;
        world.league->m_FreeAgencyDate = today;
        AdvanceWorldDate();
        EXPECT_EQ(g_WorldState->game_mode, c.modeAfter) << c.mode << " in " << c.season;
        EXPECT_EQ(g_WorldState->current_year, c.season + 1) << "the season changed";
    }
    // Reaching the present gave league 0 an entry draft of its own, dated in June after the present season.
    const Draft* draft = Draft::get(world.league->m_iDraftIndex);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->GetName(), QStringLiteral("%1 Draft").arg(world.league->m_sAbbreviation));
    EXPECT_EQ(draft->m_nRounds, 9);
    EXPECT_EQ(draft->m_Date.month(), 6);
    EXPECT_EQ(draft->m_Date.day(), 20);
    EXPECT_NE(g_DATABASE->FindLeagueEvent(2, world.league->m_iId, -1), nullptr);
    EXPECT_EQ(g_DraftList.size(), drafts + 1) << "only one draft, made once";
    delete g_DraftList.takeLast();
    world.league->m_iDraftIndex = -1;
    g_WorldState->game_mode = mode;
    g_WorldState->current_year = year;
}

}  // namespace

// The league's national TV deal is renewed at the change of season: its news names the seasons it runs and the money
// it brings, which the open game's text hooks read from the league.
TEST_F(SeasonChangeTest, TheNewTvDealsNewsReadsItsLengthAndMoney)
{
    rkv_test::ScopedProgramFolders folders;
    const QString texts = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
    ASSERT_TRUE(QDir().mkpath(texts));
    ASSERT_TRUE(QFile::copy(rkv_test::ProgramEnvironment::checkoutDataFolder() +
                                QStringLiteral("/default_data/text/english.xml"),
                            texts + QStringLiteral("/english.xml")));
    TextEngine* previousEngine = g_TextEngine;
    g_TextEngine = new TextEngine;
    TextEngine::SetTracePrefixEnabled(false);
    ASSERT_TRUE(g_TextEngine->Load());
    rkv_test::ScopedOpenWorldHooks hooks;
    world.generateRosters(5);
    world.league->m_iSharedRevenue = 60000000;
    world.league->m_nRevenueChangeCountdown = 1;  // the deal runs out this summer

    AdvanceWorldDate();

    const Message* news = nullptr;
    for (const Message* m : db.m_lMessages)
        if (m && m->textId == 231)
            news = m;
    ASSERT_NE(news, nullptr) << "the new deal is news";
    const QString body = news->GetBody();
    const QString length = QString::number(world.league->m_nRevenueChangeCountdown);
    const QString money = moneyToString(world.league->m_iSharedRevenue);
    EXPECT_GE(world.league->m_nRevenueChangeCountdown, 1);
    EXPECT_NE(world.league->m_iSharedRevenue, 60000000) << "the deal's money moved";
    EXPECT_TRUE(body.contains(money)) << qPrintable(body) << " lacks " << qPrintable(money);
    EXPECT_TRUE(body.endsWith(QStringLiteral(": ") + length + QLatin1Char('.'))) << qPrintable(body) << " lacks the length " << qPrintable(length);
    delete g_TextEngine;
    g_TextEngine = previousEngine;
}
