// The complex popup in the running program: the TEAM panel's world button opens the leagues of the world, whose
// league buttons select a league and close the popup; the manager, league, team and play panels' entries open
// their screens or runs; the kinds without a panel open an empty popup that a click closes.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/sim_to_date_dialog.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/world/world_screen.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/world_state.h"
#include "world/teams/team.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These tests drive the popup through the shell's own entry points: each opens a kind of popup on
// the base screen, clicks the entries found by their text, and reads the result from the globals,
// the current screen or the popup's absence. The fixture starts one open game with a second
// playable league, so that a league other than the current one can be chosen. Opening and closing
// finish only when posted events have run, so settle() has to follow each such step before popup()
// is asked. Pointers to a popup's panel or buttons are stale once it has closed.
class ComplexMenuPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        // A second league in nation 2 gives the league lists something to switch to. The first
        // test reads that 2 back from g_SelectedNationIndex after clicking the league's button.
        second = game->world->addLeague(2);
        second->m_sName = QStringLiteral("Second League");
        second->m_nNationIndex = 2;
        second->m_bPlayable = true;
        game->world->league->m_bPlayable = true;
        // The selection starts at the first club and the first league, so a later change of either
        // global must come from the entry under test.
        g_CurrentTeam = game->world->teams.at(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        settle();
    }
    void TearDown() override
    {
        // findChildren returns a list of its own, so deleting a popup inside the loop does not
        // disturb the walk. The popups go first, then the screen, and the game only after settle()
        // has run the deletions still waiting.
        for (ComplexMenuDialog* popup : base->findChildren<ComplexMenuDialog*>())
            delete popup;
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    // Objects given to deleteLater() are destroyed only when their DeferredDelete event is
    // delivered, so that event is sent explicitly, and then the other pending events are
    // processed. Without this a popup that has just closed could still be found as a child of the
    // base screen.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Returns null when no popup is left, which is how the tests recognise a closed one.
    ComplexMenuDialog* popup() const { return base->findChild<ComplexMenuDialog*>(); }
    // The text must match exactly, and hidden buttons are found too, so a test that cares about
    // visibility has to ask for it separately. Null means that the panel has no such button.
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
    // The guard is local to the test body, so it ends before TearDown() deletes the popups.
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
    // This returns to the first page, the one that holds the league button.
    panel->prevSlot();
    league->click();
    settle();
    EXPECT_EQ(g_CurrentLeagueId, second->m_iId);
    EXPECT_EQ(g_SelectedNationIndex, 2);
    // The popup is gone after settle(), so panel and league must not be used from here on.
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(ComplexMenuPopup, TheManagerPanelOpensItsScreensAndAPopupWithoutAPanelClosesOnAClick)
{
    rkv_test::ConnectionGuard guard;
    base->openDialog(DialogRequest::popupMenu(3));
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
    // The manager loses his club only while the panel is rebuilt. The id is put back below, so the
    // rest of the test runs with the club he had.
    game->manager->teamId = -1;
    base->openDialog(DialogRequest::popupMenu(3));
    settle();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(button(popup()->panel(), QStringLiteral("Resign from Team")), nullptr);
    EXPECT_EQ(button(popup()->panel(), QStringLiteral("Available Jobs"))->y(), 184);
    game->manager->teamId = club;

    for (int kind : {99, -1, 5}) {
        base->openDialog(DialogRequest::popupMenu(kind));
        settle();
        // In the first round, kind 99, the clubless manager popup is still open, so a count of one
        // shows that it was replaced. The later rounds start with none, because the click at the
        // end of the round before closed it.
        ASSERT_EQ(base->findChildren<ComplexMenuDialog*>().size(), 1) << kind;  // a new one replaces the last
        EXPECT_EQ(popup()->panel(), nullptr) << kind;
        QTest::mouseClick(popup(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        settle();
        EXPECT_EQ(popup(), nullptr) << kind;
    }
}

TEST_F(ComplexMenuPopup, TheTeamPanelSelectsTheClubOfTheChosenRowAndItsEntriesOpenTheirScreens)
{
    rkv_test::ConnectionGuard guard;
    base->openDialog(DialogRequest::popupMenu(1));
    settle();
    ASSERT_NE(popup(), nullptr);
    auto* panel = qobject_cast<TeamMenuDialog*>(popup()->panel());
    ASSERT_NE(panel, nullptr);
    auto* clubs = panel->findChild<QComboBox*>(QStringLiteral("complexMenu"));
    ASSERT_NE(clubs, nullptr);
    ASSERT_GE(clubs->count(), 2);
    EXPECT_EQ(clubs->itemData(clubs->currentIndex()).toInt(), g_CurrentTeam);
    // The last row is not the last club of the team list: its own data names the club.
    const int row = clubs->count() - 1;
    const int id = clubs->itemData(row).toInt();
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the signal
    // is emitted by hand. That does not move the current index, so the check of it below shows
    // that the panel itself went to the chosen club.
    emit clubs->activated(row);
    settle();
    EXPECT_EQ(g_CurrentTeam, id);
    ASSERT_NE(popup(), nullptr);  // choosing a club keeps the popup open
    EXPECT_EQ(clubs->itemData(clubs->currentIndex()).toInt(), id);
    // Another club than his own: no trade, no free agents.
    if (id != game->manager->teamId) {
        EXPECT_FALSE(button(panel, QStringLiteral("Trade Player(s)"))->isEnabled());
        EXPECT_FALSE(button(panel, QStringLiteral("Free Agent Center"))->isEnabled());
    }
    // isVisibleTo(panel) asks whether the entry would show if the panel did, so the answer does
    // not depend on the popup being on screen.
    EXPECT_FALSE(button(panel, QStringLiteral("Edit Team"))->isVisibleTo(panel));
    QPushButton* roster = button(panel, QStringLiteral("Roster Overview"));
    ASSERT_NE(roster, nullptr);
    QWidget* before = base->currentScreen();
    roster->click();
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(base->currentScreen(), before);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenRequest::roster().screen);
}

TEST_F(ComplexMenuPopup, TheLeaguePanelChoosesALeagueAndStaysOpenAndItsEntriesOpenTheirScreens)
{
    rkv_test::ConnectionGuard guard;
    base->openDialog(DialogRequest::popupMenu(0));
    settle();
    ASSERT_NE(popup(), nullptr);
    auto* panel = qobject_cast<LeagueMenuDialog*>(popup()->panel());
    ASSERT_NE(panel, nullptr);
    auto* choice = panel->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->text(), game->world->league->GetName());
    QAction* secondAction = nullptr;
    // The leagues are looked up in the submenus, since findChildren does not return the top menu
    // itself.
    for (QMenu* sub : panel->leagueMenu()->findChildren<QMenu*>())
        for (QAction* action : sub->actions())
            if (action->text() == QLatin1String("Second League"))
                secondAction = action;
    ASSERT_NE(secondAction, nullptr);
    secondAction->trigger();
    settle();
    EXPECT_EQ(g_CurrentLeagueId, second->m_iId);
    ASSERT_NE(popup(), nullptr);
    // The same button carries the new name, so the panel was updated in place and the earlier
    // pointer still holds.
    EXPECT_EQ(choice->text(), QStringLiteral("Second League"));
    EXPECT_FALSE(button(panel, QStringLiteral("League Settings"))->isVisibleTo(panel));  // no commissioner
    QWidget* before = base->currentScreen();
    button(panel, QStringLiteral("Standings"))->click();
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(base->currentScreen(), before);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenRequest::standings().screen);
}

