// Simulating days on a generated world: which games are played, the date advance and its autosave, and the
// continue driver's targets, events and end of run.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/allocation_counter.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/record_book.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"
#include "news/message.h"

#include <QtCore/QDir>
#include <functional>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// A generated four-club league with a few games on the first days, a simulation object, game settings and an
// event calendar; everything it adds to the world lists is removed again.
class SimDayTest : public ::testing::Test
{
protected:
    // The members are initialised first, so the fixture world exists before the body turns the
    // globals to this test's simulation, settings and calendar.
    SimDayTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;  // never, unless a test asks
        setLeagueEventCalendar(&events);
        g_SimScreenShown = false;
        // The league playoffs in these tests are played and started only in a playable league; the
        // tables below switch the flag off again where a case needs that.
        world.league->m_bPlayable = true;
        // Stays at the first day while the world's date moves on, so tests can state their
        // expectations relative to it.
        today = g_WorldState->current_date;
    }
    ~SimDayTest() override
    {
        // The games were added by the tests and are freed here. The leagues themselves stay, and
        // their lists are emptied so that no freed game remains in them.
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        // The games go before their tournaments, because they can be reached only through the
        // tournaments' lists.
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        for (auto& list : g_RecordLists.boards) {
            qDeleteAll(list);
            list.clear();
        }
        // The global calendar pointer is turned back before the events are deleted, so it does not
        // lead to freed events.
        setLeagueEventCalendar(m_previousCalendar);
        qDeleteAll(events);
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
        g_SimScreenShown = false;
    }

    // Appends the game to the given list, which owns it from then on until the destructor empties
    // it. Nothing checks that the clubs exist or are free on that day.
    Game* addGame(QList<Game*>& list, const QDate& date, int home, int away, uint16_t type = GAME_REGULAR_SEASON)
    {
        auto* game = new Game;
        // The size before the append, so the id is the game's position in its list.
        game->m_iId = list.size();
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_nType = type;
        list.append(game);
        return game;
    }
    Game* addLeagueGame(const QDate& date, int home, int away) { return addGame(world.league->m_lGames, date, home, away); }

    CTournament* addTournament(int32_t type, const QDate& start)
    {
        auto* tournament = new CTournament;
        // The id is the position in g_TournamentList. The start tests rely on this when they
        // expect ids in a certain order.
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_dateStart = start;
        tournament->m_iLeagueId = world.league->m_iId;
        // Active from the start; cases that need an edition that is over switch it off afterwards.
        tournament->m_bActive = true;
        g_TournamentList.append(tournament);
        return tournament;
    }

    // The human manager of club 0.
    CPersonal* addManager()
    {
        auto* manager = new CPersonal;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The current manager is set by position, so the driver takes the one added last as its
        // user.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return manager;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    QDate today;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
};

// ---- simulateDay

TEST_F(SimDayTest, PlaysExactlyTodaysUnplayedGamesOfActiveLeagues)
{
    Game* first = addLeagueGame(today, 0, 1);
    Game* second = addLeagueGame(today, 2, 3);
    Game* tomorrow = addLeagueGame(today.addDays(1), 1, 0);
    Game* yesterday = addLeagueGame(today.addDays(-1), 3, 2);

    // With true the day sends no progress-bar signals; with false it opens and closes the bar, as
    // ProgressBarOpensOncePerDayAndClosesAtItsEnd shows.
    sim.simulateDay(true);

    EXPECT_TRUE(first->m_bPlayed);
    EXPECT_TRUE(second->m_bPlayed);
    EXPECT_FALSE(tomorrow->m_bPlayed);
    EXPECT_FALSE(yesterday->m_bPlayed);
    // Games are played in list order, so the second of today's two is the one left in the
    // simulation.
    EXPECT_EQ(sim.game, second);  // the last game played holds the simulation's state
    EXPECT_EQ(sim.league, world.league);
    EXPECT_EQ(sim.clockSeconds, -1);
    EXPECT_TRUE(sim.textOn);  // the live game screen always gets its lines
}

TEST_F(SimDayTest, SkipsPlayedGamesInactiveLeaguesAndAllStarGamesWithoutTheirEvent)
{
    Game* played = addLeagueGame(today, 0, 1);
    played->m_bPlayed = true;
    Game* allStar = addGame(world.league->m_lAllStarGames, today, 0, 1, GAME_ALL_STAR);

    sim.simulateDay(true);
    // Still null: neither the game already played nor the All-Star game was even set up.
    EXPECT_EQ(sim.game, nullptr);
    EXPECT_FALSE(allStar->m_bPlayed);

    // With the league's All-Star event (whatever its date) the All-Star game of today is played.
    addLeagueEvent(events, today.addDays(30), 28, world.league->m_iId, QStringLiteral("All-Star"), -1);
    // simulateDay does not move the date, so the same day can be run again and the All-Star game
    // is still one of today's.
    sim.simulateDay(true);
    EXPECT_TRUE(allStar->m_bPlayed);
    EXPECT_EQ(sim.game, allStar);

    world.league->m_bActive = false;
    Game* inactive = addLeagueGame(today, 2, 3);
    sim.simulateDay(true);
    EXPECT_FALSE(inactive->m_bPlayed);
}

