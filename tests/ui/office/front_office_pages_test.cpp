// The front office pages in the running program: TEAM > Finances, MANAGER > Owner Confidence, Available Jobs,
// Achievements and Manager Options open their pages; the jobs list's menu leads to the job offer dialog, whose OK
// moves the manager, and to the owner's offer page, whose top bar "Accept Offer" moves him; an owner's offer page
// keeps its offer and "Accept Offer" takes it once; the achievements cover the window and BACK returns to the page
// they were opened over; without a cap every page that names the payroll names the season's salaries, however many
// days of them are paid; the club's room under the
// salary cap reads alike on Finances, the home page's finances box, the free-agent centre, the owner's job page, the
// contract offer and the salary obligations, over a club with a bought-out contract, an injured player and a
// player on another club's roster, in the off-season (the cap's cushion) and in the regular season (the in-season
// cap), while each page keeps its own captions.
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/apply_for_job_dialog.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/subscription_dialogs.h"
#include "ui/navigation/menus/manager_menu.h"
#include "ui/navigation/menus/national_teams_menu.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/office/apply_for_job_screen.h"
#include "ui/screens/office/board_confidence_screen.h"
#include "ui/screens/office/finance_screen.h"
#include "ui/screens/office/job_offers_screen.h"
#include "ui/screens/office/manager_options_screen.h"
#include "app/navigation/dialog_request.h"
#include "news/achievements.h"
#include "ui/screens/start/achievements_screen.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/world_state.h"
#include "app/home/home_boxes.h"
#include "app/navigation/screen_request.h"
#include "foundation/settings.h"
#include "ui/screens/contracts/transfer_center_screen.h"
#include "ui/screens/home/home_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/screens/roster/salary_obligations_screen.h"
#include "ui/widgets/home_box.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class FrontOfficePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        game->world->league->m_bPlayable = true;
        game->world->league->m_iFinancialValueA = 400000;
        game->world->league->m_iFinancialValueB = 400000;
        for (CTeam* team : qAsConst(game->world->teams)) {
            team->staffBudget = 3000000;
            team->playerBudget = 9000000;
            auto* owner = new CPersonal;
            owner->id = g_PersonalList.size();
            owner->job = JOB_TEAM_OWNER;
            owner->teamId = team->id;
            owner->confidence = 60;
            owner->patience = 10;
            owner->nationalTeamId = -1;
            g_PersonalList.append(owner);
            owners.append(owner);
        }
        manager()->job = JOB_GM_HEAD_COACH;
        manager()->salary = 300000;
        manager()->contractYears = 2;
        manager()->reputation = 90;
        club(0)->generalManagerId = g_CurrentManagerIndex;
        club(0)->headCoachId = g_CurrentManagerIndex;
        g_CurrentTeam = club(0)->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        for (QWidget* dialog : base->findChildren<BaseDialog*>())
            delete dialog;
        settle();
        // The owners, and the staff the computer hired for a club the manager left, go with the test.
        const QList<CPersonal*> staff = g_PersonalList;
        for (CPersonal* person : staff)
            if (person != manager()) {
                g_PersonalList.removeAll(person);
                delete person;
            }
        game.reset();
        fx.stop();
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }
    CPersonal* manager() const { return game->manager; }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QPushButton* entry(QWidget* menu, const QString& text)
    {
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    QPushButton* managerEntry(const QString& text)
    {
        base->upperArea()->OpenManagerMenu();
        settle();
        return entry(base->upperArea()->findChild<ManagerMenu*>(QStringLiteral("UpperAreaMenu")), text);
    }
    QPushButton* teamEntry(const QString& text)
    {
        base->upperArea()->OpenLeagueMenu();
        settle();
        return entry(base->upperArea()->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu")), text);
    }
    QLabel* label(const char* name) const
    {
        return base->currentScreen() ? base->currentScreen()->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    QList<CPersonal*> owners;
};

TEST_F(FrontOfficePages, FinancesFromTheTeamMenuWriteEveryFieldAndTheirColours)
{
    rkv_test::ConnectionGuard guard;
    QPushButton* finances = teamEntry(QStringLiteral("Finances"));
    ASSERT_NE(finances, nullptr);
    finances->click();
    settle();
    FinanceScreen* screen = current<FinanceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->teamId(), club(0)->id);
    ASSERT_NE(label("PayrollBudget"), nullptr);
    EXPECT_EQ(label("PayrollBudget")->text(), moneyToString(9000000));
    EXPECT_EQ(label("CashValue")->text(), QStringLiteral("$0"));
    EXPECT_EQ(label("AverageAttendanceValue")->text(), QStringLiteral("-"));  // no home game yet
    EXPECT_FALSE(label("PayrollBudgetRnk")->text().isEmpty());
    EXPECT_EQ(label("BalanceStaffValue")->styleSheet(), QStringLiteral("QLabel { color : green; }"));
    // An owner without a nation: his nationality reads one "-", with no empty place for a flag before it.
    owners.at(0)->nation = 9999;
    screen->updateScreen();
    ASSERT_NE(label("TeamownerNatVal"), nullptr);
    EXPECT_TRUE(label("TeamownerNatVal")->isHidden());
    EXPECT_EQ(label("TeamownerNatValInfo")->text(), QStringLiteral("-"));
    owners.at(0)->nation = 0;
    screen->updateScreen();
    EXPECT_FALSE(label("TeamownerNatVal")->isHidden());
    EXPECT_NE(label("TeamownerNatValInfo")->text(), QStringLiteral("-"));
    owners.at(0)->nation = 9999;
    screen->updateScreen();
    // A balance that becomes exactly 0 loses its green.
    club(0)->staffBudget = club(0)->staffExpensesToDate + club(0)->staffCompensation;
    screen->updateScreen();
    EXPECT_EQ(label("BalanceStaffValue")->text(), moneyToString(0));
    EXPECT_TRUE(label("BalanceStaffValue")->styleSheet().isEmpty());
    // Another club: its own text everywhere, the budget rank only on the manager's club.
    g_CurrentTeam = club(1)->id;
    screen->retarget(ScreenSubject::selection());  // as the shell does for a new selection
    screen->updateScreen();
    EXPECT_EQ(screen->teamId(), club(1)->id);
    EXPECT_EQ(label("PayrollBudgetRnk")->text(), QStringLiteral("-"));
    // A club without a league: every field "-", nothing of the last club.
    club(1)->leagueId = 77;
    screen->updateScreen();
    EXPECT_EQ(label("PayrollBudget")->text(), QStringLiteral("-"));
    EXPECT_EQ(label("TeamownerLastNameVal")->text(), QStringLiteral("-"));
    club(1)->leagueId = game->world->league->m_iId;
}

TEST_F(FrontOfficePages, OwnerConfidenceShowsTheJobSecurityBar)
{
    rkv_test::ConnectionGuard guard;
    owners.at(0)->confidence = 47;
    QPushButton* confidence = managerEntry(QStringLiteral("Owner Confidence"));
    ASSERT_NE(confidence, nullptr);
    confidence->click();
    settle();
    ASSERT_NE(current<BoardConfidenceScreen>(), nullptr);
    ASSERT_NE(label("_Box3Rating1"), nullptr);
    EXPECT_TRUE(label("_Box3Rating1")->styleSheet().contains(QLatin1String("rating_bar_09")));
    EXPECT_FALSE(label("_Box3Rating1")->isHidden());
    EXPECT_EQ(label("_Salary")->text(), moneyToString(300000));
    EXPECT_EQ(label("_Box2Digit2")->text(), QStringLiteral("10"));
    // Without an owner the bars show only their backgrounds.
    owners.at(0)->job = JOB_SCOUT;
    current<BoardConfidenceScreen>()->updateScreen();
    EXPECT_TRUE(label("_Box3Rating1")->isHidden());
    EXPECT_FALSE(label("_Box3BarBg1")->isHidden());
    EXPECT_EQ(label("_Box2Digit2")->text(), QStringLiteral("-"));
    // The owner box is titled in two words, and without an owner its nationality row reads one "-", not the flag's
    // and the abbreviation's both.
    bool ownerTitle = false;
    for (QLabel* title : current<BoardConfidenceScreen>()->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        ownerTitle = ownerTitle || title->text() == QLatin1String("TEAM OWNER");
    EXPECT_TRUE(ownerTitle);
    ASSERT_NE(label("_Nation"), nullptr);
    ASSERT_NE(label("_NationInfo"), nullptr);
    EXPECT_TRUE(label("_Nation")->isHidden());
    EXPECT_EQ(label("_NationInfo")->text(), QStringLiteral("-"));
    owners.at(0)->job = JOB_TEAM_OWNER;
    // An owner of a nation shows its flag again.
    owners.at(0)->nation = 0;
    current<BoardConfidenceScreen>()->updateScreen();
    EXPECT_FALSE(label("_Nation")->isHidden());
}

TEST_F(FrontOfficePages, AnAvailableJobsRowLeadsToTheOfferDialogWhoseOkMovesHim)
{
    rkv_test::ConnectionGuard guard;
    manager()->teamId = -1;
    club(0)->generalManagerId = -1;
    club(0)->headCoachId = -1;
    club(2)->gmOfferFlag = true;
    QPushButton* jobs = managerEntry(QStringLiteral("Available Jobs"));
    ASSERT_NE(jobs, nullptr);
    jobs->click();
    settle();
    JobOffersScreen* screen = current<JobOffersScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->table()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = screen->table()->topLevelItem(0);
    EXPECT_EQ(row->text(5), QString::number(club(2)->id));
    screen->setMenuShown(false);
    {
        // The club's name asks for its home page with the club as the subject.
        RecordingScreenNavigator navigator;
        screen->OpenTeamSlot(row, 0);
        EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::teamHome(club(2)->id)}));
    }
    screen->OpenTeamSlot(row, 1);
    ASSERT_EQ(screen->menu()->actions().size(), 2);
    EXPECT_EQ(screen->menu()->actions().at(0)->text(), QStringLiteral("Apply For Job"));
    EXPECT_EQ(screen->menu()->actions().at(1)->text(), QStringLiteral("Owner's Offer"));
    // Another club selected while the menu and then the dialog are up (a refresh, a link): the job is still the
    // row's club's.
    g_CurrentTeam = club(1)->id;
    screen->menu()->actions().at(0)->trigger();
    settle();
    ApplyForJobDialog* dialog = base->findChild<ApplyForJobDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->club(), club(2)->id);
    EXPECT_EQ(dialog->currentMessage(), -1);
    g_CurrentTeam = club(1)->id;
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    settle();
    EXPECT_EQ(manager()->teamId, club(2)->id);
    EXPECT_EQ(club(2)->generalManagerId, g_CurrentManagerIndex);
    EXPECT_EQ(g_CurrentTeam, club(2)->id);
}

