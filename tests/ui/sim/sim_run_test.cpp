// A continue run in the real window, offscreen and on the X server: the simulation screen on view and the top bar
// frozen while days are simulated, the run's end, the stop button, requests refused during a run, and the
// simulation screen's cells, animation and counters.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "app/navigation/upper_area_texts.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "app/sim/sim_screen_games.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "ui/navigation/menus/sim_menu.h"
#include "news/message.h"
#include "news/roster_letters.h"
#include "sim/continue_driver.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/sim/sim_screen.h"
#include "ui/widgets/schedule_game_box.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"  // deletes events: their strings must be destroyed with them
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// A small open game in the window: four clubs with rosters, the human manager of the first, a game of two clubs
// on each of the next days, entered through the window's own road into a game.
class RunGame
{
public:
    RunGame() : world(4)
    {
        world.generateRosters(5);
        world.readyForGames();
        world.league->m_bPlayable = true;
        // Clubs and league in their pictures, as a game's are.
        for (CTeam* team : world.teams) {
            QImage logo(90, 90, QImage::Format_ARGB32);
            logo.fill(team->GetPrimaryColor());
            team->logo = std::make_unique<QImage>(logo);
        }
        QImage leagueLogo(90, 90, QImage::Format_ARGB32);
        leagueLogo.fill(QColor(0, 45, 98));
        delete world.league->m_pLogo;
        world.league->m_pLogo = new QImage(leagueLogo);
        manager = new CPersonal;
        manager->id = 0;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        manager->coachGames = false;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = 0;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);
        database.CreateGameFolders();
        database.m_bGameLoaded = true;
        g_DATABASE = &database;
        g_GameSettings->autosave_frequency = 4;  // never
        g_GameSettings->ignore_games = false;
        for (int day = 0; day < 10; ++day) {
            auto* game = new Game;
            game->m_Date = FixtureWorld::kToday.addDays(day);
            game->m_iId = world.league->m_lGames.size();
            game->m_iLeagueId = world.league->m_iId;
            game->m_iTournamentId = -1;
            game->m_nHomeTeamId = uint16_t(world.teams.at(1 + day % 3)->id);
            game->m_nAwayTeamId = uint16_t(world.teams.at(1 + (day + 1) % 3)->id);
            game->m_nType = GAME_REGULAR_SEASON;
            world.league->m_lGames.append(game);
        }
    }
    ~RunGame()
    {
        // The window's close deletes the game it finds open: this one is the test's.
        g_DATABASE = nullptr;
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
    }

    FixtureWorld world;
    DATABASE database{QStringLiteral("Run Game.lg")};
    CPersonal* manager = nullptr;
};

// The window with the small game entered; each report of the simulation reaches `onReport` after the window.
class SimRunBase : public ::testing::Test
{
protected:
    void startWindow(QSize screen = QSize(1920, 1080))
    {
        fx.screen = screen;
        fx.available = screen;
        window = fx.start();
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<RunGame>();
        base->createGame();
        bar = base->upperArea();
        ASSERT_TRUE(bar);
        QObject::connect(g_CSim, &CSim::UpdateSimScreen, base, [this](int, bool standings, bool, bool animationOnly) {
            if (onReport)
                onReport(standings, animationOnly);
        });
    }
    void TearDown() override
    {
        if (!window)
            return;
        base->closeDialog();
        base->closeCurrentScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.reset();
        fx.stop();
    }

    int screenId() const { return base->currentScreen() ? screenNumber(base->currentScreen()->screenId()) : -1; }
    QDate today() const { return g_WorldState->current_date; }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<RunGame> game;
    std::function<void(bool standings, bool animationOnly)> onReport;
};

class SimRun : public SimRunBase
{
protected:
    void SetUp() override { startWindow(); }
};

}  // namespace

