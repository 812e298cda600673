// The tactic and role pickers opened through BaseScreen: the boxes of a type, a click that makes a tactic current at
// once, OK clearing the type's roles only after a change and only on the chosen side, the role columns with the
// linemates' messages, and a click that stores the role.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/tactics/role_picker_rules.h"
#include "database/database.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/widgets/role_info_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Queued events run first, so that slots which close a dialog have done their work. DeferredDelete
// events are then sent by hand, because processEvents() called outside a running event loop leaves
// them queued and a widget given to deleteLater() would live on.
void settleTacticPickers()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches the whole widget tree below the parent. The object name must match exactly, so
// "start_buttons" does not also find the "start_buttons_bold" labels. The tests index the result,
// so they depend on the order in which the child labels were created.
QStringList textsTacticPickers(const QWidget* parent, const char* name)
{
    QStringList found;
    for (const QLabel* label : parent->findChildren<QLabel*>(QLatin1String(name)))
        found << label->text();
    return found;
}

// Gives each test a two-team simulation world whose first team is the user's club, a BaseScreen to
// open dialogs in, and two offensive tactics: the one the club already plays and a new one. The
// tests open a picker through a DialogRequest, fetch it with current(), click a box found by
// boxOf() and finish with pressOk(). The club, the tactic list and the role list are shared state
// that tests change directly, so SetUp() and TearDown() rebuild and clear them around each test.
class PickerHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        games = std::make_unique<rkv_test::SimGameWorld>(2);
        club = games->world.teams.at(0);
        g_CurrentTeam = club->id;
        g_NationalTeamsView = false;
        // A second offensive tactic to pick.
        second = new CTactic;
        // The id is the list's size before the append, so it equals the tactic's later index.
        // boxOf() relies on boxes naming a tactic by its index in g_TacticList.
        second->id = g_TacticList.size();
        second->tacticType = TACTIC_OFFENCE;
        second->name = QStringLiteral("Cycle Low");
        second->description = QStringLiteral("Work the puck down low.");
        // One category per place of the unit, and only for the first unit. The role picker test
        // depends on the first three: 8, 5 and 3 become its Playmaker, Grinder and Enforcer
        // columns.
        second->unitCategories[0] = {8, 5, 3, 4, 10};
        g_TacticList.append(second);
        first = club->offenceTactic;
        screen = std::make_unique<BaseScreen>(nullptr);
        screen->setGeometry(0, 0, 1280, 720);
    }
    void TearDown() override
    {
        // The screen goes first, together with its dialogs, while the tactics and teams they refer
        // to still exist. Only then does the tactic leave the global list and get deleted, so the
        // list never holds a dangling pointer.
        screen.reset();
        settleTacticPickers();
        g_TacticList.removeAll(second);
        delete second;
        games.reset();
        rkv_test::resetShellState();
        g_CurrentTeam = -1;
    }
    // Yields null both when no dialog is open and when the open one is of another class, so a null
    // check on the result covers both cases.
    template <typename Dialog>
    Dialog* current() const
    {
        return qobject_cast<Dialog*>(screen->currentDialog());
    }
    // A box stores an index, not a pointer. QList::value() turns an index outside the list into
    // null instead of failing, and a tactic without a box gives null, which the caller has to
    // expect.
    static TacticInfoLabel* boxOf(TacticPickerDialog* dialog, const CTactic* tactic)
    {
        for (TacticInfoLabel* box : dialog->boxes())
            if (g_TacticList.value(box->tactic) == tactic)
                return box;
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. After the call the
    // dialog may already be deleted, so its pointer and those of its boxes must not be used again.
    static void pressOk(BaseDialog* dialog)
    {
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
        ASSERT_NE(ok, nullptr);
        ok->click();
        settleTacticPickers();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    rkv_test::ConnectionGuard guard;
    std::unique_ptr<rkv_test::SimGameWorld> games;
    CTeam* club = nullptr;
    CTactic* first = nullptr;
    CTactic* second = nullptr;
    std::unique_ptr<BaseScreen> screen;
};

}  // namespace

