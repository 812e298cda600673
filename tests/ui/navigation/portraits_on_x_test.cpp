// Rendered portraits in the running program on the X server: the face system started by the real start-up draws the
// player's and the staff member's portraits on their profiles and on the roster's hover card, and the open picture
// menu over the profile, at both window sizes; the pictures are kept as artefacts.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/club_cap_routines.h"
#include "support/profile_world.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/test_pictures.h"
#include "support/widgets/built_skin.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/faces/face_system.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/roster/roster_screen.h"
#include "ui/tables/player_table.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs five rounds, each delivering pending events, then deferred deletions, then waiting 20 ms,
// so a call takes at least about 100 ms. The deletions are sent explicitly because processEvents
// leaves deleteLater objects alive when called outside the event loop. Checks on a new screen, and
// the release of the data behind a closed one, come after this.
void settlePortraitsOnX()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

// Kept at file scope because pictureFolderOf is installed as a plain function in the person
// services and can carry no state of its own. Each round must set it before the first call of
// pictureFolderOf.
QString picturesFolder;
// With picturesFolder at "/tmp/a", true gives "/tmp/a/player_pics" and false
// "/tmp/a/personnel_pics". The names must match the subfolders the tests create, since nothing is
// created here.
QString pictureFolderOf(bool player)
{
    return picturesFolder + (player ? QStringLiteral("/player_pics") : QStringLiteral("/personnel_pics"));
}

// The face system's picture, as the renderer saves it, on view (the program's default portraits, of that size
// too, are not a rendered face).
bool portraitShown(const QPixmap& pixmap)
{
    return !pixmap.isNull() && pixmap.size() == QSize(170, 154) && !rkv_test::isDefaultPortrait(pixmap.toImage());
}

// The portrait's covered pixels under the club's badge, both placed as the top bar places them; -1 without both.
int figureUnderBadge(const UpperArea* bar)
{
    const QLabel* picture = bar->personPictureLabel();
    const QLabel* badge = bar->smallLogoLabel();
    // The badge is tested with isHidden, which reports an explicit hide, not a parent that is off
    // view. Returning -1 instead of 0 makes the callers' comparison with 0 fail when a picture is
    // missing, just as it fails on an overlap.
    if (picture->pixmap(Qt::ReturnByValue).isNull() || badge->isHidden() || badge->pixmap(Qt::ReturnByValue).isNull())
        return -1;
    const QImage image = picture->pixmap(Qt::ReturnByValue).toImage();
    // The picture is taken as centred across its label and aligned to the top: in a label 200
    // wide, a picture 170 wide starts 15 pixels in. Position and geometry are relative to the
    // parent, so the sum holds while both labels share one.
    const QPoint at = picture->pos() + QPoint((picture->width() - image.width()) / 2, 0);
    // Moves the badge's rectangle into the picture's own coordinates and clips it there, which
    // keeps image.pixel within bounds. Without an overlap the rectangle is empty, the loops do not
    // run and the result is 0.
    const QRect under = badge->geometry().translated(-at).intersected(image.rect());
    int covered = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // comparisons. The badge counts as its whole rectangle, while the portrait counts wherever its
    // alpha is above zero.
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return covered;
}

class PortraitsOnX : public ::testing::Test
{
protected:
    // The driver variable is set here because it has to be in the environment before a test's
    // shell starts and an OpenGL context loads Mesa. A skip at this point also keeps the test body
    // from running.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        // Mesa's JIT rasteriser registers its code with the unwinder, which deadlocks against the sanitizer's slow
        // unwinding that the X server's tests use; the plain software rasteriser draws the same pictures.
        qputenv("GALLIUM_DRIVER", "softpipe");
    }
};

