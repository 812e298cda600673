// The quick-start builder tried as a new user on the shipped master database: every page of its window, the
// quick start it writes offered by LOAD QUICKSTART, and a new game from it entered and played for a week (offscreen;
// the pictures on the X server take the home screen and the rosters from the run's shared save of that road).
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "support/played_games.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "support/widgets/dialog_controls.h"
#include "ui/dialogs/create_manager_dialog.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/select_leagues_dialog.h"
#include "ui/dialogs/start_game_dialog.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

namespace {

using rkv_test::buttonWithText;
using rkv_test::teamAction;

// Runs the event loop by hand so that work queued by a click or a screen change is finished before
// the next check. The DeferredDelete pass is needed because processEvents() alone does not delete
// widgets released with deleteLater() when called outside a running event loop. Five rounds with a
// 10 ms wait each also let short timers fire, and work queued by one round runs in the next.
void settleStartGameDialogRoad()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

// Scope guard for the dialog's static flag: on while the object lives and off when it goes, also
// when an ASSERT returns early. It sets false rather than the earlier value, so it must not be
// nested.
struct HoldLeagueDetail
{
    HoldLeagueDetail() { StartGameDialog::s_holdLeagueDetail = true; }
    ~HoldLeagueDetail() { StartGameDialog::s_holdLeagueDetail = false; }
};

// The entries in display order. A null box gives an empty list instead of a crash.
QStringList texts(const ComboBox* box)
{
    QStringList all;
    for (int i = 0; box && i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

// A list a player reads: no entry twice.
void expectEachOnce(const QStringList& entries, const char* what)
{
    // Every repeat after the first sighting is reported by itself: A, B, A, A gives two failures,
    // both naming A.
    QSet<QString> seen;
    for (const QString& entry : entries) {
        EXPECT_FALSE(seen.contains(entry)) << what << ": \"" << qPrintable(entry) << "\" twice";
        seen.insert(entry);
    }
}

// The button with exactly this caption that would show if the dialog were shown, or nullptr.
// isVisibleTo() skips buttons on hidden pages, which matters for a caption such as "Continue" that
// is pressed on several pages. Callers also use the nullptr to check that a start is not offered.
QPushButton* shownStart(StartGameDialog* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisibleTo(dialog))
            return button;
    return nullptr;
}

// One walk along the whole road, steered by the window size alone: a valid size means pictures and
// cut-text checks with the shared save, an invalid one means entering the written quick start and
// playing it. The steps share the program's globals and the current dialog, so their order is
// fixed. The helpers return void because gtest's ASSERT macros need that.
class BuilderAsNewUser
{
public:
    explicit BuilderAsNewUser(const QSize& windowSize) : m_size(windowSize) {}

    void run()
    {
        // A default QSize is -1 by -1 and so invalid, while 1920 by 1080 is valid. The platform
        // itself is not looked at here; the tests that pass a size check it first.
        const bool onX = m_size.isValid();
        Main* window = onX ? fx.startForWindow(m_size) : fx.start();
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        settleStartGameDialogRoad();
        rkv_test::ConnectionGuard guard;
        // Held until run() returns, so the flag covers the builder and also the game opened after
        // it.
        HoldLeagueDetail hold;
        // Does nothing offscreen. Otherwise it lets the window settle and saves a picture of the
        // whole window, for example builder_road_home_1920x1080.png. The cut-text check covers
        // only the widget passed in, and both checks are EXPECTs, so one bad page does not keep
        // the later ones from being pictured.
        auto look = [&](const char* name, QWidget* cutRoot) {
            if (!onX)
                return;
            settleStartGameDialogRoad();
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/builder_road_%1_%2x%3.png")
                                     .arg(QLatin1String(name))
                                     .arg(m_size.width())
                                     .arg(m_size.height());
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
            const QStringList cut = rkv_test::cutTexts(cutRoot);
            EXPECT_TRUE(cut.isEmpty()) << name << ":\n" << cut.join('\n').toStdString();
        };

        base->openDialog(DialogRequest::quickstartBuilder());
        // A QPointer turns null by itself when the dialog is deleted, which is what the closing
        // check further down relies on.
        QPointer<StartGameDialog> dialog = base->findChild<StartGameDialog*>(QStringLiteral("Popup"));
        ASSERT_TRUE(dialog);

        // The database page names both master databases; each offers its own starts.
        auto* databases = dialog->findChild<ComboBox*>(QStringLiteral("_DatabaseCombo"));
        ASSERT_NE(databases, nullptr);
        // Fatal, because the steps below pick index 1.
        ASSERT_EQ(databases->count(), 2);
        EXPECT_EQ(texts(databases), (QStringList{"Opening Day", "Opening Day, top and farm leagues"}));
        auto* name = dialog->findChild<QLabel*>(QStringLiteral("_name"));
        databases->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to stand for the player's pick. The same pair of calls is
        // used for the leagues further down.
        emit databases->activated(1);
        EXPECT_EQ(name->text(), QStringLiteral("Opening Day, top and farm leagues"));
        EXPECT_NE(shownStart(dialog, QStringLiteral("Final 2014/2105")), nullptr);
        EXPECT_EQ(shownStart(dialog, QStringLiteral("Historical")), nullptr);
        EXPECT_EQ(shownStart(dialog, QStringLiteral("Opening Day 2016")), nullptr);
        // Back to the first database: the start pressed next, "Opening Day 2016", is not shown for
        // the second one.
        databases->setCurrentIndex(0);
        emit databases->activated(0);
        EXPECT_EQ(name->text(), QStringLiteral("Opening Day"));
        EXPECT_EQ(shownStart(dialog, QStringLiteral("Final 2014/2105")), nullptr);
        EXPECT_NE(shownStart(dialog, QStringLiteral("Current 2016")), nullptr);
        look("database", dialog);

        // League detail: every league of the shipped master once, each at "Full Detail".
        QPushButton* openingDay = shownStart(dialog, QStringLiteral("Opening Day 2016"));
        ASSERT_NE(openingDay, nullptr);
        openingDay->click();
        // Checked right after the click with no settling between, so the page has to change within
        // the click itself. If a message came up instead, its text goes into the failure.
        ASSERT_EQ(dialog->currentPage, QuickStartWizard::LeagueDetailPage) << qPrintable(messageText());
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("leagueDetailTable"));
        ASSERT_NE(table, nullptr);
        QStringList leagueNames;
        for (int i = 0; i < table->rowCount(); ++i) {
            leagueNames << table->item(i, 0)->text();
            // The combo boxes are numbered by table row, so row 0 belongs to _LeagueDetailCombo0.
            auto* detail = dialog->findChild<ComboBox*>(QStringLiteral("_LeagueDetailCombo%1").arg(i));
            ASSERT_NE(detail, nullptr) << i;
            EXPECT_EQ(detail->currentText(), QStringLiteral("Full Detail"));
        }
        EXPECT_GT(leagueNames.size(), 1);
        expectEachOnce(leagueNames, "league detail");
        look("league_detail", dialog);

        // Create user: the world is made; its lists read once each.
        shownStart(dialog, QStringLiteral("Continue"))->click();
        ASSERT_EQ(dialog->currentPage, QuickStartWizard::CreateUserPage);
        expectEachOnce(texts(dialog->findChild<ComboBox*>(QStringLiteral("_NationCombo"))), "nations");
        expectEachOnce(texts(dialog->findChild<ComboBox*>(QStringLiteral("_FavTeamLeague"))), "favourite leagues");
        EXPECT_GT(dialog->findChild<ComboBox*>(QStringLiteral("_FavTeam"))->count(), 0);
        look("create_user", dialog);
        // Called only now because the world lists it reads are filled when this page is reached.
        expectAWorldAPlayerWouldPlay();

        // Select team: each playable league lists its clubs, and a club shows its roster.
        shownStart(dialog, QStringLiteral("Continue"))->click();
        ASSERT_EQ(dialog->currentPage, QuickStartWizard::SelectTeamPage);
        auto* leagues = dialog->findChild<ComboBox*>(QStringLiteral("_LeagueCombo"));
        ASSERT_GT(leagues->count(), 0);
        expectEachOnce(texts(leagues), "playable leagues");
        // Both tables carry the same object name and are told apart by position: 0 lists the
        // clubs, 1 the roster of the clicked club. The count is asserted before either index is
        // used.
        const QList<Table*> tables = dialog->findChildren<Table*>(QStringLiteral("DBTable"));
        ASSERT_EQ(tables.size(), 2);
        for (int l = 0; l < leagues->count(); ++l) {
            leagues->setCurrentIndex(l);
            emit leagues->activated(l);
            EXPECT_GT(tables.at(0)->topLevelItemCount(), 1) << qPrintable(leagues->itemText(l));
        }
        leagues->setCurrentIndex(0);
        emit leagues->activated(0);
        // Takes the first row whose second column does not read as a negative number. toInt()
        // gives 0 for text that is no number, so a row with "-1" is passed over while one with an
        // empty cell would be taken.
        QTreeWidgetItem* club = nullptr;
        for (int i = 0; i < tables.at(0)->topLevelItemCount() && !club; ++i)
            if (tables.at(0)->topLevelItem(i)->text(1).toInt() >= 0)
                club = tables.at(0)->topLevelItem(i);
        ASSERT_NE(club, nullptr);
        emit tables.at(0)->itemClicked(club, 0);
        EXPECT_GE(tables.at(1)->topLevelItemCount(), 20) << "a club of the top league shows its roster";
        look("select_team", dialog);

        // "Quickstart Finished", and the window closed by its own button.
        shownStart(dialog, QStringLiteral("Continue"))->click();
        EXPECT_EQ(messageText(), QStringLiteral("Quickstart Finished"));
        // This closes the message only; the builder is still open behind it and goes by its own
        // button on the next line.
        base->closeDialog();
        dialog->findChild<QPushButton*>(QStringLiteral("close"))->click();
        settleStartGameDialogRoad();
        // The settling before this runs the deferred deletes, so a null pointer shows that the
        // dialog was really deleted and not just hidden.
        EXPECT_TRUE(dialog.isNull());

        // Offscreen the new game is made of what was written; on the X server, where only the pictures are new,
        // the run's shared save of the same road is opened.
        if (onX)
            openTheRunsSave();
        else
            enterTheWrittenQuickStart();
        // A failed ASSERT inside a helper leaves only that helper. Without this check the road
        // would go on with no game open. EXPECT failures do not stop it here.
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(qobject_cast<HomeScreen*>(base->currentScreen())) << qPrintable(messageText());
        look("home", base);
        base->openScreen(ScreenRequest::roster());
        settleStartGameDialogRoad();
        look("roster", base);
        expectPicturesAndLevelsOfTheShownClubs();
        // A club abroad: its roster with the flags of its players and the stars its league's levels give.
        const int32_t managed = g_CurrentTeam;
        const CTeam* abroad = nullptr;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            // The league is looked up only for an active club; a null club or an inactive one
            // gives no league and is skipped. The first club that fits is kept.
            const CLeague* league = team && team->IsActive() ? CLeague::get(team->leagueId) : nullptr;
            if (!abroad && league && league->GetAbbreviation() == QLatin1String("SHU"))
                abroad = team;
        }
        ASSERT_TRUE(abroad);
        g_CurrentTeam = abroad->id;
        base->openScreen(ScreenRequest::roster());
        settleStartGameDialogRoad();
        look("roster_abroad", base);
        g_CurrentTeam = managed;
        base->openHomeScreen(false);
        settleStartGameDialogRoad();

        // The week's play is the offscreen run's to check: on the X server only the pictures are new.
        if (!onX)
            playAWeek();
        fx.stop();
    }

private:
    // Goes through three dialogs in turn: the quick start list, the league selection and the
    // manager creation. Each is fetched anew as the current dialog after settling, and a wrong
    // type fails with the text of whatever message stands there instead. The caller checks that
    // the home screen is reached.
    void enterTheWrittenQuickStart()
    {
        // LOAD QUICKSTART offers what was written; its OK makes a new game of it.
        base->openDialog(DialogRequest::loadQuickstart());
        auto* choice = qobject_cast<LoadQuickstartDialog*>(base->currentDialog());
        ASSERT_NE(choice, nullptr);
        QTreeWidgetItem* written = nullptr;
        for (QTreeWidget* list : choice->findChildren<QTreeWidget*>())
            for (int i = 0; i < list->topLevelItemCount() && !written; ++i) {
                // The name is shown by a label set into the row, not by the item's own text, so
                // the item widget is read. Once a row is found, the inner loop ends at once for
                // any further list.
                auto* label = qobject_cast<QLabel*>(list->itemWidget(list->topLevelItem(i), 0));
                if (label && label->text() == QLatin1String("OpeningDay")) {
                    written = list->topLevelItem(i);
                    emit list->itemClicked(written, 0);
                }
            }
        ASSERT_NE(written, nullptr) << "the written quick start is offered";
        QTest::mouseClick(choice->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
        settleStartGameDialogRoad();
        ASSERT_TRUE(g_DATABASE);
        auto* select = qobject_cast<SelectLeaguesDialog*>(base->currentDialog());
        ASSERT_TRUE(select) << qPrintable(messageText());
        QTest::mouseClick(select->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
        settleStartGameDialogRoad();
        auto* manager = qobject_cast<CreateManagerDialog*>(base->currentDialog());
        ASSERT_TRUE(manager) << qPrintable(messageText());
        QTest::mouseClick(buttonWithText(manager, QStringLiteral("No")), Qt::LeftButton);
        auto* clubs = manager->findChild<QPushButton*>(QStringLiteral("LeagueComboYellow"));
        ASSERT_TRUE(clubs && clubs->menu());
        QAction* first = teamAction(clubs->menu(), 0);
        ASSERT_TRUE(first);
        first->trigger();
        // One OK for each of three pages, with the button looked up again every time.
        for (int page = 0; page < 3; ++page)
            QTest::mouseClick(buttonWithText(manager, QStringLiteral("OK")), Qt::LeftButton);
        settleStartGameDialogRoad();
    }

    // The run's shared save of the new-game road on the shipped quick start, opened by LOAD GAME.
    void openTheRunsSave()
    {
        QString error;
        // An empty folder means the save could not be placed, and the reason is then in error.
        const QString folder = rkv_test::placeShippedSave(&error);
        ASSERT_FALSE(folder.isEmpty()) << qPrintable(error);
        base->openDialog(DialogRequest::loadGame());
        auto* load = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(load, nullptr);
        // Hands the folder over through the dialog's own signal, so no row has to be picked in its
        // list.
        emit load->closeLoadGameDialog(folder);
        settleStartGameDialogRoad();
    }

    // The text of the message on screen, or an empty string when the current dialog is something
    // else. It serves as a check of its own and as the explanation added to other failures.
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }

    // The manager's club shows its own logo from the game's pictures, and every league in use has its levels.
    void expectPicturesAndLevelsOfTheShownClubs()
    {
        const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        const CTeam* team = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
        // Covers every link of the chain: no manager, no club or no logo folder fails here, before
        // any of them is used.
        ASSERT_TRUE(team && g_DATABASE->m_pTeamLogoDir);
        QString logo;
        team->GetLogoFileName(logo, true);
        EXPECT_TRUE(g_DATABASE->m_pTeamLogoDir->exists(logo)) << qPrintable(logo);
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league && league->IsActive()) {
                EXPECT_GT(league->GetRatingLevel(RATING_GOALIE, RATING_MAX), 0) << qPrintable(league->GetName());
                EXPECT_GT(league->GetRatingLevel(RATING_OFFENSE, RATING_MIN), 0) << qPrintable(league->GetName());
            }
    }