TEST_F(FrontOfficePages, AnAvailableJobsRowsOwnersOfferOpensHisPageWhoseAcceptOfferMovesHim)
{
    rkv_test::ConnectionGuard guard;
    manager()->teamId = -1;
    club(0)->generalManagerId = -1;
    club(0)->headCoachId = -1;
    club(2)->gmOfferFlag = true;
    QPushButton* jobs = managerEntry(QStringLiteral("Available Jobs"));
    ASSERT_NE(jobs, nullptr);
    jobs->click();
    settle();
    JobOffersScreen* list = current<JobOffersScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->table()->topLevelItemCount(), 1);
    list->setMenuShown(false);
    list->OpenTeamSlot(list->table()->topLevelItem(0), 3);
    QAction* offer = nullptr;
    for (QAction* action : list->menu()->actions())
        if (action->text() == QStringLiteral("Owner's Offer"))
            offer = action;
    ASSERT_NE(offer, nullptr);
    g_CurrentTeam = club(1)->id;  // moved meanwhile: the page is still the row's club's
    offer->trigger();
    settle();
    ApplyForJobScreen* page = current<ApplyForJobScreen>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(label("_Team"), nullptr);
    EXPECT_TRUE(label("_Team")->text().contains(QStringLiteral("team#%1 ").arg(club(2)->id)));
    const int32_t salary = owners.at(2)->offerSalary;
    ASSERT_GT(salary, 0);
    EXPECT_TRUE(label("clip_content_background")->text().startsWith(QStringLiteral("Thank you")));

    // The top bar's "Accept Offer" on the page takes the job.
    QAction* accept = nullptr;
    for (int i = 0; i < 5 && !accept; ++i) {
        settle();
        QTest::qWait(10);
        for (QAction* action : base->upperArea()->actionMenu()->actions())
            if (action->text() == QStringLiteral("Accept Offer"))
                accept = action;
    }
    ASSERT_NE(accept, nullptr);
    accept->trigger();
    settle();
    EXPECT_EQ(manager()->teamId, club(2)->id);
    EXPECT_EQ(manager()->salary, salary);
    EXPECT_EQ(club(2)->generalManagerId, g_CurrentManagerIndex);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Home);
}

