// The hot-seat dialogs in the running program: MANAGER > "Manage Human GMs" adds Joe Average and, for a
// commissioner, gives him a club through the list's menu; then "Select Active GM" switches to him behind his
// password.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the hot-seat dialogs as a user would, on a game with two clubs in play. The fixture opens
// the game, staffs the second club with an owner and a computer manager, and removes everyone but
// the game's own manager again afterwards. The helpers find menus, dialogs, buttons and menu
// entries, and settle() must run after each step that opens or closes something, because widgets
// are created and destroyed through the event queue. Results are read from the widgets and from
// the globals g_PersonalList, g_CurrentManagerIndex and g_CurrentTeam, which the tests share with
// the program.
class HumanManagerDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        // Whatever dialog came up with the game is closed first, so that dialog<>() later finds
        // only what a test opened.
        base->closeDialog();
        settle();
        CTeam* second = game->world->teams.at(1);
        owner = addStaff(JOB_TEAM_OWNER, second->id);
        computerGm = addStaff(JOB_GM_HEAD_COACH, second->id);
        // The second club already has a computer manager, so a human who is given it takes over a
        // club that is not vacant.
        second->generalManagerId = computerGm->id;
        second->headCoachId = computerGm->id;
        game->world->league->m_bPlayable = true;
        g_CurrentTeam = game->world->teams.at(0)->id;
    }
    // The order matters: dialogs go first, while the people they may show still exist, then the
    // added staff, then the game, and last the fixture the game was built on.
    void TearDown() override
    {
        for (QWidget* dialog : base->findChildren<BaseDialog*>())
            delete dialog;
        settle();
        // A copy is walked because removeAll() changes the global list inside the loop.
        const QList<CPersonal*> staff = g_PersonalList;
        for (CPersonal* person : staff)
            if (person != game->manager) {
                g_PersonalList.removeAll(person);
                delete person;
            }
        // Removing people shifts positions, so the index of the manager in control is worked out
        // afresh.
        g_CurrentManagerIndex = int32_t(g_PersonalList.indexOf(game->manager));
        game.reset();
        fx.stop();
    }
    // The new id is the list size before the append, so id and position agree: with three people
    // in the list the next one gets id 3 at index 3. The list keeps the raw pointer, and TearDown
    // deletes it.
    CPersonal* addStaff(int job, int32_t teamId)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = teamId;
        g_PersonalList.append(person);
        return person;
    }
    // Deferred deletions are sent explicitly because processEvents() alone does not carry them out
    // without a running event loop. Without this a closed dialog would still be found by
    // findChild().
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Opens the menu anew each time. The tests call it again after changing a manager, since the
    // entries shown depend on the state at opening, and use the fresh pointer.
    ManagerMenu* managerMenu()
    {
        base->upperArea()->OpenManagerMenu();
        settle();
        return base->upperArea()->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    // Gives the first dialog of that type at any depth below the base screen, or null, which the
    // tests take as proof that it was closed.
    template <class Dialog>
    Dialog* dialog() const
    {
        return base->findChild<Dialog*>();
    }
    // The text must match exactly, case included; null if no button has it.
    QPushButton* button(QWidget* parent, const QString& text)
    {
        for (QPushButton* b : parent->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Searches depth first: an entry is compared before its own submenu, and that submenu before
    // the next entry. A club is found however deep its submenu lies; null means no entry matches.
    QAction* action(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu())
                if (QAction* inner = action(a->menu(), text))
                    return inner;
        }
        return nullptr;
    }

    // Declared before the game, so that even without TearDown the game would be destroyed before
    // the fixture it refers to.
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    // Not owned; it belongs to the open game and must not be used after game.reset().
    BaseScreen* base = nullptr;
    CPersonal* owner = nullptr;
    CPersonal* computerGm = nullptr;
};