TEST_F(SimRun, AWeekRunShowsTheSimulationScreenUnderAFrozenBarAndEndsOnTheInbox)
{
    PassingScreenNavigator inbox;
    struct Seen
    {
        int screen;
        bool barEnabled;
        bool running;
    };
    QList<Seen> seen;
    int nestedDays = -1;
    onReport = [&](bool, bool) {
        seen.append({screenId(), bar->isEnabled(), continueRunActive()});
        if (seen.size() == 1) {
            // The bar's own entries reach it during a run (keys, menus): they start nothing.
            const QDate before = today();
            bar->ProgressWorld(PROGRESS_WEEK);
            bar->SimDay();
            nestedDays = before.daysTo(today());
        }
    };
    const QDate start = today();  // a Saturday: the week ends on Monday
    ASSERT_EQ(start.dayOfWeek(), 6);

    emit bar->progressWorld(PROGRESS_WEEK);  // the PLAY menu's relay

    ASSERT_FALSE(seen.isEmpty());
    for (const Seen& s : seen) {
        EXPECT_EQ(s.screen, screenNumber(ScreenId::Sim));
        EXPECT_FALSE(s.barEnabled);
        EXPECT_TRUE(s.running);
    }
    EXPECT_EQ(nestedDays, 0);
    EXPECT_EQ(today(), start.addDays(2));
    EXPECT_TRUE(game->world.league->m_lGames.at(0)->m_bPlayed);
    EXPECT_TRUE(game->world.league->m_lGames.at(1)->m_bPlayed);
    EXPECT_FALSE(game->world.league->m_lGames.at(2)->m_bPlayed);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(continueRunActive());
    ASSERT_EQ(inbox.count(ScreenRequest::news().screen), 1);
    EXPECT_EQ(inbox.last(), ScreenRequest::news(-1, -1, -1));
    EXPECT_NE(screenId(), screenNumber(ScreenId::Sim)) << "the run ends on another screen";
}

// A program-data notice raised during a run's days (the change of season reads a data file the user folder has lost)
// is shown when the run ends, in one message, once, not at the next load.
TEST_F(SimRun, ADataFileMissingWhenADayReadsItIsToldAtTheEndOfTheRunOnce)
{
    PassingScreenNavigator inbox;
    ASSERT_TRUE(QFile::remove(fx.user + QStringLiteral("/database/historicalfinancialadjustments.csv")));
    takeProgramDataNotices();
    int reads = 0;
    onReport = [&](bool, bool) {
        // Read on two of the days: the same notice both times.
        if (reads < 2) {
            ++reads;
            game->world.league->ApplyHistoricalFinancialAdjustments(true);
            EXPECT_EQ(base->currentDialog(), nullptr) << "nothing is shown while the days run";
        }
    };

    emit bar->progressWorld(PROGRESS_WEEK);

    ASSERT_EQ(reads, 2);
    auto* dialog = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(base->findChildren<MessageDialog*>().size(), 1);
    const auto* text = dialog->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QStringLiteral("historicalfinancialadjustments.csv"))) << qPrintable(text->text());
    EXPECT_EQ(text->text().count(QStringLiteral("historicalfinancialadjustments.csv")), 1) << qPrintable(text->text());
    EXPECT_TRUE(takeProgramDataNotices().isEmpty()) << "told once";

    // The next run raises nothing and tells nothing again.
    base->closeDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    onReport = nullptr;
    emit bar->progressWorld(PROGRESS_WEEK);
    EXPECT_EQ(qobject_cast<MessageDialog*>(base->currentDialog()), nullptr);
}

