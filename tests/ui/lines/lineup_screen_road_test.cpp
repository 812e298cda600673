// The pre-game lines editor on its roads: F2, TEAM > Strategy and the lines strip open its pages in the running
// program and back/next bring it back as it was left; lines, ice time, global tactics and goalie starts set on it
// survive a save and a load and are the ones the next simulated game plays; pictures of its pages on the X server.
#include "ui/screens/lines/lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QMenu>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QCursor>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Brings the program to rest after a step of a test: widgets handed to deleteLater are gone and
// queued events delivered before the next check looks at the screen.
void settleLineupScreenRoad()
{
    // Qt's processEvents alone may leave deferred deletions waiting for the outer event loop, so
    // they are sent by name first; otherwise findChild could still find a dialog or menu that was
    // just closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Each test runs in the real shell with a game open, the first club of the fixture world run by a
// human general manager and head coach, and an empty road of screens behind it.
class LineupRoad : public ::testing::Test
{
protected:
    // The order matters: rosters exist before the club dresses its players, and players are
    // dressed before aiBuildLineup fills the slots. The screen history is reset and the upper area
    // rebuilt last, so both start from the finished club.
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settleLineupScreenRoad();
        club = game->world->teams.at(0);
        game->manager->job = JOB_GM_HEAD_COACH;
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        game->world->generateRosters();
        game->world->readyForGames();
        club->humanTeam = true;
        club->KiDressPlayers(nullptr);
        club->aiBuildLineup();
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    // Dialog and screen close while the game still exists, because they show its club and players.
    // The game was built on the shell, so it is released before the shell stops.
    void TearDown() override
    {
        base->closeDialog();
        base->closeCurrentScreen();
        settleLineupScreenRoad();
        game.reset();
        fx.stop();
        clearScreenHistory();
    }
    // Gives null when another screen is on view, so the tests use it both to reach the lines and
    // to prove that they have been left.
    LineupScreen* lines() const { return qobject_cast<LineupScreen*>(base->currentScreen()); }
    // Opens the league menu from the upper area and clicks the entry with exactly this text. False
    // means that the menu did not open or has no such entry, so the caller's assertion fails at
    // the step itself.
    bool clickTeamMenuEntry(const QString& text)
    {
        base->upperArea()->OpenLeagueMenu();
        settleLineupScreenRoad();
        auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return false;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text) {
                // The click may close the menu and settling may delete its buttons, so the
                // function returns at once and does not go on through the list.
                button->click();
                settleLineupScreenRoad();
                return true;
            }
        return false;
    }
    // Finds the tab by object name, not by its shown text. The strip is read anew on each call,
    // and a missing strip or tab gives false instead of a crash.
    bool clickStripTab(const char* name)
    {
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        QPushButton* tab = strip ? strip->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
        if (!tab)
            return false;
        tab->click();
        settleLineupScreenRoad();
        return true;
    }
    // In Qt, click() on a disabled button silently does nothing. Refusing it here makes a back or
    // next button that should have been enabled show up as a failure.
    bool press(QPushButton* button)
    {
        if (!button || !button->isEnabled())
            return false;
        button->click();
        settleLineupScreenRoad();
        return true;
    }

    // Declared before the game so that the game, which refers to it, is destroyed first even when
    // a test ends early.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
};

}  // namespace