TEST_F(SimDayTest, TournamentGamesArePlayedOnlyForRunningTournamentsThatMayPlay)
{
    // One row describes an edition and its league. startOffset is counted in days from today, so 0
    // starts today, -5 started five days ago and 2 is still ahead.
    struct Case {
        const char* name;
        int32_t type;
        bool leaguePlayable;
        bool active;
        bool notHeld;
        bool archived;
        int startOffset;
        bool played;
    };
    // The rows pair up: type 1 is played in a playable league and not in a background one, while
    // types 78 and 45 are played although the league is not playable. The later rows each change
    // one condition of the first kind.
    const Case cases[] = {
        {"league playoff", 1, true, true, false, false, 0, true},
        {"playoff of a background league", 1, false, true, false, false, 0, false},
        {"club tournament of a background league", 78, false, true, false, false, -3, true},
        {"national-team tournament", 45, false, true, false, false, -1, true},
        {"over", 1, true, false, false, false, -5, false},
        {"not held", 1, true, true, true, false, -5, false},
        {"archived", 1, true, true, false, true, -5, false},
        {"starts later", 1, true, true, false, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.league->m_bPlayable = c.leaguePlayable;
        // Tournaments of earlier cases stay in the list until the destructor, so a case must leave
        // nothing behind that a later day would play.
        CTournament* tournament = addTournament(c.type, today.addDays(c.startOffset));
        tournament->m_bActive = c.active;
        tournament->m_bNotHeld = c.notHeld;
        tournament->m_bArchived = c.archived;
        Game* game = addGame(tournament->m_lGames, today, 0, 1, GAME_PLAYOFFS);
        sim.game = nullptr;

        sim.simulateDay(true);

        EXPECT_EQ(game->m_bPlayed, c.played);
        if (c.played) {
            EXPECT_EQ(sim.tournament, tournament);
            EXPECT_EQ(sim.league, world.league);  // found through the tournament's league
        }
        game->m_bPlayed = true;  // out of the way of the next case
    }
}

TEST_F(SimDayTest, ALeaguePlayoffStartingTodayPutsItsLeagueIntoThePostseason)
{
    // The league gets two playoffs, one due today and one due tomorrow. The one due today is
    // enough to change the phase, and the other one does not hold it back.
    addTournament(1, today);
    CTournament* later = addTournament(1, today.addDays(1));
    (void)later;
    sim.simulateDay(true);
    EXPECT_EQ(world.league->m_nSeasonPhase, uint16_t(SEASON_PLAYOFFS));
    EXPECT_TRUE(world.league->m_bPostseasonStarted);
}

// The ids of the editions whose participants were drawn, in order: a start calls the routine once.
QList<int32_t> g_startedTournaments;
// The hook passes nothing but the tournament, so the ids are collected in a list outside the
// function.
void recordStart(CTournament& tournament)
{
    g_startedTournaments.append(tournament.m_iId);
}

// Installs the recording hook for the length of a scope. The destructor takes it out even when a
// failing ASSERT leaves the test early. The hook and the list are global, so two recorders must
// not overlap.
struct StartRecorder
{
    StartRecorder()
    {
        g_startedTournaments.clear();
        g_TournamentTableServices.participants = recordStart;
    }
    ~StartRecorder() { g_TournamentTableServices.participants = nullptr; }
};

// All editions start today, so what decides is their type, their league and their flags. Type 45
// is not started here even in a playable league, because national tournaments go through
// startNationalTournaments.
TEST_F(SimDayTest, TheDayLoopStartsOnlyEditionsDueTodayThatMayRun)
{
    struct Case {
        const char* name;
        int32_t type;
        bool leaguePlayable;
        bool active;
        bool notHeld;
        bool archived;
        bool started;
    };
    const Case cases[] = {
        {"league playoff", 1, true, true, false, false, true},
        {"playoff of a background league", 1, false, true, false, false, false},
        {"club tournament of a background league", 78, false, true, false, false, true},
        {"club tournament of type 81", 81, false, true, false, false, true},
        {"national-team tournament", 45, true, true, false, false, false},
        {"inactive", 1, true, false, false, false, false},
        {"not held", 1, true, true, true, false, false},
        {"archived", 1, true, true, false, true, false},
    };
    StartRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_startedTournaments.clear();
        world.league->m_bPlayable = c.leaguePlayable;
        CTournament* tournament = addTournament(c.type, today);
        tournament->m_bActive = c.active;
        tournament->m_bNotHeld = c.notHeld;
        tournament->m_bArchived = c.archived;

        sim.simulateDay(true);

        // Compares the whole list, so an edition started twice fails just like one that was not
        // started or another one started in its place.
        EXPECT_EQ(g_startedTournaments, c.started ? QList<int32_t>{tournament->m_iId} : QList<int32_t>{});
        // The start date is still today on the next pass, and without this the same edition could
        // be started again and add its id to the next case's list.
        tournament->m_bArchived = true;  // out of the way of the next case
    }
}

TEST_F(SimDayTest, NationalTournamentsStartTheDayBeforeTheirEventsInTheFixedOrder)
{
    StartRecorder recorder;
    // The event names its tournament through parameter, which holds the tournament's id.
    const auto addEvent = [&](int32_t type, int days, int32_t tournamentId) {
        auto* event = new LeagueEvent;
        event->type = type;
        event->date = today.addDays(days);
        event->parameter = tournamentId;
        events.append(event);
    };
    // The ids follow this order: 47 gets 0, 50 gets 1, 45 gets 2, 46 gets 3 and 41 gets 4. The
    // event parameters below refer to them.
    for (int32_t type : {47, 50, 45, 46, 41})
        addTournament(type, today.addDays(1));
    addEvent(47, 1, 0);   // the Div1B tomorrow
    addEvent(50, 1, 1);   // the Div3 tomorrow: started before 47
    addEvent(45, 2, 2);   // the world championship the day after
    addEvent(46, 0, 3);   // today's event was due yesterday
    addEvent(41, 1, 99);  // an event naming no tournament starts nothing
    events.at(4)->done = false;

    startNationalTournaments();

    // Id 1 comes before id 0 although both the tournaments and the events were added the other way
    // round, so the order comes from the types and not from the lists.
    EXPECT_EQ(g_startedTournaments, (QList<int32_t>{1, 0}));
    EXPECT_TRUE(g_TournamentList.at(0)->m_bActive);
}