// MANAGER > Achievements, and the MANAGER popup's entry: every achievement over the whole window; BACK brings the
// top bar and the page it was opened over back.
TEST_F(FrontOfficePages, AchievementsFromTheManagerMenuCoverTheWindowAndBackReturnsToThePage)
{
    rkv_test::ConnectionGuard guard;
    // The program's achievements, as its start defines them; the test's own go with it.
    const bool defined = g_AchievementList.isEmpty();
    if (defined)
        defineAchievements();
    struct Undefine
    {
        bool on;
        ~Undefine()
        {
            if (!on)
                return;
            qDeleteAll(g_AchievementList);
            g_AchievementList.clear();
        }
    } undefine{defined};
    QPushButton* confidence = managerEntry(QStringLiteral("Owner Confidence"));
    ASSERT_NE(confidence, nullptr);
    confidence->click();
    settle();
    ASSERT_NE(current<BoardConfidenceScreen>(), nullptr);
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road);
        if (road == 0) {
            QPushButton* achievements = managerEntry(QStringLiteral("Achievements"));
            ASSERT_NE(achievements, nullptr);
            achievements->click();
        } else {
            base->openDialog(DialogRequest::popupMenu(3));
            settle();
            QPushButton* achievements = nullptr;
            for (QPushButton* button : base->findChildren<QPushButton*>(QStringLiteral("complex_menu_button")))
                if (button->text() == QStringLiteral("Achievements"))
                    achievements = button;
            ASSERT_NE(achievements, nullptr);
            achievements->click();
        }
        settle();
        AchievementsScreen* screen = current<AchievementsScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(base->upperArea()->isHidden());
        EXPECT_EQ(screen->geometry(), QRect(0, 0, base->width(), base->height()));
        EXPECT_EQ(screen->findChildren<AchievementInfoLabel*>().size(), 86);
        QPushButton* back = nullptr;
        for (QPushButton* button : screen->findChildren<QPushButton*>(QStringLiteral("action_button")))
            if (button->text() == QStringLiteral("BACK"))
                back = button;
        ASSERT_NE(back, nullptr);
        back->click();
        settle();
        EXPECT_FALSE(base->upperArea()->isHidden()) << "the game's top bar again";
        ASSERT_NE(current<BoardConfidenceScreen>(), nullptr) << "the page it was opened over";
        EXPECT_EQ(base->currentScreen()->y(), base->upperArea()->height());
    }
}