TEST_F(LineupRoad, F2TeamStrategyAndTheStripOpenTheLinesPages)
{
    rkv_test::ConnectionGuard guard;
    // The release alone is sent, with no press before it, and the assertion below expects the
    // lines from that.
    QTest::keyRelease(base, Qt::Key_F2);
    settleLineupScreenRoad();
    ASSERT_NE(lines(), nullptr) << "F2 opens the lines";
    EXPECT_EQ(lines()->page(), 0);
    EXPECT_EQ(lines()->shownTeam(), club);
    EXPECT_TRUE(lines()->editable());
    // Kept to compare by address: a tab that built a new screen instead of turning the page would
    // fail the comparison in the loop.
    LineupScreen* first = lines();

    // The strip's tabs only change the page of the screen on view.
    const struct {
        const char* tab;
        int page;
    } tabs[] = {{"_pp_lines", 1}, {"_pk_lines", 2}, {"_special_lines", 3}, {"_goalie_starts", 4},
                {"_even_strength_lines", 0}};
    // The last tab leads back to page 0, so the round also proves that the first page can be
    // reached again from another one.
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        ASSERT_TRUE(clickStripTab(t.tab));
        ASSERT_EQ(lines(), first);
        EXPECT_EQ(lines()->page(), t.page);
    }
    ASSERT_TRUE(clickStripTab("_goalie_starts"));
    // isVisibleTo asks whether the box would be seen if the screen itself were shown, so the check
    // concerns the page's own hiding of widgets and not the state of the window.
    EXPECT_TRUE(lines()->findChild<QSpinBox*>(QStringLiteral("StartHottest"))->isVisibleTo(lines()));

    // TEAM > Strategy from another screen opens the even-strength page.
    base->openScreen(ScreenRequest::roster());
    settleLineupScreenRoad();
    // Without this check the Strategy entry could seem to work just because the old lines screen
    // had never been left.
    ASSERT_EQ(lines(), nullptr);
    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Strategy")));
    ASSERT_NE(lines(), nullptr) << "TEAM > Strategy opens the lines";
    EXPECT_EQ(lines()->page(), 0);

    // The top bar's lineup command reaches the screen.
    emit base->topBarRequests()->clearLines();
    settleLineupScreenRoad();
    // A slot holds a player id, and -1 stands for an empty slot. Looking at the club instead of
    // the labels proves that the command changed the team's data.
    EXPECT_EQ(club->GetForwardSlot(0), -1);
    EXPECT_EQ(club->GetGoalieSlot(0), -1);
}

TEST_F(LineupRoad, ATacticNameAndARoleBoxOpenTheirPickers)
{
    rkv_test::ConnectionGuard guard;
    QTest::keyRelease(base, Qt::Key_F2);
    settleLineupScreenRoad();
    ASSERT_NE(lines(), nullptr);
    ASSERT_TRUE(clickStripTab("_pk_lines"));
    // The tactic names belong to the tactics view, so it is brought up before the label is looked
    // for and clicked.
    lines()->ShowTactics();
    auto* name = lines()->findChild<BasicButtonLabel*>(QStringLiteral("TacticNamePK"));
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    settleLineupScreenRoad();
    auto* picker = base->findChild<SelectTacticDialog*>();
    ASSERT_NE(picker, nullptr) << "the name opens the tactic picker";
    EXPECT_EQ(picker->type, 3);
    base->closeDialog();
    settleLineupScreenRoad();

    // value(0) gives a null pointer when there is no such box, which the next assertion catches
    // before the click uses it.
    RoleLabel* role = lines()->board().roleBoxes[7].value(0);
    ASSERT_NE(role, nullptr);
    QTest::mouseClick(role, Qt::LeftButton);
    settleLineupScreenRoad();
    EXPECT_NE(base->findChild<SelectRoleDialog*>(), nullptr) << "the role box opens the role picker";
    base->closeDialog();
    settleLineupScreenRoad();
}

