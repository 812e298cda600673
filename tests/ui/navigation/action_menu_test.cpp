// The top bar's action menu in the running program: filled on the profile and the inbox from the world, its
// entries carried out through the dispatch, and pictures of it open, and of the scout assignment dialog, on the X
// server at both window sizes.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/dialog_requests.h"
#include "support/profile_world.h"
#include "support/test_environment.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/add_scout_job_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Screen changes and menu refreshes may finish through queued events, so the tests call this after
// an action and before they read the menu. Five rounds with a 10 ms wait give about 50 ms, enough
// for work that queues further work.
void settleActionMenu()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        // processEvents() does not by itself deliver every deleteLater() request, so deferred
        // deletes are sent explicitly. The null receiver means objects of any kind, which clears
        // replaced screens and menus before the next look.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

// Compares the exact text and returns the first match of this one menu level. Submenus are not
// searched; a test passes action->menu() for those. A null result is also how the tests prove that
// an entry is not offered.
QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Keeps the menu's order, so comparing the whole list checks order and completeness as well as
// presence. A separator would appear as an empty string.
QStringList entries(QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions())
        out << action->text();
    return out;
}

// The object name alone does not decide the match: the caption must fit too, including its two
// leading spaces. Returns null when no such button exists, so callers assert before they use it.
QPushButton* actionButton(UpperArea* bar)
{
    for (QPushButton* button : bar->findChildren<QPushButton*>(QStringLiteral("action_menu_button")))
        if (button->text() == QStringLiteral("  Action Menu"))
            return button;
    return nullptr;
}

// The running program with the profile world open as a game, the top bar on view.
class ActionMenuShell
{
public:
    // The order matters: the shell must run before there is a base screen, the world and database
    // must stand before the bar is filled, and the roster opens last, when the current team is
    // known.
    explicit ActionMenuShell(const QSize& size = QSize())
    {
        // A default QSize is -1 by -1 and therefore invalid, which selects the plain start; only
        // the picture test passes a size.
        window = size.isValid() ? shell.startForWindow(size) : shell.start();
        base = shell.baseScreen();
        base->closeDialog();
        settleActionMenu();
        world = std::make_unique<rkv_test::ProfileWorld>();
        // The template import test creates and expects a saved game folder of exactly this name,
        // so the two must change together.
        database = std::make_unique<DATABASE>(QStringLiteral("Action Menu.lg"));
        database->m_bGameLoaded = true;
        // The global only borrows the database; the unique_ptr owns it, which is why the
        // destructor clears the global first.
        g_DATABASE = database.get();
        // Club and manager are both marked human, and club0 becomes the current team below. That
        // makes club0's players "own" and club1's players "theirs" in the tests.
        world->club0->humanTeam = true;
        world->manager->humanManager = true;
        base->showUpperArea(true);
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
        g_CurrentTeam = world->club0->id;
        base->openScreen(ScreenRequest::roster(-1, -1));
        settleActionMenu();
    }
    // Teardown runs backwards. Dialog and screen close first, and the settling lets their deferred
    // deletes run while world and database still exist. Then the global is cleared before its
    // database goes, and the shell stops last.
    ~ActionMenuShell()
    {
        base->closeDialog();
        base->closeCurrentScreen();
        settleActionMenu();
        g_DATABASE = nullptr;
        database.reset();
        world.reset();
        shell.stop();
    }
    void openProfile(int playerId)
    {
        // The request itself carries -1, so the player is passed through this global, which has to
        // be set before the screen opens.
        g_SelectedPlayerId = playerId;
        base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
        settleActionMenu();
    }
    // A letter to the manager that asks for his decision.
    Message* letter(int32_t kind, const QString& title)
    {
        // The kind is stored in the message's action field. The tests use the returned pointer for
        // its id after delivery and never delete it.
        auto* message = new Message;
        message->StampPersonal(world->manager);
        message->action = kind;
        message->SetTitle(title);
        message->SetBody(QStringLiteral("Your scouts have finished their reports."));
        database->DeliverMessage(message, true);
        return message;
    }
    // Asks the bar on every call instead of keeping a pointer, so a test sees the current menu
    // after a refresh.
    QMenu* menu() const { return base->upperArea()->actionMenu(); }