TEST_F(FrontOfficePages, AnOwnersOfferIsKeptUntilAcceptOfferTakesItOnce)
{
    rkv_test::ConnectionGuard guard;
    g_CurrentTeam = club(1)->id;
    base->openScreen(ScreenRequest::applyForJob());
    settle();
    ASSERT_NE(current<ApplyForJobScreen>(), nullptr);
    const int32_t salary = owners.at(1)->offerSalary;
    ASSERT_GT(salary, 0);
    ASSERT_NE(label("clip_content_background"), nullptr);
    EXPECT_TRUE(label("clip_content_background")->text().contains(moneyToString(salary)));
    EXPECT_TRUE(label("clip_content_background")->text().startsWith(QStringLiteral("Thank you")));
    // Away and back: the same offer.
    base->openScreen(ScreenRequest::finance());
    settle();
    g_CurrentTeam = club(1)->id;
    base->openScreen(ScreenRequest::applyForJob());
    settle();
    EXPECT_EQ(owners.at(1)->offerSalary, salary);
    // The top bar's "Accept Offer", twice.
    ApplyForJobScreen* screen = current<ApplyForJobScreen>();
    ASSERT_NE(screen, nullptr);
    QMetaObject::invokeMethod(base->upperArea(), "acceptJobOffer");
    screen->ContinueSlot();
    settle();
    EXPECT_EQ(manager()->teamId, club(1)->id);
    EXPECT_EQ(manager()->salary, salary);
    EXPECT_EQ(owners.at(1)->offerSalary, 0);
    EXPECT_FALSE(club(0)->humanTeam);
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::Home);  // the home screen
    ASSERT_EQ(manager()->jobHistory.size() / CPersonal::kJobHistoryRowLength, 1);
}

