// Pictures of both pages of the game settings screen at 1440 x 900 and 1920 x 1080 in the started program on the X
// server, each passing the structural check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/settings_screen.h"
#include "app/navigation/app_globals.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class SettingsScreenOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so pictures is not reached on another
        // platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        // The checks below are shared by both sizes; the trace adds the size to each failure
        // message, for example 1440x900.
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The size is chosen before the game opens and compared with the real window further down,
        // because the picture files are named after it.
        fx.chooseWindow(size);
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            // The selected club wears a badge, as every club of a played world does: the bar shows it beside the
            // page's title.
            if (CTeam* club = CTeam::get(g_CurrentTeam)) {
                // The circle is 108 wide and starts at 6, and its outline is 8 wide, half of it
                // outside the circle. It therefore reaches from 2 to 118 and fits into the 120
                // pixels without being cut.
                QImage badge(120, 120, QImage::Format_ARGB32);
                badge.fill(Qt::transparent);
                QPainter painter(&badge);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(club->GetPrimaryColor());
                painter.setPen(QPen(club->GetSecondaryColor(), 8));
                painter.drawEllipse(6, 6, 108, 108);
                // The club gets an image of its own, since the local one ends with this block
                // while the bar needs the badge later.
                club->logo = std::make_unique<QImage>(badge);
            }
            base->openScreen(ScreenRequest::gameSettings(0));
            settle();
            check(window, base->currentScreen(), "game_settings", size);
            base->openScreen(ScreenRequest::gameSettings(1));
            settle();
            check(window, base->currentScreen(), "game_settings_faces", size);
            // The screen is closed and its deferred deletion carried out while the game is still
            // open, so the screen does not outlive the game it shows. The game ends with this
            // block, before the program is stopped.
            base->closeCurrentScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
    // Pictures the whole window but checks only the given part. The picture is saved before the
    // layout checks, so a screen that fails them still leaves a picture to look at.
    static void check(QWidget* window, QWidget* part, const char* name, const QSize& size)
    {
        ASSERT_NE(part, nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(part);
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(part);
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    static void settle()
    {
        // Five rounds with a wait of 20 ms give a new page about a tenth of a second to settle. A
        // single round could miss events posted by the round itself.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(SettingsScreenOnX, BothPagesAtBothSizes)
{
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
