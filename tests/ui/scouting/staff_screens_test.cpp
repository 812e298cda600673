// The staff pages in the running program: the club's staff page with its boxes, menu and posts, the free staff
// hired through the contract dialog, the scouts' page and its commands, the staff profile from a link and turned by
// a link on it, each row and link that opens a profile naming its own person, the strip's profile and edit tabs of
// the person on view, the pages refreshed by their own selectors after another club was selected, the inbox's
// "Negotiate" opening the contract dialog that answers the letter, and the walk back and forth through the four
// pages with the top bar's history buttons.
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "news/inbox_answers.h"
#include "news/message.h"
#include "support/dialog_requests.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/sign_staff_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "ui/screens/roster/search_screen.h"
#include "ui/screens/scouting/scouting_screen.h"
#include "ui/screens/scouting/staff_free_agents_screen.h"
#include "ui/screens/scouting/staff_info_screen.h"
#include "ui/screens/scouting/team_staff_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class StaffScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        club = game->world->teams.at(0);
        game->manager->job = JOB_GENERAL_MANAGER;
        game->manager->id = g_CurrentManagerIndex;
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        game->world->league->m_dLevel = 1.0;
        coach = addStaff("Pavel", "Rusnak", JOB_HEAD_COACH, club->id, 400000);
        club->headCoachId = coach->id;
        assistant = addStaff("Olli", "Tammi", JOB_ASSISTANT_COACH, club->id, 80000);
        scout = addStaff("Rune", "Holm", JOB_SCOUT, club->id, 40000);
        freeScout = addStaff("Teo", "Varga", JOB_SCOUT, -1, 0);
        freeTrainer = addStaff("Ilse", "Brandt", JOB_TRAINER, -1, 0);
        club->staffCompensation = 0;
        club->staffBudget = club->GetStaffPayroll() + 5000000;
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeDialog();
        base->closeCurrentScreen();
        settle();
        for (CPersonal* p : staff) {
            g_PersonalList.removeAll(p);
            delete p;
        }
        qDeleteAll(names);
        game.reset();
        fx.stop();
        clearScreenHistory();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    CPersonal* addStaff(const char* first, const char* last, int job, int teamId, int salary)
    {
        auto* p = new CPersonal;
        p->id = g_PersonalList.size();
        p->firstName = name(first);
        p->lastName = name(last);
        p->job = job;
        p->teamId = teamId;
        p->salary = salary;
        p->reputation = 30;
        p->nation = 9999;
        p->birthCity = -1;
        p->scoutingRegionId = -1;
        p->scoutingStateId = -1;
        p->hasAssignment = 0;
        p->nationalTeamId = -1;
        p->contractYears = 2;
        g_PersonalList.append(p);
        staff << p;
        return p;
    }
    NameEntry* name(const char* text)
    {
        auto* e = new NameEntry;
        e->name = QString::fromLatin1(text);
        names << e;
        return e;
    }
    QString value(const char* objectName) const
    {
        const QLabel* label = base->currentScreen()->findChild<QLabel*>(QLatin1String(objectName));
        return label ? label->text() : QStringLiteral("(missing)");
    }
    static QStringList actionTexts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << a->text();
        return texts;
    }
    static int rowOf(const PersonnelTable* table, int idColumn, int id)
    {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(idColumn, Qt::DisplayRole).toInt() == id)
                return i;
        return -1;
    }

    // A left click on the table's row of that staff member, as the user makes it; false when he has no row.
    bool clickRow(PersonnelTable* table, int idColumn, const CPersonal* person)
    {
        const int row = table ? rowOf(table, idColumn, person->id) : -1;
        if (row < 0)
            return false;
        table->scrollToItem(table->topLevelItem(row));
        const QRect cell = table->visualItemRect(table->topLevelItem(row));
        const QPoint nameCell(cell.left() + 5, cell.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, nameCell);
        settle();
        return true;
    }
    QPushButton* stripTab(const char* name) const
    {
        ButtonLabel* strip = base->upperArea()->subMenuStrip;
        return strip ? strip->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }

    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    TeamLeagueMenu* openTeamMenu()
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        return base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
    }
    // Clicks the entry of that text in the TEAM menu; false when the menu or the entry is missing.
    bool clickTeamMenuEntry(const QString& text)
    {
        TeamLeagueMenu* menu = openTeamMenu();
        if (!menu)
            return false;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text) {
                button->click();
                settle();
                return true;
            }
        return false;
    }
    // A choice in one of the page's selectors, as the user makes it.
    void choose(const char* comboName, int index)
    {
        auto* combo = base->currentScreen()->findChild<ComboBox*>(QLatin1String(comboName));
        ASSERT_NE(combo, nullptr) << comboName;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        settle();
    }
    QString comboText(const char* comboName) const
    {
        const auto* combo = base->currentScreen()->findChild<ComboBox*>(QLatin1String(comboName));
        return combo ? combo->currentText() : QStringLiteral("(missing)");
    }
    // The top bar's Previous Screen / Next Screen button; false when it is not there to press.
    bool press(QPushButton* button)
    {
        if (!button || !button->isEnabled())
            return false;
        button->click();
        settle();
        return true;
    }
    bool back() { return press(base->upperArea()->backButton()); }
    bool next() { return press(base->upperArea()->nextButton()); }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
    CPersonal* coach = nullptr;
    CPersonal* assistant = nullptr;
    CPersonal* scout = nullptr;
    CPersonal* freeScout = nullptr;
    CPersonal* freeTrainer = nullptr;
    QList<CPersonal*> staff;
    QList<NameEntry*> names;
};