TEST_F(HumanManagerDialogs, ACommissionerAddsAManagerGivesHimAClubAndSwitchesToHimBehindHisPassword)
{
    rkv_test::ConnectionGuard guard;
    // One human manager, no commissioner: neither entry shows.
    ManagerMenu* menu = managerMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->selectGmEntry()->isHidden());
    EXPECT_TRUE(menu->humanGmsEntry()->isHidden());

    // The open menu is not expected to follow this change, hence the second call to managerMenu().
    game->manager->commissionerMode = true;
    menu = managerMenu();
    ASSERT_FALSE(menu->humanGmsEntry()->isHidden());
    EXPECT_TRUE(menu->selectGmEntry()->isHidden());
    // The first optional row sits at 45. Once "Select Active GM" takes that place further down,
    // this entry moves by one row of 15 to 60.
    EXPECT_EQ(menu->humanGmsEntry()->y(), 45);
    menu->humanGmsEntry()->click();
    settle();
    auto* manage = dialog<AddRemoveGmDialog>();
    ASSERT_NE(manage, nullptr);
    // Only the human manager is listed, not the owner and computer manager added in SetUp.
    ASSERT_EQ(manage->table()->topLevelItemCount(), 1);
    button(manage, QStringLiteral("ADD MANAGER"))->click();
    settle();
    ASSERT_EQ(manage->table()->topLevelItemCount(), 2);
    QTreeWidgetItem* joeRow = manage->table()->topLevelItem(1);
    EXPECT_EQ(joeRow->text(0), QStringLiteral("Joe Average"));
    EXPECT_EQ(joeRow->text(1), QStringLiteral("-"));
    // value(0) yields null on an empty list instead of asserting, so the next check can report it.
    CPersonal* joe = manage->addedManagers().value(0);
    ASSERT_NE(joe, nullptr);

    // The NAME column only selects; the TEAM column opens the menu.
    emit manage->table()->itemClicked(manage->table()->topLevelItem(0), 0);
    EXPECT_EQ(manage->selectedManager(), game->manager);
    EXPECT_TRUE(manage->contextMenu()->actions().isEmpty());
    // The manager in control cannot be removed: the dialog says why.
    emit manage->table()->itemClicked(manage->table()->topLevelItem(0), 1);
    QAction* removeSelf = action(manage->contextMenu(), QStringLiteral("Remove %1").arg(game->manager->GetFullName()));
    ASSERT_NE(removeSelf, nullptr);
    removeSelf->trigger();
    settle();
    EXPECT_TRUE(game->manager->humanManager);
    EXPECT_FALSE(manage->refusalLabel()->text().isEmpty());
    // trigger() runs the entry without closing the popup as a mouse click would, so it is hidden
    // by hand.
    manage->contextMenu()->hide();

    emit manage->table()->itemClicked(manage->table()->topLevelItem(1), 1);
    EXPECT_EQ(manage->selectedManager(), joe);
    ASSERT_NE(action(manage->contextMenu(), QStringLiteral("Start Unemployed")), nullptr);
    QAction* club = action(manage->contextMenu(), game->world->teams.at(1)->GetFullName(-1));
    ASSERT_NE(club, nullptr);
    club->trigger();
    settle();
    manage->contextMenu()->hide();
    // The club is his as soon as the entry is triggered, before CLOSE, and the earlier refusal
    // text is gone.
    EXPECT_EQ(joe->GetTeamId(), game->world->teams.at(1)->id);
    EXPECT_EQ(manage->table()->topLevelItem(1)->text(1), game->world->teams.at(1)->GetFullName(-1));
    EXPECT_TRUE(manage->refusalLabel()->text().isEmpty());

    // CLOSE writes the first reports of his club and closes the dialog, once.
    QPushButton* close = button(manage, QStringLiteral("CLOSE"));
    ASSERT_NE(close, nullptr);
    close->click();
    settle();
    EXPECT_EQ(dialog<AddRemoveGmDialog>(), nullptr);

    // Two human managers: "Select Active GM" shows, "Manage Human GMs" a row lower.
    joe->SetPassword(QStringLiteral("wrister"));
    // Set before the menu and dialog are opened, so the selection dialog meets a manager who
    // already asks for a password.
    joe->usePassword = true;
    menu = managerMenu();
    ASSERT_FALSE(menu->selectGmEntry()->isHidden());
    EXPECT_EQ(menu->selectGmEntry()->y(), 45);
    EXPECT_EQ(menu->humanGmsEntry()->y(), 60);
    menu->selectGmEntry()->click();
    settle();
    auto* select = dialog<SelectGmDialog>();
    ASSERT_NE(select, nullptr);
    QPushButton* ok = select->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());  // nobody selected
    emit select->table()->itemClicked(select->table()->topLevelItem(1), 0);
    EXPECT_EQ(select->selectedManager(), joe);
    EXPECT_TRUE(select->passwordField()->isEnabled());
    EXPECT_EQ(select->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(select->findChild<QLabel*>(QStringLiteral("entry_label"))->text(), QStringLiteral("Joe Average Password"));
    // The password is checked at every change of the text: the full word turns OK on, one letter
    // less turns it off again, and the full word is restored for the click.
    select->passwordField()->setText(QStringLiteral("wrister"));
    EXPECT_TRUE(ok->isEnabled());
    select->passwordField()->setText(QStringLiteral("wriste"));
    EXPECT_FALSE(ok->isEnabled());
    select->passwordField()->setText(QStringLiteral("wrister"));
    // His row's name is marked.
    EXPECT_EQ(select->table()->topLevelItem(1)->foreground(0).color(), QColor(QStringLiteral("#6FA8FF")));
    ok->click();
    settle();
    EXPECT_EQ(dialog<SelectGmDialog>(), nullptr);
    // Comparing an index with an id works because a new person's id equals his position in
    // g_PersonalList.
    EXPECT_EQ(g_CurrentManagerIndex, joe->id);
    EXPECT_EQ(g_CurrentTeam, game->world->teams.at(1)->id);

    // A manager without a password needs none: the field is off and OK is on at once.
    game->manager->usePassword = false;
    game->manager->passwordVerifier.clear();
    base->openDialog(DialogRequest::selectGm(true));
    settle();
    select = dialog<SelectGmDialog>();
    ASSERT_NE(select, nullptr);
    // findChild() compares whole object names, so "dialog_button" does not match
    // "dialog_button_ok".
    EXPECT_EQ(select->findChild<QPushButton*>(QStringLiteral("dialog_button")), nullptr);  // no CANCEL at start
    emit select->table()->itemClicked(select->table()->topLevelItem(0), 1);
    EXPECT_FALSE(select->passwordField()->isEnabled());
    // The earlier button died with its dialog and has to be looked up again.
    ok = select->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    settle();
    EXPECT_EQ(g_CurrentManagerIndex, g_PersonalList.indexOf(game->manager));
}

