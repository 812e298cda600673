// The dialog base and the message and progress dialogs, on a central widget of their own.
#include "app/navigation/app_globals.h"
#include "services/hints.h"
#include "app/shell/base_screen.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/test_environment.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/progress_dialog.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The central widget at a given window size, with the data folder of the build for the progress animation.
class DialogWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkv_test::resetShellState();
        g_FolderList = QStringList{QString(), rkv_test::ProgramEnvironment::builtProgramFolder() + "/data", QString(),
                                   QString(), QString(), QString()};
        setWindow(1280, 720);
    }
    void TearDown() override
    {
        screen.reset();
        rkv_test::resetShellState();
    }
    void setWindow(int w, int h)
    {
        g_WindowWidth = uint16_t(w);
        g_WindowHeight = uint16_t(h);
        screen = std::make_unique<BaseScreen>(nullptr);
        screen->setGeometry(0, 0, w, h);
    }
    std::unique_ptr<BaseScreen> screen;
};

// Counts the paints a widget gets.
class PaintCount : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QRect buttonRect(const BaseDialog& dialog, const char* name)
{
    auto* b = dialog.findChild<QPushButton*>(QLatin1String(name));
    return b ? b->geometry() : QRect();
}

}  // namespace

TEST_F(DialogWindow, PanelIsCentredByItsWidthAndStaysInsideTheWindow)
{
    struct Case
    {
        int windowWidth, windowHeight, width, height, offset;
        QRect panel;
    };
    const Case cases[] = {
        {1280, 720, 500, 180, 0, QRect(390, 270, 500, 180)},
        {1000, 720, 500, 180, 0, QRect(250, 270, 500, 180)},  // narrow windows centre by width too
        {1000, 600, 900, 300, 0, QRect(50, 150, 900, 300)},
        {800, 600, 1100, 700, 0, QRect(0, 0, 1100, 700)},      // larger than the window: top left stays in view
        {1280, 720, 500, 180, 40, QRect(390, 310, 500, 180)},
    };
    for (const Case& c : cases) {
        setWindow(c.windowWidth, c.windowHeight);
        BaseDialog dialog(screen.get(), c.width, c.height, "Title", QString(), "OK", QString(), QString(), c.offset);
        EXPECT_EQ(dialog.geometry(), QRect(0, 0, c.windowWidth, c.windowHeight));
        EXPECT_EQ(dialog.panel()->geometry(), c.panel) << c.windowWidth << " x " << c.windowHeight;
        EXPECT_EQ(dialog.panel()->objectName(), QStringLiteral("PopupBg"));
    }
}

TEST_F(DialogWindow, StandardButtonsAndHeader)
{
    BaseDialog both(screen.get(), 700, 350, "Title", QString(), "SAVE", "Cancel", QString());
    EXPECT_EQ(buttonRect(both, "dialog_button"), QRect(591, 305, 97, 33));
    EXPECT_EQ(buttonRect(both, "dialog_button_ok"), QRect(506, 305, 75, 33));
    EXPECT_EQ(both.findChild<QPushButton*>("dialog_button_ok")->text(), QStringLiteral("OK"));
    EXPECT_EQ(both.findChild<QPushButton*>("dialog_button")->text(), QStringLiteral("CANCEL"));
    EXPECT_EQ(both.findChild<QLabel*>("dialog_header")->text(), QStringLiteral("Title"));

    BaseDialog okOnly(screen.get(), 700, 350, QString(), QString(), "Yes", QString(), QString());
    EXPECT_EQ(buttonRect(okOnly, "dialog_button_ok"), QRect(613, 305, 75, 33));
    EXPECT_EQ(okOnly.findChild<QPushButton*>("dialog_button"), nullptr);
    EXPECT_EQ(okOnly.findChild<QLabel*>("dialog_header"), nullptr);

    BaseDialog none(screen.get(), 300, 100, QString(), QString(), QString(), QString(), QString());
    EXPECT_TRUE(none.findChildren<QPushButton*>().isEmpty());
}