TEST_F(PortraitsOnX, TheProfilesShowRenderedPortraitsAndThePictureMenu)
{
    // Each size gets a shell of its own, started and stopped within the round. A skip or a failed
    // ASSERT returns from the whole test, so the second size then does not run.
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture shell;
        shell.chooseWindow(size);
        Main* window = shell.start({QStringLiteral("/opt/tracemode/rinkvale")});
        // Can be asked only after the start, which is what brings the face system up; a null
        // pointer means there is nothing to render with.
        if (!g_MyFaceGen)
            GTEST_SKIP() << "no OpenGL context for the faces on this X server";
        BaseScreen* base = shell.baseScreen();
        // The skin's button and header templates, as the shipped program reads them.
        ASSERT_TRUE(rkv_test::installBuiltSkin());
        base->closeDialog();
        settlePortraitsOnX();
        {
            // World, folder and database live in an inner block so that they are gone before the
            // shell stops. The temporary folder deletes its contents when it goes out of scope.
            auto world = std::make_unique<rkv_test::ProfileWorld>();
            QTemporaryDir folder;
            picturesFolder = folder.path();
            QDir(folder.path()).mkpath(QStringLiteral("player_pics"));
            QDir(folder.path()).mkpath(QStringLiteral("personnel_pics"));
            auto database = std::make_unique<DATABASE>(QStringLiteral("Portraits.lg"));
            database->m_bGameLoaded = true;
            // Built from the same function that is installed as the picture service below, so the
            // database and the service name the same two folders.
            database->m_pPlayerPicsDir = new QDir(pictureFolderOf(true));
            database->m_pPersonnelPicsDir = new QDir(pictureFolderOf(false));
            // The clubs' badges, drawn into the game's logo folder as a new game does.
            QDir(folder.path()).mkpath(QStringLiteral("team_logos"));
            database->m_pTeamLogoDir = new QDir(folder.path() + QStringLiteral("/team_logos"));
            g_DATABASE = database.get();
            // A copy of the whole set of services, put back at the end of the round, because the
            // replacements below answer for this test's world and folder only.
            const PersonWorldServices previous = g_PersonWorldServices;
            g_PersonWorldServices.gameOpen = [] { return true; };
            g_PersonWorldServices.pictureFolder = pictureFolderOf;
            ASSERT_NE(g_GameSettings, nullptr);
            g_GameSettings->use_facegen = true;
            // portraitShown rejects the default portraits, so without the face system the picture
            // checks below could not pass; stopping here names the cause.
            ASSERT_TRUE(is_facegen_available());
            // The clubs in their colours, as the team-colour headers, the card's strip and the uniforms show them.
            world->club0->primaryColour = QColor(0, 45, 98);
            world->club0->secondaryColour = QColor(200, 16, 46);
            world->club0->textColour = Qt::white;
            world->club1->primaryColour = QColor(16, 84, 48);
            world->club1->secondaryColour = QColor(236, 180, 30);
            world->club1->textColour = Qt::white;
            world->club0->humanTeam = true;
            world->manager->humanManager = true;
            // The manager under a name of the fixture's (name entries are shared, not owned), so his name line reads.
            world->manager->firstName = world->goalie->firstName;
            world->manager->lastName = world->skater->lastName;
            // The bar is filled after the clubs, their colours and the manager's name are in
            // place, and before the first profile opens under it.
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            // The size in the name keeps the second round from overwriting the first: at 1440 by
            // 900 the first picture is portrait_player_profile_1440x900.png.
            const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
            const QString artefacts = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/');

            // The request below carries no id of the skater, so the selection has to be set before
            // the screen is opened.
            g_SelectedPlayerId = world->skaterId;
            base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
            settlePortraitsOnX();
            UpperArea* bar = base->upperArea();
            // EXPECT rather than ASSERT, so that after a failed check the picture is still saved
            // for inspection and the clean-up at the end of the round still runs.
            EXPECT_TRUE(portraitShown(bar->personPictureLabel()->pixmap(Qt::ReturnByValue)));
            EXPECT_EQ(figureUnderBadge(bar), 0) << "the club's badge and the portrait both read (portrait_player_profile)";
            EXPECT_TRUE(window->grab().save(artefacts + QStringLiteral("portrait_player_profile") + suffix));

            // The open menu and its beard styles over the profile.
            QMenu* menu = bar->pictureMenu();
            // popup returns at once, where exec would block the test in the menu's own loop. It
            // takes a screen position, here 27 pixels below the top of the button.
            menu->popup(bar->pictureButton()->mapToGlobal(QPoint(0, 27)));
            settlePortraitsOnX();
            // The menu is a window of its own and does not appear in the main window's grab, so it
            // is grabbed separately and painted in. With the window at (100, 50) and the menu at
            // (400, 90) on the screen, it lands at (300, 40).
            QImage shot = window->grab().toImage();
            QPainter painter(&shot);
            painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
            // The painter must be finished before the image it draws on is saved.
            painter.end();
            menu->hide();
            EXPECT_TRUE(shot.save(artefacts + QStringLiteral("portrait_picture_menu") + suffix));

            g_SelectedPlayerId = world->goalieId;
            base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
            settlePortraitsOnX();
            EXPECT_TRUE(portraitShown(bar->personPictureLabel()->pixmap(Qt::ReturnByValue)));
            EXPECT_EQ(figureUnderBadge(bar), 0) << "the club's badge and the portrait both read (portrait_goalie_profile)";
            EXPECT_TRUE(window->grab().save(artefacts + QStringLiteral("portrait_goalie_profile") + suffix));

            // Staff are selected by their position in g_PersonalList, whereas players are selected
            // by id.
            g_SelectedStaffId = g_PersonalList.indexOf(world->manager);
            base->openScreen(ScreenRequest::staffInfo());
            settlePortraitsOnX();
            EXPECT_TRUE(portraitShown(bar->personPictureLabel()->pixmap(Qt::ReturnByValue)));
            EXPECT_EQ(figureUnderBadge(bar), 0) << "the club's badge and the portrait both read (portrait_staff_profile)";
            EXPECT_TRUE(window->grab().save(artefacts + QStringLiteral("portrait_staff_profile") + suffix));

            // The roster shows a player's portrait on his hover card, over the row the pointer rests on.
            g_CurrentTeam = world->skater->teamId;
            base->openScreen(ScreenRequest::roster());
            settlePortraitsOnX();
            auto* roster = base->findChild<RosterScreen*>();
            ASSERT_NE(roster, nullptr);
            auto* table = roster->findChild<PlayerTable*>(QStringLiteral("alternate_row_color"));
            ASSERT_NE(table, nullptr);
            ASSERT_GT(table->topLevelItemCount(), 0);
            // The column headers read whole: each visible column names itself.
            for (int c = 0; c < table->columnCount(); ++c) {
                // Columns of 30 pixels or less are exempt. A wider visible one must have a text or
                // an icon; it fails only when both are missing.
                if (!table->isColumnHidden(c) && table->columnWidth(c) > 30) {
                    EXPECT_FALSE(table->headerItem()->text(c).trimmed().isEmpty() &&
                                 table->headerItem()->icon(c).isNull()) << "column " << c;
                }
            }
            // The pointer rests on the name of the skater with a career; the card opens beside it, just below that
            // row, with his seasons in its strip.
            QTreeWidgetItem* row = table->topLevelItem(0);
            // Column 2 holds the name. The first row is only a starting value, so the assertion
            // after the loop is needed to show that a row with the skater's last name was really
            // found. Should several rows match, the last one is taken.
            for (int r = 0; r < table->topLevelItemCount(); ++r)
                if (table->topLevelItem(r)->text(2).contains(world->skater->GetLastName()))
                    row = table->topLevelItem(r);
            ASSERT_TRUE(row->text(2).contains(world->skater->GetLastName()));
            const QRect rowRect = table->visualItemRect(row);
            // In the viewport's coordinates, like the row's rectangle: 40 pixels into the name
            // column and halfway down the row. QCursor needs screen coordinates, hence the mapping
            // on the next line.
            const QPoint pointer(table->columnViewportPosition(2) + 40, rowRect.center().y());
            QCursor::setPos(table->viewport()->mapToGlobal(pointer));
            settlePortraitsOnX();
            // Emitted by hand so that the card does not depend on the X server turning the moved
            // pointer into a hover event. The pointer is already in place, as the check of the
            // card's left edge measures against it.
            emit table->itemEntered(row, 2);
            settlePortraitsOnX();
            auto* card = base->findChild<QLabel*>(QStringLiteral("PlayerPopupLabel"));
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(card->isVisible());
            auto* cardPicture = card->findChild<QLabel*>(QStringLiteral("player_pic"));
            ASSERT_NE(cardPicture, nullptr);
            EXPECT_TRUE(portraitShown(cardPicture->pixmap(Qt::ReturnByValue)));
            // Row and card have different parents, so both are converted to the main window's
            // coordinates before they are compared.
            const QPoint rowInWindow = table->viewport()->mapTo(window, rowRect.topLeft());
            const QRect cardInWindow(card->mapTo(window, QPoint(0, 0)), card->size());
            // Together with the next check this gives the card's top a band: for a row at 300 that
            // is 24 high, it must lie from 301 to 371.
            EXPECT_GT(cardInWindow.top(), rowInWindow.y()) << "the card leaves the row it was opened on readable";
            EXPECT_LT(cardInWindow.top(), rowInWindow.y() + 3 * rowRect.height()) << "the card opens at the row";
            EXPECT_GT(cardInWindow.left(), table->viewport()->mapTo(window, pointer).x());
            EXPECT_TRUE(window->grab().save(artefacts + QStringLiteral("portrait_roster") + suffix));
            base->playerCard()->hide();

            // The screen is closed, and its deferred deletions are delivered, while the world and
            // the database it may read still exist.
            base->closeCurrentScreen();
            settlePortraitsOnX();
            g_PersonWorldServices = previous;
            // The global is a bare pointer to an object owned by the local unique_ptr, so it is
            // cleared before that object is destroyed.
            g_DATABASE = nullptr;
            database.reset();
            world.reset();
        }
        shell.stop();
    }
}