    rkv_test::ShellFixture shell;
    // Window and base are borrowed from the shell and are not deleted here.
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    std::unique_ptr<rkv_test::ProfileWorld> world;
    std::unique_ptr<DATABASE> database;
};

TEST(ActionMenuLive, TheProfilesMenuFollowsThePlayer)
{
    // One program run passes through four states: roster, retired player, own player and another
    // club's player. The menu is looked up again after each change, because entries found earlier
    // may be gone after a refresh.
    ActionMenuShell app;
    // The roster's own section: the assistant sets the club up and the roster shows it.
    QAction* setup = entry(app.menu(), QStringLiteral("AI Setup Organization"));
    // A missing entry would otherwise be dereferenced by the trigger below. A failed ASSERT
    // returns from the test, and the destructor of app still cleans up.
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    settleActionMenu();
    EXPECT_TRUE(entries(app.menu()).contains(QStringLiteral("AI Setup Organization")));

    // A retired player's profile offers nothing: the button stays but cannot open an empty menu.
    g_SelectedPlayerId = app.world->retiredId;
    // Opened directly because openProfile() passes false where this player needs true.
    app.base->openScreen(ScreenRequest::playerInfo(-1, true, PlayerInfoScreen::ProfilePage));
    settleActionMenu();
    EXPECT_TRUE(app.menu()->actions().isEmpty());
    ASSERT_NE(actionButton(app.base->upperArea()), nullptr);
    EXPECT_FALSE(actionButton(app.base->upperArea())->isEnabled());

    CPlayer* own = app.world->skater;
    // Clearing the captaincy makes "Appoint Captain" available whatever the world set up, and lets
    // the later check for his id prove that the trigger did it.
    app.world->club0->captain = -1;
    app.openProfile(own->id);
    QPushButton* button = actionButton(app.base->upperArea());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    const QStringList ownMenu = entries(app.menu());
    for (const char* text : {"Change Major Role", "Set Position To", "Change Jersey Number", "Appoint Captain",
                             "Buyout Rights"})
        EXPECT_TRUE(ownMenu.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(ownMenu.contains(QStringLiteral("Assign Scout")));

    // "Appoint Captain" gives him the letter at once; the refreshed menu no longer offers it.
    entry(app.menu(), QStringLiteral("Appoint Captain"))->trigger();
    settleActionMenu();
    EXPECT_EQ(app.world->club0->captain, own->id);
    EXPECT_FALSE(entries(app.menu()).contains(QStringLiteral("Appoint Captain")));

    // A submenu entry: the jersey number of the chosen entry.
    QAction* numbers = entry(app.menu(), QStringLiteral("Change Jersey Number"));
    ASSERT_NE(numbers, nullptr);
    ASSERT_NE(numbers->menu(), nullptr);
    // The numbers stand ten to a group: the first group's first number, chosen in its own submenu.
    QAction* firstGroup = numbers->menu()->actions().value(0);
    // value(0) on an empty list yields null instead of failing, so these checks also cover an
    // empty menu.
    ASSERT_NE(firstGroup, nullptr);
    ASSERT_NE(firstGroup->menu(), nullptr);
    QAction* first = firstGroup->menu()->actions().value(0);
    ASSERT_NE(first, nullptr);
    // The number is copied out before the trigger, since the action belongs to a menu that the
    // trigger may cause to be rebuilt.
    const int number = first->data().toInt();
    first->trigger();
    settleActionMenu();
    EXPECT_EQ(int(own->JerseyNumber), number);

    // Another club's player: the scout's submenu and a way to get him, and none of the editing.
    CPlayer* theirs = app.world->world.rosterOf(app.world->club1).value(3);
    // value(3) is the fourth player of the roster, or null if the club has fewer than four.
    ASSERT_NE(theirs, nullptr);
    app.openProfile(theirs->id);
    const QStringList otherMenu = entries(app.menu());
    EXPECT_TRUE(otherMenu.contains(QStringLiteral("Assign Scout")));
    EXPECT_FALSE(otherMenu.contains(QStringLiteral("Change Major Role")));
    // Any one of the three offers is enough; the test does not fix which one applies to this
    // player.
    EXPECT_TRUE(otherMenu.contains(QStringLiteral("Make Trade Offer")) ||
                otherMenu.contains(QStringLiteral("Make Transfer Offer")) ||
                otherMenu.contains(QStringLiteral("Offer Contract")));
}

// The profile's "Set Position To" and "Assign Scout" submenus, chosen on the real menu: the position is his and
// marked the manager's move, the idle scout goes to watch the player, and a player the club knows all about is
// refused with the reason and keeps the scout idle.
TEST(ActionMenuLive, TheProfilesPositionAndScoutSubmenusAct)
{
    ActionMenuShell app;
    // Collects the messages shown to the user so that they can be counted and read. The list grows
    // over the whole test, so later counts include earlier messages.
    RecordingDialogHost dialogs;
    CPlayer* own = app.world->skater;
    // Starts from false so that true after the trigger can be credited to the position change.
    own->LineupChanged = false;
    app.openProfile(own->id);
    QAction* positions = entry(app.menu(), QStringLiteral("Set Position To"));
    ASSERT_NE(positions, nullptr);
    ASSERT_NE(positions->menu(), nullptr);
    QAction* goalie = entry(positions->menu(), QStringLiteral("Goalie"));
    ASSERT_NE(goalie, nullptr) << "a skater may be made a goalie";
    // Taken as a plain copy, because the trigger overwrites Position and the old value is needed
    // for the check of the refreshed submenu.
    const int before = own->Position;
    goalie->trigger();
    settleActionMenu();
    EXPECT_EQ(own->Position, int(POSITION_GOALIE));
    EXPECT_TRUE(own->LineupChanged);
    // The refreshed menu offers his old position and no longer the new one.
    positions = entry(app.menu(), QStringLiteral("Set Position To"));
    ASSERT_NE(positions, nullptr);
    ASSERT_NE(positions->menu(), nullptr);
    EXPECT_EQ(entry(positions->menu(), QStringLiteral("Goalie")), nullptr);
    // The old position is known only as a number, so the entries are compared by the number in
    // their data and not by their text. The joined list serves the failure message.
    QStringList offered;
    for (QAction* a : positions->menu()->actions())
        offered << QString::number(a->data().toInt());
    EXPECT_TRUE(offered.contains(QString::number(before))) << qPrintable(offered.join(','));

    auto* scout = new CPersonal;
    scout->job = JOB_SCOUT;
    scout->teamId = app.world->club0->id;
    // Zero stands for an idle scout here; the test expects 1 once he has been sent out.
    scout->hasAssignment = 0;
    NameEntry first, last;
    first.name = QStringLiteral("Ilmari");
    last.name = QStringLiteral("Vaara");
    scout->SetFirstName(&first);
    scout->SetLastName(&last);
    g_PersonalList.append(scout);
    // The id is the scout's index in the list, so it can be set only after the append: as the
    // eleventh person he gets id 10.
    scout->id = g_PersonalList.size() - 1;
    // Opens the profile anew on each call, so the submenu reflects the scout's present state.
    // False means that he was not offered at all, which keeps that case apart from an assignment
    // that was offered and then refused.
    const auto chooseScout = [&](CPlayer* player) -> bool {
        app.openProfile(player->id);
        QAction* scouts = entry(app.menu(), QStringLiteral("Assign Scout"));
        if (!scouts || !scouts->menu())
            return false;
        QAction* him = entry(scouts->menu(), scout->GetFullName());
        if (!him)
            return false;
        him->trigger();
        settleActionMenu();
        return true;
    };

    // Another club's player the club knows all about: refused, the scout stays idle.
    CPlayer* known = app.world->world.rosterOf(app.world->club1).value(2);
    ASSERT_NE(known, nullptr);
    // This level 4 report, filed for the manager's own club, is what the test adds to bring about
    // the refusal.
    auto* complete = new ScoutReport;
    complete->teamId = app.world->club0->id;
    complete->level = 4;
    known->ScoutReports.append(complete);
    ASSERT_TRUE(chooseScout(known));
    // Asserted rather than expected, because first() below needs a list that is not empty.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first().title, QStringLiteral("Attention!"));
    EXPECT_EQ(dialogs.messages.first().text, QStringLiteral("This player has already been heavily scouted."));
    EXPECT_EQ(scout->hasAssignment, 0);

    CPlayer* theirs = app.world->world.rosterOf(app.world->club1).value(3);
    ASSERT_NE(theirs, nullptr);
    ASSERT_TRUE(chooseScout(theirs));
    // Still the one message from the refused player: 1 before, none added by this choice.
    EXPECT_EQ(dialogs.messages.size(), 1) << "no refusal";
    EXPECT_EQ(scout->hasAssignment, 1);
    // The default of -1 makes an empty list fail the comparison instead of reading past its end.
    EXPECT_EQ(scout->scoutCandidates.value(0, -1), theirs->id) << "the player first on his list";
    // Busy now, he is no longer offered.
    app.openProfile(theirs->id);
    QAction* scouts = entry(app.menu(), QStringLiteral("Assign Scout"));
    ASSERT_NE(scouts, nullptr);
    // The submenu itself must remain although the busy scout has left it; only his entry is
    // expected to be missing.
    ASSERT_NE(scouts->menu(), nullptr);
    EXPECT_EQ(entry(scouts->menu(), scout->GetFullName()), nullptr);
    // Taken off the global list before the delete, so that no dangling pointer stays behind for
    // the teardown of app.
    g_PersonalList.removeAll(scout);
    delete scout;
}

TEST(ActionMenuLive, TheInboxMenuAnswersTheSelectedMessage)
{
    ActionMenuShell app;
    // The kind -7 is the one for which the menu is expected to add "New Assignment" to the three
    // general commands.
    Message* reports = app.letter(-7, QStringLiteral("Scouting reports"));
    app.base->openScreen(ScreenRequest::news(reports->id, -1, -1));
    settleActionMenu();
    // Makes sure the news screen is the one on view, so that the entries checked next are its own.
    ASSERT_NE(qobject_cast<ManagerNewsScreen*>(app.base->currentScreen()), nullptr);
    EXPECT_EQ(entries(app.menu()), (QStringList{"Read All Messages", "Delete All Messages", "Delete Message",
                                                "New Assignment"}));
    QPushButton* button = actionButton(app.base->upperArea());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The button stands clear of the inbox's own buttons in the same row.
    for (int i = 0; i < 4; ++i) {
        // geometry() is relative to a widget's parent, so the comparison holds for buttons that
        // share one parent.
        QPushButton* inboxButton = app.base->upperArea()->inboxButton(i);
        EXPECT_FALSE(inboxButton->geometry().intersects(button->geometry())) << i;
    }
    // The answer goes the road of the letter's own link: answered once, and the menu keeps only the commands.
    entry(app.menu(), QStringLiteral("New Assignment"))->trigger();
    settleActionMenu();
    // The done mark sits on the link between this message and this manager, so both ids are needed
    // to find it.
    const MessageLink* link = app.database->FindMessageLink(reports->id, app.world->manager->id);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->done);
    // The same letter is opened again, so the shorter menu results from the answered link and not
    // from another selection.
    app.base->openScreen(ScreenRequest::news(reports->id, -1, -1));
    settleActionMenu();
    EXPECT_EQ(entries(app.menu()), (QStringList{"Read All Messages", "Delete All Messages", "Delete Message"}));
}