TEST_F(FrontOfficePages, ManagerOptionsWriteTheirSettingsAndBuildingWritesNothing)
{
    rkv_test::ConnectionGuard guard;
    CTeam* farm = club(3);
    farm->parentTeams[0] = club(0)->id;
    manager()->delegation = {uint16_t(farm->id), 1, 1, 1, 1, 1, 1, 1, 1, 1};
    manager()->breakOnInjury = true;
    const QList<uint16_t> before = manager()->delegation;
    QPushButton* options = managerEntry(QStringLiteral("Manager Options"));
    ASSERT_NE(options, nullptr);
    options->click();
    settle();
    ManagerOptionsScreen* screen = current<ManagerOptionsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(manager()->delegation, before);
    auto* injury = screen->findChild<QCheckBox*>(QStringLiteral("_Injury_Break"));
    auto* filter = screen->findChild<ComboBox*>(QStringLiteral("_InjuryFilter"));
    ASSERT_NE(injury, nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isEnabled());
    injury->click();
    EXPECT_FALSE(manager()->breakOnInjury);
    EXPECT_FALSE(filter->isEnabled());
    auto* transactions = screen->findChild<ComboBox*>(QStringLiteral("_TransactionsBox"));
    ASSERT_NE(transactions, nullptr);
    QMetaObject::invokeMethod(transactions, "activated", Q_ARG(int, 1));
    EXPECT_TRUE(manager()->aiTransactions);
    auto* farmBox = screen->findChild<QCheckBox*>(QString::number(farm->id));
    ASSERT_NE(farmBox, nullptr);
    EXPECT_TRUE(farmBox->isChecked());
    farmBox->click();
    EXPECT_EQ(manager()->delegation.at(1 + TASK_TRANSACTIONS), 0);
    EXPECT_EQ(manager()->delegation.at(1 + TASK_TRADES), 1);  // not a farm switch's task
    // The farm club's player usage, beside its switch: the best players by default; a choice is the club's own.
    auto* usage = screen->findChild<ComboBox*>(QString::number(farm->id));
    ASSERT_NE(usage, nullptr);
    ASSERT_EQ(usage->count(), 3);
    EXPECT_EQ(usage->itemText(0), QStringLiteral("Use Best Prospects"));
    EXPECT_EQ(usage->currentIndex(), int(CTeam::kUseBestPlayers));
    usage->setCurrentIndex(0);
    QMetaObject::invokeMethod(usage, "activated", Q_ARG(int, 0));
    EXPECT_EQ(farm->prospectWeightMode, CTeam::kUseBestProspects);
    EXPECT_EQ(club(0)->prospectWeightMode, CTeam::kUseBestPlayers);
    auto* commish = screen->findChild<QCheckBox*>(QStringLiteral("_CommishMode"));
    ASSERT_NE(commish, nullptr);
    commish->click();
    EXPECT_TRUE(manager()->commissionerMode);

    // "Add Team": the dialog's OK subscribes him to the chosen club, the list shows it with EDIT and REMOVE.
    QPushButton* addTeam = nullptr;
    for (QPushButton* button : screen->findChildren<QPushButton*>(QStringLiteral("action_button")))
        if (button->text() == QStringLiteral("Add Team"))
            addTeam = button;
    ASSERT_NE(addTeam, nullptr);
    addTeam->click();
    settle();
    AddSubscriptonDialog* add = base->findChild<AddSubscriptonDialog*>();
    ASSERT_NE(add, nullptr);
    ASSERT_NE(add->teamCombo(), nullptr);
    ASSERT_GT(add->teamCombo()->count(), 0);
    const int32_t chosen = add->teamCombo()->itemData(0).toInt();
    add->findChild<CheckBoxYellow*>(QStringLiteral("InjuriesBox"))->setChecked(false);
    add->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
    settle();
    ASSERT_EQ(manager()->teamSubscriptions.size(), 1);
    EXPECT_TRUE(manager()->IsSubscribed(-1, chosen, -1, 0));
    EXPECT_FALSE(manager()->IsSubscribed(-1, chosen, -1, 7));
    screen = current<ManagerOptionsScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->subscriptionArea()->widget(), nullptr);
    QList<QPushButton*> rowButtons = screen->subscriptionArea()->widget()->findChildren<QPushButton*>();
    ASSERT_EQ(rowButtons.size(), 2);
    // EDIT opens the categories of that club; SAVE writes them.
    rowButtons.at(0)->click();
    settle();
    NewsSubscriptionDialog* edit = base->findChild<NewsSubscriptionDialog*>();
    ASSERT_NE(edit, nullptr);
    auto* injuries = edit->findChild<CheckBoxYellow*>(QStringLiteral("InjuriesBox"));
    ASSERT_NE(injuries, nullptr);
    EXPECT_FALSE(injuries->isChecked());
    injuries->setChecked(true);
    edit->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))->click();
    settle();
    EXPECT_TRUE(manager()->IsSubscribed(-1, chosen, -1, 7));
    // REMOVE takes it out.
    screen = current<ManagerOptionsScreen>();
    rowButtons = screen->subscriptionArea()->widget()->findChildren<QPushButton*>();
    ASSERT_EQ(rowButtons.size(), 2);
    rowButtons.at(1)->click();
    settle();
    EXPECT_TRUE(manager()->teamSubscriptions.isEmpty());
}

// The world's pages draw every flag in one box, in its own proportions: a square flag stood taller than a wide
// one, its row with it, and the flags of neighbouring rows ran into each other.
TEST_F(FrontOfficePages, TheWorldsFlagsOfEveryShapeKeepOneRowHeight)
{
    rkv_test::ConnectionGuard guard;
    const QSize shapes[] = {{128, 64}, {64, 64}, {90, 60}, {150, 50}, {70, 100}};
    int n = 0;
    for (Nation* nation : qAsConst(game->world->nations)) {
        const QSize shape = shapes[n++ % 5];
        nation->flag = QPixmap(shape);
        nation->flag.fill(QColor(200, 20, 20));
        auto* team = new CTeam;  // the pages list the nations with a national team
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->index);
        team->nationalTeamCategory = 1;
        g_NationalTeamList.append(team);
    }
    for (const ScreenRequest& request : {ScreenRequest::world(), ScreenRequest::worldRanking()}) {
        base->openScreen(request);
        settle();
        auto* screen = qobject_cast<WorldTableScreen*>(base->currentScreen());
        ASSERT_NE(screen, nullptr);
        SCOPED_TRACE(screen->metaObject()->className());
        QTreeWidget* table = screen->table();
        ASSERT_EQ(table->topLevelItemCount(), game->world->nations.size());
        const QSize box = table->topLevelItem(0)->icon(2).availableSizes().value(0);
        EXPECT_EQ(box, kWorldTableFlagBox);
        const int height = table->visualItemRect(table->topLevelItem(0)).height();
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            SCOPED_TRACE(i);
            QTreeWidgetItem* row = table->topLevelItem(i);
            EXPECT_EQ(row->icon(2).availableSizes().value(0), box);
            EXPECT_EQ(table->visualItemRect(row).height(), height);
        }
        EXPECT_LT(box.height(), height) << "a gap between the flags of neighbouring rows";
    }
    base->closeCurrentScreen();
    settle();
    for (Nation* nation : qAsConst(game->world->nations))
        nation->flag = QPixmap();
    qDeleteAll(g_NationalTeamList);
    g_NationalTeamList.clear();
}

