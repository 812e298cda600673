// The window's global keys and mouse buttons on the real start-up's BaseScreen: Space asks the top bar for a run
// and never for a second one inside a run, Escape stops a run, the inbox keys, F12's screenshots (also on the X
// server, picture kept) and the mouse's history buttons.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/league_event_calendar.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "engine/sim.h"
#include "support/screen_requests.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include <memory>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A screen of the test's own with the id of the screen it stands in for.
class StandInScreen : public ScreenBase
{
public:
    StandInScreen(QWidget* parent, int id) : ScreenBase(parent, screenIdOfNumber(id)) {}
    void saveHistoryState() override {}
    void updateScreen() override { ++refreshes; }
    int refreshes = 0;
};

// The real start-up with an open game whose days can be simulated and a stand-in screen on view. The top bar's own
// run request is cut from its driver slot, so a spy sees each request and no run starts from a key.
class GlobalKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        bar = game->bar;
        ASSERT_TRUE(base && bar);
        manager = game->manager;
        QObject::disconnect(bar, &UpperArea::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
        previousSim = g_CSim;
        previousSettings = g_GameSettings;
        previousCalendar = leagueEventCalendar();
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;  // never
        setLeagueEventCalendar(&events);
        game->world->league->m_bPlayable = true;
        resetScreenHistory();
        show(1);
    }
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        clearScreenHistory();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setLeagueEventCalendar(previousCalendar);
        g_GameSettings = previousSettings;
        g_CSim = previousSim;
        game.reset();
    }

    StandInScreen* show(int id)
    {
        auto* screen = new StandInScreen(base, id);
        base->installScreen(screen);
        return screen;
    }
    void release(int key) { QTest::keyRelease(base, Qt::Key(key)); }
    void click(Qt::MouseButton button) { QTest::mouseClick(base, button, Qt::NoModifier, QPoint(5, 600)); }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    CPersonal* manager = nullptr;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;

private:
    CSim* previousSim = nullptr;
    GameSettings* previousSettings = nullptr;
    QList<LeagueEvent*>* previousCalendar = nullptr;
};

// Runs a callback inside each simulated day of a run.
struct DayHooks : WindowContinueHooks
{
    std::function<void()> onDay;
    void dayDone(const QDate&) override
    {
        if (onDay)
            onDay();
    }
};

}  // namespace

TEST_F(GlobalKeys, SpaceAndFinishTodayAskForARunButNeverInsideOne)
{
    QSignalSpy runs(bar, SIGNAL(progressWorld(int)));
    release(Qt::Key_Space);
    ASSERT_EQ(runs.count(), 1);
    EXPECT_EQ(runs.takeFirst().at(0).toInt(), int(PROGRESS_CONTINUE));

    // During a run (it pumps the event loop, so keys and the bar's slots are reached) neither the key nor the
    // finish-today slot asks for another; Escape sets the manager's stop request.
    DayHooks hooks;
    int days = 0;
    bool activeInside = false;
    hooks.onDay = [&] {
        if (days++ > 0)
            return;
        activeInside = continueRunActive();
        release(Qt::Key_Space);
        bar->FinishTodaySlot();
        EXPECT_EQ(manager->stopSimulation, 0);
        release(Qt::Key_Escape);
        EXPECT_EQ(manager->stopSimulation, 1);
    };
    manager->stopSimulation = 0;
    progressWorld(PROGRESS_WEEK, hooks);
    EXPECT_TRUE(activeInside);
    EXPECT_GE(days, 1);
    EXPECT_EQ(runs.count(), 0);

    // A dialog on view keeps every key.
    base->openMessageDialog(QStringLiteral("Note"), QStringLiteral("text"), QStringLiteral("OK"), QString(), QString());
    release(Qt::Key_Space);
    EXPECT_EQ(runs.count(), 0);
}

TEST_F(GlobalKeys, SpaceOnTheClubsGameDayAsksForTheGameNotARun)
{
    game->addLeagueGame(g_WorldState->current_date, 0, 1);
    g_CurrentGameIndex = -1;

    QSignalSpy runs(bar, SIGNAL(progressWorld(int)));
    release(Qt::Key_Space);
    EXPECT_EQ(runs.count(), 0);
    EXPECT_EQ(g_CurrentGameIndex, 0);
    EXPECT_EQ(g_CurrentTournamentIndex, -1);

    manager->coachGames = false;  // the computer coaches: the day is simulated
    release(Qt::Key_Space);
    EXPECT_EQ(runs.count(), 1);
}

