// The about box from the start screen's settings page: its version line, OK closing it, and pictures on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/start/about_text.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs pending events, then deletes every object waiting on deleteLater, then runs what those
// deletions posted. The middle call is needed because processEvents alone can leave DeferredDelete
// events queued when no event loop is running, as in these tests.
void settleAboutDialog()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Shows the settings page's troubleshooting panel and clicks its "About this game".
AboutDialog* openAbout(rkv_test::ShellFixture& fx)
{
    auto* start = qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
    if (!start)
        return nullptr;
    // The settings page has to be showing first: the isVisible check below fails for a button on a
    // page that is not shown.
    start->ShowSettings();
    start->openHelpSlot();  // the troubleshooting panel holds it
    QPushButton* about = nullptr;
    // Several buttons can share this object name, so the text picks the right one.
    for (auto* b : start->page(StartScreen::Page::Settings)
                       ->findChildren<QPushButton*>(QStringLiteral("startscreen_dialog_button")))
        if (b->text() == QLatin1String("About this game"))
            about = b;
    // findChildren returns hidden widgets too, so visibility is checked before the click is sent.
    if (!about || !about->isVisible())
        return nullptr;
    QTest::mouseClick(about, Qt::LeftButton);
    settleAboutDialog();
    // Null when no dialog opened or when it is of another type; both tests stop on that with
    // ASSERT_TRUE.
    return qobject_cast<AboutDialog*>(fx.baseScreen()->currentDialog());
}

}  // namespace

TEST(AboutDialog, TheSettingsPageOpensTheAboutBoxAndOkClosesIt)
{
    rkv_test::ShellFixture fx;
    fx.start();
    AboutDialog* dialog = openAbout(fx);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->panel()->size(), QSize(580, 500));
    auto* header = dialog->panel()->findChild<QLabel*>(QStringLiteral("dialog_header"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), QStringLiteral("ABOUT"));
    auto* version = dialog->panel()->findChild<BoxRowLabel*>(QStringLiteral("about_version"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), aboutVersionLine());
    EXPECT_EQ(version->alignment(), Qt::AlignCenter);
    // Only OK: no cancel button.
    EXPECT_FALSE(dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button")));
    auto* ok = dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    settleAboutDialog();
    EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr);
    // A null currentDialog shows only that the base screen let go of the box. This search shows
    // that the object itself is gone, which relies on the deferred deletes run by
    // settleAboutDialog. From here on dialog, header, version and ok must not be used.
    EXPECT_TRUE(fx.baseScreen()->findChildren<AboutDialog*>().isEmpty()) << "deleted on close";
    // The start screen stays on its settings page.
    auto* start = qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->currentPage(), StartScreen::Page::Settings);
}

TEST(AboutDialogOnX, TheAboutBoxAtBothWindowSizesPassesTheLayoutCheck)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    const struct
    {
        QSize window;
        const char* picture;
    } cases[] = {{{1920, 1080}, "about_dialog_1920x1080.png"}, {{1440, 900}, "about_dialog_1440x900.png"}};
    for (const auto& c : cases) {
        // Each size gets its own shell, torn down at the end of the pass, so no dialog or page
        // carries over from 1920x1080 to 1440x900.
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(c.window);
        ASSERT_EQ(window->size(), c.window) << c.picture;
        AboutDialog* dialog = openAbout(fx);
        ASSERT_TRUE(dialog) << c.picture;
        // Parks the pointer near the window's corner, away from the controls, so that no hover
        // look gets into the picture.
        QTest::mouseMove(window, QPoint(2, 2));
        // Five rounds with a 20 ms wait, about 100 ms in all, let layout and painting finish
        // before the grab.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + QLatin1String(c.picture);
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        // The picture takes in the whole window, but the check covers only the dialog. Both lists
        // are joined so one failure reports all problems.
        const QStringList problems = rkv_test::layoutProblems(dialog) + rkv_test::cutTexts(dialog);
        EXPECT_TRUE(problems.isEmpty()) << c.picture << ":\n" << problems.join('\n').toStdString();
    }
}