TEST_F(PickerHost, TheClubPickerMakesATacticCurrentAtOnceAndOkClearsOnlyItsRolesAfterAChange)
{
    // The club's players in their places, and a new tactic that asks for roles of each of its three units.
    club->KiDressPlayers(nullptr);
    club->aiBuildLineup();
    // SetUp() filled only the first unit. Without the copy the other two would ask for nothing and
    // the assistant's work after OK would not be tested on them.
    second->unitCategories[1] = second->unitCategories[2] = second->unitCategories[0];
    // Each list gets one value of its own, 1 for offence and 2 for defence. Counting that value
    // later tells an untouched list, all 12 places, from one that was cleared or written to.
    club->lines.lists[TeamLineSet::ForwardOffensiveRoles].fill(1);
    club->lines.lists[TeamLineSet::ForwardDefensiveRoles].fill(2);
    screen->openDialog(DialogRequest::tacticPicker(TACTIC_OFFENCE));
    auto* dialog = current<SelectTacticDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textsTacticPickers(dialog->panel(), "start_buttons_bold"), QStringList{QStringLiteral("AVAILABLE OFFENSIVE TACTICS")});
    ASSERT_EQ(dialog->boxes().size(), 2);
    TacticInfoLabel* own = boxOf(dialog, first);
    TacticInfoLabel* other = boxOf(dialog, second);
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->objectName(), QStringLiteral("selected"));
    // The second box stands beside the first in the same row, not below it.
    EXPECT_EQ(other->pos(), QPoint(363, 0));
    // No familiarity entry counts as 100: the red circle only.
    int shown = 0;
    // The suffix is spelt as in the widgets' object names, so it has to stay this way to match.
    // isHidden() is used because it reports only an explicit hide, while isVisible() would also be
    // false for every label inside a window that is not shown.
    for (QLabel* circle : other->findChildren<QLabel*>())
        if (circle->objectName().endsWith(QLatin1String("cricle")) && !circle->isHidden())
            ++shown;
    EXPECT_EQ(shown, 1);

    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(club->offenceTactic, second);
    EXPECT_EQ(other->objectName(), QStringLiteral("selected"));
    EXPECT_EQ(own->objectName(), QStringLiteral("normal"));
    EXPECT_EQ(club->lines.lists[TeamLineSet::ForwardOffensiveRoles].count(1), 12);  // cleared only by OK
    pressOk(dialog);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    // The old tactic's offensive roles are gone; the assistant gives the players in place their roles under the
    // new one, so that the lines are ready for a game. The defensive roles stay.
    EXPECT_LT(club->lines.lists[TeamLineSet::ForwardOffensiveRoles].count(1), 12);
    // Places 0 to 5 are the first two forward lines, three places each. A role is an index from 0
    // up; -1 marks a place without one.
    for (int i = 0; i < 6; ++i)
        EXPECT_GE(club->lines.lists[TeamLineSet::ForwardOffensiveRoles].at(i), 0) << i;
    EXPECT_EQ(club->lines.lists[TeamLineSet::ForwardDefensiveRoles].count(2), 12);
    EXPECT_TRUE(club->IsLineupComplete());
}

// OK compares the tactic with the one in force when the dialog opened, not whether anything was
// clicked. Here the club goes from the first tactic to the second and back, so OK finds no
// difference and all 12 roles stay.
TEST_F(PickerHost, PickingTheTacticAtOpeningAgainClearsNoRole)
{
    club->lines.lists[TeamLineSet::ForwardOffensiveRoles].fill(1);
    screen->openDialog(DialogRequest::tacticPicker(TACTIC_OFFENCE));
    auto* dialog = current<SelectTacticDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(boxOf(dialog, second), Qt::LeftButton);
    QTest::mouseClick(boxOf(dialog, first), Qt::LeftButton);
    pressOk(dialog);
    EXPECT_EQ(club->offenceTactic, first);
    EXPECT_EQ(club->lines.lists[TeamLineSet::ForwardOffensiveRoles].count(1), 12);
}

TEST_F(PickerHost, ATypeOutsideTheFourListsNothingAndClearsNothing)
{
    // The type 9 must not end up at any role list, and this one is marked in all its 10 places to
    // show it.
    club->lines.lists[TeamLineSet::PowerPlay5on4Roles].fill(1);
    screen->openDialog(DialogRequest::gameTacticPicker(9, true));
    auto* dialog = current<SelectTacticDialogGame>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->boxes().isEmpty());
    // With no box to show, the content area still keeps a height of 205, and the caption label
    // exists with an empty text.
    EXPECT_EQ(dialog->content()->height(), 205);
    EXPECT_EQ(textsTacticPickers(dialog->panel(), "start_buttons_bold"), QStringList{QString()});
    pressOk(dialog);
    EXPECT_EQ(club->lines.lists[TeamLineSet::PowerPlay5on4Roles].count(1), 10);
}