TEST(ActionMenuLive, TheScoutDialogStoresTheAssignment)
{
    ActionMenuShell app;
    auto* scout = new CPersonal;
    scout->job = JOB_SCOUT;
    scout->teamId = app.world->club0->id;
    NameEntry first, last;
    first.name = QStringLiteral("Ilmari");
    last.name = QStringLiteral("Vaara");
    scout->SetFirstName(&first);
    scout->SetLastName(&last);
    g_PersonalList.append(scout);
    // The dialog is requested by this id, so the scout must be in the list with his index set
    // before openDialog().
    scout->id = g_PersonalList.size() - 1;
    app.base->openDialog(DialogRequest::addScoutJob(scout->id));
    auto* dialog = qobject_cast<AddScoutJobDialog*>(app.base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* length = dialog->findChild<ComboBoxYellow*>(QStringLiteral("_LengthCombo"));
    auto* report = dialog->findChild<ComboBoxYellow*>(QStringLiteral("_FeedbackCombo"));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(length->currentText(), QStringLiteral("Permanent"));
    EXPECT_EQ(report->count(), 4);
    // Shortlist and free agents exclude each other and lock the area boxes.
    auto* freeAgents = dialog->findChild<CheckBoxYellow*>(QStringLiteral("_FreeAgents"));
    auto* shortlist = dialog->findChild<CheckBoxYellow*>(QStringLiteral("_Shortlist"));
    // The order is the point: free agents is ticked first, so ticking the shortlist has to untick
    // it. The team box stands for the area boxes, and is expected to open again once neither is
    // ticked.
    freeAgents->setChecked(true);
    shortlist->setChecked(true);
    EXPECT_FALSE(freeAgents->isChecked());
    EXPECT_FALSE(dialog->findChild<ComboBoxYellow*>(QStringLiteral("_TeamCombo"))->isEnabled());
    shortlist->setChecked(false);
    EXPECT_TRUE(dialog->findChild<ComboBoxYellow*>(QStringLiteral("_TeamCombo"))->isEnabled());
    // The slot is called directly, which takes the same path as OK without a simulated click.
    dialog->okReactionSlot();
    settleActionMenu();
    EXPECT_EQ(scout->hasAssignment, 1);
    // The size is asserted first because at() must not be given an index outside the list.
    ASSERT_EQ(scout->scoutingAssignment.size(), 21);
    EXPECT_EQ(scout->scoutingAssignment.at(13), 9999.0);
    EXPECT_EQ(app.base->currentDialog(), nullptr);
    g_PersonalList.removeAll(scout);
    delete scout;
}

// A minimum above its maximum: OK keeps the dialog open with the reason and gives the scout nothing; mended, it stores.
TEST(ActionMenuLive, TheScoutDialogRefusesAMinimumAboveItsMaximumAndSaysWhy)
{
    ActionMenuShell app;
    auto* scout = new CPersonal;
    scout->job = JOB_SCOUT;
    scout->teamId = app.world->club0->id;
    g_PersonalList.append(scout);
    scout->id = g_PersonalList.size() - 1;
    app.base->openDialog(DialogRequest::addScoutJob(scout->id));
    auto* dialog = qobject_cast<AddScoutJobDialog*>(app.base->currentDialog());
    ASSERT_NE(dialog, nullptr);
    auto* minimum = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("_MinAbility"));
    auto* maximum = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("_MaxAbility"));
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("scout_job_refusal"));
    // One check covers all three widgets, since each is dereferenced below.
    ASSERT_TRUE(minimum && maximum && refusal);
    EXPECT_FALSE(refusal->isVisible());
    // 5.0 against 2.0 is the refused pair, and both numbers must appear in the message with one
    // decimal.
    minimum->setValue(5.0);
    maximum->setValue(2.0);
    dialog->okReactionSlot();
    settleActionMenu();
    // It must be the same dialog object, not a fresh one, so that the manager's input survives and
    // the second OK below acts on it.
    EXPECT_EQ(app.base->currentDialog(), dialog);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text(), QStringLiteral("The minimum ability (5.0) is above the maximum (2.0)."));
    EXPECT_EQ(scout->hasAssignment, 0);
    EXPECT_TRUE(scout->scoutingAssignment.isEmpty());

    // Only the maximum changes, so 5.0 now lies under 6.0. Finding 5.0 at index 9 afterwards shows
    // that the minimum entered before the refusal was kept.
    maximum->setValue(6.0);
    dialog->okReactionSlot();
    settleActionMenu();
    EXPECT_EQ(scout->hasAssignment, 1);
    ASSERT_EQ(scout->scoutingAssignment.size(), 21);
    EXPECT_EQ(scout->scoutingAssignment.at(9), 5.0);
    EXPECT_EQ(app.base->currentDialog(), nullptr);
    g_PersonalList.removeAll(scout);
    delete scout;
}