TEST_F(ComplexMenuPopup, ThePlayPanelRunsThePlayMenusCommandsAndClosesFirst)
{
    rkv_test::ConnectionGuard guard;
    base->openDialog(DialogRequest::popupMenu(4));
    settle();
    ASSERT_NE(popup(), nullptr);
    auto* panel = qobject_cast<SimMenuDialog*>(popup()->panel());
    ASSERT_NE(panel, nullptr);
    bool titled = false;
    for (QLabel* label : panel->findChildren<QLabel*>())
        titled = titled || label->text() == QLatin1String("PLAY MENU");
    EXPECT_TRUE(titled);
    // The lookup comes first in the condition, so a missing entry fails the expectation with its
    // text instead of being dereferenced as null.
    for (const char* text : {"Finish Today", "Specific Date", "Next Week", "Next Month", "Next Year"})
        EXPECT_TRUE(button(panel, QLatin1String(text)) && button(panel, QLatin1String(text))->isVisibleTo(panel))
            << text;
    // A second refresh does not add the event entries twice.
    const int entries = panel->findChildren<QPushButton*>().size();
    panel->updateDialog();
    EXPECT_EQ(panel->findChildren<QPushButton*>().size(), entries);

    // The date entry asks the dialog host, the shell, which opens the sim-to-date dialog.
    button(panel, QStringLiteral("Specific Date"))->click();
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(qobject_cast<SimToDateDialog*>(base->currentDialog()), nullptr);
    base->closeDialog();
    settle();

    base->openDialog(DialogRequest::popupMenu(4));
    settle();
    ASSERT_NE(popup(), nullptr);
    // The popup from the date entry has closed, so a new one is opened and the spy attached to it
    // before the click.
    QSignalSpy run(popup(), SIGNAL(progressWorld(int)));
    const QDate before = g_WorldState->current_date;
    button(popup()->panel(), QStringLiteral("Finish Today"))->click();
    // The signal is emitted within click() itself, so it is counted before settle() lets the popup
    // go.
    ASSERT_EQ(run.size(), 1);
    EXPECT_EQ(run.first().first().toInt(), -1);
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_GT(g_WorldState->current_date, before);
}

}  // namespace
