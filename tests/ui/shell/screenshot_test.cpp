// The real window on the X server: pictures of the start-up's progress dialog with a tip and of a message, each
// checked for widgets outside their parents, overlapping boxes and empty labels, and kept for people to look at.
#include "app/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/gl_offscreen_context.h"
#include "app/shell/main_window.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/progress_dialog.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

class ScreenshotOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Lets the window paint, grabs it, keeps the picture and checks its layout.
    void grabAndCheck(QWidget* window, const QString& name)
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
};

}  // namespace

TEST_F(ScreenshotOnX, StartUpProgressWithATipAndAMessage)
{
    rkv_test::ShellFixture fx;
    // The X server of the test command is 1920 x 1080; the preferred window size is 1440 x 900.
    fx.screen = QSize(1920, 1080);
    fx.available = QSize(1920, 1080);
    Main* window = fx.start();
    ASSERT_EQ(window->size(), QSize(1440, 900));

    BaseScreen* screen = fx.baseScreen();
    screen->openProgressDialog(12);
    screen->updateProgressDialog(4, QStringLiteral("Startup..."));
    ProgressDialog* progress = screen->progressDialog();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->findChild<QLabel*>(QStringLiteral("hint_text"))->text().isEmpty());
    grabAndCheck(window, QStringLiteral("startup_progress.png"));
    screen->closeProgressDialog();

    screen->openProgressDialog(0);
    screen->updateProgressDialog(1, QStringLiteral("Loading the world..."));
    grabAndCheck(window, QStringLiteral("progress_animation.png"));
    screen->closeProgressDialog();

    screen->openMessageDialog(QStringLiteral("Attention!"),
                              QStringLiteral("Your goalie is injured and cannot play tonight. Dress your backup."),
                              QStringLiteral("OK"), QString(), QString());
    grabAndCheck(window, QStringLiteral("message_dialog.png"));
    screen->closeDialog();

    window->close();
    grabAndCheck(window, QStringLiteral("quit_dialog.png"));
}

TEST(OpenGlOnX, ProbeAnswersByTheLevelItFound)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    GLOffscreenContext probe;
    const int level = probe.capabilityLevel();
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 2);
    EXPECT_EQ(probe.is_opengl_available(), level > 0);
}