TEST_F(DialogWindow, ReturnPressesOkAndBothButtonsAskToClose)
{
    BaseDialog dialog(screen.get(), 500, 180, "Title", QString(), "OK", "CANCEL", QString());
    QSignalSpy closes(&dialog, SIGNAL(closeDialog()));
    QTest::keyClick(dialog.findChild<QPushButton*>("dialog_button_ok"), Qt::Key_Return);
    EXPECT_EQ(closes.count(), 1);
    QTest::mouseClick(dialog.findChild<QPushButton*>("dialog_button"), Qt::LeftButton);
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(DialogWindow, EachDialogsOkClosesItsOwnDialog)
{
    screen->openMessageDialog("Attention!", "First", "OK", QString(), QString());
    BaseDialog* first = screen->currentDialog();
    screen->openMessageDialog("Attention!", "Second", "OK", QString(), QString());
    BaseDialog* second = screen->currentDialog();
    ASSERT_NE(first, second);

    // The first dialog's OK, beneath the second, closes the first; the second stays current.
    QTest::mouseClick(first->findChild<QPushButton*>("dialog_button_ok"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->currentDialog(), second);
    EXPECT_EQ(screen->findChildren<MessageDialog*>().size(), 1);
    EXPECT_EQ(screen->findChild<MessageDialog*>(), second);
    // Its own OK then closes the second, and none is left.
    QTest::mouseClick(second->findChild<QPushButton*>("dialog_button_ok"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->currentDialog(), nullptr);
    EXPECT_TRUE(screen->findChildren<MessageDialog*>().isEmpty());
}

TEST_F(DialogWindow, MessageDialogShowsItsTextAndOkCloses)
{
    screen->openDialog(DialogRequest::message(MessageRequest{"Attention!", "A long story.", "OK", QString(), QString(), true}));
    auto* dialog = qobject_cast<MessageDialogLong*>(screen->currentDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->panel()->size(), QSize(500, 370));
    EXPECT_EQ(dialog->findChild<QLabel*>("dialog_text")->text(), QStringLiteral("A long story."));
    EXPECT_EQ(dialog->findChild<QPushButton*>("dialog_button"), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("dialog_button_ok"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen->findChildren<MessageDialogLong*>().isEmpty());
}

// The animation is shared by every progress dialog of the run, but not across data folders: one made while another
// folder was in use (a world's folder since removed, one without the file) does not leave the next dialog blank.
TEST_F(DialogWindow, TheAnimationFollowsTheDataFolderInUse)
{
    const QStringList folders = g_FolderList;
    {
        QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        g_FolderList[1] = elsewhere.path();
        screen->openProgressDialog(0);
        EXPECT_EQ(screen->progressDialog()->frameCount(), 0);
        screen->closeProgressDialog();
    }
    g_FolderList = folders;
    screen->openProgressDialog(0);
    ASSERT_TRUE(screen->progressDialog());
    EXPECT_GT(screen->progressDialog()->frameCount(), 1);
    screen->closeProgressDialog();
}

TEST_F(DialogWindow, ProgressBarAndAnimationForms)
{
    g_HintList = QStringList{QStringLiteral("Shoot more."), QStringLiteral("Pass more.")};
    int64_t now = 1000000;
    setHintClock([&now] { return now; });

    screen->openProgressDialog(62);
    ProgressDialog* bar = screen->progressDialog();
    ASSERT_TRUE(bar);
    auto* progress = bar->findChild<QProgressBar*>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->maximum(), 62);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(bar->findChild<QLabel*>("dialog_header")->text(), QStringLiteral("PLEASE WAIT"));
    EXPECT_EQ(bar->findChild<QLabel*>("hint_text")->text(), QStringLiteral("Shoot more."));
    screen->updateProgressDialog(5, "Players...");
    screen->updateProgressDialog(10, "Teams...");
    EXPECT_EQ(progress->value(), 10);
    EXPECT_EQ(bar->findChild<QLabel*>("progress_label")->text(), QStringLiteral("Teams..."));
    // The tip stays until it has been on view long enough.
    now += 90 * 11;
    screen->updateProgressDialog(11, "Leagues...");
    EXPECT_EQ(bar->findChild<QLabel*>("hint_text")->text(), QStringLiteral("Shoot more."));
    now += 1;
    screen->updateProgressDialog(12, "Leagues...");
    EXPECT_EQ(bar->findChild<QLabel*>("hint_text")->text(), QStringLiteral("Pass more."));
    screen->closeProgressDialog();
    screen->closeProgressDialog();
    EXPECT_EQ(screen->progressDialog(), nullptr);

    // A long run's bar moves by fiftieths of its range: each move repaints the window under it at once.
    screen->openProgressDialog(1000);
    auto* fine = screen->progressDialog()->findChild<QProgressBar*>();
    ASSERT_TRUE(fine);
    screen->updateProgressDialog(5, "Players...");
    EXPECT_EQ(fine->value(), 0);
    screen->updateProgressDialog(20, "Players...");
    EXPECT_EQ(fine->value(), 20);
    screen->updateProgressDialog(39, "Players...");
    EXPECT_EQ(fine->value(), 20);
    screen->updateProgressDialog(1000, "Done");
    EXPECT_EQ(fine->value(), 1000);
    screen->updateProgressDialog(0, "Again");
    EXPECT_EQ(fine->value(), 0);
    screen->closeProgressDialog();

    screen->openProgressDialog(0);
    ProgressDialog* animated = screen->progressDialog();
    EXPECT_EQ(animated->findChild<QProgressBar*>(), nullptr);
    auto* animation = animated->findChild<QLabel*>("progress_animation");
    ASSERT_TRUE(animation);
    ASSERT_TRUE(animation->movie());
    EXPECT_GT(animated->frameCount(), 1);
    screen->updateProgressDialog(7, "Thinking...");
    EXPECT_EQ(animated->findChild<QLabel*>("progress_label")->text(), QStringLiteral("Thinking..."));

    // Opened again before it was closed: the new bar replaces the old one, which leaves the window.
    QPointer<ProgressDialog> first = animated;
    screen->openProgressDialog(15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    ASSERT_TRUE(screen->progressDialog());
    EXPECT_NE(screen->progressDialog(), first.data());
    EXPECT_EQ(screen->findChildren<ProgressDialog*>().size() - (first.isNull() ? 0 : 1), 1);
    screen->closeProgressDialog();
}

TEST_F(DialogWindow, AskedDialogsOpenOnTheShellWhileItLivesAndGoNowhereAfterwards)
{
    // A screen asks without knowing the shell: the installed host opens the box, short or tall.
    showMessageDialog("Attention!", "Short.", "OK");
    auto* shortBox = qobject_cast<MessageDialog*>(screen->currentDialog());
    ASSERT_TRUE(shortBox);
    EXPECT_EQ(shortBox->findChild<QLabel*>("dialog_text")->text(), QStringLiteral("Short."));
    showLongMessageDialog("Attention!", "A long story.", "OK");
    ASSERT_TRUE(qobject_cast<MessageDialogLong*>(screen->currentDialog()));

    // A recorder installed over the shell takes the requests and hands the shell back when it goes.
    {
        RecordingDialogHost recorder;
        showMessageDialog("Title", "Text", "OK", "CANCEL");
        askRosterLimit(3, 7, DialogSubject::ofPlayer(12, 7, 1));
        showFilterDialog();
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(recorder.messages[0], (MessageRequest{"Title", "Text", "OK", "CANCEL", QString(), false}));
        EXPECT_EQ(recorder.rosterLimits, (QList<QPair<int, int>>{{3, 7}}));
        EXPECT_EQ(recorder.rosterLimitSubjects, QList<DialogSubject>{DialogSubject::ofPlayer(12, 7, 1)});
        // A page without a league may hold the selection's 0xFFFF: the subject names no league then.
        EXPECT_EQ(DialogSubject::ofPlayer(12, 7, 0xFFFF).league, -1);
        EXPECT_EQ(recorder.filters, 1);
    }
    EXPECT_EQ(dialogHost(), static_cast<DialogHost*>(screen.get()));
    screen.reset();
    EXPECT_EQ(dialogHost(), nullptr);
    showMessageDialog("Attention!", "Nobody listens.", "OK");  // no host: dropped, no crash
}

// A step's move of the bar is painted with the event loop's next run, which the work's steps pace, not at once: a
// bar that repainted itself on every move composed the panel's shadows again each step, most of a load's time.
TEST_F(DialogWindow, TheBarsMoveIsPaintedWithTheNextRunOfTheEventLoop)
{
    screen->show();
    screen->openProgressDialog(62);
    QCoreApplication::processEvents();
    auto* bar = screen->progressDialog()->findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isVisible());
    PaintCount count;
    bar->installEventFilter(&count);
    screen->updateProgressDialog(10, "Teams...");
    screen->updateProgressDialog(20, "Leagues...");
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(count.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(count.paints, 1) << "the two moves show in one paint";
    bar->removeEventFilter(&count);
    screen->closeProgressDialog();
}
