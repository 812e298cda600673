// The quick-start builder's window through the shell: a start, the league detail at its preset, the user page,
// the team list with the six roster sets, and the quick start it writes, which the quick-start choice offers;
// its way out; and its four pages on the X server at both window sizes.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/start_game_dialog.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

namespace {

// Runs the event loop for five rounds of about 10 ms each. The qWait calls matter as much as
// processEvents, because they also deliver deferred deletes; the tests rely on that when they
// expect a closed window's QPointer to be null straight afterwards.
void settleStartGameDialog()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The text of the message box the window shows, empty without one.
QString shownMessage(BaseScreen* base)
{
    // The cast gives null both when no dialog is open and when the open one is of another kind, so
    // an empty result does not mean that the screen is free.
    auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
    auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
    return text ? text->text() : QString();
}

// Asks the shell for the builder as any caller would, then looks it up by object name and type.
// The result is null if no such window came up, so callers assert it before use. The window can be
// destroyed while a test still runs, which is why they keep it in a QPointer.
StartGameDialog* openBuilder(BaseScreen* base)
{
    base->openDialog(DialogRequest::quickstartBuilder());
    return base->findChild<StartGameDialog*>(QStringLiteral("Popup"));
}

// The hidden start of the smaller 2014 database.
QPushButton* final2014(StartGameDialog* dialog)
{
    // Several buttons share this object name, and the hidden state is what tells the wanted one
    // apart. isHidden() is true for an explicitly hidden widget, not for one whose parent merely
    // is not shown yet. A hidden button gets no mouse events, so callers start it with click().
    for (QPushButton* button : dialog->findChildren<QPushButton*>(QStringLiteral("openingDay")))
        if (button->isHidden())
            return button;
    // Null when every start of that name is showing; only the first flow test asserts this before
    // it clicks.
    return nullptr;
}

// Finds a button by object name on whatever page is built at the moment, and returns null when
// there is none. Look it up anew after each page change instead of keeping the pointer.
QPushButton* buttonStartGameDialog(StartGameDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Sets the dialog's static flag for the life of a test, so that the tests can look at the league
// detail page after a start. As a scope object it also resets the flag when a failed ASSERT leaves
// the test early. It resets to false and not to the earlier value, so two of them must not be
// nested.
struct StartGameDialogHoldLeagueDetail
{
    StartGameDialogHoldLeagueDetail() { StartGameDialog::s_holdLeagueDetail = true; }
    ~StartGameDialogHoldLeagueDetail() { StartGameDialog::s_holdLeagueDetail = false; }
};

// Walks the pages in order, since each needs what the one before it made: the import fills the
// leagues, the first Continue creates the world, and the team list reads that world. The files are
// written by the last Continue.
TEST(StartGameDialogFlow, FromTheStartToQuickstartFinishedWritesAQuickStartTheChoiceOffers)
{
    rkv_test::ShellFixture fx;
    fx.start();
    BaseScreen* base = fx.baseScreen();
    // The shell starts with a dialog of its own open; it has to go before the builder is
    // requested.
    base->closeDialog();
    // Declared after the fixture, so that this and the hold below are destroyed before it.
    rkv_test::ConnectionGuard guard;
    StartGameDialogHoldLeagueDetail hold;

    // A QPointer turns null when the window is destroyed, which the check after close() depends
    // on; a plain pointer would dangle there.
    QPointer<StartGameDialog> dialog = openBuilder(base);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(900, 550));
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("_name"))->text().isEmpty());

    // The start: the smaller database imported, the league detail shown with every league at "Full Detail".
    QPushButton* start = final2014(dialog);
    ASSERT_NE(start, nullptr);
    start->click();
    // If the start did not get as far as this page, the text of the message box on screen is
    // printed as the reason.
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::LeagueDetailPage) << qPrintable(shownMessage(base));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("leagueDetailTable"));
    ASSERT_NE(table, nullptr);
    // The expected count comes from the import itself, so the test does not depend on how many
    // leagues the database holds. Zero is ruled out first, as an empty table would otherwise match
    // and the loop below would check nothing.
    const int leagues = dialog->wizard().import().importedLeagues.size();
    ASSERT_GT(leagues, 0);
    ASSERT_EQ(table->rowCount(), leagues);
    for (int i = 0; i < leagues; ++i) {
        // The combo boxes are named by row, from _LeagueDetailCombo0 up to the last league's
        // index.
        auto* detail = dialog->findChild<ComboBox*>(QStringLiteral("_LeagueDetailCombo%1").arg(i));
        ASSERT_NE(detail, nullptr) << i;
        EXPECT_EQ(detail->currentText(), QStringLiteral("Full Detail"));
    }
    EXPECT_EQ(buttonStartGameDialog(dialog, "continue")->text(), QStringLiteral("Continue"));
    // The historical start's button exists only before a start is taken; by this page it must be
    // gone.
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("hist")), nullptr);

    // Create user: the world is made; the page's entries are not kept.
    buttonStartGameDialog(dialog, "continue")->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::CreateUserPage);
    // One FullDetail for each imported league: with three leagues the list is three entries long.
    // Comparing whole lists catches a missing or extra entry as well as a wrong level.
    QList<int> full;
    for (int i = 0; i < leagues; ++i)
        full.append(QuickStartWizard::FullDetail);
    EXPECT_EQ(dialog->wizard().detailLevels(), full);
    EXPECT_TRUE(dialog->wizard().worldCreated());
    EXPECT_GT(dialog->findChild<ComboBox*>(QStringLiteral("_NationCombo"))->count(), 0);
    EXPECT_GT(dialog->findChild<ComboBox*>(QStringLiteral("_FavTeam"))->count(), 0);
    EXPECT_TRUE(buttonStartGameDialog(dialog, "continue")->isEnabled());
    // The manager pictures the build draws into the data folder, stepped through by the two buttons.
    {
        auto* pic = dialog->findChild<QLabel*>(QStringLiteral("managerPic"));
        ASSERT_NE(pic, nullptr);
        // Sorted by name, because the checks below take a file's place in this list as its place
        // in the dialog's sequence.
        const QDir pictures(baseFolder(DUDA_APP_DATA) + QStringLiteral("/manager_pics"));
        const QStringList files = pictures.entryList(QDir::Files, QDir::Name);
        // Two files are the least the steps below can work with: they show index 1, and later the
        // last but one, which is index 0 when there are two.
        ASSERT_GE(files.size(), 2) << qPrintable(pictures.path());
        // Compares the pixels on the label with those of the file at the given place. The null
        // test comes first because an empty label and an unreadable file both give null images,
        // which would compare equal.
        const auto shows = [&](int i) {
            const QPixmap shown = pic->pixmap(Qt::ReturnByValue);
            return !shown.isNull() && shown.toImage() == QPixmap(pictures.filePath(files.at(i))).toImage();
        };
        EXPECT_TRUE(shows(0));
        EXPECT_FALSE(buttonStartGameDialog(dialog, "nextPicButton")->isHidden());
        EXPECT_FALSE(buttonStartGameDialog(dialog, "prevPicButton")->isHidden());
        buttonStartGameDialog(dialog, "prevPicButton")->click();
        EXPECT_TRUE(shows(0)) << "nothing before the first";
        buttonStartGameDialog(dialog, "nextPicButton")->click();
        EXPECT_TRUE(shows(1));
        // Starts at index 1 and clicks once per file, which is more than enough to reach the end.
        // With four files the index goes 2, 3 and then has two clicks left over, which must do
        // nothing.
        for (int i = 0; i < files.size(); ++i)
            buttonStartGameDialog(dialog, "nextPicButton")->click();
        EXPECT_TRUE(shows(files.size() - 1)) << "the last stays";
        // One step back must show the last but one at once, which proves that the surplus clicks
        // were not counted. With four files that is index 2.
        buttonStartGameDialog(dialog, "prevPicButton")->click();
        EXPECT_TRUE(shows(files.size() - 2));
    }

    // Select team: a club's players in each of the six roster sets.
    buttonStartGameDialog(dialog, "continue")->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::SelectTeamPage);
    // Both tables carry the same object name, so only their order tells them apart: the team list
    // first, the roster second. A change in the order of the dialog's children would swap them
    // here.
    const QList<Table*> tables = dialog->findChildren<Table*>(QStringLiteral("DBTable"));
    ASSERT_EQ(tables.size(), 2);
    Table* teams = tables.at(0);
    Table* roster = tables.at(1);
    ASSERT_GT(teams->topLevelItemCount(), 1);
    // Column 1 of the team list holds the club's id as text, with -1 on the "No Team" row. The
    // first row with an id of 0 or more is a real club.
    QTreeWidgetItem* club = nullptr;
    for (int i = 0; i < teams->topLevelItemCount() && !club; ++i)
        if (teams->topLevelItem(i)->text(1).toInt() >= 0)
            club = teams->topLevelItem(i);
    ASSERT_NE(club, nullptr);
    // The signal is emitted directly, so the row need not be scrolled into view or hit by a mouse
    // position.
    emit teams->itemClicked(club, 0);
    auto* teamLabel = dialog->findChild<QLabel*>(QStringLiteral("_TeamLabel"));
    // The id in column 1 is also the club's index in g_TeamList.
    EXPECT_EQ(teamLabel->text(), g_TeamList.at(club->text(1).toInt())->GetFullName());
    const int players = roster->topLevelItemCount();
    EXPECT_GT(players, 0);
    auto* sets = dialog->findChild<ComboBox*>(QStringLiteral("_RosterSetCombo"));
    ASSERT_EQ(sets->count(), 6);
    // Expected column counts in the order of the combo box, from 5 in the first set to 13 in the
    // last.
    const int columns[6] = {5, 9, 11, 9, 9, 13};
    for (int set = 0; set < 6; ++set) {
        SCOPED_TRACE(set);
        sets->setCurrentIndex(set);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it itself.
        emit sets->activated(set);
        EXPECT_EQ(roster->columnCount(), columns[set]);
        EXPECT_EQ(roster->topLevelItemCount(), players);  // every position in every set
    }
    // A click on the id column changes nothing; "No Team" empties the roster.
    emit teams->itemClicked(club, 1);
    EXPECT_EQ(roster->topLevelItemCount(), players);
    // If there were no row with -1, nothing would be emitted and the roster would keep its
    // players, so the next check would fail.
    for (int i = 0; i < teams->topLevelItemCount(); ++i)
        if (teams->topLevelItem(i)->text(1).toInt() == -1)
            emit teams->itemClicked(teams->topLevelItem(i), 0);
    EXPECT_EQ(roster->topLevelItemCount(), 0);
    EXPECT_EQ(teamLabel->text(), QStringLiteral("No Team"));

    // The quick start written and announced; the quick-start choice lists it.
    buttonStartGameDialog(dialog, "continue")->click();
    EXPECT_EQ(shownMessage(base), QStringLiteral("Quickstart Finished"));
    const QString folder = baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games/Majors2014.quick");
    EXPECT_TRUE(QDir(folder).exists());
    // The message is on top and is closed first, then the builder under it.
    base->closeDialog();
    dialog->close();
    settleStartGameDialog();
    EXPECT_TRUE(dialog.isNull());
    base->openDialog(DialogRequest::loadQuickstart());
    auto* choice = qobject_cast<LoadQuickstartDialog*>(base->currentDialog());
    ASSERT_NE(choice, nullptr);
    // Read from the disk and not assumed, since other tests may have left quick starts in the same
    // folder.
    const QStringList written =
        QDir(baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(written.contains(QStringLiteral("Majors2014.quick"))) << written.join(' ').toStdString();
    // Every quick start written is offered; the historical database is left to the historical starts.
    EXPECT_EQ(choice->rowCount(), written.size() - int(written.contains(QStringLiteral("Historical.quick"))));
    base->closeDialog();
    settleStartGameDialog();
    fx.stop();
}