TEST_F(StaffScreens, TheClubsStaffPageShowsItsPeopleAndPutsAnAssistantIntoPosts)
{
    rkv_test::ConnectionGuard guard;
    openScreen(ScreenRequest::teamStaff().withStrip());
    settle();
    auto* screen = qobject_cast<TeamStaffScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(value("CoachName").contains(QStringLiteral("Pavel Rusnak")));
    EXPECT_TRUE(value("CoachName").contains(QStringLiteral("personal#%1").arg(coach->id)));
    EXPECT_EQ(value("GoalieCoachName"), QStringLiteral("-"));
    EXPECT_EQ(screen->table()->topLevelItemCount(), 4);  // the manager and his three staff
    // A right click on the assistant: release, the four posts; no renewal with two years left.
    g_SelectedStaffId = assistant->id;
    ASSERT_TRUE(screen->fillContextMenu());
    EXPECT_EQ(actionTexts(screen->contextMenu()),
              (QStringList{"Release Assistant Coach", "Assign Goalie Coach", "Assign Defensive Coach",
                           "Assign Offensive Coach", "Assign Skill Coach"}));
    // The post goes to the row the menu was opened on, whoever was selected since (a letter's sender, say).
    g_SelectedStaffId = scout->id;
    screen->contextMenu()->actions().at(1)->trigger();
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_GOALIE], assistant->id);
    EXPECT_TRUE(value("GoalieCoachName").contains(QStringLiteral("Olli Tammi")));
    // In his last year a scout may be renewed.
    scout->contractYears = 1;
    g_SelectedStaffId = scout->id;
    ASSERT_TRUE(screen->fillContextMenu());
    EXPECT_EQ(actionTexts(screen->contextMenu()), (QStringList{"Release Scout", "Assign Job", "Renew Contract"}));
    // Another club's page offers nothing.
    g_CurrentTeam = game->world->teams.at(1)->id;
    openScreen(ScreenRequest::teamStaff().withStrip());
    settle();
    g_SelectedStaffId = scout->id;
    EXPECT_FALSE(screen->fillContextMenu());
    // The content selector's fourth item is the misc skills.
    g_CurrentTeam = club->id;
    screen->ScoutTableContentSlot(3);
    EXPECT_EQ(screen->content(), 8);
    EXPECT_EQ(screen->table()->headerItem()->text(4), QStringLiteral("PHYSIO"));
}

TEST_F(StaffScreens, ALongNameInACoachBoxEndsInAnEllipsisWithinTheBoxAndKeepsItsLink)
{
    // An offensive coach whose name is longer than any coach box's value column, and a short one beside him.
    CPersonal* longName = addStaff("Barbarigo", "Franchini-Montecristo Dellavalle", JOB_ASSISTANT_COACH, club->id, 90000);
    club->coachingStaffSlots[COACH_SLOT_OFFENSIVE] = longName->id;
    club->coachingStaffSlots[COACH_SLOT_DEFENSIVE] = assistant->id;
    openScreen(ScreenRequest::teamStaff().withStrip());
    settle();
    auto* screen = qobject_cast<TeamStaffScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    const QLabel* cut = screen->findChild<QLabel*>(QStringLiteral("OffenseCoachName"));
    ASSERT_NE(cut, nullptr);
    EXPECT_LE(cut->sizeHint().width(), cut->width()) << cut->text().toStdString();
    EXPECT_TRUE(cut->text().contains(QStringLiteral("personal#%1").arg(longName->id)));
    EXPECT_TRUE(cut->text().contains(QStringLiteral("Barbarigo")));
    EXPECT_TRUE(cut->text().contains(QChar(0x2026)));
    EXPECT_EQ(cut->toolTip(), longName->GetFullName());
    // A name that fits is shown whole, without a tooltip.
    const QLabel* whole = screen->findChild<QLabel*>(QStringLiteral("DefenseCoachName"));
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->text().contains(QStringLiteral(">Olli Tammi<")));
    EXPECT_TRUE(whole->toolTip().isEmpty());
    club->coachingStaffSlots[COACH_SLOT_OFFENSIVE] = -1;
    club->coachingStaffSlots[COACH_SLOT_DEFENSIVE] = -1;
}