// A run to a date shows its days on the simulation screen's bar as they pass: the days done, the day in progress
// and its date; the inbox it ends on is opened once, after the last day, under a top bar that shows that day.
TEST_F(SimRun, ARunToADateCountsItsDaysOnTheBarAndEndsOnTheInboxOfItsLastDay)
{
    PassingScreenNavigator inbox;
    struct Shown
    {
        int value;
        int maximum;
        QString text;
        bool operator==(const Shown& o) const { return value == o.value && maximum == o.maximum && text == o.text; }
    };
    QList<Shown> shown;
    int inboxDuringRun = 0;
    onReport = [&](bool, bool) {
        inboxDuringRun += inbox.count(ScreenRequest::news().screen);
        auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
        ASSERT_NE(screen, nullptr);
        const auto* progress = screen->findChild<QProgressBar*>(QStringLiteral("sim_progress"));
        ASSERT_NE(progress, nullptr);
        EXPECT_FALSE(progress->isHidden());
        const Shown now{progress->value(), progress->maximum(), progress->text()};
        if (shown.isEmpty() || !(shown.last() == now))
            shown.append(now);
    };
    const QDate start = today();
    g_WorldState->sim_date = start.addDays(3);

    emit bar->progressWorld(PROGRESS_TO_DATE);

    EXPECT_EQ(today(), start.addDays(3));
    // The reports see each day in progress, and the last day's advance reports from the date it moved to: the
    // bar then names that date (the one the top bar shows), its count full.
    ASSERT_EQ(shown.size(), 4);
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(shown.at(day).value, day);
        EXPECT_EQ(shown.at(day).maximum, 3);
        EXPECT_EQ(shown.at(day).text,
                  QStringLiteral("Day %1 of 3  \u00b7  %2").arg(day + 1).arg(weekdayDateText(start.addDays(day))));
    }
    EXPECT_EQ(shown.at(3).value, 3);
    EXPECT_EQ(shown.at(3).text, QStringLiteral("Day 3 of 3  \u00b7  %1").arg(weekdayDateText(start.addDays(3))));
    EXPECT_EQ(inboxDuringRun, 0) << "no screen of its own opens under the run";
    ASSERT_EQ(inbox.count(ScreenRequest::news().screen), 1);
    EXPECT_NE(screenId(), screenNumber(ScreenId::Sim));
    const auto* dateLine = bar->findChild<QLabel*>(QStringLiteral("upper_area_calendar_display_sub"));
    ASSERT_NE(dateLine, nullptr);
    EXPECT_EQ(dateLine->text(), weekdayDateText(today()).toUpper());
}

// At every report of a run the day bar names the date the top bar shows: the day advance reports from the new day
// before the run counts it done, and the bar moves with the top bar's date then, not a day behind it.
TEST_F(SimRun, TheDayBarAndTheTopBarNameTheSameDateAtEveryReport)
{
    const auto* dateLine = bar->findChild<QLabel*>(QStringLiteral("upper_area_calendar_display_sub"));
    ASSERT_NE(dateLine, nullptr);
    int compared = 0;
    QStringList differing;
    onReport = [&](bool, bool animationOnly) {
        auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
        if (!screen || animationOnly)
            return;
        const QString text = screen->dayProgress()->text();
        if (text.isEmpty())
            return;  // before the run's first day
        ++compared;
        const QString barDate = text.section(QStringLiteral("  \u00b7  "), 1);
        if (barDate.toUpper() != dateLine->text())
            differing << text + QStringLiteral(" | ") + dateLine->text();
    };
    const QDate start = today();
    g_WorldState->sim_date = start.addDays(4);
    emit bar->progressWorld(PROGRESS_TO_DATE);
    EXPECT_EQ(today(), start.addDays(4));
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(differing.isEmpty()) << qPrintable(differing.join(QLatin1Char('\n')));
}

// A run that only a stop or its event ends counts its days, its bar without a share of a whole.
TEST_F(SimRun, ARunWithoutATargetDateCountsItsDays)
{
    QStringList texts;
    const int stopAt = 2;
    onReport = [&](bool, bool) {
        auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
        ASSERT_NE(screen, nullptr);
        const QString text = screen->dayProgress()->text();
        if (texts.isEmpty() || texts.last() != text)
            texts.append(text);
        EXPECT_EQ(screen->dayProgress()->value(), 0);
        if (texts.size() > stopAt)
            requestContinueStop();
    };
    const QDate start = today();
    bar->ProgressWorld(PROGRESS_DAY);
    ASSERT_GE(texts.size(), 3);
    for (int day = 0; day < 3; ++day)
        EXPECT_EQ(texts.at(day), QStringLiteral("Day %1  \u00b7  %2").arg(day + 1).arg(weekdayDateText(start.addDays(day))));
}

TEST_F(SimRun, WithGamesIgnoredTheRunEndsOnTheHomeScreen)
{
    g_GameSettings->ignore_games = true;
    PassingScreenNavigator inbox;
    bar->ProgressWorld(PROGRESS_WEEK);
    EXPECT_EQ(screenId(), screenNumber(ScreenId::Home));
    EXPECT_EQ(inbox.count(ScreenRequest::news().screen), 0);
    EXPECT_TRUE(bar->isEnabled());
}

