// The home screen across the change of season: after a run of the real Continue button, and after the top bar's
// home button on a home screen already on view, it shows what a freshly built home screen shows of the new season.
#include "ai/trade_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/world_date_hook.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using rkv_test::FixtureWorld;

// A small open game on the last day of its season: four clubs, the human manager of the first, games ignored so a
// run ends on the home screen, and the league's free agency (the change of season) tomorrow.
class LastDayGame
{
public:
    LastDayGame() : world(4)
    {
        world.generateRosters(5);
        world.readyForGames();
        world.league->m_bPlayable = true;
        season = g_WorldState->current_year;
        g_WorldState->current_date = QDate(season + 1, 6, 30);
        world.league->m_FreeAgencyDate = QDate(season + 1, 7, 1);
        manager = new CPersonal;
        manager->id = 0;
        manager->job = JOB_GM_HEAD_COACH;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        manager->coachGames = false;
        manager->nationalTeamId = -1;
        manager->active = true;
        g_PersonalList.append(manager);
        world.teams.at(0)->generalManagerId = 0;
        world.teams.at(0)->headCoachId = 0;
        g_CurrentManagerIndex = 0;
        g_CurrentLeagueId = uint16_t(world.league->m_iId);
        database.CreateGameFolders();
        database.m_bGameLoaded = true;
        g_DATABASE = &database;
        g_GameSettings->autosave_frequency = 4;  // never
        g_GameSettings->ignore_games = true;
        g_GameSettings->stop_season_end = false;
    }
    ~LastDayGame()
    {
        // The window's close deletes the game it finds open: this one is the test's, with the new season's games.
        g_DATABASE = nullptr;
        for (CLeague* league : qAsConst(g_LeagueList)) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        // The computer clubs may trade during the days played.
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        g_CurrentManagerIndex = -1;
    }

    FixtureWorld world;
    rkv_test::WorldDateHook today;  // the boxes' "today" follows the world's date, as in an open game
    DATABASE database{QStringLiteral("Last Day.lg")};
    CPersonal* manager = nullptr;
    int season = 0;
};

// Every text a home screen shows: its boxes' labels and their tables' cells, in widget order.
QStringList homeTexts(const HomeScreen* home)
{
    QStringList texts;
    for (int number = 1; number <= 7; ++number) {
        const HomescreenLabel* box = home->box(number);
        if (!box)
            continue;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisibleTo(const_cast<HomescreenLabel*>(box)))
                texts << QStringLiteral("%1 label %2").arg(number).arg(label->text());
        for (const Table* table : box->findChildren<Table*>()) {
            if (!table->isVisibleTo(const_cast<HomescreenLabel*>(box)))
                continue;
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = table->topLevelItem(row);
                QStringList cells;
                for (int column = 0; column < item->columnCount(); ++column)
                    cells << item->text(column);
                texts << QStringLiteral("%1 row %2").arg(number).arg(cells.join(QLatin1Char('|')));
            }
        }
    }
    return texts;
}

class HomeScreenRefresh : public ::testing::Test
{
protected:
    void startWindow(const QSize& size = QSize())
    {
        window = size.isValid() ? fx.startForWindow(size) : fx.start();
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        settle();
        game = std::make_unique<LastDayGame>();
        base->createGame();
        settle();
        bar = base->upperArea();
        ASSERT_TRUE(bar);
    }
    void TearDown() override
    {
        if (!window)
            return;
        base->closeDialog();
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    HomeScreen* home() const { return qobject_cast<HomeScreen*>(base->currentScreen()); }

    // Presses Continue until the change of season is behind; the run's end dialogs are closed as the user would.
    void continueIntoTheNextSeason()
    {
        QPushButton* button = bar->finishTodayButton();
        ASSERT_TRUE(button);
        const QDate change = game->world.league->m_FreeAgencyDate;
        for (int press = 0; press < 3 && g_WorldState->current_date <= change; ++press) {
            ASSERT_TRUE(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            if (base->currentDialog())
                base->closeDialog();
            settle();
        }
        ASSERT_GT(g_WorldState->current_date, QDate(game->season + 1, 7, 1)) << "the season changed";
    }

    // The screen on view shows what a home screen built now shows.
    void expectLikeAFreshHomeScreen()
    {
        HomeScreen* onView = home();
        ASSERT_TRUE(onView);
        auto fresh = std::make_unique<HomeScreen>(base);
        fresh->hide();
        EXPECT_EQ(homeTexts(onView), homeTexts(fresh.get()));
    }

    void picture(const QString& name)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(name) << ":\n" << problems.join('\n').toStdString();
    }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    std::unique_ptr<LastDayGame> game;
};

class HomeScreenRefreshOnX : public HomeScreenRefresh
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(HomeScreenRefresh, ContinueAcrossTheChangeOfSeasonEndsOnTheNewSeasonsHomeScreen)
{
    ASSERT_NO_FATAL_FAILURE(startWindow());
    ASSERT_TRUE(home());
    const QStringList oldSeason = homeTexts(home());
    ASSERT_FALSE(oldSeason.isEmpty());
    ASSERT_NO_FATAL_FAILURE(continueIntoTheNextSeason());
    ASSERT_NO_FATAL_FAILURE(expectLikeAFreshHomeScreen());
    EXPECT_NE(homeTexts(home()), oldSeason) << "the new season shows";
}

TEST_F(HomeScreenRefresh, TheHomeButtonOnTheHomeScreenShowsTheNewSeason)
{
    ASSERT_NO_FATAL_FAILURE(startWindow());
    HomeScreen* onView = home();
    ASSERT_TRUE(onView);
    const QStringList oldSeason = homeTexts(onView);
    // The days pass without the window: nothing tells the screen on view.
    const QDate change = game->world.league->m_FreeAgencyDate;
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();
    auto* button = bar->findChild<QPushButton*>(QStringLiteral("upper_area_home_button"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    ASSERT_EQ(home(), onView) << "the home screen stays on view";
    ASSERT_NO_FATAL_FAILURE(expectLikeAFreshHomeScreen());
    EXPECT_NE(homeTexts(onView), oldSeason) << "the new season shows";
}

TEST_F(HomeScreenRefreshOnX, TheNewSeasonsHomeScreenAtBothSizes)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(startWindow(size));
        ASSERT_NO_FATAL_FAILURE(continueIntoTheNextSeason());
        ASSERT_NO_FATAL_FAILURE(expectLikeAFreshHomeScreen());
        picture(QStringLiteral("home_after_season_change_%1x%2.png").arg(size.width()).arg(size.height()));
        TearDown();
        window = nullptr;
    }
}