// A post given to an assistant whom the staff list no longer holds when the menu's entry is chosen: the command
// refuses, the manager hears why, and the post stays empty.
TEST_F(StaffScreens, APostForAStaffMemberNoLongerThereIsToldAndLeftEmpty)
{
    rkv_test::ConnectionGuard guard;
    RecordingDialogHost dialogs;
    openScreen(ScreenRequest::teamStaff().withStrip());
    settle();
    auto* screen = qobject_cast<TeamStaffScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    CPersonal* leaving = addStaff("Jari", "Kallio", JOB_ASSISTANT_COACH, club->id, 70000);  // the list's last
    g_SelectedStaffId = leaving->id;
    ASSERT_TRUE(screen->fillContextMenu());
    ASSERT_EQ(screen->contextMenu()->actions().value(1)->text(), QStringLiteral("Assign Goalie Coach"));
    g_PersonalList.removeAll(leaving);
    screen->contextMenu()->actions().at(1)->trigger();
    settle();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first().title, QStringLiteral("Attention!"));
    EXPECT_EQ(dialogs.messages.first().text, QStringLiteral("There is no such staff member."));
    EXPECT_EQ(club->coachingStaffSlots[COACH_SLOT_GOALIE], -1);
    EXPECT_EQ(value("GoalieCoachName"), QStringLiteral("-"));
}

TEST_F(StaffScreens, TheGeneralManagerWhoCoachesSeesTheAssistantCoachBox)
{
    game->manager->job = JOB_GM_HEAD_COACH;
    coach->teamId = -1;
    openScreen(ScreenRequest::teamStaff().withStrip());
    settle();
    const QList<QLabel*> header = base->currentScreen()->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel"));
    QStringList titles;
    for (const QLabel* l : header)
        titles << l->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("ASSISTANT COACH")));
    EXPECT_TRUE(value("CoachName").contains(QStringLiteral("Olli Tammi")));
}

TEST_F(StaffScreens, AScoutHiredFromTheFreeAgentsJoinsTheClubAndDrawsHisSalary)
{
    rkv_test::ConnectionGuard guard;
    openScreen(ScreenRequest::staffFreeAgents().withStrip());
    settle();
    auto* screen = qobject_cast<StaffFreeAgentsScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    const int freeRows = screen->table()->topLevelItemCount();
    ASSERT_GE(rowOf(screen->table(), 13, freeScout->id), 0);
    g_SelectedStaffId = freeTrainer->id;
    ASSERT_TRUE(screen->fillContextMenu());
    EXPECT_EQ(actionTexts(screen->contextMenu()), QStringList{"Hire Trainer"});
    EXPECT_TRUE(screen->contextMenu()->actions().at(0)->isEnabled());
    screen->StaffFilterContentSlot(3);  // "Scout"
    EXPECT_EQ(screen->jobFilter(), JOB_SCOUT);
    EXPECT_LT(screen->table()->topLevelItemCount(), freeRows);
    g_SelectedStaffId = freeScout->id;
    ASSERT_TRUE(screen->fillContextMenu());
    screen->contextMenu()->actions().at(0)->trigger();  // "Hire Scout"
    settle();
    auto* dialog = base->findChild<SignStaffDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->terms().offered());
    const int32_t salary = dialog->terms().salaries[0];
    dialog->okReactionSlot();
    settle();
    EXPECT_EQ(freeScout->teamId, club->id);
    EXPECT_EQ(freeScout->salary, salary);
    EXPECT_EQ(rowOf(screen->table(), 13, freeScout->id), -1) << "he has a club now";
    // The day's salary goes to the club's staff costs.
    const int32_t paidBefore = freeScout->salaryPaid;
    freeScout->PayDailySalary();
    EXPECT_GT(freeScout->salaryPaid, paidBefore);
}