TEST_F(SimRun, StopEndsARunWithoutATargetBeforeItsNextDay)
{
    struct Way
    {
        const char* name;
        std::function<void(SimScreen*)> stop;
    };
    const Way ways[] = {
        {"the stop button", [](SimScreen* screen) { QTest::mouseClick(screen->stopButton(), Qt::LeftButton); }},
        {"the stop request", [](SimScreen*) { requestContinueStop(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        bool asked = false;
        onReport = [&](bool, bool) {
            auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
            if (asked || !screen)
                return;
            asked = true;
            way.stop(screen);
        };
        const QDate start = today();
        bar->SimDay();
        EXPECT_TRUE(asked);
        EXPECT_LE(start.daysTo(today()), 1) << "at most the day in progress";
        EXPECT_TRUE(bar->isEnabled());
        EXPECT_EQ(game->manager->stopSimulation, 1);
    }
}

TEST_F(SimRun, QuittingLoadingAndLeavingTheGameWaitForTheEndOfTheRun)
{
    bool tried = false;
    onReport = [&](bool, bool) {
        if (tried)
            return;
        tried = true;
        base->openDialog(DialogRequest::loadGame());
        EXPECT_EQ(base->currentDialog(), nullptr) << "no game is loaded under a run";
        base->openStartScreen(false);
        EXPECT_EQ(screenId(), screenNumber(ScreenId::Sim)) << "the game is not left under a run";
        window->close();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(base->currentDialog(), nullptr) << "the quit question waits";
    };
    const QDate start = today();
    bar->ProgressWorld(PROGRESS_DAY);
    ASSERT_TRUE(tried);
    EXPECT_EQ(start.daysTo(today()), 1) << "closing the window stopped the run";
    EXPECT_TRUE(g_DATABASE && g_DATABASE->m_bGameLoaded);

    // After the run the quit question comes as usual.
    base->openDialog(DialogRequest::closeGame());
    EXPECT_NE(base->currentDialog(), nullptr);
}

namespace {

// The visible dialogs of the window, over every screen.
int dialogsOnView(const BaseScreen* base)
{
    int count = 0;
    for (const BaseDialog* dialog : base->findChildren<BaseDialog*>())
        count += dialog->isHidden() ? 0 : 1;
    return count;
}

QPushButton* okOf(BaseDialog* dialog)
{
    return dialog ? dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")) : nullptr;
}

}  // namespace

// A run that stops for a letter waiting for his answer shows its message; PLAY clicked again and again behind it,
// the continue entry and the Space key start no other run and open no other message; its OK closes it, and once
// the letter is dealt with the next click plays the days.
TEST_F(SimRun, PlayClickedBehindAStopsMessageQueuesNoRunsAndItsOkStillCloses)
{
    CTeam* club = game->world.teams.at(0);
    club->generalManagerId = game->manager->id;
    PostNumbersNeededMessage(club, QStringLiteral("A player"));
    ASSERT_FALSE(game->database.m_lMessages.isEmpty());
    const int32_t letter = game->database.m_lMessages.last()->id;
    PassingScreenNavigator inbox;
    const auto clickPlay = [this](const QString& text) {
        bar->OpenSimMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* menu = bar->findChild<SimMenu*>(QStringLiteral("UpperAreaMenu"));
        ASSERT_NE(menu, nullptr);
        QPushButton* entry = nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                entry = button;
        ASSERT_NE(entry, nullptr) << qPrintable(text);
        entry->click();
        QCoreApplication::processEvents();
    };
    const QDate start = today();

    clickPlay(QStringLiteral("Next Week"));
    EXPECT_EQ(today(), start) << "the letter stops the run before its first day";
    BaseDialog* stopMessage = base->currentDialog();
    ASSERT_NE(stopMessage, nullptr);
    EXPECT_EQ(dialogsOnView(base), 1);
    ASSERT_EQ(inbox.count(ScreenRequest::news().screen), 1);
    EXPECT_EQ(inbox.last(), ScreenRequest::news(letter, -1, -1));

    for (int click = 0; click < 8; ++click) {
        SCOPED_TRACE(click);
        clickPlay(click % 2 ? QStringLiteral("Next Month") : QStringLiteral("Next Week"));
        bar->ProgressWorld(PROGRESS_CONTINUE);
        QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(base, &space);
        EXPECT_EQ(base->currentDialog(), stopMessage);
        EXPECT_EQ(dialogsOnView(base), 1);
    }
    EXPECT_EQ(today(), start) << "no run played a day behind the message";
    EXPECT_EQ(inbox.count(ScreenRequest::news().screen), 1) << "no run ran behind the message";

    ASSERT_NE(okOf(stopMessage), nullptr);
    QTest::mouseClick(okOf(stopMessage), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(dialogsOnView(base), 0);

    // Dealt with, the letter stops nothing: the next click plays the week.
    game->database.FindMessageLink(letter, game->manager->id)->done = true;
    clickPlay(QStringLiteral("Next Week"));
    EXPECT_GT(start.daysTo(today()), 0);
    EXPECT_EQ(dialogsOnView(base), 0);
}

// Two dialogs on view, one over the other: the OK of each closes that one, whichever is on top, and the one
// beneath is the window's current dialog again once the one over it is gone.
TEST_F(SimRun, EachOfTwoDialogsOnViewClosesByItsOwnOk)
{
    for (const bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "the one beneath first" : "the one on top first");
        base->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("First"), QStringLiteral("Ok"), QString(),
                                QString());
        BaseDialog* lower = base->currentDialog();
        base->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("Second"), QStringLiteral("Ok"),
                                QString(), QString());
        BaseDialog* upper = base->currentDialog();
        ASSERT_NE(lower, upper);
        EXPECT_EQ(dialogsOnView(base), 2);
        BaseDialog* firstClosed = lowerFirst ? lower : upper;
        BaseDialog* left = lowerFirst ? upper : lower;
        QTest::mouseClick(okOf(firstClosed), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogsOnView(base), 1);
        EXPECT_EQ(base->currentDialog(), left);
        QTest::mouseClick(okOf(left), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogsOnView(base), 0);
        EXPECT_EQ(base->currentDialog(), nullptr);
    }
}

namespace {

// The simulation screen on its own, on the fixture league.
class SimScreenPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 720);
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 0;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);
    }
    void TearDown() override
    {
        host.reset();
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        rkv_test::resetShellState();
    }
    Game* addGame(const QDate& date, int home, int away)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_iId = world.league->m_lGames.size();
        game->m_nHomeTeamId = uint16_t(world.teams.at(home)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(away)->id);
        world.league->m_lGames.append(game);
        return game;
    }
    static QList<bool> shown(const SimScreen& screen)
    {
        QList<bool> out;
        for (const GameLabel* cell : screen.cells())
            out.append(!cell->isHidden());
        return out;
    }

    rkv_test::ConnectionGuard guard;
    FixtureWorld world{8};
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(SimScreenPage, CellsShowTheDaysGamesAndAnEmptyDaySaysSo)
{
    const QDate today = FixtureWorld::kToday;
    addGame(today.addDays(-1), 0, 1);
    Game* played = addGame(today, 2, 3);
    played->m_bPlayed = true;
    played->m_nHomeGoals = 4;
    played->m_nAwayGoals = 1;
    addGame(today, 4, 5);
    SimScreen screen(host.get());
    EXPECT_EQ(screen.screenId(), ScreenId::Sim);
    EXPECT_EQ(screen.objectName(), QStringLiteral("HomeScreen"));
    ASSERT_EQ(screen.cells().size(), 4);
    // Three a row in a 1280-pixel window.
    EXPECT_EQ(screen.cells().at(2)->geometry(), QRect(841, 5, 408, 100));
    EXPECT_EQ(screen.cells().at(3)->geometry(), QRect(5, 115, 408, 100));
    EXPECT_EQ(shown(screen), (QList<bool>{false, false, false, false})) << "the building report is not one of standings";

    screen.UpdateSimScreen(true, false);
    EXPECT_EQ(shown(screen), (QList<bool>{true, true, false, false}));
    EXPECT_EQ(screen.cells().at(0)->m_iGameIndex, 1);
    EXPECT_EQ(screen.cells().at(1)->m_iGameIndex, 2);
    EXPECT_TRUE(screen.emptyDayLabel()->isHidden());

    // Reports of the animation leave the cells as they are.
    g_WorldState->current_date = today.addDays(1);
    screen.UpdateSimScreen(false, true);
    screen.UpdateSimScreen(false, false);
    EXPECT_EQ(shown(screen), (QList<bool>{true, true, false, false}));

    screen.UpdateSimScreen(true, false);
    EXPECT_EQ(shown(screen), (QList<bool>{false, false, false, false}));
    EXPECT_FALSE(screen.emptyDayLabel()->isHidden());
    EXPECT_EQ(screen.emptyDayLabel()->text(), QStringLiteral("No Games Today"));
}