// Takes the same pages from the historical start, with no club clicked on the team page, and then
// looks at the world in memory and at the files written.
TEST(StartGameDialogFlow, TheHistoricalStartWritesTheHistoricalQuickStartOfTheHistorysTwoLeagues)
{
    rkv_test::ShellFixture fx;
    fx.start();
    BaseScreen* base = fx.baseScreen();
    base->closeDialog();
    rkv_test::ConnectionGuard guard;
    StartGameDialogHoldLeagueDetail hold;

    QPointer<StartGameDialog> dialog = openBuilder(base);
    ASSERT_TRUE(dialog);
    QPushButton* hist = buttonStartGameDialog(dialog, "hist");
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->text(), QStringLiteral("Historical"));
    hist->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::LeagueDetailPage) << qPrintable(shownMessage(base));
    buttonStartGameDialog(dialog, "continue")->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::CreateUserPage);
    // The world of the history's two leagues, every club in the first.
    QStringList leagues;
    for (const CLeague* league : qAsConst(g_LeagueList))
        leagues << league->GetAbbreviation();
    // The whole list is compared, so a third league or a changed order fails too.
    EXPECT_EQ(leagues, (QStringList{"DHA", "CPL"}));
    // Without a club the loop below would pass without checking anything.
    ASSERT_FALSE(g_TeamList.isEmpty());
    for (const CTeam* team : qAsConst(g_TeamList))
        EXPECT_EQ(team->leagueId, 0) << qPrintable(team->abbreviationKey);
    buttonStartGameDialog(dialog, "continue")->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::SelectTeamPage);
    // Continue is pressed with no club picked, so writing the quick start must not depend on a
    // choice.
    buttonStartGameDialog(dialog, "continue")->click();
    EXPECT_EQ(shownMessage(base), QStringLiteral("Quickstart Finished"));
    const QDir folder(baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games/Historical.quick"));
    const QStringList files = folder.entryList(QDir::Files);
    // These files must be there; others may be as well, except for the two named below.
    for (const char* name : {"leagues.dat", "teams.dat", "players.dat", "rules.dat", "tournaments.dat", "world.dat",
                             "names.dat", "allstarteams.dat"})
        EXPECT_TRUE(files.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(files.contains(QStringLiteral("nationalteams.dat")));
    EXPECT_FALSE(files.contains(QStringLiteral("league_event.dat")));
    base->closeDialog();
    dialog->close();
    settleStartGameDialog();
    EXPECT_TRUE(dialog.isNull());
    fx.stop();
}

// Leaves the builder after the import but before the world is created, and checks that the global
// lists and the database object are gone again.
TEST(StartGameDialogFlow, CloseTakesBackWhatTheImportPutInTheWorld)
{
    rkv_test::ShellFixture fx;
    fx.start();
    BaseScreen* base = fx.baseScreen();
    base->closeDialog();
    rkv_test::ConnectionGuard guard;
    StartGameDialogHoldLeagueDetail hold;

    QPointer<StartGameDialog> dialog = openBuilder(base);
    ASSERT_TRUE(dialog);
    // Before any start the window can be left, and nothing is there to take back.
    ASSERT_NE(buttonStartGameDialog(dialog, "close"), nullptr);
    final2014(dialog)->click();
    ASSERT_EQ(dialog->currentPage, QuickStartWizard::LeagueDetailPage);
    // Shows that the import did fill the globals; otherwise their being empty after the close
    // would prove nothing.
    ASSERT_FALSE(g_NationList.isEmpty());
    ASSERT_NE(g_DATABASE, nullptr);
    buttonStartGameDialog(dialog, "close")->click();
    settleStartGameDialog();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_TRUE(g_PlayerList.isEmpty());
    // A new builder opens again afterwards.
    dialog = openBuilder(base);
    // openBuilder finds the window by name and could return an old one still alive. The null check
    // above rules that out, so this is a new window.
    ASSERT_TRUE(dialog);
    buttonStartGameDialog(dialog, "close")->click();
    settleStartGameDialog();
    EXPECT_TRUE(dialog.isNull());
    fx.stop();
}

// The four pages as a player sees them at both window sizes.
TEST(StartGameDialogOnX, TheFourPagesReadWhole)
{
    // The pictures and the text measurements are meant for the xcb platform; on another one the
    // test is skipped, not failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        rkv_test::ShellFixture fx;
        // Both rounds get the same large screen. Only the larger sets a resolution, here "1920 *
        // 1080"; the smaller keeps the fixture's default.
        fx.screen = fx.available = QSize(1920, 1080);
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        Main* window = fx.start();
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        StartGameDialogHoldLeagueDetail hold;
        QPointer<StartGameDialog> dialog = openBuilder(base);
        ASSERT_TRUE(dialog);
        // Lets the page settle, saves a picture of the whole window, such as
        // start_game_database_1920x1080.png, and then searches the dialog alone for texts that are
        // cut off. It uses EXPECT only, so one bad page does not keep the others from being looked
        // at.
        auto look = [&](const QString& name) {
            settleStartGameDialog();
            const QPixmap picture = window->grab();
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name + suffix;
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const QStringList cut = rkv_test::cutTexts(dialog);
            EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n" << cut.join('\n').toStdString();
        };
        look(QStringLiteral("start_game_database"));
        final2014(dialog)->click();
        look(QStringLiteral("start_game_league_detail"));
        buttonStartGameDialog(dialog, "continue")->click();
        look(QStringLiteral("start_game_create_user"));
        buttonStartGameDialog(dialog, "continue")->click();
        // value(0) gives null for an empty list, which the loop condition then tests.
        auto* teams = dialog->findChildren<Table*>(QStringLiteral("DBTable")).value(0);
        for (int i = 0; teams && i < teams->topLevelItemCount(); ++i)
            if (teams->topLevelItem(i)->text(1).toInt() >= 0) {
                // Picks the first real club, so that the picture shows a filled roster; the break
                // keeps it at one club.
                emit teams->itemClicked(teams->topLevelItem(i), 0);
                break;
            }
        look(QStringLiteral("start_game_select_team"));
        // Closing takes the imported world back, so the next size starts without it.
        buttonStartGameDialog(dialog, "close")->click();
        settleStartGameDialog();
        fx.stop();
    }
}

// The historical start imports the whole master database: its league-detail page lists the history's leagues
// after the running world's.
TEST(StartGameDialogOnX, TheHistoricalStartsLeagueDetailReadsWhole)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        fx.screen = fx.available = QSize(1920, 1080);
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        Main* window = fx.start();
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        StartGameDialogHoldLeagueDetail hold;
        QPointer<StartGameDialog> dialog = openBuilder(base);
        ASSERT_TRUE(dialog);
        buttonStartGameDialog(dialog, "hist")->click();
        // Makes sure that the picture is of the right page; the text check alone would pass on
        // another one.
        ASSERT_EQ(dialog->currentPage, QuickStartWizard::LeagueDetailPage);
        settleStartGameDialog();
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/start_game_league_detail_historical_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        const QStringList cut = rkv_test::cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        buttonStartGameDialog(dialog, "close")->click();
        settleStartGameDialog();
        fx.stop();
    }
}

}  // namespace