// A staff menu's entry acts on the row it was opened on: another row, page or link that selects someone else
// while the menu or its dialog is up does not turn the hire, contract or release to him.
TEST_F(StaffScreens, AStaffMenusDialogActsOnTheRowItWasOpenedOnWhateverIsSelectedBeforeTheAnswer)
{
    rkv_test::ConnectionGuard guard;
    struct Case
    {
        ScreenRequest page;
        CPersonal* asked;     // the row the menu is opened on
        CPersonal* selected;  // who is selected meanwhile
        const char* entry;
        const char* dialog;   // the class of the dialog the entry opens
        int askedClubAfter;   // the asked one's club after OK
    };
    const Case cases[] = {
        {ScreenRequest::staffFreeAgents(), freeScout, freeTrainer, "Hire Scout", "SignStaffDialog", club->id},
        {ScreenRequest::teamStaff(), scout, assistant, "Release Scout", "QuestionDialog", -1},
        {ScreenRequest::teamStaff(), assistant, scout, "Release Assistant Coach", "QuestionDialog", -1},
    };
    {
        // "Assign Job" asks for the assignment of the row's scout.
        openScreen(ScreenRequest::teamStaff().withStrip());
        settle();
        auto* page = current<TeamStaffScreen>();
        ASSERT_NE(page, nullptr);
        g_SelectedStaffId = scout->id;
        ASSERT_TRUE(page->fillContextMenu());
        QSignalSpy asked(page, &TeamStaffScreen::scoutJobAsked);
        g_SelectedStaffId = assistant->id;
        for (QAction* a : page->contextMenu()->actions())
            if (a->text() == QLatin1String("Assign Job"))
                a->trigger();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.at(0).at(0).toInt(), scout->id);
        base->closeDialog();
        settle();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const int selectedClubBefore = c.selected->teamId;
        ScreenRequest request = c.page;
        openScreen(request.withStrip());
        settle();
        ScreenBase* page = base->currentScreen();
        ASSERT_NE(page, nullptr);
        g_SelectedStaffId = c.asked->id;
        auto* own = qobject_cast<TeamStaffScreen*>(page);
        auto* free = qobject_cast<StaffFreeAgentsScreen*>(page);
        ASSERT_TRUE(own ? own->fillContextMenu() : free && free->fillContextMenu());
        auto* staffPage = qobject_cast<StaffPageScreen*>(page);
        ASSERT_NE(staffPage, nullptr);
        QMenu* menu = staffPage->contextMenu();
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(c.entry))
                entry = a;
        ASSERT_NE(entry, nullptr) << actionTexts(menu).join(QStringLiteral(", ")).toStdString();

        g_SelectedStaffId = c.selected->id;
        entry->trigger();
        settle();
        BaseDialog* dialog = base->currentDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->metaObject()->className(), c.dialog);
        g_SelectedStaffId = c.selected->id;
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(ok->isVisibleTo(dialog)) << "the question names the asked row, which can be answered";
        ok->click();
        settle();
        EXPECT_EQ(c.asked->teamId, c.askedClubAfter);
        EXPECT_EQ(c.selected->teamId, selectedClubBefore) << "the one selected meanwhile is left as he was";
        base->closeDialog();
        settle();
    }
}

TEST_F(StaffScreens, TheScoutingPageShowsOwnScoutsAndNothingOfAnotherClub)
{
    rkv_test::ConnectionGuard guard;
    CPersonal* busy = addStaff("Erik", "Dahl", JOB_SCOUT, club->id, 30000);
    // An assignment of his own: the club's league, permanently.
    busy->SetScoutingAssignment(-1, game->world->league->m_iId, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 9999,
                                false, false, false, 1, false, false, false);
    openScreen(ScreenRequest::scouting().withStrip());
    settle();
    auto* screen = qobject_cast<ScoutingScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->content(), 5);
    EXPECT_EQ(screen->table()->topLevelItemCount(), 2) << "the assignments list only the scouts";
    EXPECT_GE(rowOf(screen->table(), 9, scout->id), 0);
    screen->ScoutTableContentSlot(1);  // "Info": every member of the club
    EXPECT_EQ(screen->table()->topLevelItemCount(), 5);
    const int coachRow = rowOf(screen->table(), 13, coach->id);
    ASSERT_GE(coachRow, 0);
    screen->OpenScoutSlot(screen->table()->topLevelItem(coachRow), 1);
    EXPECT_TRUE(screen->scoutMenu()->actions().isEmpty()) << "no job for a coach";
    // The computer gives only the idle scout a job; the busy one keeps his.
    const QString busyJob = busy->GetScoutingAssignmentText();
    emit base->upperArea()->kiAssignScouts();
    EXPECT_TRUE(scout->hasAssignment);
    EXPECT_EQ(busy->GetScoutingAssignmentText(), busyJob);
    emit base->upperArea()->clearScoutJobs();
    EXPECT_FALSE(scout->hasAssignment);
    EXPECT_FALSE(busy->hasAssignment);
    // Another club's page.
    g_CurrentTeam = game->world->teams.at(1)->id;
    openScreen(ScreenRequest::scouting().withStrip());
    settle();
    auto* info = screen->findChild<QLabel*>(QStringLiteral("HeaderInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisibleTo(screen));
    EXPECT_EQ(info->text(), QStringLiteral("NO INFO AVAILABLE"));
    EXPECT_FALSE(screen->table()->isVisibleTo(screen));
}

// A scout the game makes for the club (as a new world and the seasons' hiring make them) shows his nation's flag
// and his region, his home state, on the assignments list; one without either shows the flag cell empty and "-".
TEST_F(StaffScreens, TheAssignmentsListShowsEachScoutsFlagAndRegion)
{
    rkv_test::ConnectionGuard guard;
    CPersonal* made = CPersonal::AppendFictionalStaff(JOB_SCOUT, club->id);
    ASSERT_NE(made, nullptr);
    Nation* nation = Nation::get(made->nation);
    ASSERT_NE(nation, nullptr);
    // His nation's flag, as the game's pictures give one.
    const QPixmap keptFlag = nation->flag;
    QPixmap flag(30, 20);
    flag.fill(Qt::red);
    nation->flag = flag;
    const City* city = City::get(made->birthCity);
    ASSERT_NE(city, nullptr);
    const State* home = State::get(city->stateIndex);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(made->scoutingStateId, home->id) << "his home state is his scouting area";
    EXPECT_TRUE(made->IsInScoutingArea(nullptr, nullptr, club)) << "the club's city lies in his home state";

    openScreen(ScreenRequest::scouting().withStrip());
    settle();
    auto* screen = qobject_cast<ScoutingScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->content(), 5);
    const PersonnelTable* table = screen->table();
    const int row = rowOf(table, 9, made->id);
    ASSERT_GE(row, 0);
    QTreeWidgetItem* item = table->topLevelItem(row);
    EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("NAT"));
    EXPECT_EQ(table->headerItem()->text(3), QStringLiteral("REGION"));
    EXPECT_FALSE(item->icon(2).isNull()) << "the NAT cell shows his flag";
    EXPECT_EQ(item->text(3), home->GetName());
    // The fixture's own scout: no nation, no area.
    const int bare = rowOf(table, 9, scout->id);
    ASSERT_GE(bare, 0);
    EXPECT_TRUE(table->topLevelItem(bare)->icon(2).isNull());
    EXPECT_EQ(table->topLevelItem(bare)->text(3), QStringLiteral("-"));

    base->closeCurrentScreen();
    settle();
    nation->flag = keptFlag;
    g_PersonalList.removeAll(made);
    delete made;
}