TEST_F(GlobalKeys, WithUnreadMailSpaceOpensTheNewsEvenOnAGameDay)
{
    game->addLeagueGame(g_WorldState->current_date, 0, 1);
    auto* message = new Message;
    g_DATABASE->m_lMessages.append(message);
    auto* link = new MessageLink;
    link->messageId = g_DATABASE->m_lMessages.size();
    link->personId = manager->GetId();
    link->linkId = g_DATABASE->m_lMessageLinks.size() + 1;
    g_DATABASE->m_lMessageLinks.append(link);
    // The inbox screen is not what this test looks at: the navigator only records the request.
    RecordingScreenNavigator navigator;
    QSignalSpy runs(bar, SIGNAL(progressWorld(int)));
    g_CurrentGameIndex = -1;

    release(Qt::Key_Space);
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::news()}));
    EXPECT_EQ(runs.count(), 0);
    EXPECT_EQ(g_CurrentGameIndex, -1);  // the game is not started

    link->read = true;
    bar->finishTodayButton()->click();
    EXPECT_EQ(navigator.count(ScreenRequest::news().screen), 1);
    EXPECT_EQ(g_CurrentGameIndex, 0);  // now the game is asked for
    g_DATABASE->m_lMessages.removeAll(message);
    delete message;
}

// Unread letters open the inbox once: on the inbox itself, CONTINUE goes on instead of opening the next letter.
TEST_F(GlobalKeys, OnTheInboxWithUnreadMailSpaceGoesOn)
{
    auto* message = new Message;
    g_DATABASE->m_lMessages.append(message);
    auto* link = new MessageLink;
    link->messageId = g_DATABASE->m_lMessages.size();
    link->personId = manager->GetId();
    link->linkId = g_DATABASE->m_lMessageLinks.size() + 1;
    g_DATABASE->m_lMessageLinks.append(link);
    RecordingScreenNavigator navigator;
    QSignalSpy runs(bar, SIGNAL(progressWorld(int)));

    release(Qt::Key_Space);
    EXPECT_EQ(navigator.count(ScreenRequest::news().screen), 1);
    EXPECT_EQ(runs.count(), 0);

    bar->updateActionMenu(ScreenId::ManagerNews, -1);  // the inbox is on view
    release(Qt::Key_Space);
    EXPECT_EQ(navigator.count(ScreenRequest::news().screen), 1) << "not opened again";
    EXPECT_EQ(runs.count(), 1);
    g_DATABASE->m_lMessages.removeAll(message);
    delete message;
}

TEST_F(GlobalKeys, EscapeStopsOnlyARunOrOnTheSimulationScreen)
{
    manager->stopSimulation = 0;
    release(Qt::Key_Escape);
    EXPECT_EQ(manager->stopSimulation, 0);
    show(50);
    release(Qt::Key_Escape);
    EXPECT_EQ(manager->stopSimulation, 1);
}

TEST_F(GlobalKeys, TheStartScreenOverAGameStartsNoRun)
{
    QSignalSpy runs(bar, SIGNAL(progressWorld(int)));
    show(90);
    base->showUpperArea(false);
    release(Qt::Key_Space);
    EXPECT_EQ(runs.count(), 0);
}

TEST_F(GlobalKeys, TheInboxKeysEmitTheirSignalsOnlyOnTheInbox)
{
    QSignalSpy deletes(base->topBarRequests(), &TopBarRequests::deleteNews);
    QSignalSpy nexts(base->topBarRequests(), &TopBarRequests::nextNews);
    QSignalSpy prevs(base->topBarRequests(), &TopBarRequests::prevNews);
    release(Qt::Key_Delete);
    release(Qt::Key_PageDown);
    EXPECT_EQ(deletes.count() + nexts.count() + prevs.count(), 0);

    show(12);
    release(Qt::Key_Delete);
    release(Qt::Key_PageDown);
    release(Qt::Key_PageDown);
    release(Qt::Key_PageUp);
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(nexts.count(), 2);
    EXPECT_EQ(prevs.count(), 1);
}

TEST_F(GlobalKeys, TheQuestionMarkOpensTheHelpOfTheScreenOnViewWhichClosesItself)
{
    rkv_test::ConnectionGuard guard;
    show(2);  // the tactics
    release(Qt::Key_Question);
    auto* help = qobject_cast<HelpDialog*>(base->currentDialog());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->page(), 2);
    QStringList texts;
    for (const QLabel* label : help->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("HELP")));
    EXPECT_TRUE(texts.contains(QStringLiteral("F12: save a screenshot")));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.contains(QStringLiteral("LOAD TEMPLATE")); }));
    // Its lines whole and apart.
    const QStringList problems = rkv_test::layoutProblems(help->panel());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    const QStringList cut = rkv_test::cutTexts(help->panel());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    // Over an open dialog the key does nothing more.
    release(Qt::Key_Question);
    EXPECT_EQ(base->findChildren<HelpDialog*>().size(), 1);
    // Its OK closes it; the shell forgets it, and the quit question can be asked again.
    QPushButton* ok = help->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(base->findChildren<HelpDialog*>().isEmpty());
    EXPECT_EQ(base->currentDialog(), nullptr);
    base->openDialog(DialogRequest::closeGame());
    EXPECT_NE(base->currentDialog(), nullptr);
}