TEST_F(SimDayTest, WalkingADayOfPlayedGamesAllocatesNothing)
{
    if (!rkv_test::AllocationCounter::available())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    // Forty games over three days. The 14 with i % 3 == 0 are today's and marked as played, the
    // other 26 belong to the next two days, so the walk passes all of them and plays none.
    for (int i = 0; i < 40; ++i)
        addLeagueGame(today.addDays(i % 3), i % 4, (i + 1) % 4)->m_bPlayed = i % 3 == 0;
    // Made after the games have been added, so only what simulateDay allocates is counted.
    rkv_test::AllocationCounter counter;
    sim.simulateDay(true);
    EXPECT_EQ(counter.count(), 0);
}

TEST_F(SimDayTest, ProgressBarOpensOncePerDayAndClosesAtItsEnd)
{
    // All three games are tomorrow's, so the signals below come from the walk over the games and
    // not from playing one.
    for (int i = 0; i < 3; ++i)
        addLeagueGame(today.addDays(1), i, i + 1);  // walked, not played
    int opened = 0, closed = 0, updates = 0;
    QString text;
    // The lambdas run directly inside simulateDay, so the counters are complete as soon as it
    // returns.
    QObject::connect(&sim, &CSim::OpenProgressBar, [&](int max) {
        ++opened;
        EXPECT_EQ(max, 100);
    });
    QObject::connect(&sim, &CSim::CloseProgressBar, [&] { ++closed; });
    QObject::connect(&sim, &CSim::UpdateProgressBar, [&](int step, const QString& desc) {
        ++updates;
        // The step is -1 in every update of the day; the text is what changes.
        EXPECT_EQ(step, -1);
        text = desc;
    });

    sim.simulateDay(false);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_GE(updates, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Simulating ")));
    EXPECT_FALSE(sim.daySimActive);

    // Reset so that the quiet run is judged by itself: its sum must be zero.
    opened = closed = updates = 0;
    sim.simulateDay(true);
    EXPECT_EQ(opened + closed + updates, 0);
}

// ---- AdvanceWorldDate

TEST(AutosaveDue, FollowsTheFrequencyOnTheDayJustSimulated)
{
    // A row gives the frequency setting, the day just simulated and whether a save is due after
    // it.
    struct Case {
        uint16_t frequency;
        QDate day;
        bool due;
    };
    // Frequency 0 is due on an ordinary day, 1 on a Sunday but not on the Monday after it, 2 on
    // the first of a month but not on the second, and 3 on 1 August but not on 1 January. Both 4
    // and the unlisted value 9 are not due.
    const Case cases[] = {
        {0, QDate(2020, 3, 11), true},  {1, QDate(2020, 3, 15), true},   // a Sunday
        {1, QDate(2020, 3, 16), false}, {2, QDate(2020, 4, 1), true},
        {2, QDate(2020, 4, 2), false},  {3, QDate(2020, 8, 1), true},
        {3, QDate(2021, 1, 1), false},  {4, QDate(2020, 8, 1), false},
        {9, QDate(2020, 8, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autosaveDue(c.frequency, c.day), c.due) << c.frequency << " " << c.day.toString().toStdString();
}

TEST_F(SimDayTest, AdvanceMovesTheDateByOneDayArmsTheStopsAndCountsItself)
{
    // Both stops are disarmed first, so finding them true afterwards shows that the advance armed
    // them.
    settings.stop_season_end = false;
    settings.stop_challenge_end = false;
    // The counter runs on through the whole process, so the test compares it with its earlier
    // value and not with a fixed number.
    const int calls = advanceWorldDateCount();
    // Set by hand, so the check at the end sees the advance clear it.
    sim.daySimActive = true;

    EXPECT_TRUE(AdvanceWorldDate());

    EXPECT_EQ(g_WorldState->current_date, today.addDays(1));
    EXPECT_TRUE(settings.stop_season_end);
    EXPECT_TRUE(settings.stop_challenge_end);
    EXPECT_EQ(advanceWorldDateCount(), calls + 1);
    EXPECT_FALSE(sim.daySimActive);
}

TEST_F(SimDayTest, AdvanceMovesTheSchedulesDateOnByADayWhateverDateItHolds)
{
    const QDate browsed(2021, 2, 28);  // the schedule is looking at another day than the world's
    g_ScheduleDate = browsed;
    EXPECT_TRUE(AdvanceWorldDate());
    EXPECT_EQ(g_ScheduleDate, QDate(2021, 3, 1));
    // An invalid date stands for a schedule that has not been opened. It must stay invalid and not
    // turn into some real day.
    g_ScheduleDate = QDate();
    EXPECT_TRUE(AdvanceWorldDate());
    EXPECT_FALSE(g_ScheduleDate.isValid()) << "no schedule shown yet";
}

TEST_F(SimDayTest, TomorrowsRegularSeasonStartSwitchesTheLeague)
{
    world.league->m_nSeasonPhase = SEASON_PRESEASON;
    // The event lies on the day the advance moves to, so the league switches as its opening day
    // arrives and before that day is simulated.
    addLeagueEvent(events, today.addDays(1), 14, world.league->m_iId, QStringLiteral("Opening Day"), -1);
    world.teams.at(0)->injuryDays = 120;
    world.teams.at(1)->injuryDays = 7;
    // A second league with a single club; that club is the last one in world.teams, which is how
    // the next line finds it.
    world.addLeague(1);
    CTeam* elsewhere = world.teams.last();
    elsewhere->injuryDays = 40;
    AdvanceWorldDate();
    EXPECT_EQ(world.league->m_nSeasonPhase, uint16_t(SEASON_REGULAR));
    // The clubs' injury days start again with the regular season; another league's clubs keep theirs.
    EXPECT_EQ(world.teams.at(0)->injuryDays, 0);
    EXPECT_EQ(world.teams.at(1)->injuryDays, 0);
    EXPECT_EQ(elsewhere->injuryDays, 40);
}

// On the change of season (the first league's free-agency day) the season's single-game lines are released;
// the season lines stay, and nothing is left pointing at a released line.
TEST_F(SimDayTest, TheChangeOfSeasonReleasesTheSeasonsGameLinesAndKeepsTheSeasonLines)
{
    // Game and season lines belong to players, so this test needs full rosters and has to prepare
    // them before the game is simulated.
    world.generateRosters();
    world.readyForGames();
    addLeagueGame(today, 0, 1);
    sim.simulateDay(true);
    const QList<CPlayer*> roster = world.rosterOf(world.teams.at(0));
    int withLines = 0;
    // Counts the players who have a line of either kind. The assertion after it makes sure that
    // there is something to release; otherwise the checks after the advance would pass on empty
    // lists.
    for (const CPlayer* player : roster)
        withLines += player->SkaterStatLines.isEmpty() && player->GoalieStatLines.isEmpty() ? 0 : 1;
    ASSERT_GT(withLines, 0);
    int seasonLines = 0;
    for (const CPlayer* player : roster)
        seasonLines += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
    ASSERT_GT(seasonLines, 0);

    // The change of season is triggered by advancing from this date, so today's game has been
    // played and recorded before it happens.
    world.league->m_FreeAgencyDate = today;
    AdvanceWorldDate();
    int seasonLinesAfter = 0;
    for (const CPlayer* player : roster) {
        EXPECT_TRUE(player->SkaterStatLines.isEmpty());
        EXPECT_TRUE(player->GoalieStatLines.isEmpty());
        // These two pointers lead to a player's line of the current game. Once the lines are freed
        // they have to be null, or the next reader would follow them into freed memory.
        EXPECT_EQ(player->GameSkaterLine, nullptr);
        EXPECT_EQ(player->GameGoalieLine, nullptr);
        seasonLinesAfter += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
    }
    EXPECT_EQ(seasonLinesAfter, seasonLines);
}

class AutosaveTest : public SimDayTest
{
protected:
    // The SimDayTest part is built first, so the simulation, settings and world are in place when
    // the database object is made here.
    AutosaveTest() : m_previousIndex(g_SaveSlotIndex)
    {
        g_SaveSlotIndex = &m_index;
        m_settings.settings.rolling_saves = 0;
        db = new DATABASE(QStringLiteral("SimDay.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
    }
    ~AutosaveTest() override
    {
        delete db;
        g_SaveSlotIndex = m_previousIndex;
    }
    QString worldFile() const
    {
        return QDir(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("SimDay.lg"))).filePath("world.dat");
    }

    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_settings;
    SaveSlotIndex m_index;
    DATABASE* db = nullptr;

private:
    SaveSlotIndex* m_previousIndex;
};

TEST_F(AutosaveTest, SavesIntoTheGameFolderOnlyWhenTheSettingAsks)
{
    ASSERT_TRUE(worldFile().startsWith(m_folders.root()));  // the test's own folder, never the user's
    g_WorldState->current_date = QDate(2020, 8, 15);  // a Saturday
    settings.autosave_frequency = 1;                  // weekly: after simulating a Sunday
    int saves = 0;
    // A save opens the bar with a maximum of 15 while a simulated day uses 100, so this counts
    // saves alone.
    QObject::connect(&sim, &CSim::OpenProgressBar, [&](int max) { saves += max == 15; });

    // Ends the Saturday. The test asks about the day just simulated and not about the new date, so
    // the move to Sunday saves nothing.
    AdvanceWorldDate();
    EXPECT_FALSE(QFileInfo::exists(worldFile()));
    EXPECT_EQ(saves, 0);

    AdvanceWorldDate();  // Sunday
    ASSERT_TRUE(QFileInfo::exists(worldFile()));
    EXPECT_EQ(saves, 1);
    // The save took place while ending Sunday the 16th, and the date still moved on to Monday.
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 8, 17));
}

TEST_F(AutosaveTest, AFailedAutosaveIsReportedToTheUser)
{
    // Frequency 0 asks for a save after any day, so a single advance is enough to reach the
    // failing write.
    settings.autosave_frequency = 0;
    // Refuses every file, whatever its name, so the save fails at its first write.
    db->m_WriteFault = [](const QString&) { return false; };
    QString title;
    QObject::connect(&sim, &CSim::messageForUser,
                     [&](const QString& t, const QString&, const QString&, const QString&, const QString&) { title = t; });
    AdvanceWorldDate();
    EXPECT_EQ(title, QStringLiteral("Attention!"));
    EXPECT_EQ(g_WorldState->current_date, today.addDays(1));  // the day is still over
}

// ---- the continue driver

TEST(ContinueTarget, ModesGiveTheirDates)
{
    // stored is the date the user picked earlier. Of the modes in the table only PROGRESS_TO_DATE
    // returns it.
    struct Case {
        int mode;
        QDate today;
        bool dayByDay;
        QDate target;
    };
    const QDate stored(2021, 2, 3);
    // A plain continue aims at the next day when it goes day by day and otherwise at the next 1
    // January. A week ends on the following Monday, seven days from a Monday but one from a
    // Sunday. An invalid date means that the mode has no target date and ends through some other
    // stop.
    const Case cases[] = {
        {PROGRESS_CONTINUE, QDate(2020, 8, 15), true, QDate(2020, 8, 16)},
        {PROGRESS_CONTINUE, QDate(2020, 8, 15), false, QDate(2021, 1, 1)},
        {PROGRESS_WEEK, QDate(2020, 8, 17), false, QDate(2020, 8, 24)},  // Monday: seven days
        {PROGRESS_WEEK, QDate(2020, 8, 16), false, QDate(2020, 8, 17)},  // Sunday: one day
        {PROGRESS_MONTH, QDate(2021, 1, 31), false, QDate(2021, 2, 1)},
        {PROGRESS_MONTH, QDate(2020, 12, 5), false, QDate(2021, 1, 1)},
        {PROGRESS_YEAR, QDate(2020, 12, 31), false, QDate(2021, 1, 1)},
        {PROGRESS_TO_DATE, QDate(2020, 8, 15), false, stored},
        {PROGRESS_TO_GAME, QDate(2020, 8, 15), false, QDate()},
        {PROGRESS_DAY, QDate(2020, 8, 15), false, QDate()},
        {14, QDate(2020, 8, 15), false, QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(continueTargetDate(c.mode, c.today, c.dayByDay, stored), c.target) << c.mode;
}

// Records what the driver asks of the window.
struct SimDayRecordingHooks : WindowContinueHooks {
    void setTopBarEnabled(bool enabled) override { topBar.append(enabled); }
    void openManagerNews() override { ++news; }
    void openHomeScreen() override { ++home; }
    void openEndOfSeasonDialog(int league) override { endOfSeason.append(league); }
    void openCreateManagerDialog() override { ++createManager; }
    void dayDone(const QDate& date) override { days.append(date); }
    void showMessage(const QString& title, const QString&, const QString&) override { messages.append(title); }
    QStringList messages;
    QList<bool> topBar;
    QList<int> endOfSeason;
    QList<QDate> days;
    int news = 0;
    int home = 0;
    int createManager = 0;
};

TEST_F(SimDayTest, AWeekRunPlaysEachDaysGamesAndStopsOnMonday)
{
    addManager()->coachGames = false;  // the computer coaches: his games are simulated with the others
    g_WorldState->current_date = QDate(2020, 8, 13);  // a Thursday
    QList<Game*> games;
    // One game a day from Thursday the 13th to Tuesday the 18th. The last two lie on or after the
    // Monday the run ends on.
    for (int d = 0; d < 6; ++d)
        games.append(addLeagueGame(QDate(2020, 8, 13).addDays(d), d % 4, (d + 1) % 4));

    SimDayRecordingHooks hooks;
    const ContinueRun run = progressWorld(PROGRESS_WEEK, hooks);

    // Thursday, Friday, Saturday and Sunday are simulated. The run stops on reaching Monday, so
    // Monday's own game is still to be played.
    EXPECT_EQ(run.daysSimulated, 4);
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 8, 17));
    // dayDone receives the date after the advance, so the last call names the Monday and not the
    // Sunday just played.
    EXPECT_EQ(hooks.days.last(), QDate(2020, 8, 17));
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(games.at(d)->m_bPlayed, d < 4) << d;
    // The top bar is switched off once at the start of the run and on once at its end, not around
    // each day.
    EXPECT_EQ(hooks.topBar, (QList<bool>{false, true}));
    EXPECT_EQ(hooks.news, 1);
    EXPECT_FALSE(g_SimScreenShown);
    EXPECT_EQ(g_CurrentTeam, world.teams.at(0)->id);
}

TEST_F(SimDayTest, AnAutoPlayStopsOnTheClubsGameDayWhenHeCoachesHisGames)
{
    // The test depends on coachGames being on by default for a new manager, so it checks this
    // before relying on it.
    ASSERT_TRUE(addManager()->coachGames);
    g_WorldState->current_date = QDate(2020, 8, 13);  // a Thursday
    Game* others = addLeagueGame(QDate(2020, 8, 13), 2, 3);
    Game* own = addLeagueGame(QDate(2020, 8, 15), 1, 0);
    for (const int mode : {int(PROGRESS_WEEK), int(PROGRESS_MONTH), int(PROGRESS_TO_DATE), 14}) {
        SCOPED_TRACE(mode);
        // Every mode starts again from Thursday. The club's own game has not been played in an
        // earlier pass, so it can stop each of the runs.
        g_WorldState->current_date = QDate(2020, 8, 13);
        // The target of PROGRESS_TO_DATE lies two weeks after the game, so it is the game that
        // ends that run and not the target.
        g_WorldState->sim_date = QDate(2020, 8, 30);
        SimDayRecordingHooks hooks;
        const ContinueRun run = progressWorld(mode, hooks);
        EXPECT_EQ(g_WorldState->current_date, QDate(2020, 8, 15)) << "the run waits on his game day";
        // Thursday and Friday are simulated, and the run halts on Saturday before that day's
        // games.
        EXPECT_EQ(run.daysSimulated, 2);
        EXPECT_FALSE(own->m_bPlayed);
        EXPECT_TRUE(hooks.messages.isEmpty()) << "stopping on the way needs no word";
        // Asked again on the game day, auto-play says why it does not go on.
        SimDayRecordingHooks again;
        // The date is still the game day, so the second run stops before its first day and this
        // time explains itself with a message.
        EXPECT_EQ(progressWorld(mode, again).daysSimulated, 0);
        EXPECT_EQ(again.messages, QStringList{QStringLiteral("Game Day!")});
        EXPECT_FALSE(own->m_bPlayed);
    }
    EXPECT_TRUE(others->m_bPlayed);
}

TEST_F(SimDayTest, AnEventRunStopsOnTheDayOfItsLeagueEvent)
{
    addManager();
    // Both events have type 5, the number also used as the run's mode. The one of the other league
    // comes a day earlier and has to be passed over, which leaves three days.
    addLeagueEvent(events, today.addDays(3), 5, world.league->m_iId, QStringLiteral("Trading deadline"), -1);
    addLeagueEvent(events, today.addDays(2), 5, world.league->m_iId + 1, QStringLiteral("other league"), -1);
    SimDayRecordingHooks hooks;
    const ContinueRun run = progressWorld(5, hooks);
    EXPECT_EQ(run.daysSimulated, 3);
    EXPECT_EQ(g_WorldState->current_date, today.addDays(3));
}

TEST_F(SimDayTest, ARunEndingOnThirtiethOfJuneOpensTheEndOfSeasonDialog)
{
    addManager();
    g_WorldState->current_date = QDate(2021, 6, 28);
    // Two days are simulated, the 28th and the 29th, and the run reaches the 30th without playing
    // it.
    g_WorldState->sim_date = QDate(2021, 6, 30);
    // With this setting a finished run shows the home screen in place of the inbox, which the two
    // counts below tell apart.
    settings.ignore_games = true;
    SimDayRecordingHooks hooks;
    progressWorld(PROGRESS_TO_DATE, hooks);
    EXPECT_EQ(hooks.endOfSeason, QList<int>{world.league->m_iId});
    EXPECT_FALSE(settings.stop_season_end);  // fired: disarmed until the next day advance
    EXPECT_EQ(hooks.home, 1);
    EXPECT_EQ(hooks.news, 0);

    // A second run that stops on the same day, before simulating it (the club plays), shows no second notice.
    addLeagueGame(QDate(2021, 6, 30), 0, 1);
    SimDayRecordingHooks again;
    // The run stops on the club's game with no day simulated. No advance has armed the season-end
    // stop again, so the dialog stays closed.
    EXPECT_EQ(progressWorld(PROGRESS_TO_GAME, again).daysSimulated, 0);
    EXPECT_TRUE(again.endOfSeason.isEmpty());
}

TEST_F(SimDayTest, ARetiredManagerStartsNoRunAndARunWithoutStopsEndsWithinAYear)
{
    CPersonal* manager = addManager();
    // A retired manager gets the dialog for a new manager, and the run returns before the date
    // moves.
    manager->staffRetired = true;
    SimDayRecordingHooks hooks;
    EXPECT_EQ(progressWorld(PROGRESS_DAY, hooks).daysSimulated, 0);
    EXPECT_EQ(hooks.createManager, 1);
    EXPECT_EQ(g_WorldState->current_date, today);

    manager->staffRetired = false;
    manager->doNotDisturb = true;  // no stop on 30 June either
    const ContinueRun run = progressWorld(PROGRESS_SEASON, hooks);
    // With nothing to stop it the run ends by itself after 366 days, which keeps a mode without a
    // target date from going on forever.
    EXPECT_EQ(run.daysSimulated, 366);
    EXPECT_EQ(g_WorldState->current_date, today.addDays(366));
}

TEST_F(SimDayTest, RecordBoardsSortHighestFirstExceptCategoryThirteen)
{
    auto* points = new RecordBoardEntry;
    points->kind = 2;
    auto* average = new RecordBoardEntry;
    average->kind = 13;
    // Both boards get the same unsorted values, so the difference in the result can only come from
    // their kinds.
    for (int value : {3, 9, 1}) {
        points->holders.append(RecordHolder{nullptr, nullptr, value});
        average->holders.append(RecordHolder{nullptr, nullptr, value});
    }
    g_RecordLists.boards[0].append(points);
    g_RecordLists.boards[3].append(average);
    auto* season = new RecordBoardEntry2;
    for (int value : {4, 8, 6})
        season->holders.append(RecordHolder2{nullptr, nullptr, 100 - value, value});
    g_RecordLists.boards2[1].append(season);

    sortRecordBoards();

    // Copies one number out of each holder, so lists of both holder types can be compared with a
    // plain list of numbers.
    auto values = [](const auto& holders, auto pick) {
        QList<int> out;
        for (const auto& h : holders)
            out.append(pick(h));
        return out;
    };
    auto value = [](const RecordHolder& h) { return h.value; };
    EXPECT_EQ(values(points->holders, value), (QList<int>{9, 3, 1}));
    EXPECT_EQ(values(average->holders, value), (QList<int>{1, 3, 9}));
    EXPECT_EQ(values(season->holders, [](const RecordHolder2& h) { return h.value_b; }), (QList<int>{8, 6, 4}));
    // The destructor of SimDayTest empties boards but not boards2, so the entry added there is
    // freed by this test.
    qDeleteAll(g_RecordLists.boards2[1]);
    g_RecordLists.boards2[1].clear();
}

// ---- the continue driver's stop checks: the stop request, the manager's mail, his club's game

// Hooks that record what the driver asks of the window and may act at the end of a simulated day.
struct StopHooks : SimDayRecordingHooks {
    // Joins title and text with a bar, so a test can compare the whole message in one string.
    void showMessage(const QString& title, const QString& text, const QString&) override
    {
        messages.append(title + QLatin1Char('|') + text);
    }
    void dayDone(const QDate& date) override
    {
        // The base class records the day first, so days.size() already includes the day that has
        // just ended when afterDay is called.
        SimDayRecordingHooks::dayDone(date);
        if (afterDay)
            afterDay(days.size());
    }
    // Hides the list of the same name in the base class. With showMessage overridden here, the
    // messages of a StopHooks are found in this list.
    QStringList messages;
    std::function<void(int)> afterDay;  // called with the number of days simulated so far
};

// The stop checks on the fixture world with an open game whose inbox the checks read.
class ContinueStopsTest : public SimDayTest
{
protected:
    // folders is declared before db, so the test's own program folders are in place when the
    // database object is made.
    ContinueStopsTest() : db(QStringLiteral("Stops.lg"))
    {
        g_DATABASE = &db;
        manager = addManager();
        // Letters are addressed by the manager's id, so it must be set before deliver or linkOf is
        // called.
        manager->id = g_CurrentManagerIndex;
        // His games are simulated with the others, so they do not end a run unless a test switches
        // this on again.
        manager->coachGames = false;
    }
    // The global is cleared in the body, before the db member it points to is destroyed.
    ~ContinueStopsTest() override { g_DATABASE = nullptr; }

    // A letter to the manager alone, as the game delivers it.
    Message* deliver(uint8_t importance, int32_t action, bool needsAnswer)
    {
        auto* message = new Message;
        message->delivery = DeliverToRecipient;
        message->recipientId = manager->GetId();
        message->newsLevel = importance;
        message->action = action;
        message->date = g_WorldState->current_date;
        g_DATABASE->DeliverMessage(message, needsAnswer ? 1 : 0);
        return message;
    }
    // Whether a letter is read, answered or deleted is kept in the link between letter and
    // recipient, so the tests change it there. The link exists only after the delivery.
    MessageLink* linkOf(const Message* message) { return db.FindMessageLink(message->id, manager->GetId()); }

    rkv_test::ScopedProgramFolders folders;
    DATABASE db;
    CPersonal* manager = nullptr;
};

TEST_F(ContinueStopsTest, MailThatWaitsForAnAnswerStopsEveryRunButAPlainContinue)
{
    struct Case {
        const char* name;
        int32_t action;
        bool needsAnswer;
        bool read;
        bool answered;
        bool doNotDisturb;
        bool messageBreak;
        bool stops;
    };
    // A letter with action -1 stops the run until it has been read, one with -10 until it has been
    // answered. Do not disturb overrides both. The personal letter with -5 stops under the message
    // break even though it has been read.
    const Case cases[] = {
        {"unread, answer on reading", -1, true, false, false, false, false, true},
        {"read, answer on reading", -1, true, true, false, false, false, false},
        {"unread, reading code 155", 155, true, false, false, false, false, true},
        {"read, must be answered", -10, true, true, false, false, false, true},
        {"answered", -10, true, true, true, false, false, false},
        {"do not disturb", -10, true, false, false, true, false, false},
        {"no answer asked", -1, false, false, false, false, false, false},
        {"personal letter under the message break", -5, true, true, false, false, true, true},
        {"personal letter without the message break", -11, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_WorldState->current_date = QDate(2020, 8, 13);  // a Thursday: a week run lasts four days
        manager->doNotDisturb = c.doNotDisturb;
        manager->breakOnPersonalMessage = c.messageBreak;
        Message* letter = deliver(0, c.action, c.needsAnswer);
        linkOf(letter)->read = c.read;
        linkOf(letter)->done = c.answered;
        StopHooks hooks;
        const ContinueRun run = progressWorld(PROGRESS_WEEK, hooks);

        // A stop of this kind comes before the first day, so the date stays on Thursday; otherwise
        // the week runs its four days to Monday.
        EXPECT_EQ(run.daysSimulated, c.stops ? 0 : 4);
        EXPECT_EQ(g_WorldState->current_date, QDate(2020, 8, c.stops ? 13 : 17));
        EXPECT_EQ(hooks.news, 1) << "the inbox opens once, by the stop or by the end of the run";
        EXPECT_EQ(hooks.messages,
                  c.stops ? QStringList{QStringLiteral("Attention!|You have unanswered mail that needs a response!")}
                          : QStringList());
        EXPECT_EQ(manager->unreadMessages, c.read ? 0 : 1) << "recounted by the check";
        // Removes the letter from the count and the checks of the next case, which would otherwise
        // find two letters.
        linkOf(letter)->deleted = true;
    }
}

TEST_F(ContinueStopsTest, APlainContinueStopsOnlyForImportantMailArrivingDuringTheRun)
{
    struct Case {
        const char* name;
        uint8_t importance;
        uint16_t phase;
        bool stops;
    };
    // The level has to be exceeded and not just reached in the off-season: importance 2 against
    // level 2 goes on and 3 stops. In season importance 2 is above level 1 and 0 is not.
    settings.sim_break = 1;
    settings.offseason_sim_break = 2;
    const Case cases[] = {
        {"important, in season", 2, SEASON_REGULAR, true},
        {"unimportant, in season", 0, SEASON_REGULAR, false},
        {"at the off-season level", 2, SEASON_OFFSEASON, false},
        {"above the off-season level", 3, SEASON_OFFSEASON, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.league->m_nSeasonPhase = c.phase;
        // Mail in the inbox before the run never stops it, however important.
        deliver(9, -1, false);
        StopHooks hooks;
        // The letter is delivered at the end of the first day, so it is seen before the second. A
        // run that it does not stop is ended by the request after the third day, which gives the 1
        // or 3 expected below.
        hooks.afterDay = [&](int days) {
            if (days == 1)
                deliver(c.importance, -1, false);
            if (days == 3)
                requestContinueStop();  // ends a run that no mail stops
        };
        // The date is not set back between the cases, so each one measures from where the last one
        // ended.
        const QDate start = g_WorldState->current_date;
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        EXPECT_EQ(run.daysSimulated, c.stops ? 1 : 3);
        EXPECT_EQ(g_WorldState->current_date, start.addDays(run.daysSimulated));
        EXPECT_TRUE(hooks.messages.isEmpty());
        EXPECT_EQ(hooks.news, 1);
    }
}

TEST_F(ContinueStopsTest, AStopRequestEndsTheRunBeforeTheNextDayAndAnOldOneIsForgotten)
{
    // A request left from before the run does not stop it.
    manager->stopSimulation = 1;
    StopHooks hooks;
    // PROGRESS_DAY has no target date, so this request is what ends the run, after the second day
    // and before the third.
    hooks.afterDay = [](int days) {
        if (days == 2)
            requestContinueStop();
    };
    const ContinueRun run = progressWorld(PROGRESS_DAY, hooks);
    EXPECT_EQ(run.daysSimulated, 2);
    EXPECT_EQ(g_WorldState->current_date, today.addDays(2));
    EXPECT_EQ(hooks.news, 1);
    EXPECT_TRUE(hooks.messages.isEmpty()) << "nothing is said about a stop the user asked for";

    // With "Show Home Screen after advancing day-by-day" the run ends on the home screen instead.
    settings.ignore_games = true;
    // A second recorder, so the counts of the first run do not mix with this one; afterDay is
    // copied and asks for the stop after two days again.
    StopHooks home;
    home.afterDay = hooks.afterDay;
    progressWorld(PROGRESS_DAY, home);
    EXPECT_EQ(home.home, 1);
    EXPECT_EQ(home.news, 0);
}

TEST_F(ContinueStopsTest, TheClubsGameStopsTheRunsThatWaitForIt)
{
    struct Case {
        const char* name;
        int mode;
        bool showGames;
        bool stops;
    };
    // The run to the next own game waits for it even when the manager does not coach his games.
    // The other modes stop for it only with Show Games on.
    const Case cases[] = {
        {"until the next own game", PROGRESS_TO_GAME, false, true},
        {"continue with Show Games", PROGRESS_CONTINUE, true, true},
        {"continue without Show Games", PROGRESS_CONTINUE, false, false},
        // An auto-play waits for the game he coaches as a continue does; without Show Games it simulates it.
        {"a week with Show Games", PROGRESS_WEEK, true, true},
        {"a week without Show Games", PROGRESS_WEEK, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_WorldState->current_date = QDate(2020, 8, 13);  // a Thursday
        // The games of the last case are thrown away, as some have been played by then and would
        // no longer stop anything.
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        addLeagueGame(QDate(2020, 8, 14), 2, 3);          // others play on Friday
        Game* own = addLeagueGame(QDate(2020, 8, 15), 1, 0);  // the club on Saturday
        manager->coachGames = c.showGames;
        StopHooks hooks;
        // Ends the continue runs that pass the game. The week run reaches its Monday after four
        // days anyway, so both kinds share the expected number.
        hooks.afterDay = [](int days) {
            if (days == 4)
                requestContinueStop();
        };
        const ContinueRun run = progressWorld(c.mode, hooks);
        // A stopping run simulates Thursday and Friday and waits on Saturday, so the others' game
        // on Friday does not hold it up.
        EXPECT_EQ(run.daysSimulated, c.stops ? 2 : 4);
        EXPECT_EQ(own->m_bPlayed, !c.stops);
        EXPECT_EQ(hooks.news, 1) << "the stop opens the inbox; the end of the run opens nothing more";
    }
}

TEST_F(ContinueStopsTest, TheClubsGameOpensTheHomeScreenWhenGamesAreIgnored)
{
    settings.ignore_games = true;
    // The club plays tomorrow, so the run simulates today and then stops in front of the game.
    addLeagueGame(today.addDays(1), 0, 2);
    StopHooks hooks;
    const ContinueRun run = progressWorld(PROGRESS_TO_GAME, hooks);
    EXPECT_EQ(run.daysSimulated, 1);
    EXPECT_EQ(hooks.home, 1);
    EXPECT_EQ(hooks.news, 0);
}

TEST_F(ContinueStopsTest, ARunStartedFromInsideARunDoesNothing)
{
    StopHooks hooks;
    QList<int> nested;
    // Called from inside the running driver at the end of a day, which is where a second run could
    // be started by a window that reacts to the first.
    hooks.afterDay = [&](int days) {
        StopHooks inner;
        const QDate before = g_WorldState->current_date;
        nested.append(progressWorld(PROGRESS_WEEK, inner).daysSimulated);
        EXPECT_EQ(g_WorldState->current_date, before);
        // The inner call returned before it touched the window. Had it gone on, it would have
        // switched the top bar back on under the outer run.
        EXPECT_TRUE(inner.topBar.isEmpty());
        // The inner call must also leave the mark of the outer run in place, or the next start
        // from inside would be let through.
        EXPECT_TRUE(continueRunActive());
        if (days == 2)
            requestContinueStop();
    };
    EXPECT_EQ(progressWorld(PROGRESS_DAY, hooks).daysSimulated, 2);
    EXPECT_EQ(nested, (QList<int>{0, 0}));
    EXPECT_FALSE(continueRunActive());
}

// ---- the simulation object

TEST(SimReset, BringsBackTheTuningAndDropsTheClosedGamesPointers)
{
    CSim sim;
    // Moves the tuning away from the normal values first, so the two numbers checked after the
    // reset show that it brought them back.
    sim.setAllStarTuningValues();
    Game game;
    sim.game = &game;
    sim.clockSeconds = -1;
    sim.daySimActive = true;
    sim.textOn = false;
    sim.leagueOffenceLevel = 17;
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].resize(12);
    // Just a non-null marker and not a real player. The reset must overwrite the entry without
    // following the pointer.
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][3] = reinterpret_cast<CPlayer*>(&game);

    sim.resetSim();

    EXPECT_DOUBLE_EQ(sim.saveWeightClose, 14.17);
    EXPECT_DOUBLE_EQ(sim.penaltiesPerGame, 7.09);
    EXPECT_EQ(sim.game, nullptr);
    EXPECT_EQ(sim.clockSeconds, 0);
    EXPECT_EQ(sim.leagueOffenceLevel, 13);
    // The list keeps its twelve places and only the entries are cleared, so code that indexes into
    // it after a reset still finds them.
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].size(), 12);
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][3], nullptr);
    EXPECT_TRUE(sim.daySimActive);  // kept
    EXPECT_FALSE(sim.textOn);       // kept
}

TEST(SimSignals, UpdateSimScreenWithOnlyALeagueUsesTheDefaults)
{
    CSim sim;
    QList<bool> flags;
    // The signal carries four values, and the three flags have default arguments, so an emit with
    // the league alone still reaches a slot that takes all four.
    QObject::connect(&sim, &CSim::UpdateSimScreen, [&](int league, bool a, bool b, bool c) {
        EXPECT_EQ(league, 3);
        flags = {a, b, c};
    });
    emit sim.UpdateSimScreen(3);
    EXPECT_EQ(flags, (QList<bool>{false, false, false}));
}

}  // namespace