// A game with human managers but nobody in control asks for one on its home screen, with no way round the choice.
TEST_F(HumanManagerDialogs, AHomeScreenWithNobodyInControlAsksForAManager)
{
    rkv_test::ConnectionGuard guard;
    const int32_t inControl = g_CurrentManagerIndex;
    g_CurrentManagerIndex = 65535;
    base->closeCurrentScreen();
    settle();
    base->openHomeScreen(false);
    settle();
    auto* select = dialog<SelectGmDialog>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button")), nullptr);  // no CANCEL
    ASSERT_EQ(select->table()->topLevelItemCount(), 1);
    emit select->table()->itemClicked(select->table()->topLevelItem(0), 0);
    QPushButton* ok = select->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(ok && ok->isEnabled());
    ok->click();
    settle();
    // Choosing the only manager puts the index back to the value saved at the start.
    EXPECT_EQ(g_CurrentManagerIndex, inControl);
    EXPECT_EQ(dialog<SelectGmDialog>(), nullptr);

    // A world without human managers is not held up by a choice with nobody in it.
    game->manager->humanManager = false;
    // Needed again, because the choice above has put a manager in control.
    g_CurrentManagerIndex = 65535;
    base->openHomeScreen(false);
    settle();
    EXPECT_EQ(dialog<SelectGmDialog>(), nullptr);
    game->manager->humanManager = true;
    g_CurrentManagerIndex = inControl;
}

}  // namespace
