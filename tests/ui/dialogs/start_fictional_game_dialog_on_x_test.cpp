// The fictional league wizard on the X server at both window sizes: the format page, the structure page with its
// club grid, the rules page, the ready page and the farm league's parent clubs, each kept as a picture whose texts
// read whole.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/start_fictional_game_dialog.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/buttons.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

class FictionalWizardOnX : public ::testing::Test
{
protected:
    // A skip in SetUp() also keeps the test body from running, so on another platform plugin no
    // window is started.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    static void settle()
    {
        // Five rounds with 20 ms each give the X server at least 100 ms to answer with its own
        // events, which a single processEvents() could miss.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The wizard's page kept as a picture, its layout sound and every text of it whole.
    static void look(Main* window, QWidget* wizard, const QString& name)
    {
        settle();
        // The picture shows the whole window, while the two checks below look at the wizard alone.
        // They do not stop the test, so one run reports the problems of several pages.
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(wizard);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(wizard);
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n" << cut.join('\n').toStdString();
    }

    // Several buttons may share the object name, so the one visible within the wizard is clicked.
    // It returns at once, as the click can change which buttons are visible. Finding none is
    // reported without ending the test.
    static void next(QWidget* wizard, const char* name = "dialog_button_ok")
    {
        for (QPushButton* button : wizard->findChildren<QPushButton*>(QLatin1String(name)))
            if (button->isVisibleTo(wizard)) {
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
                return;
            }
        ADD_FAILURE() << "no " << name;
    }
};

}  // namespace

TEST_F(FictionalWizardOnX, EveryPageReadsWholeAtBothWindowSizes)
{
    // Each size gets its own fixture, and with it a newly started program.
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        rkv_test::ShellFixture fx;
        fx.screen = fx.available = QSize(1920, 1080);
        // Only the wide size is asked for explicitly. The screen stays 1920x1080 in both rounds,
        // so 1440x900 must come from the fixture's default, which the size check below confirms.
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        Main* window = fx.start();
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        settle();

        auto* start = qobject_cast<StartScreen*>(base->currentScreen());
        ASSERT_TRUE(start);
        QTest::mouseClick(start->findChild<StartScreenSmallButton*>(QStringLiteral("custom_game_button")),
                          Qt::LeftButton);
        settle();
        auto* wizard = qobject_cast<StartFictionalGameDialog*>(base->currentDialog());
        ASSERT_TRUE(wizard);
        look(window, wizard, QStringLiteral("wizard_format") + suffix);
        next(wizard);
        look(window, wizard, QStringLiteral("wizard_structure") + suffix);
        // The guide's bubble shows its whole text, with nothing to scroll to.
        QTextEdit* guide = nullptr;
        for (QTextEdit* edit : wizard->findChildren<QTextEdit*>(QStringLiteral("speech_bubble_content")))
            if (edit->isVisibleTo(wizard))
                guide = edit;
        ASSERT_TRUE(guide);
        // A scroll bar whose maximum is 0 has no range, meaning the text fits into the bubble.
        EXPECT_EQ(guide->verticalScrollBar()->maximum(), 0) << "the bubble cuts its last lines";
        next(wizard);
        look(window, wizard, QStringLiteral("wizard_rules") + suffix);
        next(wizard);
        look(window, wizard, QStringLiteral("wizard_ready") + suffix);
        next(wizard);
        look(window, wizard, QStringLiteral("wizard_farm_format") + suffix);
        // Two steps lead from the farm league's format page to the parent clubs; the page between
        // them gets no picture.
        next(wizard);
        next(wizard);
        look(window, wizard, QStringLiteral("wizard_parents") + suffix);
        next(wizard, "dialog_button_cancel");
        EXPECT_EQ(base->currentDialog(), nullptr);
        // The program is stopped before the text engine is deleted, and the pointer is cleared so
        // that the next round does not start with a freed one.
        fx.stop();
        delete g_TextEngine;
        g_TextEngine = nullptr;
    }
}