TEST_F(SimScreenPage, TheAnimationGoesRoundAndEveryReportIsCounted)
{
    const SimScreenCalls before = g_SimScreenCalls;
    SimScreen screen(host.get());
    EXPECT_EQ(screen.animationFrame(), 2) << "building shows picture 1";
    for (int i = 0; i < 71; ++i)
        screen.UpdateSimScreen(false, true);
    EXPECT_EQ(screen.animationFrame(), 73);
    screen.UpdateSimScreen(true, false);
    EXPECT_EQ(screen.animationFrame(), 2) << "after picture 72 comes picture 1";
    EXPECT_EQ(g_SimScreenCalls.animationOnly - before.animationOnly, 71);
    EXPECT_EQ(g_SimScreenCalls.standings - before.standings, 1);
    EXPECT_EQ(g_SimScreenCalls.other - before.other, 1);
}

TEST_F(SimScreenPage, StopAsksTheHumanManagerOnceAndWithoutOneDoesNothing)
{
    SimScreen screen(host.get());
    screen.StopSim();  // no manager: nothing to ask
    auto* manager = new CPersonal;
    manager->stopSimulation = 0;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = 0;
    QTest::mouseClick(screen.stopButton(), Qt::LeftButton);
    QTest::mouseClick(screen.stopButton(), Qt::LeftButton);
    EXPECT_EQ(manager->stopSimulation, 1);
    EXPECT_EQ(screen.stopButton()->text(), QStringLiteral("Press ESC or click to stop sim!"));
}