// A page's own selectors refresh it without handing it the selection: another club selected meanwhile (by a dialog,
// a link, the top bar's menus) must not take the page, which still shows the manager's club and offers its commands.
TEST_F(StaffScreens, APageRefreshedByItsOwnSelectorKeepsTheClubItIsShownFor)
{
    rkv_test::ConnectionGuard guard;
    const struct {
        const char* name;
        ScreenRequest request;
        const char* selector;
        int item;
        std::function<void()> expectOwnClub;
    } cases[] = {
        {"the club's staff", ScreenRequest::teamStaff(), "staff_content", 2,
         [this] {
             EXPECT_TRUE(value("CoachName").contains(QStringLiteral("Pavel Rusnak")));
             auto* page = current<TeamStaffScreen>();
             ASSERT_NE(page, nullptr);
             EXPECT_EQ(page->table()->topLevelItemCount(), 4);
             g_SelectedStaffId = assistant->id;
             EXPECT_TRUE(page->fillContextMenu()) << "the manager's own club offers its commands";
         }},
        {"the staff free agents", ScreenRequest::staffFreeAgents(), "staff_content", 1,
         [this] {
             auto* page = current<StaffFreeAgentsScreen>();
             ASSERT_NE(page, nullptr);
             g_SelectedStaffId = freeTrainer->id;
             ASSERT_TRUE(page->fillContextMenu()) << "the manager's own club may hire";
             EXPECT_EQ(actionTexts(page->contextMenu()), QStringList{"Hire Trainer"});
         }},
        {"the scouts", ScreenRequest::scouting(), "scouting_content", 1,
         [this] {
             auto* page = current<ScoutingScreen>();
             ASSERT_NE(page, nullptr);
             EXPECT_TRUE(page->table()->isVisibleTo(page)) << "the scouts of the manager's own club";
             EXPECT_GE(rowOf(page->table(), 13, coach->id), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_CurrentTeam = club->id;
        openScreen(ScreenRequest(c.request).withStrip());
        settle();
        ASSERT_NE(base->currentScreen(), nullptr);
        ASSERT_EQ(base->currentScreen()->screenId(), c.request.screen);
        g_CurrentTeam = game->world->teams.at(1)->id;
        choose(c.selector, c.item);
        EXPECT_EQ(base->currentScreen()->subjectTeam(), club);
        c.expectOwnClub();
        openScreen(ScreenRequest::home());
        settle();
    }
    g_CurrentTeam = club->id;
}

TEST_F(StaffScreens, AStaffLinkOpensHisProfile)
{
    rkv_test::ConnectionGuard guard;
    base->links()->open(QStringLiteral("personal#%1").arg(coach->id));
    settle();
    auto* screen = qobject_cast<StaffInfoScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->staffId(), coach->id);
    // His name heads the details, as a player's does on his profile.
    ASSERT_FALSE(coach->GetFullName().trimmed().isEmpty());
    EXPECT_EQ(value("_Name"), coach->GetFullName().trimmed());
    EXPECT_EQ(value("_Job"), QStringLiteral("Head Coach"));
    EXPECT_EQ(value("_Nation"), QStringLiteral("-"));
    // Without a nation the row reads one "-": the flag's place is left out.
    ASSERT_NE(screen->findChild<QLabel*>(QStringLiteral("_Nation")), nullptr);
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("_Nation"))->isHidden());
    EXPECT_EQ(value("_NationInfo"), QStringLiteral("-"));
    EXPECT_EQ(value("_Box6Digit1"), QString::number(coach->coachingGoalies));
    // A link on the page to nobody: the page turns to him and shows dashes.
    base->links()->open(QStringLiteral("personal#99999"));
    settle();
    EXPECT_EQ(current<StaffInfoScreen>(), screen);
    EXPECT_EQ(screen->staffId(), 99999);
    EXPECT_EQ(value("_Name"), QStringLiteral("-"));
    EXPECT_EQ(value("_Job"), QStringLiteral("-"));
}