TEST_F(PickerHost, TheGamePickerCaptionsByTypeAndClearsTheChosenSideOnly)
{
    games->prepare(0, 1, 5);
    CSim& sim = games->sim;
    // Both sides start with the same role in all places, so the side that was not chosen can be
    // checked by counting.
    for (int side = 0; side < 2; ++side)
        sim.unitRoles[side][ROLES_FORWARDS_OFFENSIVE].fill(g_PlayerRoleList.at(1));
    const int teamRole = club->GetForwardOffensiveRole(0);

    // The last argument chooses the side: true is home, false is away. This first dialog is closed
    // with OK and no click, so it changes nothing that the second one depends on.
    screen->openDialog(DialogRequest::gameTacticPicker(TACTIC_DEFENCE, true));
    auto* defence = current<SelectTacticDialogGame>();
    ASSERT_NE(defence, nullptr);
    ASSERT_EQ(defence->boxes().size(), 1);
    EXPECT_EQ(textsTacticPickers(defence->boxes().at(0), "sub_header").value(0), QStringLiteral("Defense Tactic"));
    pressOk(defence);

    screen->openDialog(DialogRequest::gameTacticPicker(TACTIC_OFFENCE, false));
    auto* dialog = current<SelectTacticDialogGame>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(boxOf(dialog, second), Qt::LeftButton);
    EXPECT_EQ(sim.gameTactics[SIDE_AWAY][TACTIC_OFFENCE], second);
    EXPECT_EQ(sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE], first);
    pressOk(dialog);
    // The game's lists hold role pointers and a cleared place is null, unlike the team's lists,
    // which hold indexes.
    EXPECT_EQ(sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_OFFENSIVE].count(nullptr), 12);
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].count(g_PlayerRoleList.at(1)), 12);
    // The game's copy changed, the team's tactic and lines did not.
    EXPECT_EQ(games->world.teams.at(1)->offenceTactic, first);
    EXPECT_EQ(club->GetForwardOffensiveRole(0), teamRole);
}

// Once the game's result is recorded the game picker's click is refused: the tactic stays, its box keeps the frame,
// the dialog says why, and OK clears no role.
TEST_F(PickerHost, TheGamePickerOfARecordedGameTellsItsRefusalAndChangesNothing)
{
    Game* game = games->prepare(0, 1, 5);
    CSim& sim = games->sim;
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].fill(g_PlayerRoleList.at(1));
    // Set after prepare(), so the game is fully set up and only the recorded result stands in the
    // way of the click.
    game->m_bPlayed = true;

    screen->openDialog(DialogRequest::gameTacticPicker(TACTIC_OFFENCE, true));
    auto* dialog = current<SelectTacticDialogGame>();
    ASSERT_NE(dialog, nullptr);
    // The label is there from the start and merely hidden, so it can be looked up before the click
    // and watched afterwards.
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("tactic_refusal"));
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isHidden());
    TacticInfoLabel* other = boxOf(dialog, second);
    TacticInfoLabel* played = boxOf(dialog, first);
    ASSERT_TRUE(other && played);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE], first);
    EXPECT_FALSE(refusal->isHidden());
    EXPECT_EQ(refusal->text(), QStringLiteral("The game is over."));
    EXPECT_EQ(played->objectName(), QStringLiteral("selected"));
    EXPECT_EQ(other->objectName(), QStringLiteral("normal"));
    pressOk(dialog);
    EXPECT_EQ(current<SelectTacticDialogGame>(), nullptr) << "OK closes it";
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].count(g_PlayerRoleList.at(1)), 12);
}