namespace {

class SimRunOnX : public SimRunBase, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_P(SimRunOnX, TheSimulationScreenDuringARunPassesTheLayoutCheck)
{
    const QSize size = GetParam();
    fx.chooseWindow(size);
    startWindow(fx.screen);
    ASSERT_EQ(window->size(), size);
    bool grabbed = false;
    onReport = [&](bool standings, bool) {
        auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
        if (grabbed || !standings || !screen)
            return;
        grabbed = true;
        ASSERT_FALSE(screen->cells().isEmpty());
        EXPECT_FALSE(screen->cells().first()->isHidden()) << "the day's game with its result";
        QCoreApplication::processEvents();
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/sim_screen_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    };
    // CONTINUE, one day at a time: the run closes the open drop-down panel first.
    g_GameSettings->day_by_day = true;
    bar->ProgressWorld();
    EXPECT_TRUE(grabbed);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SimRunOnX,
                         ::testing::Values(QSize(1920, 1080), QSize(1440, 900), QSize(1280, 768)));

// The run's days on the simulation screen at the window sizes a player sees most, in the middle of a run.
TEST_P(SimRunOnX, TheRunsDaysShowBesideTheStopButton)
{
    const QSize size = GetParam();
    fx.chooseWindow(size);
    startWindow(fx.screen);
    ASSERT_EQ(window->size(), size);
    int standingsReports = 0;
    bool grabbed = false;
    onReport = [&](bool standings, bool) {
        auto* screen = qobject_cast<SimScreen*>(base->currentScreen());
        if (grabbed || !standings || !screen || ++standingsReports < 2)
            return;
        grabbed = true;
        QProgressBar* progress = screen->dayProgress();
        EXPECT_EQ(progress->value(), 1);
        EXPECT_TRUE(progress->text().startsWith(QStringLiteral("Day 2 of 3"))) << progress->text().toStdString();
        // The bar stands left of the stop button, its text whole.
        EXPECT_LE(progress->geometry().right(), screen->stopButton()->x());
        EXPECT_LE(progress->fontMetrics().horizontalAdvance(progress->text()), progress->width());
        QCoreApplication::processEvents();
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/sim_screen_days_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    };
    // The date's run from the sim-to-date dialog, the drop-down panel closed as the dialog leaves it.
    bar->closeDropDown();
    g_WorldState->sim_date = today().addDays(3);
    bar->ProgressWorld(PROGRESS_TO_DATE);
    EXPECT_TRUE(grabbed);
}

// A club check that stops the run opens the screen the manager needs and tells him why in the window's dialog.
TEST_F(SimRun, AClubStopOpensTheRosterScreenAndTellsWhy)
{
    CTeam* club = game->world.teams.at(0);
    club->generalManagerId = game->manager->id;
    game->manager->aiRosterMoves = false;
    g_HumanManagerList.append(game->manager);
    game->world.rules->ActiveRoster = 10;  // the club carries more
    const QDate start = today();

    bar->ProgressWorld(PROGRESS_WEEK);

    g_HumanManagerList.clear();
    EXPECT_EQ(today(), start) << "no day is simulated";
    EXPECT_TRUE(bar->isEnabled());
    ASSERT_TRUE(base->currentScreen());
    EXPECT_STREQ(base->currentScreen()->metaObject()->className(), "RosterScreen");
    ASSERT_TRUE(base->currentDialog());
    const auto* text = base->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Too many players on the Active Roster<br><br>")))
        << qPrintable(text->text());
    EXPECT_TRUE(text->text().contains(QStringLiteral("or continue and your assistant sets the active roster.")))
        << "what he can do";
}

// A game of the manager's own club today without the players for a lineup stops the run on the club's lines editor.
TEST_F(SimRun, AClubShortOfPlayersForTodaysGameStopsOnTheLinesEditor)
{
    rkv_test::ConnectionGuard guard;
    CTeam* club = game->world.teams.at(0);
    // Every player of the club hurt: no lineup can be made.
    const QList<CPlayer*> roster = game->world.rosterOf(club);
    for (CPlayer* player : roster) {
        player->InjuryId = 0;
        player->InjuryRecovering = false;
    }
    ASSERT_FALSE(club->HasEnoughPlayers(false));
    club->generalManagerId = game->manager->id;
    game->manager->aiLineups = false;
    game->manager->job = JOB_GM_HEAD_COACH;
    g_HumanManagerList.append(game->manager);
    Game* own = game->world.league->m_lGames.at(0);  // today's game, now against the manager's club
    ASSERT_EQ(own->m_Date, today());
    own->m_nAwayTeamId = uint16_t(club->id);
    const QDate start = today();

    bar->ProgressWorld(PROGRESS_WEEK);

    g_HumanManagerList.clear();
    EXPECT_EQ(today(), start) << "no day is simulated";
    ASSERT_TRUE(base->currentScreen());
    EXPECT_STREQ(base->currentScreen()->metaObject()->className(), "LineupScreen");
    ASSERT_TRUE(base->currentDialog());
    const auto* text = base->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Not enough players to create a proper lineup. Please review your lineup."));
    for (CPlayer* player : roster)
        player->InjuryId = -1;
}

// The league's protection-list and release days stop the run on the screens where the manager acts.
TEST_F(SimRun, TheProtectionAndReleaseDaysStopOnTheirScreens)
{
    CTeam* club = game->world.teams.at(0);
    club->generalManagerId = game->manager->id;
    game->manager->aiRosterMoves = false;
    game->manager->aiDraft = false;
    g_HumanManagerList.append(game->manager);
    QList<LeagueEvent*>* previousCalendar = leagueEventCalendar();
    setLeagueEventCalendar(&game->database.m_lLeagueEvents);
    const struct {
        int event;
        const char* screen;
        const char* text;
    } days[] = {{7, "ProtectPlayersScreen", "Please select the players you want to protect."},
                {39, "RemovePlayersScreen", "Please select the players you want to release."}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.screen);
        qDeleteAll(game->database.m_lLeagueEvents);
        game->database.m_lLeagueEvents.clear();
        game->database.AddLeagueEvent(today(), day.event, game->world.league->m_iId, "Today", -1);
        const QDate start = today();
        bar->ProgressWorld(PROGRESS_WEEK);
        EXPECT_EQ(today(), start) << "no day is simulated";
        ASSERT_TRUE(base->currentScreen());
        EXPECT_STREQ(base->currentScreen()->metaObject()->className(), day.screen);
        ASSERT_TRUE(base->currentDialog());
        const auto* text = base->currentDialog()->findChild<QLabel*>(QStringLiteral("dialog_text"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), QLatin1String(day.text));
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qDeleteAll(game->database.m_lLeagueEvents);
    game->database.m_lLeagueEvents.clear();
    setLeagueEventCalendar(previousCalendar);
    g_HumanManagerList.clear();
}