// The profile's person is its own: a link on it to another member turns the page to him, a refresh after another
// member was selected still shows him, and Back to the page after another page shows him again.
TEST_F(StaffScreens, AStaffLinkOnTheProfileTurnsItToHimAndBackShowsHimAgain)
{
    rkv_test::ConnectionGuard guard;
    resetScreenHistory();
    base->links()->open(QStringLiteral("personal#%1").arg(coach->id));
    settle();
    auto* screen = current<StaffInfoScreen>();
    ASSERT_NE(screen, nullptr);
    base->links()->open(QStringLiteral("personal#%1").arg(assistant->id));
    settle();
    EXPECT_EQ(current<StaffInfoScreen>(), screen) << "a link on the page turns it";
    EXPECT_EQ(screen->staffId(), assistant->id);
    EXPECT_EQ(value("_Job"), QStringLiteral("Assistant Coach"));
    // Another member selected (a row of another page's table): the refresh keeps the page's own.
    g_SelectedStaffId = scout->id;
    base->updateMainScreen();
    settle();
    EXPECT_EQ(screen->staffId(), assistant->id);
    EXPECT_EQ(value("_Job"), QStringLiteral("Assistant Coach"));

    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Personnel")));
    ASSERT_NE(current<TeamStaffScreen>(), nullptr);
    ASSERT_TRUE(back());
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);
    EXPECT_EQ(current<StaffInfoScreen>()->staffId(), assistant->id);
    EXPECT_EQ(value("_Job"), QStringLiteral("Assistant Coach"));
    EXPECT_EQ(g_SelectedStaffId, assistant->id) << "the top bar and the menus read the page's person";
}

// Each row and link that opens a staff member's profile names him in its request: the profile shows him, and he is
// the window's selection from then on, whoever was selected before the click.
TEST_F(StaffScreens, EveryRowAndLinkOpensTheProfileOfItsOwnPersonWhoeverWasSelected)
{
    rkv_test::ConnectionGuard guard;
    struct Case
    {
        const char* road;
        ScreenRequest page;  // the page the road starts from
        CPersonal* person;
        std::function<bool(CPersonal*)> open;
    };
    const Case cases[] = {
        {"the club's staff row", ScreenRequest::teamStaff(), scout,
         [this](CPersonal* p) {
             return current<TeamStaffScreen>() && clickRow(current<TeamStaffScreen>()->table(), 13, p);
         }},
        {"the staff free agents' row", ScreenRequest::staffFreeAgents(), freeTrainer,
         [this](CPersonal* p) {
             return current<StaffFreeAgentsScreen>() && clickRow(current<StaffFreeAgentsScreen>()->table(), 13, p);
         }},
        {"the scouts' page row", ScreenRequest::scouting(), assistant,
         [this](CPersonal* p) {
             if (!current<ScoutingScreen>())
                 return false;
             choose("scouting_content", 1);  // "Info": every member of the club
             return clickRow(current<ScoutingScreen>()->table(), 13, p);
         }},
        {"the team data sheet's link", ScreenRequest::teamData(), coach,
         [this](CPersonal* p) {
             auto* sheet = current<TeamDataScreen>();
             if (!sheet)
                 return false;
             sheet->openLabelLink(QUrl(QStringLiteral("person#%1").arg(p->id)));
             settle();
             return true;
         }},
        {"the staff search's row", ScreenRequest::search(0), coach,
         [this](CPersonal* p) {
             QPushButton* staffTab = stripTab("_searchStaff");
             if (!staffTab)
                 return false;
             staffTab->click();
             settle();
             auto* search = current<SearchScreen>();
             auto* edit = search ? search->findChild<QLineEdit*>(QStringLiteral("SearchPlayer")) : nullptr;
             if (!edit || search->tab() != 1)
                 return false;
             edit->setText(p->GetLastName());
             QTest::keyClick(edit, Qt::Key_Return);
             settle();
             return clickRow(search->staffTable(), 13, p);
         }},
        {"a staff link", ScreenRequest::home(), freeScout,
         [this](CPersonal* p) {
             base->links()->open(QStringLiteral("personal#%1").arg(p->id));
             settle();
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        g_CurrentTeam = club->id;
        openScreen(ScreenRequest(c.page).withStrip());
        settle();
        ASSERT_NE(base->currentScreen(), nullptr);
        ASSERT_EQ(base->currentScreen()->screenId(), c.page.screen);
        // Somebody else is selected: the coach, or the scout for the coach's own road.
        CPersonal* other = c.person == coach ? scout : coach;
        g_SelectedStaffId = other->id;
        PassingScreenNavigator navigator;
        ASSERT_TRUE(c.open(c.person)) << "the road's row or link is there";
        ASSERT_EQ(navigator.count(ScreenId::StaffInfo), 1);
        for (const ScreenRequest& r : navigator.requests)
            if (r.screen == ScreenId::StaffInfo)
                EXPECT_EQ(r.staff, c.person->id) << r.describe().toStdString();
        auto* profile = current<StaffInfoScreen>();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->staffId(), c.person->id);
        EXPECT_EQ(value("_Name"), c.person->GetFullName().trimmed());
        EXPECT_EQ(g_SelectedStaffId, c.person->id) << "the top bar and the menus read the page's person";
    }
}

// Back from one person's profile to another's shows the earlier one again; the strip's Edit and Profile tabs are for
// the person on view, even when another member was selected meanwhile (a letter answered over the page).
TEST_F(StaffScreens, BackShowsTheEarlierPersonsProfileAndTheStripsTabsStayWithThePersonOnView)
{
    rkv_test::ConnectionGuard guard;
    resetScreenHistory();
    game->manager->commissionerMode = true;
    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Personnel")));
    ASSERT_TRUE(clickRow(current<TeamStaffScreen>() ? current<TeamStaffScreen>()->table() : nullptr, 13, scout));
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);
    ASSERT_EQ(current<StaffInfoScreen>()->staffId(), scout->id);
    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Personnel")));
    ASSERT_TRUE(clickRow(current<TeamStaffScreen>() ? current<TeamStaffScreen>()->table() : nullptr, 13, assistant));
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);
    ASSERT_EQ(current<StaffInfoScreen>()->staffId(), assistant->id);

    ASSERT_TRUE(back());
    ASSERT_NE(current<TeamStaffScreen>(), nullptr);
    ASSERT_TRUE(back());
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);
    EXPECT_EQ(current<StaffInfoScreen>()->staffId(), scout->id);
    EXPECT_EQ(value("_Job"), QStringLiteral("Scout"));
    EXPECT_EQ(g_SelectedStaffId, scout->id);

    // The coach is selected while the scout's profile is on view: Edit edits the scout.
    g_SelectedStaffId = coach->id;
    QPushButton* edit = stripTab("_staffEdit");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    edit->click();
    settle();
    auto* editor = current<PersonalEditScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->staffId(), scout->id);
    EXPECT_EQ(g_SelectedStaffId, scout->id) << "the top bar reads the person edited";
    // And the strip's Profile from the editor shows him again.
    g_SelectedStaffId = assistant->id;
    QPushButton* profileTab = stripTab("_staffProfile");
    ASSERT_NE(profileTab, nullptr);
    profileTab->click();
    settle();
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);
    EXPECT_EQ(current<StaffInfoScreen>()->staffId(), scout->id);
    EXPECT_EQ(value("_Job"), QStringLiteral("Scout"));
    // Back to the editor: still the scout's.
    ASSERT_TRUE(back());
    ASSERT_NE(current<PersonalEditScreen>(), nullptr);
    EXPECT_EQ(current<PersonalEditScreen>()->staffId(), scout->id);
    EXPECT_EQ(g_SelectedStaffId, scout->id);
}

