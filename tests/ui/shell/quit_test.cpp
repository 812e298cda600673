// Closing the window: the confirmation, quitting without a game, saving a game first, a save that fails, and the
// working folder of a new game quit before its first save.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/globals.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/close_game_dialog.h"
#include "foundation/settings.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

CloseGameDialog* quitDialog(rkv_test::ShellFixture& fx)
{
    return qobject_cast<CloseGameDialog*>(fx.baseScreen()->currentDialog());
}

void pressQuit(QWidget* dialog, const char* button)
{
    ASSERT_TRUE(dialog);
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(ShellQuit, TheFirstCloseAsksAndTheWindowStays)
{
    rkv_test::ShellFixture fx;
    Main* window = fx.start();
    window->close();
    EXPECT_TRUE(window->isVisible());
    CloseGameDialog* dialog = quitDialog(fx);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog_header"))->text(), QStringLiteral("Quit Program"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
              QStringLiteral("Are you sure you want to quit the program?"));

    // Asking again while the question is open opens nothing more.
    window->close();
    EXPECT_EQ(quitDialog(fx), dialog);

    pressQuit(dialog, "dialog_button");
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(g_bCloseConfirmed);
}

TEST(ShellQuit, OkWithoutAGameClosesAtOnce)
{
    rkv_test::ShellFixture fx;
    Main* window = fx.start();
    window->close();
    pressQuit(quitDialog(fx), "dialog_button_ok");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(g_bCloseConfirmed);
    // The teardown ran: the program-wide objects are gone.
    EXPECT_EQ(g_CSettings, nullptr);
}

TEST(ShellQuit, OkWithAGameSavesItFirst)
{
    rkv_test::ShellFixture fx;
    Main* window = fx.start();
    g_DATABASE = new DATABASE(QStringLiteral("Evening.lg"));
    ASSERT_TRUE(g_DATABASE->CreateGameFolders());
    const QString game = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/Evening.lg");
    ASSERT_FALSE(QFileInfo::exists(game + QStringLiteral("/continents.dat")));

    window->close();
    pressQuit(quitDialog(fx), "dialog_button_ok");
    EXPECT_TRUE(QFileInfo(game + QStringLiteral("/continents.dat")).isFile());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(g_DATABASE, nullptr);
}

TEST(ShellQuit, AFailedSaveKeepsTheWindowAndAsksAgain)
{
    rkv_test::ShellFixture fx;
    Main* window = fx.start();
    // A game whose folder has gone: the save cannot be written.
    g_DATABASE = new DATABASE(QStringLiteral("Vanished.lg"));

    window->close();
    pressQuit(quitDialog(fx), "dialog_button_ok");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(g_bCloseConfirmed);
    EXPECT_EQ(fx.baseScreen()->progressDialog(), nullptr);
    CloseGameDialog* second = quitDialog(fx);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->findChild<QLabel*>(QStringLiteral("dialog_text"))->text().contains(
        QLatin1String("could not be saved")));
    ASSERT_NE(g_DATABASE, nullptr);

    // Cancel keeps playing; asking again and confirming quits without saving.
    pressQuit(second, "dialog_button");
    EXPECT_TRUE(window->isVisible());
    window->close();
    pressQuit(quitDialog(fx), "dialog_button_ok");
    pressQuit(quitDialog(fx), "dialog_button_ok");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(g_bCloseConfirmed);
}

// A new game quit without its first save (the save failed and the player quits without it) leaves no working folder
// behind; one whose first save was written whole but could not take the game's name keeps it, as every folder a save
// wrote is kept.
TEST(ShellQuit, QuittingANewGameBeforeItsFirstSaveRemovesItsWorkingFolderOnly)
{
    struct Case {
        const char* what;
        bool saveWritten;  // whether the failed save wrote the game whole in its working folder
    };
    const Case cases[] = {
        {"the first save failed before it was written", false},
        {"the first save was written but could not take the game's name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::ShellFixture fx;
        Main* window = fx.start();
        const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
        QString work;
        {
            const GameFolder::CreateResult made = GameFolder::createGameWorkFolder(QStringLiteral("Evening"), savedGames);
            ASSERT_TRUE(made.ok) << qPrintable(made.error);
            work = made.folder;
            g_DATABASE = new DATABASE(made.name);
            g_DATABASE->BuildInWorkFolder(QFileInfo(made.folder).fileName(), made.name);
            ASSERT_TRUE(g_DATABASE->CreateGameFolders());
        }
        ASSERT_TRUE(QFileInfo(work).isDir());
        const QString other = QDir(savedGames).filePath(QStringLiteral("Evening.lg"));
        if (c.saveWritten)
            ASSERT_TRUE(QDir().mkpath(other));  // another game took the name meanwhile
        else
            g_DATABASE->m_WriteFault = [](const QString&) { return false; };

        window->close();
        pressQuit(quitDialog(fx), "dialog_button_ok");  // the save first: it fails
        ASSERT_TRUE(window->isVisible());
        pressQuit(quitDialog(fx), "dialog_button_ok");  // quit without saving
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_EQ(QFileInfo(work).isDir(), c.saveWritten);
        if (c.saveWritten)
            EXPECT_TRUE(QFileInfo(QDir(work).filePath(QStringLiteral("continents.dat"))).isFile());
        EXPECT_EQ(QFileInfo(other).isDir(), c.saveWritten) << "the other game's folder is left as it is";
        EXPECT_TRUE(QFileInfo(savedGames).isDir());
    }
}
