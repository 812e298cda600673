// The item form from the start screen's settings page: its kinds, its fields, OK and CANCEL closing it, and its
// picture on the X server.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/create_item_dialog.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/text_inputs.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The texts the window cuts, apart from the bottom strip's "/" separators (5 pixels wide since they were built;
// not part of this work).
QStringList ownCutTexts(const QWidget* window)
{
    QStringList cut;
    for (const QString& line : rkv_test::cutTexts(window))
        if (!line.contains(QLatin1String("\"startscreen_line\"")))
            cut << line;
    return cut;
}

// Carries out what a click has set off. A plain processEvents call does not reliably destroy
// objects handed to deleteLater, so their DeferredDelete events are sent by hand between two
// rounds, and the second round handles whatever the deletions posted.
void settleItemDialog()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Takes the user's way to the form: settings page, misc slot, then the button. The button is
// matched by text and visibility as well as object name, because the name alone does not single it
// out. The result is null when the start screen is not current, no such button is on view, or the
// dialog that opened is of another type, so callers assert on it.
CreateItemDialog* openFromSettings(rkv_test::ShellFixture& fx)
{
    auto* start = qobject_cast<StartScreen*>(fx.baseScreen()->currentScreen());
    if (!start)
        return nullptr;
    start->ShowSettings();
    start->openMiscSlot();
    for (auto* b : start->page(StartScreen::Page::Settings)
                       ->findChildren<QPushButton*>(QStringLiteral("startscreen_dialog_button")))
        if (b->text() == QLatin1String("Create Item") && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            settleItemDialog();
            return qobject_cast<CreateItemDialog*>(fx.baseScreen()->currentDialog());
        }
    return nullptr;
}

QString fieldText(const CreateItemDialog* d, const char* name)
{
    auto* edit = d->panel()->findChild<LineEditYellow*>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

}  // namespace

TEST(ItemDialog, TheSettingsPageOpensAnEmptyFormThatOkAndCancelClose)
{
    rkv_test::ShellFixture fx;
    fx.start();
    // Each button gets a form of its own. The second pass also shows that the form opens again
    // after the first one was closed.
    for (const char* button : {"dialog_button_ok", "dialog_button"}) {
        CreateItemDialog* dialog = openFromSettings(fx);
        ASSERT_TRUE(dialog) << button;
        EXPECT_EQ(dialog->kind(), 1);
        EXPECT_EQ(dialog->panel()->size(), QSize(750, 500));
        EXPECT_EQ(dialog->panel()->findChild<QLabel*>(QStringLiteral("dialog_header"))->text(), QStringLiteral("Create item"));
        EXPECT_EQ(fieldText(dialog, "title"), QString());
        EXPECT_EQ(fieldText(dialog, "description"), QString());
        QTest::mouseClick(dialog->panel()->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        settleItemDialog();
        EXPECT_EQ(fx.baseScreen()->currentDialog(), nullptr) << button;
    }
}

TEST(ItemDialog, AnEditShowsTheItemAndAnUnknownKindHasNoHeader)
{
    rkv_test::ShellFixture fx;
    fx.start();
    // Kind 2 is the edit: it changes the header and takes the title and the description from the
    // request, while the settings page opens kind 1 with empty fields.
    fx.baseScreen()->openDialog(DialogRequest::createItem(2, QStringLiteral("Harbour jerseys"), QStringLiteral("Blue and white")));
    auto* dialog = qobject_cast<CreateItemDialog*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->panel()->findChild<QLabel*>(QStringLiteral("dialog_header"))->text(), QStringLiteral("Edit item"));
    EXPECT_EQ(fieldText(dialog, "title"), QStringLiteral("Harbour jerseys"));
    EXPECT_EQ(fieldText(dialog, "description"), QStringLiteral("Blue and white"));
    QTest::mouseClick(dialog->panel()->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")), Qt::LeftButton);
    settleItemDialog();
    // Kind 3 is neither create nor edit. The dialog still opens, but it has no header label and
    // leaves out the "x" and "y" it was given.
    fx.baseScreen()->openDialog(DialogRequest::createItem(3, QStringLiteral("x"), QStringLiteral("y")));
    dialog = qobject_cast<CreateItemDialog*>(fx.baseScreen()->currentDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->panel()->findChild<QLabel*>(QStringLiteral("dialog_header")), nullptr);
    EXPECT_EQ(fieldText(dialog, "title"), QString()) << "only an edit fills the fields";
}

TEST(ItemDialogOnX, TheItemFormAtBothWindowSizes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server of the test command";
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        // A fresh fixture for each size, so the second picture comes from a newly started program
        // and not from a resized window.
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_TRUE(openFromSettings(fx));
        // Parks the pointer near the window's corner, so that a control's hover look does not get
        // into the picture.
        QTest::mouseMove(window, QPoint(2, 2));
        // Five rounds of 20 ms give the window about a tenth of a second to finish laying out and
        // painting before it is grabbed.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QString name = QStringLiteral("item_dialog_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(window->grab().save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name));
        // Both checks return one line for each finding, so an empty joined list means a pass and a
        // failure prints all findings together.
        const QStringList problems = rkv_test::layoutProblems(window) + ownCutTexts(window);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
}