TEST_F(PickerHost, TheRolePickerShowsTheLinematesSecondPassAndStoresAClick)
{
    // Line 1 asks for Playmaker, Grinder and Enforcer; the right wing's linemates are the centre and left wing.
    club->offenceTactic = second;
    PlayerRole* centreRole = g_PlayerRoleList.at(0);
    PlayerRole* wingRole = g_PlayerRoleList.at(1);
    // Both linemates have 8 as their first category, so both would want the Playmaker column. The
    // centre's second category, 5, is also asked for by the line, while the left wing's 10 is not
    // among its 8, 5 and 3. Moving the centre to 5 therefore seats both and leaves 3, Enforcer,
    // for the right wing.
    centreRole->category_a = 8;
    centreRole->category_b = 5;
    wingRole->category_a = 8;
    wingRole->category_b = 10;
    PlayerRole* enforcer = g_PlayerRoleList.at(2);
    enforcer->category_a = 3;
    enforcer->category_b = 0;
    // Category 12 is asked for nowhere in the line, so role 2 is the only one left that fits the
    // free column and exactly one box appears.
    for (int r = 3; r < g_PlayerRoleList.size(); ++r)
        g_PlayerRoleList.at(r)->category_a = g_PlayerRoleList.at(r)->category_b = 12;
    // The role comes first and the place second: role 0 goes to place 1. Place 0 is the left wing,
    // 1 the centre and 2 the right wing, which is emptied with -1 so that the click has something
    // to change.
    club->SetForwardOffensiveRole(1, 0);  // left wing: Playmaker / Screener
    club->SetForwardOffensiveRole(0, 1);  // centre: Playmaker / Grinder
    club->SetForwardOffensiveRole(-1, 2);
    QList<CPlayer*> forwards;
    for (CPlayer* player : games->world.rosterOf(club))
        if (player->Position >= POSITION_LEFT_WING)
            forwards << player;
    ASSERT_GE(forwards.size(), 3);
    CPlayer* wing = forwards.at(0);
    CPlayer* centre = forwards.at(1);
    club->lines.lists[TeamLineSet::Forwards][0] = wing->id;
    club->lines.lists[TeamLineSet::Forwards][1] = centre->id;
    club->lines.lists[TeamLineSet::Forwards][2] = forwards.at(2)->id;

    screen->openDialog(DialogRequest::rolePicker(ROLE_UNIT_FORWARDS, 2, true));
    auto* dialog = current<SelectRoleDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textsTacticPickers(dialog->content(), "start_buttons_bold"),
              (QStringList{QStringLiteral("Playmaker"), QStringLiteral("Grinder"), QStringLiteral("Enforcer")}));
    const QStringList messages = textsTacticPickers(dialog->content(), "start_buttons");
    // Two messages for three columns: the linemates' columns carry a message each and the free one
    // carries the card.
    ASSERT_EQ(messages.size(), 2);
    // The second pass gives the centre his Grinder and the left wing the Playmaker column.
    EXPECT_TRUE(messages.at(0).contains(wing->GetLastName())) << messages.at(0).toStdString();
    EXPECT_TRUE(messages.at(1).contains(centre->GetLastName())) << messages.at(1).toStdString();
    ASSERT_EQ(dialog->boxes().size(), 1);
    RoleInfoLabel* box = dialog->boxes().at(0);
    EXPECT_EQ(box->objectName(), QStringLiteral("2"));
    EXPECT_EQ(box->x(), 731);
    // The legend stands clear of the explanation, the explanation of the cards, and the card's rating has room for
    // a rating out of the most ("5/5").
    dialog->show();
    settleTacticPickers();
    QLabel* explanation = nullptr;
    // Several labels of the panel share this object name, so the explanation is recognised by its
    // height in the panel, between 60 and 120. A layout change that moves it out of that band
    // fails the assertion below.
    for (QLabel* label : dialog->panel()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->objectName() == QLatin1String("start_buttons") && label->y() > 60 && label->y() < 120)
            explanation = label;
    ASSERT_NE(explanation, nullptr);
    for (const char* legend : {"Selected Role", "Primary Roles", "Secondary Roles"})
        for (QLabel* label : dialog->panel()->findChildren<QLabel*>())
            if (label->text() == QLatin1String(legend)) {
                EXPECT_LE(label->geometry().bottom(), explanation->geometry().top()) << legend;
            }
    auto* area = dialog->panel()->findChild<QWidget*>(QStringLiteral("scheduleArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_LT(explanation->geometry().bottom(), area->geometry().top());
    auto* rating = box->findChild<QLabel*>(QStringLiteral("role_rating"));
    ASSERT_NE(rating, nullptr);
    EXPECT_LE(rating->fontMetrics().horizontalAdvance(QStringLiteral("5/5")), rating->width());
    const QStringList cut = rkv_test::cutTexts(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    dialog->grab().save(rkv_test::ProgramEnvironment::artefactFolder() + QStringLiteral("/role_picker_dialog.png"));

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(club->GetForwardOffensiveRole(2), 2);
    EXPECT_EQ(dialog->selectedRole(), 2);
    EXPECT_TRUE(box->styleSheet().contains(QLatin1String("2px solid white")));
    // Created after the click on the card, so the single signal counted comes from OK alone.
    QSignalSpy refresh(dialog, SIGNAL(UpdateMainScreen()));
    pressOk(dialog);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(screen->currentDialog(), nullptr);
}

TEST_F(PickerHost, TheGameRolePickerOfAnEmptySlotSaysNoPlayerAndTheFourthLineListsAll)
{
    games->prepare(0, 1, 5);
    CSim& sim = games->sim;
    // Place 4 is the centre of the second line. Without a player there is nobody to choose a role
    // for, so the dialog shows its message and no boxes.
    sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS][4] = nullptr;
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE].fill(nullptr);
    screen->openDialog(DialogRequest::gameRolePicker(ROLE_UNIT_FORWARDS, 4, true, true));
    auto* dialog = current<SelectRoleDialogGame>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->boxes().isEmpty());
    EXPECT_TRUE(textsTacticPickers(dialog->content(), "start_buttons").contains(QStringLiteral("No Player Selected.")));
    EXPECT_GE(dialog->content()->height(), 65);
    pressOk(dialog);

    // The fourth line has no categories: every forward role, seven to a column.
    screen->openDialog(DialogRequest::gameRolePicker(ROLE_UNIT_FORWARDS, 10, false, true));
    auto* fourth = current<SelectRoleDialogGame>();
    ASSERT_NE(fourth, nullptr);
    int forwardRoles = 0;
    // The centre position stands in for all forwards here, and the expected number comes from the
    // same rule that decides which roles are allowed, not from a fixed count.
    for (const PlayerRole* role : qAsConst(g_PlayerRoleList))
        forwardRoles += roleAllowedAt(*role, POSITION_CENTRE) ? 1 : 0;
    ASSERT_EQ(fourth->boxes().size(), forwardRoles);
    // Seven cards fill a column, so index 7 is the first of the second column and starts at the
    // top again. The height follows from the full column: 5 + 7 * 200 = 1405.
    EXPECT_EQ(fourth->boxes().at(7)->pos(), QPoint(365, 5));
    EXPECT_EQ(fourth->content()->height(), 5 + 7 * 200);
    QTest::mouseClick(fourth->boxes().at(3), Qt::LeftButton);
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_DEFENSIVE].at(10), g_PlayerRoleList.at(fourth->boxes().at(3)->roleId));
}