// The chooser lambda captures nothing, so it leaves the folder it was given here for the test to
// read.
QString g_askedTemplateFolder;

// The template import starts where the exports go: "tactic_templates" in the saved game's folder, never a folder
// of the game's name under the program's working folder.
TEST(ActionMenuLive, TheTemplateImportStartsInTheSavedGamesTemplateFolder)
{
    ActionMenuShell app;
    const QDir saved(baseFolder(DUDA_SAVEDGAMES));
    // Only the game's folder is made here. The "tactic_templates" folder inside it is left out on
    // purpose of the check below, which expects it to exist after the import.
    ASSERT_TRUE(saved.mkpath(QStringLiteral("Action Menu.lg")));
    // Stands in for the file dialog, which would wait for a user. The empty result counts as a
    // cancel, so no template is imported and only the starting folder is tested.
    UpperArea::templateFileChooser = [](QWidget*, const QString&, const QString& folder, const QString&) {
        g_askedTemplateFolder = folder;
        return QString();  // cancelled
    };
    app.base->openScreen(ScreenRequest::tacticTemplates());
    settleActionMenu();
    QAction* import = entry(app.menu(), QStringLiteral("Import Template"));
    ASSERT_NE(import, nullptr);
    import->trigger();
    settleActionMenu();
    EXPECT_EQ(g_askedTemplateFolder, saved.absoluteFilePath(QStringLiteral("Action Menu.lg/tactic_templates")));
    EXPECT_TRUE(QDir(g_askedTemplateFolder).exists());
    // A relative path would have made the folder under the working directory; this check catches
    // that.
    EXPECT_FALSE(QDir::current().exists(QStringLiteral("Action Menu.lg")));
}

