// The home screen in the real shell: across the change of season, after a run of the real Continue button and after
// the top bar's home button on a home screen already on view, it shows what a freshly built home screen shows of the
// new season; a player row of a box shows the player's hover card beside the pointer.
#include "ai/trade_history.h"
#include "app/home/home_boxes.h"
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
#include "ui/widgets/player_popup_card.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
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

    // The box's content chosen from its drop-down, as the user chooses it; its list.
    static Table* chooseContent(HomescreenLabel* box, int content)
    {
        auto* dropDown = box->findChild<QPushButton*>(QStringLiteral("drop_down_home"));
        QMenu* menu = dropDown ? dropDown->menu() : nullptr;
        if (!menu)
            return nullptr;
        for (QAction* action : menu->actions())
            if (!action->menu() && action->data().toInt() == content)
                action->trigger();
        return box->content() == content ? box->findChild<Table*>() : nullptr;
    }
    // The pointer moved onto a cell of a list, as the mouse moves it; where it is in the window.
    QPoint hover(Table* table, int row, int column)
    {
        const QRect rect = table->visualItemRect(table->topLevelItem(row));
        const QPoint at(table->header()->sectionViewportPosition(column) + 10, rect.center().y());
        QMouseEvent move(QEvent::MouseMove, at, table->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        return table->viewport()->mapTo(window, at);
    }
    PlayerPopupLabel* card() const { return base->findChild<PlayerPopupLabel*>(QStringLiteral("PlayerPopupLabel")); }
    bool cardShown() const { return card() && card()->isVisible(); }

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
    // The smaller size first: the larger one is the player's chosen size, which the settings file then keeps.
    for (const QSize& size : {QSize(1440, 900), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(startWindow(size));
        EXPECT_EQ(window->size(), size);
        ASSERT_NO_FATAL_FAILURE(continueIntoTheNextSeason());
        ASSERT_NO_FATAL_FAILURE(expectLikeAFreshHomeScreen());
        picture(QStringLiteral("home_after_season_change_%1x%2.png").arg(size.width()).arg(size.height()));
        // A player's card over the lower row's box.
        Table* leaders = chooseContent(home()->box(3), HOME_TEAM_LEADER_POINTS);
        ASSERT_TRUE(leaders);
        ASSERT_GT(leaders->topLevelItemCount(), 2);
        hover(leaders, 2, 1);
        ASSERT_TRUE(cardShown());
        picture(QStringLiteral("home_player_card_%1x%2.png").arg(size.width()).arg(size.height()));
        TearDown();
        window = nullptr;
    }
}

// Boxes of the lower row and of the upper row (their shifts into the page differ): the team's point leaders, whose
// logo cell opens the card of the row's player beside the pointer; another row moves it with the row, the other
// cells and the pointer leaving the list close it.
TEST_F(HomeScreenRefresh, APlayerRowOfAHomeBoxShowsHisCardBesideThePointer)
{
    ASSERT_NO_FATAL_FAILURE(startWindow());
    for (int number : {2, 6}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(home());
        Table* leaders = chooseContent(home()->box(number), HOME_TEAM_LEADER_POINTS);
        ASSERT_TRUE(leaders);
        ASSERT_GE(leaders->topLevelItemCount(), 4);
        const int later = std::min(leaders->topLevelItemCount() - 1, 5);
        ASSERT_FALSE(cardShown());

        const QPoint pointer = hover(leaders, 0, 1);
        ASSERT_TRUE(cardShown()) << "the card row reaches the shell's card";
        EXPECT_EQ(card()->playerId(), leaders->topLevelItem(0)->data(9, Qt::DisplayRole).toInt());
        const QRect first = card()->geometry();
        EXPECT_TRUE(window->rect().contains(first));
        EXPECT_FALSE(first.contains(pointer)) << "beside the pointer, not over it";
        EXPECT_TRUE(first.adjusted(-60, -60, 60, 60).contains(pointer)) << "at the row hovered, on either side";

        hover(leaders, later, 1);
        ASSERT_TRUE(cardShown());
        EXPECT_EQ(card()->playerId(), leaders->topLevelItem(later)->data(9, Qt::DisplayRole).toInt());
        const int rows = leaders->visualItemRect(leaders->topLevelItem(later)).top() -
                         leaders->visualItemRect(leaders->topLevelItem(0)).top();
        EXPECT_EQ(card()->x(), first.x());
        EXPECT_EQ(card()->y() - first.y(), rows) << "the card follows the row";

        hover(leaders, 0, 3);
        EXPECT_FALSE(cardShown()) << "the name's cell is not the card's";
        hover(leaders, 1, 1);
        ASSERT_TRUE(cardShown());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(leaders, &leave);
        EXPECT_FALSE(cardShown()) << "the pointer left the list";
    }
}
