// The complex popup in the running program: the TEAM panel's world button opens the leagues of the world, whose
// league buttons select a league and close the popup; the manager panel's entries open their screens; the kinds
// without a panel open an empty popup that a click closes.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "foundation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/world/world_screen.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ComplexMenuPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        second = game->world->addLeague(2);
        second->m_sName = QStringLiteral("Second League");
        second->m_nNationIndex = 2;
        second->m_bPlayable = true;
        game->world->league->m_bPlayable = true;
        g_CurrentTeam = game->world->teams.at(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        settle();
    }
    void TearDown() override
    {
        for (ComplexMenuDialog* popup : base->findChildren<ComplexMenuDialog*>())
            delete popup;
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
        g_CurrentLeagueId = 0xFFFF;
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ComplexMenuDialog* popup() const { return base->findChild<ComplexMenuDialog*>(); }
    QPushButton* button(QWidget* parent, const QString& text)
    {
        for (QPushButton* b : parent->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CLeague* second = nullptr;
};

TEST_F(ComplexMenuPopup, TheWorldButtonOpensTheLeaguesOfTheWorldAndALeagueButtonSelectsItAndCloses)
{
    rkv_test::ConnectionGuard guard;
    base->upperArea()->OpenLeagueMenu();
    settle();
    auto* menu = base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QPushButton* world = menu->findChild<QPushButton*>(QStringLiteral("world_button"));
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->isEnabled());
    world->click();
    settle();
    ASSERT_NE(popup(), nullptr);
    auto* panel = qobject_cast<GameMenuDialog*>(popup()->panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->firstPage()->isVisible());
    EXPECT_FALSE(panel->secondPage()->isVisible());
    QPushButton* sweden = button(panel->firstPage(), QStringLiteral("SWEDEN"));
    ASSERT_NE(sweden, nullptr);
    QPushButton* league = button(panel->firstPage(), QStringLiteral("Second League"));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->objectName(), QStringLiteral("complex_menu_button_small"));
    // The arrows switch the pages.
    panel->findChildren<QPushButton*>(QStringLiteral("world_menu_button_next")).first()->click();
    EXPECT_FALSE(panel->firstPage()->isVisible());
    EXPECT_TRUE(panel->secondPage()->isVisible());
    panel->prevSlot();
    league->click();
    settle();
    EXPECT_EQ(g_CurrentLeagueId, second->m_iId);
    EXPECT_EQ(g_SelectedNationIndex, 2);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(ComplexMenuPopup, TheManagerPanelOpensItsScreensAndAPopupWithoutAPanelClosesOnAClick)
{
    rkv_test::ConnectionGuard guard;
    base->openComplexMenuDialog(3);
    settle();
    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(qobject_cast<ManagerMenuDialog*>(popup()->panel()), nullptr);
    EXPECT_NE(button(popup()->panel(), QStringLiteral("Resign from Team")), nullptr);  // he has a club
    QPushButton* explore = button(popup()->panel(), QStringLiteral("Explore Game World"));
    ASSERT_NE(explore, nullptr);
    explore->click();
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(qobject_cast<WorldScreen*>(base->currentScreen()), nullptr);

    // Without a club: no club entries, "Available Jobs" moves up.
    const int32_t club = game->manager->teamId;
    game->manager->teamId = -1;
    base->openComplexMenuDialog(3);
    settle();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(button(popup()->panel(), QStringLiteral("Resign from Team")), nullptr);
    EXPECT_EQ(button(popup()->panel(), QStringLiteral("Available Jobs"))->y(), 184);
    game->manager->teamId = club;

    for (int kind : {0, 1, 4, 99, -1}) {
        base->openComplexMenuDialog(kind);
        settle();
        ASSERT_EQ(base->findChildren<ComplexMenuDialog*>().size(), 1) << kind;  // a new one replaces the last
        EXPECT_EQ(popup()->panel(), nullptr) << kind;
        QTest::mouseClick(popup(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        settle();
        EXPECT_EQ(popup(), nullptr) << kind;
    }
}

}  // namespace