TEST_F(LineupRoad, BackAndNextBringTheLinesBackAsTheyWereLeft)
{
    rkv_test::ConnectionGuard guard;
    QTest::keyRelease(base, Qt::Key_F2);
    settleLineupScreenRoad();
    ASSERT_NE(lines(), nullptr);
    ASSERT_TRUE(clickStripTab("_pk_lines"));
    auto* content = lines()->findChild<QComboBox*>(QStringLiteral("lineupContent"));
    ASSERT_NE(content, nullptr);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // signal is therefore emitted by hand, so that the screen reacts as to a real pick.
    content->setCurrentIndex(2);
    emit content->activated(2);
    lines()->ShowTactics();
    // This is the id of the player in forward slot 2, not the slot number; the same id is expected
    // from highlightedPlayer after the return.
    const int highlighted = club->GetForwardSlot(2);
    lines()->HighlightPlayerSlot(highlighted);

    base->openScreen(ScreenRequest::roster());
    settleLineupScreenRoad();
    ASSERT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr);
    ASSERT_TRUE(press(base->upperArea()->backButton()));
    // Fetched again, since the screen that back brings may be a new object. The checks below
    // therefore compare state such as page, table and highlight, never the old pointer.
    LineupScreen* restored = lines();
    ASSERT_NE(restored, nullptr) << "back brings the lines again";
    EXPECT_EQ(restored->page(), 2);
    EXPECT_EQ(restored->tableKind(), 36);
    EXPECT_TRUE(restored->tacticsView());
    EXPECT_TRUE(restored->tacticPanes()->isVisibleTo(restored));
    EXPECT_EQ(restored->highlightedPlayer(), highlighted);
    EXPECT_EQ(g_SortColumn, 2);
    EXPECT_TRUE(restored->findChild<LineupLabel*>(QStringLiteral("lineupDrop"))->parentWidget() != nullptr);
    // Going back must not drop the roster from the history, or next would have nowhere to go.
    ASSERT_TRUE(press(base->upperArea()->nextButton()));
    EXPECT_NE(qobject_cast<RosterScreen*>(base->currentScreen()), nullptr);
}