// The match-up frame of match day: the game preview shows both sides' leading players with their portraits.
TEST_F(PortraitsOnX, TheGamePreviewShowsBothSidesPortraits)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture shell;
        shell.chooseWindow(size);
        Main* window = shell.start({QStringLiteral("/opt/tracemode/rinkvale")});
        if (!g_MyFaceGen)
            GTEST_SKIP() << "no OpenGL context for the faces on this X server";
        BaseScreen* base = shell.baseScreen();
        ASSERT_TRUE(rkv_test::installBuiltSkin());
        base->closeDialog();
        // The preview is created directly on the base screen further down, not through openScreen,
        // so the current screen is closed by hand first.
        base->closeCurrentScreen();
        settlePortraitsOnX();
        {
            // Declared before the database, so it outlives it. It brings its own settings, and the
            // face option is switched on there; the is_facegen_available assertion below confirms
            // that this took effect.
            rkv_test::SimGameWorld game;
            game.settings.use_facegen = true;
            QTemporaryDir folder;
            picturesFolder = folder.path();
            QDir(folder.path()).mkpath(QStringLiteral("player_pics"));
            QDir(folder.path()).mkpath(QStringLiteral("personnel_pics"));
            auto database = std::make_unique<DATABASE>(QStringLiteral("Preview.lg"));
            database->m_bGameLoaded = true;
            database->m_pPlayerPicsDir = new QDir(pictureFolderOf(true));
            database->m_pPersonnelPicsDir = new QDir(pictureFolderOf(false));
            // The clubs' badges, drawn into the game's logo folder as a new game does.
            QDir(folder.path()).mkpath(QStringLiteral("team_logos"));
            database->m_pTeamLogoDir = new QDir(folder.path() + QStringLiteral("/team_logos"));
            g_DATABASE = database.get();
            const PersonWorldServices previous = g_PersonWorldServices;
            g_PersonWorldServices.gameOpen = [] { return true; };
            g_PersonWorldServices.simulationExists = [] { return true; };
            g_PersonWorldServices.pictureFolder = pictureFolderOf;
            // Played before the preview's game is prepared, between the same two sides, so that
            // the meeting is already behind them when the screen is built.
            game.play(0, 1, 51);  // an earlier meeting for the tables
            game.prepare(0, 1, 53);
            ASSERT_TRUE(is_facegen_available());
            base->showUpperArea(false);
            // The bar's height is a program-wide value. It is saved here, set to zero before the
            // preview is constructed without the bar, and put back once the screen is gone.
            const uint16_t upper = g_UpperAreaHeight;
            g_UpperAreaHeight = 0;
            auto* screen = new GamePreviewScreen(base);
            screen->show();
            settlePortraitsOnX();
            int portraits = 0;
            // Counts labels by the ending of their object name, and of those only visible ones
            // with a rendered face; a hidden label or a default portrait adds nothing.
            for (QLabel* label : screen->findChildren<QLabel*>())
                if (label->objectName().endsWith(QLatin1String("_pic")) && label->isVisible() &&
                    portraitShown(label->pixmap(Qt::ReturnByValue)))
                    ++portraits;
            EXPECT_GE(portraits, 2) << "a portrait on each side";
            EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() +
                                            QStringLiteral("/portrait_game_preview_%1x%2.png")
                                                .arg(size.width())
                                                .arg(size.height())));
            // Deleted at once rather than deferred, so the screen is gone before the bar's height,
            // the services and the database are taken away. Deleting a child also removes it from
            // its parent, so the base screen will not delete it again.
            delete screen;
            g_UpperAreaHeight = upper;
            base->showUpperArea(true);
            g_PersonWorldServices = previous;
            g_DATABASE = nullptr;
            database.reset();
        }
        shell.stop();
    }
}