    // What a player would see of the built world: staffed clubs with rosters, budgets and schedules.
    void expectAWorldAPlayerWouldPlay()
    {
        // Heads are counted once per club id up front, so the club loop below only looks them up.
        // operator[] starts a new id at 0, and value() later gives 0 for a club nobody belongs to,
        // which then fails the minimum. A club with 23 players and 2 staff passes; one with 19
        // players does not.
        QHash<int, int> players, staff;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                ++players[player->teamId];
        for (const CPersonal* person : qAsConst(g_PersonalList))
            if (person)
                ++staff[person->GetTeamId()];
        int playable = 0;
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!league || !league->IsActive() || !league->m_bPlayable)
                continue;
            ++playable;
            EXPECT_FALSE(league->m_lGames.isEmpty()) << qPrintable(league->GetName()) << " has no schedule";
            for (const CTeam* team : qAsConst(g_TeamList)) {
                if (!team || !team->IsActive() || team->leagueId != league->GetId())
                    continue;
                const QString club = team->GetFullName();
                EXPECT_GE(players.value(team->id), 20) << qPrintable(club) << " roster";
                EXPECT_GE(staff.value(team->id), 2) << qPrintable(club) << " staff";
                EXPECT_GT(team->playerBudget, 0) << qPrintable(club) << " player budget";
                EXPECT_GT(team->staffBudget, 0) << qPrintable(club) << " staff budget";
            }
        }
        // Without this, a world with no playable league would pass, since none of the checks in
        // the loop would have run.
        EXPECT_GT(playable, 0);
    }

    // Plays from the first coming game of the manager's league through seven days, then checks the
    // games twice: all that the hooks gathered, and those of the manager's league one by one.
    void playAWeek()
    {
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        ASSERT_TRUE(manager);
        const CTeam* team = CTeam::get(manager->GetTeamId());
        ASSERT_TRUE(team);
        const CLeague* league = CLeague::get(team->leagueId);
        ASSERT_TRUE(league);
        // Nobody is there to coach or set lines, so these are settled before the first day is
        // simulated.
        manager->coachGames = false;
        manager->aiLineups = true;
        manager->aiRosterMoves = true;
        // Searches for the earliest date without assuming that the schedule is sorted. A game on
        // the current day counts as still to come. The date stays invalid if there is none, which
        // the assertion below reports.
        QDate firstGame;
        for (const Game* game : league->m_lGames)
            if (game && game->GetDate() >= g_WorldState->current_date &&
                (!firstGame.isValid() || game->GetDate() < firstGame))
                firstGame = game->GetDate();
        ASSERT_TRUE(firstGame.isValid()) << "the manager's league has games to come";
        // Both ends count, so six days are added: a first game on 4 October makes 10 October the
        // last day.
        const QDate lastDay = firstGame.addDays(6);
        // Receives what the simulation reports. Messages are gathered as text instead of being
        // shown, so nothing waits for a click, and they explain a run that stopped short.
        struct Days : WindowContinueHooks
        {
            QDate from;
            rkv_test::PlayedGames played;
            QStringList stops;
            void showMessage(const QString& title, const QString& text, const QString&) override
            {
                stops << title + QStringLiteral(": ") + text;
            }
            void showLongMessage(const QString& title, const QString& text, const QString&) override
            {
                stops << title + QStringLiteral(": ") + text;
            }
            void dayDone(const QDate& newDate) override
            {
                // The hook is given the date after the day just finished: 5 October means that the
                // games of 4 October are done. Days before the first game are left out.
                const QDate day = newDate.addDays(-1);
                if (day >= from)
                    played.addDay(day);
            }
        } days;
        days.from = firstGame;
        // The target is one day past the last, because the last day is finished only when the date
        // has moved beyond it. With 10 October as the last day, the target is 11 October.
        g_WorldState->sim_date = lastDay.addDays(1);
        // A run may come back before the target date, so it is started again until the week is
        // over. The limit of 80 keeps a world that stops again and again from looping for ever.
        for (int run = 0; run < 80 && g_WorldState->current_date <= lastDay; ++run) {
            // Cleared before every run so that a stop left from the last one does not end the
            // next.
            manager->stopSimulation = 0;
            const ContinueRun done = progressWorld(PROGRESS_TO_DATE, days);
            // A run without a single day would only repeat itself. Leaving here makes the date
            // check below fail with the gathered messages.
            if (done.daysSimulated == 0)
                break;
            settleStartGameDialogRoad();
        }
        EXPECT_GT(g_WorldState->current_date, lastDay) << qPrintable(days.stops.join(QLatin1Char('\n')));
        EXPECT_GT(days.played.games, 0);
        // Every league's games of the week pass the played-game checks, the manager's league besides these.
        EXPECT_TRUE(days.played.faults.isEmpty()) << qPrintable(days.played.faults.join(QLatin1Char('\n')));
        int played = 0;
        // The same seven days, both ends included. Shots of the two sides are added, so one side
        // without a shot is accepted but a game with none at all is not. The goals are also taken
        // together: 4 to 3 counts as 7 against the limit of 20.
        for (const Game* game : league->m_lGames)
            if (game && game->GetDate() >= firstGame && game->GetDate() <= lastDay) {
                EXPECT_TRUE(game->m_bPlayed);
                EXPECT_GT(game->CountShots(true, true, 0) + game->CountShots(false, true, 0), 0);
                EXPECT_LE(game->m_nHomeGoals + game->m_nAwayGoals, 20);
                ++played;
            }
        // Guards against a week in which the loop above matched no game and so checked nothing.
        EXPECT_GT(played, 0);
    }

    QSize m_size;
    // A member, so it outlives the guards and the dialog pointer that are local to run().
    rkv_test::ShellFixture fx;
    // Borrowed from the fixture and null until run() sets it, so the helpers may be called only
    // from there.
    BaseScreen* base = nullptr;
};

TEST(StartGameDialogRoad, TheOpeningDayFromTheShippedMasterIsOfferedAndANewGameFromItPlaysAWeek)
{
    // The invalid default size selects the offscreen road, the one that plays the week.
    BuilderAsNewUser(QSize()).run();
}

// Each window size is an entry of its own.
TEST(StartGameDialogRoadOnX, ThePagesTheHomeScreenAndTheRosterReadWholeAt1920x1080)
{
    // GTEST_SKIP returns from the test, so on any other platform no window is started and the
    // entry counts as skipped, not as failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    BuilderAsNewUser(QSize(1920, 1080)).run();
}

TEST(StartGameDialogRoadOnX, ThePagesTheHomeScreenAndTheRosterReadWholeAt1440x900)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    // The size is part of each picture's name, so these do not overwrite the ones taken at 1920 by
    // 1080.
    BuilderAsNewUser(QSize(1440, 900)).run();
}

}  // namespace