TEST_F(GlobalKeys, AnFKeyRefreshesItsScreenWhenOnViewAndSelectsTheManagersClub)
{
    g_CurrentTeam = game->world->teams.at(2)->GetId();
    StandInScreen* home = show(1);
    release(Qt::Key_F9);
    EXPECT_EQ(home->refreshes, 1);
    EXPECT_EQ(base->currentScreen(), home);
    EXPECT_EQ(g_CurrentTeam, game->world->teams.at(0)->GetId());
    EXPECT_EQ(g_CurrentLeagueId, uint16_t(game->world->teams.at(0)->GetLeagueId()));
}

TEST_F(GlobalKeys, F12WritesTheNextScreenshotIntoTheUsersFolderEvenOverADialog)
{
    const QString user = baseFolder(DUDA_USER_DATA);
    ASSERT_TRUE(user.startsWith(fx.root)) << user.toStdString();  // the test's own folder, never the real one
    const QDir shots(QDir(user).filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(shots.mkpath(QStringLiteral(".")));
    for (const char* name : {"screenshot_1.png", "screenshot_3.png"}) {
        QFile file(shots.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    base->openMessageDialog(QStringLiteral("Note"), QStringLiteral("text"), QStringLiteral("OK"), QString(), QString());
    release(Qt::Key_F12);
    const QImage picture(shots.filePath(QStringLiteral("screenshot_2.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), base->size());
    base->closeDialog();

    release(Qt::Key_F12);
    EXPECT_TRUE(QFileInfo::exists(shots.filePath(QStringLiteral("screenshot_4.png"))));
}

TEST_F(GlobalKeys, AScreenshotsFolderThatCannotBeMadeIsReportedNotFatal)
{
    const QString user = baseFolder(DUDA_USER_DATA);
    QFile blocker(QDir(user).filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    release(Qt::Key_F12);
    ASSERT_TRUE(base->currentDialog());
    const QLabel* text = base->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().contains(QStringLiteral("could not be made"))) << text->text().toStdString();
}

TEST_F(GlobalKeys, TheMouseButtonsWalkTheHistory)
{
    // Three stored pages the user has browsed back into; they name no screen this program can open, so each move
    // shows the history error, which is closed again.
    for (int i = 0; i < 3; ++i)
        g_ScreenHistory[i].screenId = ScreenId::LeagueEvents;
    g_HistoryCount = 3;
    g_HistoryCursor = 1;

    click(Qt::ForwardButton);
    EXPECT_EQ(g_HistoryCursor, 2);
    ASSERT_TRUE(base->currentDialog());
    click(Qt::RightButton);  // a dialog is open: no move
    EXPECT_EQ(g_HistoryCursor, 2);
    base->closeDialog();

    click(Qt::BackButton);
    EXPECT_EQ(g_HistoryCursor, 1);
    base->closeDialog();
    click(Qt::RightButton);
    EXPECT_EQ(g_HistoryCursor, 0);
    base->closeDialog();
    click(Qt::RightButton);  // at the oldest page nothing moves
    EXPECT_EQ(g_HistoryCursor, 0);
    EXPECT_FALSE(base->currentDialog());
}

// On the X server of the test command: F12 pictures the real window with what is on view, and the picture is kept.
TEST(GlobalKeysOnX, F12PicturesTheWholeWindowWithItsDialog)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    rkv_test::ShellFixture fx;
    fx.screen = QSize(1920, 1080);
    fx.available = QSize(1920, 1080);
    ASSERT_TRUE(fx.start());
    BaseScreen* base = fx.baseScreen();
    base->openMessageDialog(QStringLiteral("Screenshot"), QStringLiteral("The window with a dialog over it."),
                            QStringLiteral("OK"), QString(), QString());
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QTest::keyRelease(base, Qt::Key_F12);
    const QString written =
        QDir(baseFolder(DUDA_USER_DATA)).filePath(QStringLiteral("screenshots/screenshot_1.png"));
    const QImage picture(written);
    ASSERT_FALSE(picture.isNull()) << written.toStdString();
    EXPECT_EQ(picture.size(), base->size());
    // A real picture, not an empty surface: many colours from the skin, the text and the dialog.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height() && colours.size() < 64; y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GE(colours.size(), 64);
    const QString kept = rkv_test::ProgramEnvironment::artefactFolder() + QStringLiteral("/f12_screenshot.png");
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(written, kept));
    base->closeDialog();
}