TEST_F(StaffScreens, TheInboxsNegotiateOpensTheContractDialogAndTheSigningAnswersTheLetter)
{
    scout->contractYears = 1;
    auto* m = new Message;
    m->date = QDate(g_WorldState->current_year + 1, 1, 1);
    m->delivery = DeliverToRecipient;
    m->recipientId = game->manager->id;
    m->senderId = scout->id;
    m->action = -9;
    m->SetTitle(QStringLiteral("Contract talks"));
    m->SetBody(QStringLiteral("My contract runs out."));
    g_DATABASE->AddMessage(m);
    m->id = int32_t(g_DATABASE->m_lMessages.indexOf(m)) + 1;
    auto* link = new MessageLink;
    link->messageId = m->id;
    link->personId = game->manager->id;
    link->popUp = true;
    g_DATABASE->AddMessageLink(link);
    // Another club's page was the last one shown: the letter is still the manager's, his scout renews with his club.
    CTeam* other = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team != club)
            other = team;
    ASSERT_NE(other, nullptr);
    g_CurrentTeam = other->id;
    // Another staff member selected before the link is followed: the letter's sender is the one who signs.
    g_SelectedStaffId = assistant->id;
    const int assistantYears = assistant->contractYears;
    base->links()->open(QStringLiteral("pmanswer#%1/15").arg(m->id));
    settle();
    auto* dialog = base->findChild<SignStaffDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentMessage(), m->id);
    g_SelectedStaffId = assistant->id;
    ASSERT_TRUE(dialog->terms().offered());
    const int seasons = dialog->terms().seasons[0];
    dialog->okReactionSlot();
    settle();
    EXPECT_EQ(scout->contractYears, seasons + 1) << "a renewal runs one season more";
    EXPECT_EQ(scout->teamId, club->id) << "renewed with the manager's club, not the club another page selected";
    EXPECT_EQ(assistant->contractYears, assistantYears) << "the staff member selected meanwhile signs nothing";
    EXPECT_TRUE(g_DATABASE->FindMessageLink(m->id, game->manager->id)->done);
    EXPECT_TRUE(m->GetBody().contains(QStringLiteral("Contract Renewed.")));
}