// Pictures ---------------------------------------------------------------------------------------------------

class ActionMenuOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip raised in SetUp() also keeps the test body from running, so other platforms
        // report the pictures as skipped and not as failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

// The window with the open menu drawn where it pops up.
QImage withMenu(Main* window, UpperArea* bar)
{
    QPushButton* button = actionButton(bar);
    QMenu* menu = bar->actionMenu();
    // The offset lines up the right edges: with a button 180 wide and a menu 240 wide, x is -60
    // and the menu ends at 180. Its top lies 27 pixels below the button's top.
    menu->popup(button->mapToGlobal(QPoint(button->width() - menu->width(), 27)));
    settleActionMenu();
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    // An open menu is a window of its own and is missing from the grab of the main window, so it
    // is painted in, with its screen position converted to window coordinates.
    painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    // Hidden again so that the popup does not stay open over the next step.
    menu->hide();
    return shot;
}

void keep(const QImage& image, const QString& name, const QSize& size)
{
    // The size becomes part of the name, as in "action_menu_profile_1920x1080.png", so the two
    // runs do not overwrite each other's pictures. A failed save is reported but does not stop the
    // test.
    const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                         QStringLiteral("/%1_%2x%3.png").arg(name).arg(size.width()).arg(size.height());
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

TEST_F(ActionMenuOnX, TheMenuOnTheProfileAndTheInboxAndTheScoutDialog)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // Lives for one pass of the loop, so the whole program is torn down and started again for
        // the second size.
        ActionMenuShell app(size);
        // Without the requested size the picture would carry a wrong size in its name, so the pass
        // ends here.
        ASSERT_EQ(app.window->size(), size);
        app.openProfile(app.world->skater->id);
        keep(withMenu(app.window, app.base->upperArea()), QStringLiteral("action_menu_profile"), size);

        Message* reports = app.letter(-7, QStringLiteral("Scouting reports"));
        app.base->openScreen(ScreenRequest::news(reports->id, -1, -1));
        settleActionMenu();
        keep(withMenu(app.window, app.base->upperArea()), QStringLiteral("action_menu_inbox"), size);

        auto* scout = new CPersonal;
        scout->job = JOB_SCOUT;
        scout->teamId = app.world->club0->id;
        NameEntry first, last;
        first.name = QStringLiteral("Ilmari");
        last.name = QStringLiteral("Vaara");
        scout->SetFirstName(&first);
        scout->SetLastName(&last);
        g_PersonalList.append(scout);
        scout->id = g_PersonalList.size() - 1;
        app.base->openDialog(DialogRequest::addScoutJob(scout->id));
        settleActionMenu();
        ASSERT_NE(app.base->currentDialog(), nullptr);
        // A plain grab of the window serves for the dialog; only the menu needs the extra painting
        // of withMenu().
        keep(app.window->grab().toImage(), QStringLiteral("scout_assignment_dialog"), size);
        // The dialog was opened for this scout, so it is closed and its deferred delete has run
        // before he is removed and deleted.
        app.base->closeDialog();
        settleActionMenu();
        g_PersonalList.removeAll(scout);
        delete scout;
    }
}

}  // namespace
