// The dialogs of the roads into a game on the X server at both window sizes: load game with a saved game of the
// shipped world's longest league name selected, the new game's name and database, and the quick-start choice; each
// is kept as a picture and every text of it reads whole.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/enter_game_name_dialog.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/widgets/table.h"
#include "world/save_slot_index.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

class GameDialogsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }

    // The open dialog kept as a picture, its layout sound and every text of it whole.
    static void look(Main* window, QWidget* dialog, const QString& name)
    {
        settle();
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(dialog);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n" << cut.join('\n').toStdString();
    }
};

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

TEST_F(GameDialogsOnX, LoadGameNewGameAndQuickStartReadWhole)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        rkv_test::ShellFixture fx;
        fx.screen = fx.available = QSize(1920, 1080);
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        Main* window = fx.start();
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();

        // Load game: one saved game, selected by itself, its name, league and date after the caption.
        const QString saved = baseFolder(DUDA_SAVEDGAMES);
        const QString game = QStringLiteral("Northern Crown Season");
        ASSERT_TRUE(QDir().mkpath(saved + QLatin1Char('/') + game + QStringLiteral(".lg")));
        touch(saved + QLatin1Char('/') + game + QStringLiteral(".lg/world.dat"));
        ASSERT_NE(g_SaveSlotIndex, nullptr);
        SaveSlotEntry* entry = g_SaveSlotIndex->Find(game, true);
        entry->folder_name = game + QStringLiteral(".lg");
        entry->league_name = QStringLiteral("Northern Crown Hockey League");
        entry->game_date = QDate(2017, 10, 4);
        base->openDialog(DialogRequest::loadGame());
        auto* load = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(load, nullptr);
        auto* caption = load->findChild<QLabel*>(QStringLiteral("_LeagueHeader"));
        auto* selected = load->findChild<QLabel*>(QStringLiteral("_League"));
        ASSERT_TRUE(caption && selected);
        EXPECT_TRUE(selected->text().startsWith(game)) << selected->text().toStdString();
        look(window, load, QStringLiteral("load_game_dialog") + suffix);
        // The name begins after the caption's own text, not under it.
        EXPECT_GE(selected->x(), caption->x() + caption->sizeHint().width());
        base->closeDialog();
        settle();

        // The new game: its name and the database it starts from.
        base->openDialog(DialogRequest::enterGameName(
            MessageRequest{QStringLiteral("Enter a name for the game ..."), QStringLiteral("Name:"), QStringLiteral("OK"),
                           QStringLiteral("CANCEL"), QString(), false},
            false));
        auto* name = qobject_cast<EnterGameNameDialog*>(base->currentDialog());
        ASSERT_NE(name, nullptr);
        look(window, name, QStringLiteral("new_game_name_dialog") + suffix);
        auto* databases = name->findChild<QComboBox*>(QStringLiteral("dbCombo"));
        ASSERT_NE(databases, nullptr);
        databases->setEnabled(true);
        const QStringList entries = rkv_test::cutComboEntries(databases);
        EXPECT_TRUE(entries.isEmpty()) << entries.join('\n').toStdString();
        databases->setEnabled(false);
        base->closeDialog();
        settle();

        // The quick-start choice with the shipped quick start chosen.
        const QString quick = baseFolder(DUDA_CUST_DATA) + QStringLiteral("/quickstart_games/OpeningDay.quick");
        ASSERT_TRUE(QDir().mkpath(quick));
        {
            QFile info(quick + QStringLiteral("/info.dat"));
            ASSERT_TRUE(info.open(QIODevice::WriteOnly));
            QDataStream out(&info);
            out << QStringLiteral("The opening day of the 2017/18 season: every league ready to play.")
                << QStringLiteral("OpeningDay");
        }
        base->openDialog(DialogRequest::loadQuickstart());
        auto* quickStart = qobject_cast<LoadQuickstartDialog*>(base->currentDialog());
        ASSERT_NE(quickStart, nullptr);
        auto* list = quickStart->findChild<Table*>(QStringLiteral("alternate_row_color"));
        ASSERT_TRUE(list && list->topLevelItemCount() == 1);
        look(window, quickStart, QStringLiteral("quick_start_dialog") + suffix);
        base->closeDialog();
        settle();
        fx.stop();
    }
}