TEST_F(FrontOfficePages, TheInternationalMenusWorldColumnOpensTheWorldAndItsRanking)
{
    rkv_test::ConnectionGuard guard;
    for (Nation* nation : qAsConst(game->world->nations)) {
        auto* team = new CTeam;
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->index);
        team->nationalTeamCategory = 1;
        g_NationalTeamList.append(team);
        NationResult result;
        result.year = uint16_t(g_WorldState->current_year);
        result.points = uint16_t(100 + 10 * nation->index);
        nation->results.append(result);
    }
    const auto internationalEntry = [this](const QString& text) {
        base->upperArea()->OpenNatTeamsMenu();
        settle();
        return entry(base->upperArea()->findChild<NationalTeamsMenu*>(QStringLiteral("UpperAreaMenu")), text);
    };
    QPushButton* world = internationalEntry(QStringLiteral("Explore Game World"));
    ASSERT_NE(world, nullptr);
    world->click();
    settle();
    ASSERT_NE(current<WorldScreen>(), nullptr);
    EXPECT_EQ(current<WorldScreen>()->table()->topLevelItemCount(), game->world->nations.size());
    EXPECT_EQ(current<WorldScreen>()->table()->topLevelItem(0)->text(0), QStringLiteral("Canada"));
    QPushButton* ranking = internationalEntry(QStringLiteral("World Ranking"));
    ASSERT_NE(ranking, nullptr);
    ranking->click();
    settle();
    WorldRankingScreen* screen = current<WorldRankingScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->table()->topLevelItemCount(), game->world->nations.size());
    EXPECT_EQ(screen->table()->topLevelItem(0)->text(1), game->world->nations.last()->name);
    EXPECT_EQ(screen->table()->topLevelItem(0)->text(3), QStringLiteral("DIV 1A"));
    EXPECT_EQ(screen->table()->headerItem()->text(4),
              QStringLiteral("WC %1").arg(g_WorldState->current_year));
    base->closeCurrentScreen();
    settle();
    for (Nation* nation : qAsConst(game->world->nations))
        nation->results.clear();
    qDeleteAll(g_NationalTeamList);
    g_NationalTeamList.clear();
}

class CapRoomScreens : public FrontOfficePages
{
protected:
    void SetUp() override
    {
        FrontOfficePages::SetUp();
        game->world->generateRosters();
        game->world->rules->FreeAgents = true;
        game->world->rules->SalaryCap = 64300000;
        game->world->rules->SalaryFloor = 0;
        team = club(0);
        team->playerBudget = 60000000;
        team->regularSeasonSalaryCap = 64300000;
        // A club whose counts part ways: a buy-out charged against this season's cap, an injured player (his cap
        // hit off the cap payroll above the floor, his salary still paid) and a player of the organisation on
        // another club's roster (his cap hit counted, no salary of the club's roster).
        team->capPenalties[0] = 730872;
        const QList<CPlayer*> roster = game->world->rosterOf(team);
        ASSERT_GE(roster.size(), 3);
        roster.at(0)->RosterStatus = 1;
        roster.at(1)->teamId = club(3)->id;
        for (CPlayer* player : roster) {
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = team->id;
            contract.Status = CONTRACT_STATUS_CURRENT;
            for (int slot = 0; slot < Contract::kSlotCount; ++slot)
                contract.SetSalary(slot, 0, slot < 2 ? 2150000 : -1);
        }
    }
    template <class Screen>
    Screen* open(const ScreenRequest& request)
    {
        openScreen(request);
        settle();
        return current<Screen>();
    }
    static std::string textOf(QWidget* screen, const char* name)
    {
        const QLabel* label = screen ? screen->findChild<QLabel*>(QLatin1String(name)) : nullptr;
        return label ? label->text().toStdString() : std::string("<missing>");
    }
    // Whether some label of the screen reads the text, whole or (contains) in part.
    static bool showsText(QWidget* screen, const char* text, bool whole = true)
    {
        const QString wanted = QLatin1String(text);
        for (const QLabel* label : screen ? screen->findChildren<QLabel*>() : QList<QLabel*>())
            if (whole ? label->text() == wanted : label->text().contains(wanted))
                return true;
        return false;
    }
    // The this-season amount of a totals row of the salary obligations, as its cell shows it.
    static std::string obligationsThisSeason(SalaryObligationsScreen* screen, const QString& label)
    {
        Table* table = screen ? screen->table() : nullptr;
        for (int i = 0; table && i < table->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = table->topLevelItem(i);
            const auto* name = qobject_cast<QLabel*>(table->itemWidget(item, 0));
            if (name && name->text() == label) {
                const auto* amount = qobject_cast<QLabel*>(table->itemWidget(item, 1));
                return amount ? amount->text().toStdString() : std::string("<no cell>");
            }
        }
        return "<no row>";
    }
    CPlayer* freeAgent()
    {
        CPlayer* player = game->world->addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 27, game->world->league);
        player->FranchiseId = -1;
        player->SetLeagueRightsTeam(game->world->league->GetId(), RIGHTS_RELEASED);
        return player;
    }

    CTeam* team = nullptr;
};