TEST_F(PickerHost, TheGameEditorsTacticNameOpensTheGamePickerForTheUsersSide)
{
    rkv_test::ConnectionGuard guard;
    // The manager lives on the stack while the global list holds its address, so it has to be
    // taken out again before the test ends. Its id equals its index in the list, which lets
    // g_CurrentManagerIndex find it.
    CPersonal manager;
    manager.id = g_PersonalList.size();
    manager.teamId = club->id;
    manager.nationalTeamId = -1;
    manager.humanManager = true;
    manager.job = JOB_GM_HEAD_COACH;
    g_PersonalList.append(&manager);
    const int previousManager = g_CurrentManagerIndex;
    g_CurrentManagerIndex = manager.id;
    club->humanTeam = true;
    games->prepare(0, 1, 5);
    screen->openScreen(ScreenRequest::gameLineup(false));
    settleTacticPickers();
    auto* editor = qobject_cast<GameLineupScreen*>(screen->currentScreen());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->ownTeam());
    auto* name = editor->findChild<BasicButtonLabel*>(QStringLiteral("TacticNameIngameDef"));
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    settleTacticPickers();
    auto* dialog = current<SelectTacticDialogGame>();
    ASSERT_NE(dialog, nullptr) << "the name opens the game's tactic picker";
    EXPECT_EQ(dialog->type, TACTIC_DEFENCE);
    EXPECT_TRUE(dialog->home);
    pressOk(dialog);
    // The editor is closed and its deletion carried out while the manager is still in the list,
    // and only then are the globals put back.
    screen->closeCurrentScreen();
    settleTacticPickers();
    g_CurrentManagerIndex = previousManager;
    g_PersonalList.removeAll(&manager);
}