// A small open game on its own: no window, a saved-game folder and the day's league game to play.
class LinesThroughSaveAndGame : public ::testing::Test
{
protected:
    // The initialiser list reads the old globals before the body points them at this fixture's own
    // objects; the destructor needs them to put things back.
    LinesThroughSaveAndGame()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        world.generateRosters();
        world.readyForGames();
        m_db = new DATABASE(QStringLiteral("Lines.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        // The calendar pointer leads into the database object itself, so it has to be set again
        // whenever m_db is replaced, as saveAndReload does.
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        world.league->m_bPlayable = true;
        club = world.teams.at(0);
        auto* manager = new CPersonal;
        // The id equals the position the manager gets in the list: with 0 entries he becomes id 0
        // at index 0. That is why his id can serve as g_CurrentManagerIndex below.
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->nationalTeamId = -1;
        manager->humanManager = true;
        manager->coachGames = true;
        manager->job = JOB_GM_HEAD_COACH;
        manager->aiLineups = false;  // he sets his lines himself
        manager->birthDate = rkv_test::FixtureWorld::kToday.addYears(-45);
        g_PersonalList.append(manager);
        club->humanTeam = true;
        club->generalManagerId = manager->id;
        club->KiDressPlayers(nullptr);
        club->aiBuildLineup();
        m_previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = manager->id;
        g_CurrentTeam = club->id;
        m_previousReserve = g_UpperAreaHeight;
        // No upper area stands above the screen here, so no height is reserved for one.
        g_UpperAreaHeight = 0;
    }
    // Takes things down from the user's side inwards: screen, host, games, database, and then the
    // globals that pointed at them.
    ~LinesThroughSaveAndGame() override
    {
        // The screen is built on the host as its parent, and a Qt parent deletes its children.
        // Were the host to go first, the screen would be deleted a second time through its own
        // pointer.
        screen.reset();
        host.reset();
        if (world.league) {
            // The games came from schedule with new and are deleted here. Clearing the list
            // afterwards keeps CloseGame from meeting dangling pointers.
            qDeleteAll(world.league->m_lGames);
            world.league->m_lGames.clear();
        }
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_UpperAreaHeight = m_previousReserve;
        g_CurrentManagerIndex = m_previousManager;
        g_CurrentTeam = -1;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }
    // Writes the game, closes it and reads it back through a new DATABASE of the same name, so
    // that what is checked later comes from the file and not from memory. A failed save returns
    // early with the old game still open.
    bool saveAndReload()
    {
        if (!m_db->SaveGame())
            return false;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        m_db = new DATABASE(QStringLiteral("Lines.lg"));
        g_DATABASE = m_db;
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        const bool loaded = m_db->LoadGame(false);
        world.relinkWorld();
        // The club pointer from before the load no longer counts, so it is taken again from the
        // relinked world. Other pointers into the old world must not be used after this call
        // either.
        club = world.teams.at(0);
        return loaded;
    }
    // A league game of today between two clubs, as the schedule holds it.
    Game* schedule(int home, int away)
    {
        auto* game = new Game;
        // The id is the list's length before the append, so it matches the game's index: the first
        // game gets 0, the second 1.
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = g_WorldState->current_date;
        // home and away are positions in world.teams; the game stores the ids of the clubs found
        // there.
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        return game;
    }
    // Plays the end of a drag without a mouse: the label takes the dropped player's id and then
    // reports the drop.
    void drop(int family, int n, int32_t id)
    {
        LineupLabel* target = screen->board().slotLabels[family].at(n);
        // The signal carries just the slot number, so the id has to be on the label before it is
        // emitted.
        target->m_iPlayerId = id;
        emit target->playerDroped(USHORT(n));
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    CTeam* club = nullptr;
    DATABASE* m_db = nullptr;
    // Declared before the screen, so the screen is destroyed first here too.
    std::unique_ptr<QWidget> host;
    std::unique_ptr<LineupScreen> screen;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager = 0;
    uint16_t m_previousReserve = 0;
};

TEST_F(LinesThroughSaveAndGame, LinesSetOnTheScreenSurviveSaveAndLoadAndAreTheNextGames)
{
    host = std::make_unique<QWidget>();
    host->resize(1280, 768);
    screen = std::make_unique<LineupScreen>(host.get(), 0);
    ASSERT_TRUE(screen->editable());
    // Lines: the first and the last forward change places, the first pair's defenders too.
    const int32_t first = club->GetForwardSlot(0);
    // There are twelve forward slots, 0 to 11, so this is the last one.
    const int32_t last = club->GetForwardSlot(11);
    const int32_t left = club->GetDefenceSlot(0);
    const int32_t right = club->GetDefenceSlot(1);
    // An empty slot would give -1, and swapping it would prove nothing about players changing
    // places.
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    drop(FAMILY_OFFENSE_LINE, 0, last);
    drop(FAMILY_DEFENSE_LINE, 0, right);
    // Dropping the player of slot 11 on slot 0 must swap, not copy: slot 0 now holds last, and
    // first has moved to slot 11. The defenders of slots 0 and 1 change places in the same way.
    ASSERT_EQ(club->GetForwardSlot(0), last);
    ASSERT_EQ(club->GetForwardSlot(11), first);
    ASSERT_EQ(club->GetDefenceSlot(1), left);
    // Ice time, a global tactic and the goalie starts.
    screen->findChild<QSpinBox*>(QStringLiteral("0"))->setValue(27);
    auto* pull = screen->findChild<QComboBox*>(QStringLiteral("PullGoalie"));
    pull->setCurrentIndex(0);
    // Emitted by hand because setCurrentIndex alone does not count as the user's choice.
    emit pull->activated(0);
    screen->setPage(kGoalieStartsPage);
    screen->updateScreen();
    // Stored in goalieRotationSettings[4], checked after the load; that index and the value 4 set
    // here are equal by chance.
    screen->findChild<QSpinBox*>(QStringLiteral("StartBest"))->setValue(4);
    screen->findChild<QCheckBox*>(QStringLiteral("LockSettings"))->setChecked(true);
    uint16_t targets[kIceTimeBoxCount];
    // Reads the targets back from the club, so the 27 typed into the box named "0" is known to
    // have reached the team before it is saved.
    teamIceTimeByBox(*club, targets);
    ASSERT_EQ(targets[0], 27);
    // Copied by value, because the club these lines are compared with later is a freshly loaded
    // one. The local settings below likewise copies the tactic array, and hides the fixture's
    // member of that name within this test.
    const TeamLineSet linesSet = club->lines;
    const QVector<uint16_t> settings(club->tacticSettings, club->tacticSettings + CTeam::kTacticSettingCount);
    // The screen works on the club about to be closed, so it must be gone before the reload.
    screen.reset();

    ASSERT_TRUE(saveAndReload()) << qPrintable(m_db->LastError());
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        EXPECT_EQ(club->lines.lists[list], linesSet.lists[list]) << "list " << list;
    EXPECT_EQ(QVector<uint16_t>(club->tacticSettings, club->tacticSettings + CTeam::kTacticSettingCount), settings);
    EXPECT_EQ(club->goalieRotationSettings[4], 4);
    EXPECT_TRUE(club->goalieRotationLock);
    // The loaded screen shows them.
    screen = std::make_unique<LineupScreen>(host.get(), 0);
    // A new screen built from the loaded club has to show the swapped player, the 27 and the combo
    // choice, which proves the way from data to widgets as well as the file.
    EXPECT_EQ(screen->board().slotLabels[FAMILY_OFFENSE_LINE].at(0)->m_iPlayerId, last);
    EXPECT_EQ(screen->findChild<QSpinBox*>(QStringLiteral("0"))->value(), 27);
    EXPECT_EQ(screen->findChild<QComboBox*>(QStringLiteral("PullGoalie"))->currentIndex(), 0);
    screen.reset();

    // The club's game of the day, as the continue driver plays it before AdvanceWorldDate: the game's own copy
    // of the lines, targets and settings is taken from the club when the day prepares it.
    Game* today = schedule(0, 1);
    // Kept before the day is played, to check that AdvanceWorldDate moves the date by exactly one
    // day.
    const QDate day = g_WorldState->current_date;
    sim.simulateDay(false);
    ASSERT_TRUE(today->m_bPlayed);
    EXPECT_EQ(sim.game, today);
    EXPECT_EQ(club->GetForwardSlot(0), last) << "the computer left the user's lines alone";
    EXPECT_EQ(club->GetDefenceSlot(1), left);
    for (int n = 0; n < 12; ++n) {
        const CPlayer* played = gameSlotPlayer(sim, FAMILY_OFFENSE_LINE, true, n);
        // The simulation gives a null player for an empty slot while the club stores -1, so null
        // is turned into -1 before the two are compared.
        EXPECT_EQ(played ? played->id : -1, club->GetForwardSlot(uint16_t(n))) << "forward slot " << n;
    }
    for (int n = 0; n < 8; ++n) {
        const CPlayer* played = gameSlotPlayer(sim, FAMILY_DEFENSE_LINE, true, n);
        EXPECT_EQ(played ? played->id : -1, club->GetDefenceSlot(uint16_t(n))) << "defence slot " << n;
    }
    // Follows from the PullGoalie choice at index 0 made on the screen before the save, now
    // carried through the load into the game's own copy.
    EXPECT_EQ(sim.pullGoalieTime[0], 120) << "the pull time one goal down";
    EXPECT_TRUE(AdvanceWorldDate());
    EXPECT_EQ(g_WorldState->current_date, day.addDays(1));
    // Tomorrow's game is prepared with the club's targets too (the played game's may have moved with its line
    // changes).
    Game* next = schedule(0, 2);
    // prepareGame is called directly instead of through simulateDay, so the test first fills in
    // the game, league and rules it works from. No tournament applies to a league game.
    sim.game = next;
    sim.league = world.league;
    sim.tournament = nullptr;
    sim.leagueRules = world.rules;
    sim.prepareGame();
    uint16_t prepared[kIceTimeBoxCount];
    gameIceTimeByBox(sim, true, prepared);
    uint16_t stored[kIceTimeBoxCount];
    teamIceTimeByBox(*club, stored);
    // Fixes the value as well: the loop below compares game and club, and would also pass if both
    // had lost the 27 in the same way.
    EXPECT_EQ(prepared[0], 27) << "the first line's target";
    for (int box = 0; box < kIceTimeBoxCount; ++box)
        EXPECT_EQ(prepared[box], stored[box]) << "box " << box;
}

namespace {

// These tests take pictures of real windows and so run on the xcb platform alone; elsewhere the
// skip in SetUp keeps the test body from running.
class LineupScreenOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

// The five pages in the running program with the top bar, from F2 and the strip's tabs, with the structural check.
TEST_F(LineupScreenOnX, TheFivePagesAtBothSizes)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // A fresh shell and game for each size. The inner block ends the game's life before
        // fx.stop() is called below.
        rkv_test::ShellFixture fx;
        {
            rkv_test::OpenGame game(fx, 4, size);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            base->closeDialog();
            settleLineupScreenRoad();
            game.manager->job = JOB_GM_HEAD_COACH;
            CTeam* club = game.world->teams.at(0);
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            game.world->generateRosters();
            game.world->readyForGames();
            const QColor colours[] = {QColor(0, 45, 98), QColor(0, 104, 71), QColor(120, 0, 30), QColor(20, 20, 20)};
            for (int i = 0; i < game.world->teams.size(); ++i) {
                CTeam* team = game.world->teams.at(i);
                // The clubs become "Harbour A", "Harbour B" and so on, and the colours repeat
                // after four, so the pictures show the same names and colours on every run.
                team->name = QStringLiteral("Harbour %1").arg(QChar('A' + i));
                team->primaryColour = colours[i % 4];
                team->secondaryColour = QColor(Qt::white);
                team->textColour = QColor(Qt::white);
            }
            club->humanTeam = true;
            club->KiDressPlayers(nullptr);
            club->aiBuildLineup();
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            QTest::keyRelease(base, Qt::Key_F2);
            settleLineupScreenRoad();
            auto* screen = qobject_cast<LineupScreen*>(base->currentScreen());
            ASSERT_NE(screen, nullptr);
            const struct {
                const char* tab;
                const char* name;
                int leftView;  // 0 dressed list, 1 global tactics, 2 tactics
            } pages[] = {{"_even_strength_lines", "5on5", 0},
                         {"_pp_lines", "power_play", 1},
                         {"_pk_lines", "penalty_kill", 2},
                         {"_special_lines", "4on4_3on3", 2},
                         {"_goalie_starts", "goalie_starts", 0}};
            for (const auto& page : pages) {
                SCOPED_TRACE(page.name);
                ButtonLabel* strip = base->upperArea()->subMenuStrip;
                QPushButton* tab = strip ? strip->findChild<QPushButton*>(QLatin1String(page.tab)) : nullptr;
                ASSERT_NE(tab, nullptr);
                tab->click();
                settleLineupScreenRoad();
                // The tabs must keep the same screen object, since the pointer fetched once above
                // is used for all five pages.
                ASSERT_EQ(base->currentScreen(), screen);
                if (page.leftView == 1)
                    screen->ShowGlobalTactics();
                else if (page.leftView == 2)
                    screen->ShowTactics();
                else
                    screen->ShowDressedList();
                // Five rounds of 20 ms give the page about a tenth of a second to finish laying
                // out and painting before the picture is taken.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                const QPixmap picture = fx.window()->grab();
                ASSERT_FALSE(picture.isNull());
                // Page and size are both in the name, as in lineup_5on5_1920x1080.png, so no
                // picture overwrites another.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/lineup_%1_%2x%3.png")
                                         .arg(QLatin1String(page.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
                // Both checks return a list of findings; an empty list passes, and otherwise the
                // findings are printed one to a line.
                const QStringList problems = rkv_test::layoutProblems(screen);
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                const QStringList cut = rkv_test::cutTexts(screen);
                EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            }
            base->closeCurrentScreen();
            settleLineupScreenRoad();
        }
        fx.stop();
        clearScreenHistory();
    }
}

// The player menu of the roster list, opened by a right click on a row at the top, in the middle and at the bottom
// of the list, at both window sizes: the whole menu lies inside the window, its title and last entry in view. The
// screen is kept as a picture with the menu open.
TEST_F(LineupScreenOnX, ThePlayerMenuOpensInsideTheWindowFromAnyRow)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        {
            rkv_test::OpenGame game(fx, 4, size);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            base->closeDialog();
            settleLineupScreenRoad();
            game.manager->job = JOB_GM_HEAD_COACH;
            CTeam* club = game.world->teams.at(0);
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            game.world->generateRosters();
            game.world->readyForGames();
            club->humanTeam = true;
            club->KiDressPlayers(nullptr);
            club->aiBuildLineup();
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            QTest::keyRelease(base, Qt::Key_F2);
            settleLineupScreenRoad();
            auto* screen = qobject_cast<LineupScreen*>(base->currentScreen());
            ASSERT_NE(screen, nullptr);
            PlayerTable* table = screen->rosterTable();
            ASSERT_NE(table, nullptr);
            // With at least three rows the picks are different ones: 3 rows give 0, 1 and 2, and
            // 20 rows give 0, 10 and 19.
            ASSERT_GT(table->topLevelItemCount(), 2);
            // Held in global coordinates, as the menu's rectangle is later, so the two can be
            // compared directly.
            const QRect window(fx.window()->mapToGlobal(QPoint(0, 0)), fx.window()->size());
            const int rows = table->topLevelItemCount();
            const struct {
                const char* name;
                int row;
            } picks[] = {{"top", 0}, {"middle", rows / 2}, {"bottom", rows - 1}};
            for (const auto& pick : picks) {
                SCOPED_TRACE(pick.name);
                QTreeWidgetItem* item = table->topLevelItem(pick.row);
                // Scrolling comes before the row is measured, because visualItemRect depends on
                // the scroll position and a row out of view could not be clicked.
                table->scrollToItem(item);
                settleLineupScreenRoad();
                const QRect cell = table->visualItemRect(item);
                QRect shown;
                QString title;
                int entries = 0;
                // Set before the click because the open menu holds control in its own event loop,
                // where this timer fires. It captures locals by reference, so it has to run within
                // this pass of the loop.
                QTimer::singleShot(100, [&] {
                    QWidget* popup = QApplication::activePopupWidget();
                    if (auto* menu = qobject_cast<QMenu*>(popup)) {
                        shown = QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size());
                        entries = menu->actions().size();
                        title = menu->actions().isEmpty() ? QString() : menu->actions().first()->text();
                        // The menu is a popup window of its own and would be missing from a grab
                        // of the main window, so the whole screen is taken.
                        const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
                        picture.save(rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/lineup_player_menu_%1_%2x%3.png")
                                         .arg(QLatin1String(pick.name))
                                         .arg(size.width())
                                         .arg(size.height()));
                        // Closing the menu ends its event loop and lets the click below return.
                        menu->close();
                    }
                });
                // The menu opens at the pointer: it stands on the row as the user's does.
                const QPoint at(table->columnViewportPosition(2) + 5, cell.center().y());
                QCursor::setPos(table->viewport()->mapToGlobal(at));
                settleLineupScreenRoad();
                QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, at);
                settleLineupScreenRoad();
                // entries stays 0 if no menu was up when the timer fired, so this also catches a
                // click that opened nothing, before the empty rectangle is judged.
                ASSERT_GT(entries, 3) << "the menu opened";
                EXPECT_EQ(title, QStringLiteral("PLAYER MENU"));
                // QRect::contains with a rectangle asks for all of it to lie inside, so a menu
                // running over any edge of the window fails.
                EXPECT_TRUE(window.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                                    << shown.height() << " in " << window.width() << "x"
                                                    << window.height();
            }
            // Closed inside the block, while the game whose players the table shows still exists.
            base->closeCurrentScreen();
            settleLineupScreenRoad();
        }
        fx.stop();
        clearScreenHistory();
    }
}