TEST_F(CapRoomScreens, EveryScreenShowsTheRoomTheGameHoldsTheClubTo)
{
    rkv_test::ConnectionGuard guard;
    const struct
    {
        const char* name;
        uint16_t phase;
        int32_t inSeasonCap;
    } cases[] = {{"off-season, with the cap's cushion", SEASON_OFFSEASON, 64300000},
                 {"regular season, the in-season cap moved", SEASON_REGULAR, 65120000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->world->league->m_nSeasonPhase = c.phase;
        team->regularSeasonSalaryCap = c.inSeasonCap;
        const int32_t room = team->GetSalaryCapSpare(false);
        const std::string roomText = moneyToString(room).toStdString();
        const std::string capText = moneyToString(team->GetSalaryCap(false, true)).toStdString();
        const std::string leagueCap = moneyToString(64300000).toStdString();
        const std::string capHits = moneyToString(team->GetPayroll(true, true, false)).toStdString();
        const std::string activeRoster = moneyToString(team->GetPayroll(false, false, false)).toStdString();
        // The world counts apart: the league's cap, the roster's salaries and the open buy-out each move the room.
        ASSERT_NE(room, int64_t(64300000) - team->CurrentCapPenalty() - team->GetPayroll(true, true, false));
        ASSERT_NE(team->GetPayroll(true, true, false), team->GetPayroll(false, false, false));
        ASSERT_EQ(team->GetOfferedCapHit(), 0);

        // The pages that show the room beside a payroll and a cap: each its own payroll and cap, each its own
        // captions after the refresh (the contract offer's cap caption is its money rows' test's).
        g_SelectedPlayerId = freeAgent()->id;
        const struct
        {
            const char* page;
            const char* className;
            ScreenRequest request;
            const std::string& payroll;
            const std::string& cap;
            std::vector<const char*> captions;
        } pages[] = {{"Finances", "FinanceScreen", ScreenRequest::finance(), capHits, capText,
                      {"Cap Hit", "Cap Hit Penalties", "Team Salary Cap", "Salary Cap Space"}},
                     {"free-agent centre, no open offer", "TransferCenterScreen", ScreenRequest::transferCenter(),
                      capHits, leagueCap, {"Payroll Active Roster", "Salary Cap (Reg. Season)", "Salary Cap Space"}},
                     {"job page", "ApplyForJobScreen", ScreenRequest::applyForJob(), activeRoster, capText,
                      {"Payroll (Active Roster)", "Salary Cap", "Money Remaining"}},
                     {"contract offer", "ContractOfferScreen", ScreenRequest::contractOffer().withStrip(), capHits,
                      capText, {"Cap Hit", "Cap Hit Penalties", "Money Remaining"}}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            QWidget* screen = open<QWidget>(p.request);
            ASSERT_NE(screen, nullptr);
            ASSERT_STREQ(screen->metaObject()->className(), p.className);
            EXPECT_EQ(textOf(screen, "SalaryCapSpare"), roomText);
            EXPECT_EQ(textOf(screen, "SalaryCap"), p.cap);
            EXPECT_EQ(textOf(screen, "PayrollActiveRoster"), p.payroll);
            for (const char* caption : p.captions)
                EXPECT_TRUE(showsText(screen, caption)) << caption;
            for (const char* foreign : {"(In-Season)", "Cap Space after Offers"})
                EXPECT_FALSE(showsText(screen, foreign, false)) << foreign;
        }

        auto* obligations = open<SalaryObligationsScreen>(ScreenRequest::salaryObligations(false));
        ASSERT_NE(obligations, nullptr);
        ASSERT_EQ(obligations->mode(), 1);
        EXPECT_EQ(obligationsThisSeason(obligations, QStringLiteral("SALARY CAP SPACE")), roomText);

        ASSERT_NE(g_CSettings, nullptr);
        const uint16_t content = g_CSettings->home_content[4];
        g_CSettings->home_content[4] = HOME_FINANCES;
        auto* home = open<HomeScreen>(ScreenRequest::home());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(textOf(home->box(5), "SalaryCapSpare"), roomText) << "home page's finances";
        g_CSettings->home_content[4] = content;
    }
}

// Without a salary cap every page that names the club's payroll names the season's salaries of its players, the
// sum of its lists, also once days of them are paid (each day's fraction dropped from the expenses to date): what
// is paid and what is left to pay stand apart under their own captions.
TEST_F(CapRoomScreens, WithoutACapEveryPageNamesTheSeasonsSalariesAsThePayroll)
{
    rkv_test::ConnectionGuard guard;
    game->world->rules->SalaryCap = 0;
    team->capPenalties[0] = 0;
    game->world->league->m_nSeasonPhase = SEASON_REGULAR;
    // Each of the club's players at $2,150,000 this season, the one on another club's roster among them.
    const int64_t salaries = 2150000 * int64_t(game->world->rosterOf(team).size() + 1);
    ASSERT_EQ(clubContractSalaries(*team), salaries);
    for (int day = 0; day < 45; ++day)
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->FranchiseId == team->id)
                player->PayDailySalary();
    ASSERT_GT(team->playerExpensesToDate, 0);
    ASSERT_NE(int64_t(team->GetPayroll(true, false, false)), salaries) << "paid and still to pay tell apart";
    const std::string payroll = moneyToString(int32_t(salaries)).toStdString();
    g_SelectedPlayerId = freeAgent()->id;

    const struct
    {
        const char* page;
        ScreenRequest request;
        std::vector<const char*> labels;
    } pages[] = {{"Finances", ScreenRequest::finance(), {"CurrentPayroll", "PlayerPayrollVal", "PayrollActiveRoster"}},
                 {"free-agent centre", ScreenRequest::transferCenter(), {"CurrentPayroll"}},
                 {"job page", ScreenRequest::applyForJob(), {"CurrentPayroll"}},
                 {"contract offer", ScreenRequest::contractOffer().withStrip(), {"CurrentPayroll"}}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        QWidget* screen = open<QWidget>(p.request);
        ASSERT_NE(screen, nullptr);
        for (const char* name : p.labels)
            EXPECT_EQ(textOf(screen, name), payroll) << name;
    }
    auto* finances = open<QWidget>(ScreenRequest::finance());
    EXPECT_EQ(textOf(finances, "TotalExpensesToDate"), moneyToString(team->playerExpensesToDate).toStdString());
    EXPECT_EQ(textOf(finances, "RemainingExpenses"), moneyToString(team->GetRemainingExpenses(true)).toStdString());

    auto* roster = open<RosterScreen>(ScreenRequest::roster());
    ASSERT_NE(roster, nullptr);
    const QLabel* footer = roster->findChild<QLabel*>(QStringLiteral("NumberLabel"));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->text().contains(QString::fromStdString(payroll))) << qPrintable(footer->text());

    ASSERT_NE(g_CSettings, nullptr);
    const uint16_t content = g_CSettings->home_content[4];
    g_CSettings->home_content[4] = HOME_FINANCES;
    auto* home = open<HomeScreen>(ScreenRequest::home());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(textOf(home->box(5), "CurrentPayroll"), payroll) << "home page's finances";
    g_CSettings->home_content[4] = content;
}

// The free-agent centre's cap space is the room once the open offers are signed, under the box's own caption.
TEST_F(CapRoomScreens, TheFreeAgentCentreTakesTheOpenOffersOffTheRoom)
{
    rkv_test::ConnectionGuard guard;
    game->world->league->m_nSeasonPhase = SEASON_OFFSEASON;
    CPlayer* wanted = freeAgent();
    wanted->AddContract();
    Contract& offer = wanted->Contracts.last();
    offer.TeamId = team->id;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.WillSign = true;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        offer.SetSalary(slot, 0, slot < 2 ? 1500000 : -1);
    const int32_t offered = team->GetOfferedCapHit();
    ASSERT_GT(offered, 0);
    auto* centre = open<TransferCenterScreen>(ScreenRequest::transferCenter());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(textOf(centre, "SalaryCapSpare"), moneyToString(team->GetSalaryCapSpare(false) - offered).toStdString());
    EXPECT_EQ(textOf(centre, "OfferedContractsTwo"), moneyToString(offered).toStdString());
    EXPECT_TRUE(showsText(centre, "Salary Cap Space"));
}

}  // namespace
