// The face system at start-up and close-down: without a usable OpenGL context the program runs with faces off and
// the face options disabled; a face system whose data does not load is removed again, logged with its reason and
// told to the user once; faces switched off by the setting can be switched on again.
#include "app/shell/base_screen.h"
#include "app/shell/face_life_cycle.h"
#include "app/shell/main_window.h"
#include "foundation/program_switches.h"
#include "foundation/settings.h"
#include "foundation/settings_file.h"
#include "services/base_folders.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/faces/face_system.h"
#include "ui/screens/start/off_screen_rendering_widget.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "world/person_services.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

void settleFaceStartup()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The check that stands in for the driver during a test.
class ForcedOpenGl
{
public:
    explicit ForcedOpenGl(bool available)
    {
        s_available = available;
        g_FaceOpenGlCheck = [] { return s_available; };
    }
    ~ForcedOpenGl() { g_FaceOpenGlCheck = nullptr; }

private:
    static inline bool s_available = false;
};

StartScreen* startScreen(rkv_test::ShellFixture& fx)
{
    return qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
}

QLabel* facePanel(StartScreen* screen)
{
    const QList<QLabel*> panels = screen->findChildren<QLabel*>(QStringLiteral("start_settings_bg"));
    return panels.size() > 2 ? panels.at(2) : nullptr;
}

const char* const kTracingStart = "/opt/tracemode/rinkvale";

// Reads and answers the dialogs the start shows, one after the other; how many spoke of the faces being off.
int dialogsAboutFaces(rkv_test::ShellFixture& fx)
{
    int told = 0;
    for (int i = 0; i < 4 && fx.baseScreen()->currentDialog(); ++i) {
        BaseDialog* dialog = fx.baseScreen()->currentDialog();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("Faces are off")))
                ++told;
        QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
        if (!ok)
            break;
        QTest::mouseClick(ok, Qt::LeftButton);
        settleFaceStartup();
    }
    return told;
}

TEST(FaceStartup, WithoutOpenGlTheProgramRunsWithFacesOffAndTheOptionsDisabled)
{
    rkv_test::ConnectionGuard guard;
    ForcedOpenGl noGl(false);
    rkv_test::ShellFixture fx;
    fx.start({QString::fromLatin1(kTracingStart)});
    EXPECT_EQ(g_MyFaceGen, nullptr);
    EXPECT_FALSE(g_bFacegenEnabled);
    EXPECT_FALSE(faceSystemExists());
    EXPECT_EQ(g_OffScreenRenderingWidget, nullptr);
    // Nothing failed that the user should hear of: there are simply no faces on this machine.
    EXPECT_EQ(dialogsAboutFaces(fx), 0);

    StartScreen* screen = startScreen(fx);
    ASSERT_NE(screen, nullptr);
    screen->ShowSettings();
    QLabel* faces = facePanel(screen);
    ASSERT_NE(faces, nullptr);
    for (auto* box : faces->findChildren<ComboBox*>())
        EXPECT_FALSE(box->isEnabled());
    for (auto* check : faces->findChildren<CheckBoxYellow*>())
        EXPECT_FALSE(check->isEnabled());
    EXPECT_NE(faces->findChild<QLabel*>(QStringLiteral("faces_disabled")), nullptr);
    fx.stop();
    const QString trace = readText(fx.user + QStringLiteral("/debug/rkv_trace.txt"));
    EXPECT_TRUE(trace.contains(QLatin1String("Startup - Facegen is DISABLED")));
    EXPECT_TRUE(trace.contains(QLatin1String("Startup - Facegen not loaded")));
}

TEST(FaceStartup, FacesOffByTheSettingCanBeSwitchedOnAgainForTheNextStart)
{
    rkv_test::ConnectionGuard guard;
    ForcedOpenGl gl(true);
    rkv_test::ShellFixture fx;
    setUpProgramFolders(fx.app);
    setUpPreferencesFolder(fx.config);
    g_CSettings = new CSettings;
    g_CSettings->enable_facegen = false;
    ASSERT_TRUE(writeSettingsFile());
    delete g_CSettings;
    g_CSettings = nullptr;

    fx.start({QStringLiteral("rinkvale")});
    EXPECT_EQ(g_MyFaceGen, nullptr);
    EXPECT_TRUE(g_bFacesOffBySetting);
    StartScreen* screen = startScreen(fx);
    ASSERT_NE(screen, nullptr);
    screen->ShowSettings();
    QLabel* faces = facePanel(screen);
    ASSERT_NE(faces, nullptr);
    CheckBoxYellow* enable = nullptr;
    for (auto* check : faces->findChildren<CheckBoxYellow*>())
        if (check->isEnabled())
            enable = check;
    ASSERT_NE(enable, nullptr) << "the faces check box";
    EXPECT_FALSE(enable->isChecked());
    enable->setChecked(true);
    settleFaceStartup();
    EXPECT_TRUE(g_CSettings->enable_facegen);
    // The notice that the change waits for the next start.
    ASSERT_NE(fx.baseScreen()->currentDialog(), nullptr);
}