// The club's uniform pictures are released at the season's end (30 June) and made again from the files the first
// portraits wrote into the game's jersey and helmet folders: the player's portrait of the next season wears the
// jersey it wore before.
TEST_F(PortraitsOnX, APortraitOfTheNextSeasonWearsTheJerseyItWoreBefore)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        rkv_test::ShellFixture shell;
        shell.chooseWindow(size);
        shell.start({QStringLiteral("/opt/tracemode/rinkvale")});
        if (!g_MyFaceGen)
            GTEST_SKIP() << "no OpenGL context for the faces on this X server";
        BaseScreen* base = shell.baseScreen();
        ASSERT_TRUE(rkv_test::installBuiltSkin());
        base->closeDialog();
        settlePortraitsOnX();
        {
            auto world = std::make_unique<rkv_test::ProfileWorld>();
            QTemporaryDir folder;
            picturesFolder = folder.path();
            // The jersey and helmet folders are added to those of the other tests, because here
            // the uniform files must survive between the two portraits.
            for (const char* name : {"player_pics", "personnel_pics", "team_logos", "jersey_pics", "helmet_pics"})
                QDir(folder.path()).mkpath(QLatin1String(name));
            auto database = std::make_unique<DATABASE>(QStringLiteral("Portraits.lg"));
            database->m_bGameLoaded = true;
            database->m_pPlayerPicsDir = new QDir(pictureFolderOf(true));
            database->m_pPersonnelPicsDir = new QDir(pictureFolderOf(false));
            database->m_pTeamLogoDir = new QDir(folder.path() + QStringLiteral("/team_logos"));
            database->m_pJerseyPicsDir = new QDir(folder.path() + QStringLiteral("/jersey_pics"));
            database->m_pHelmetPicsDir = new QDir(folder.path() + QStringLiteral("/helmet_pics"));
            g_DATABASE = database.get();
            const PersonWorldServices previous = g_PersonWorldServices;
            g_PersonWorldServices.gameOpen = [] { return true; };
            g_PersonWorldServices.pictureFolder = pictureFolderOf;
            g_GameSettings->use_facegen = true;
            world->club0->primaryColour = QColor(0, 45, 98);
            world->club0->secondaryColour = QColor(200, 16, 46);
            world->club0->textColour = Qt::white;
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            UpperArea* bar = base->upperArea();
            const QString artefacts = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/');

            // Opens the profile afresh, keeps its portrait and closes the screen again, so the
            // second call cannot simply read a label left over from the first.
            auto portrait = [&](const QString& name) {
                g_SelectedPlayerId = world->skaterId;
                base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
                settlePortraitsOnX();
                const QPixmap shown = bar->personPictureLabel()->pixmap(Qt::ReturnByValue);
                EXPECT_TRUE(portraitShown(shown)) << qPrintable(name);
                // Both portraits are brought to the same format, so that the comparison does not
                // depend on how the pixmap was stored.
                const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
                EXPECT_TRUE(image.save(artefacts + name));
                base->closeCurrentScreen();
                settlePortraitsOnX();
                return image;
            };
            // Has to be the first portrait of the round: drawing it is what writes the jersey
            // files checked next.
            const QImage before =
                portrait(QStringLiteral("portrait_season_one_%1x%2.png").arg(size.width()).arg(size.height()));
            // With no file written, the second portrait would have nothing to be made from again,
            // and the comparison would not exercise that path.
            ASSERT_FALSE(QDir(folder.path() + QStringLiteral("/jersey_pics")).isEmpty()) << "the jersey was written";
            // Must stand between the two portraits; otherwise the second could be drawn from
            // uniform pictures still in memory instead of from the files.
            releaseCachedPictures(QDate(2021, 6, 30));
            const QImage after =
                portrait(QStringLiteral("portrait_season_two_%1x%2.png").arg(size.width()).arg(size.height()));
            // The loops run over the first image's bounds and read the second at the same
            // coordinates, so equal sizes are a precondition.
            ASSERT_EQ(before.size(), after.size());
            int differing = 0;
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x) {
                    const QRgb a = before.pixel(x, y);
                    const QRgb b = after.pixel(x, y);
                    // The sum of the three channel differences, from 0 to 765; alpha is left out.
                    // Between (200, 16, 46) and (190, 10, 40) it is 22 and is tolerated, while
                    // (190, 10, 37) gives 25 and counts as differing.
                    const int distance =
                        std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                    differing += distance > 24 ? 1 : 0;
                }
            // A portrait of 170 by 154 has 26180 pixels, and the integer division gives 261, so up
            // to 260 may differ. Two empty images fail as well, since 0 is not less than 0.
            EXPECT_LT(differing, before.width() * before.height() / 100) << "the jersey of the next season is another";

            // No screen has to be closed here, as the portrait helper closes its own and settles
            // before it returns. The database goes before the world, as in the profile test.
            g_PersonWorldServices = previous;
            g_DATABASE = nullptr;
            database.reset();
            world.reset();
        }
        shell.stop();
    }
}

}  // namespace