TEST_F(StaffScreens, BackAndNextBringTheFourStaffPagesBackAsTheyWereLeft)
{
    rkv_test::ConnectionGuard guard;
    resetScreenHistory();
    // TEAM > Personnel: the club's staff in the training view.
    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Personnel")));
    ASSERT_NE(current<TeamStaffScreen>(), nullptr);
    choose("staff_content", 2);
    ASSERT_EQ(current<TeamStaffScreen>()->content(), 2);
    const int clubStaffRows = current<TeamStaffScreen>()->table()->topLevelItemCount();
    // The strip's Free Agents, only the scouts.
    ButtonLabel* strip = base->upperArea()->subMenuStrip;
    ASSERT_NE(strip, nullptr);
    QPushButton* freeAgentsTab = strip->findChild<QPushButton*>(QStringLiteral("_staffFreeAgents"));
    ASSERT_NE(freeAgentsTab, nullptr);
    freeAgentsTab->click();
    settle();
    ASSERT_NE(current<StaffFreeAgentsScreen>(), nullptr);
    choose("staff_job_filter", 3);
    ASSERT_EQ(current<StaffFreeAgentsScreen>()->jobFilter(), JOB_SCOUT);
    // TEAM > Scouting, every member of the club.
    ASSERT_TRUE(clickTeamMenuEntry(QStringLiteral("Scouting")));
    ASSERT_NE(current<ScoutingScreen>(), nullptr);
    choose("scouting_content", 1);
    ASSERT_EQ(current<ScoutingScreen>()->content(), 0);
    const int scoutingRows = current<ScoutingScreen>()->table()->topLevelItemCount();
    // The coach's profile from a link.
    base->links()->open(QStringLiteral("personal#%1").arg(coach->id));
    settle();
    ASSERT_NE(current<StaffInfoScreen>(), nullptr);

    const auto expectScouting = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* page = current<ScoutingScreen>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->content(), 0);
        EXPECT_EQ(comboText("scouting_content"), QStringLiteral("Info"));
        EXPECT_TRUE(page->table()->isVisibleTo(page));
        EXPECT_EQ(page->table()->topLevelItemCount(), scoutingRows);
        EXPECT_GE(rowOf(page->table(), 13, coach->id), 0);
    };
    const auto expectFreeAgents = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* page = current<StaffFreeAgentsScreen>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->jobFilter(), JOB_SCOUT);
        EXPECT_EQ(comboText("staff_job_filter"), QStringLiteral("Scout"));
        EXPECT_GE(rowOf(page->table(), 13, freeScout->id), 0);
        EXPECT_EQ(rowOf(page->table(), 13, freeTrainer->id), -1);
    };
    const auto expectClubStaff = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* page = current<TeamStaffScreen>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->content(), 2);
        EXPECT_EQ(comboText("staff_content"), QStringLiteral("Training"));
        EXPECT_EQ(page->table()->topLevelItemCount(), clubStaffRows);
        EXPECT_TRUE(value("CoachName").contains(QStringLiteral("Pavel Rusnak")));
    };
    const auto expectProfile = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* page = current<StaffInfoScreen>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->staffId(), coach->id);
        EXPECT_EQ(value("_Job"), QStringLiteral("Head Coach"));
    };

    ASSERT_TRUE(back());
    expectScouting("back from the profile");
    ASSERT_TRUE(back());
    expectFreeAgents("back from the scouts");
    ASSERT_TRUE(back());
    expectClubStaff("back from the free agents");
    ASSERT_TRUE(next());
    expectFreeAgents("next from the club's staff");
    ASSERT_TRUE(next());
    expectScouting("next from the free agents");
    // The scouts' table names another member now: the profile still belongs to the coach.
    g_SelectedStaffId = scout->id;
    ASSERT_TRUE(next());
    expectProfile("next from the scouts");
    EXPECT_FALSE(base->upperArea()->nextButton()->isEnabled()) << "the profile is the newest page";

    // Another club chosen in the TEAM menu while the profile is on view: the pages behind it still belong to the
    // club they showed.
    TeamLeagueMenu* menu = openTeamMenu();
    ASSERT_NE(menu, nullptr);
    QList<QPushButton*> arrows = menu->findChildren<QPushButton*>(QStringLiteral("upper_area_next_button_small"));
    std::sort(arrows.begin(), arrows.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    ASSERT_GE(arrows.size(), 2);
    arrows.at(1)->click();  // the club arrow
    settle();
    ASSERT_NE(g_CurrentTeam, club->id);
    ASSERT_TRUE(back());
    expectScouting("back after another club was chosen");
    EXPECT_EQ(g_CurrentTeam, club->id);
    ASSERT_TRUE(back());
    expectFreeAgents("back again after another club was chosen");
    ASSERT_TRUE(back());
    expectClubStaff("back to the club's staff after another club was chosen");
}

}  // namespace