// The face data in the test's data folders, made the test's own so that a file can be taken away.
QDir ownFaceModels(rkv_test::ShellFixture& fx)
{
    fx.ownDefaultData();
    return QDir(fx.app + QStringLiteral("/default_data/facegen/3d"));
}

// A face system whose data cannot be read is removed again; the log names the missing file and the user hears of it
// once.
TEST(FaceStartup, AMissingModelFileRemovesTheFaceSystemIsLoggedAndToldOnce)
{
    rkv_test::ConnectionGuard guard;
    ForcedOpenGl gl(true);
    rkv_test::ShellFixture fx;
    QDir models = ownFaceModels(fx);
    ASSERT_TRUE(models.exists()) << "the build writes the face data";
    const QStringList goalieHelmet = models.entryList({QStringLiteral("helmet_g.tri")}, QDir::Files);
    ASSERT_EQ(goalieHelmet.size(), 1);
    ASSERT_TRUE(models.remove(goalieHelmet.first()));
    fx.start({QString::fromLatin1(kTracingStart)});
    EXPECT_EQ(g_MyFaceGen, nullptr);
    EXPECT_FALSE(faceSystemExists());
    EXPECT_FALSE(g_bFacegenEnabled);
    EXPECT_EQ(g_OffScreenRenderingWidget, nullptr);
    // The start screen's notes of the active switches come first; the faces' notice follows them, once.
    EXPECT_EQ(dialogsAboutFaces(fx), 1);
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    fx.stop();
    const QString trace = readText(fx.user + QStringLiteral("/debug/rkv_trace.txt"));
    EXPECT_TRUE(trace.contains(QLatin1String("faces are off")));
    EXPECT_TRUE(trace.contains(QLatin1String("helmet_g")));
    EXPECT_TRUE(trace.contains(QLatin1String("Startup - ERROR! Could not initialize Facegen")));
}

// With its data in place the face system lives from the start to the window's close, with its hidden window, and
// the options come alive. It makes a real OpenGL context, so it runs with the X server's tests (whose slow unwinder
// traces Mesa's process-long object to its suppression) and with their software rasteriser.
TEST(FaceStartupOnX, TheFaceSystemLivesFromTheStartToTheClose)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    qputenv("GALLIUM_DRIVER", "softpipe");
    rkv_test::ConnectionGuard guard;
    ForcedOpenGl gl(true);
    rkv_test::ShellFixture fx;
    fx.start({QStringLiteral("rinkvale")});
    ASSERT_NE(g_MyFaceGen, nullptr);
    EXPECT_TRUE(faceSystemExists());
    ASSERT_NE(g_OffScreenRenderingWidget, nullptr);
    EXPECT_TRUE(g_OffScreenRenderingWidget->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_EQ(dialogsAboutFaces(fx), 0);
    StartScreen* screen = startScreen(fx);
    ASSERT_NE(screen, nullptr);
    // A second request leaves one window.
    screen->openOffScreenRenderingWidget();
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<OffScreenRenderingWidget*>(w))
            ++windows;
    EXPECT_EQ(windows, 1);
    screen->ShowSettings();
    QLabel* faces = facePanel(screen);
    ASSERT_NE(faces, nullptr);
    for (auto* check : faces->findChildren<CheckBoxYellow*>())
        EXPECT_TRUE(check->isEnabled());
    EXPECT_EQ(faces->findChild<QLabel*>(QStringLiteral("faces_disabled")), nullptr);
    fx.stop();
    EXPECT_EQ(g_MyFaceGen, nullptr);
    EXPECT_FALSE(faceSystemExists());
    EXPECT_EQ(g_OffScreenRenderingWidget, nullptr);
}

TEST(FaceStartup, ClosingWithoutAFaceSystemLeavesNothingBehind)
{
    closeFaceSystem();
    EXPECT_EQ(g_MyFaceGen, nullptr);
    EXPECT_EQ(g_OffScreenRenderingWidget, nullptr);
}

}  // namespace
