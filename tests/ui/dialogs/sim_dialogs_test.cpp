// The sim-to-date, save-as and save-as-quick-start dialogs on the program's own road (their dialog requests): the
// date stored and the run asked for with mode -5, a passed date refused, no dialog and no run while a run is in
// progress, and a quick start written into the test's own custom-data folder with taken and unsafe names refused.
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "support/saved_world.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/save_as_dialog.h"
#include "ui/dialogs/save_quickstart_dialog.h"
#include "ui/dialogs/sim_to_date_dialog.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/start_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <QtWidgets/QAbstractItemView>
#include <gtest/gtest.h>

namespace {

// Outside a running event loop processEvents() leaves deleteLater() objects alive, so the second
// call delivers their deferred deletes. The checks for a closed dialog or a nulled QPointer count
// on both steps, in this order.
void settleSimDialogs()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses the button found by object name and lets the outcome settle. A failed ASSERT leaves this
// helper only, so the calling test runs on after it. When the click closes the dialog, the
// caller's pointer may dangle afterwards.
void press(QWidget* dialog, const char* name)
{
    ASSERT_NE(dialog, nullptr);
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
    settleSimDialogs();
}

// The started program with its top bar; the bar's run request reaches the test's spy but starts no run.
class SimDialogs : public ::testing::Test
{
protected:
    // Works on the screen and bar that exist only after fx.start(). The fixed world date, 15
    // August 2020, is the base of the dates the tests expect, the first choice of 16 August among
    // them.
    void SetUp() override
    {
        fx.start();
        base = fx.baseScreen();
        ASSERT_NE(base, nullptr);
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
        // Cuts the signal from the bar's own slot of nearly the same name. A QSignalSpy connects
        // by itself, so it still records each request. With the link left in, pressing OK would
        // also call ProgressWorld(int).
        QObject::disconnect(bar, &UpperArea::progressWorld, bar, qOverload<int>(&UpperArea::ProgressWorld));
        g_WorldState->current_date = QDate(2020, 8, 15);
        // A null date to begin with, so a valid sim_date seen later must have been stored during
        // the test.
        g_WorldState->sim_date = QDate();
    }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
};

// Gives null both when no dialog is open and when another kind is; press() then reports the null
// as a failure.
SimToDateDialog* simDialog(BaseScreen* base)
{
    return qobject_cast<SimToDateDialog*>(base->currentDialog());
}

}  // namespace

// Follows one date through the dialog: the world stands at 15 August, the dialog proposes the
// 16th, picking October keeps day and year, and OK stores 16 October 2020 before the request is
// checked.
TEST_F(SimDialogs, TheChosenDateIsStoredAndTheRunAskedForWithModeMinusFive)
{
    base->openDialog(DialogRequest::simToDate());
    SimToDateDialog* dialog = simDialog(base);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog_header"))->text(), QStringLiteral("Auto-play to date"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("dialog_msg"))->text(), QStringLiteral("Select Target Date"));
    const QList<ComboBoxYellow*> boxes = dialog->findChildren<ComboBoxYellow*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(dialog->targetDate(), QDate(2020, 8, 16));

    // October from the month box, as the user picks it.
    ComboBoxYellow* month = nullptr;
    // The month box is recognised by its content: five entries, one of them carrying the data 10.
    // Five fits August to December (12 - 8 + 1), so another month in SetUp() would need another
    // count here.
    for (ComboBoxYellow* box : boxes)
        if (box->findData(10) >= 0 && box->count() == 5)
            month = box;
    ASSERT_NE(month, nullptr);
    // Its list opens as tall as its five months, not twice as tall.
    month->showPopup();
    // The popup needs its events handled before its height means anything. The height is read from
    // the window around the list view, so it includes the popup's frame.
    QCoreApplication::processEvents();
    QWidget* popup = month->view()->window();
    // The larger of the two heights counts as one row, so a small or negative size hint cannot
    // shrink the limits. With rows of 20 pixels the popup must be 100 to 112 high; twice as tall
    // would be 200.
    const int row = std::max(month->view()->sizeHintForRow(0), month->fontMetrics().height());
    EXPECT_LE(popup->height(), 5 * row + 12) << "rows of " << row;
    EXPECT_GE(popup->height(), 5 * row);
    month->hidePopup();
    // EditMonth() gets the position of the entry in the box, not the month number, hence the
    // lookup through findData().
    dialog->EditMonth(month->findData(10));
    EXPECT_EQ(dialog->targetDate(), QDate(2020, 10, 16));

    // A spy records only what is emitted after its creation, so it has to stand before OK is
    // pressed.
    QSignalSpy run(bar, SIGNAL(progressWorld(int)));
    press(dialog, "dialog_button_ok");
    // Fatal on purpose of the next line: first() on an empty spy would be undefined.
    ASSERT_EQ(run.size(), 1);
    EXPECT_EQ(run.first().first().toInt(), PROGRESS_TO_DATE);
    EXPECT_EQ(g_WorldState->sim_date, QDate(2020, 10, 16));
    EXPECT_EQ(base->currentDialog(), nullptr);
}

// One spy covers both openings of the dialog, so the single request counted at the end also shows
// that neither CANCEL nor the refused OK asked for a run.
TEST_F(SimDialogs, CancelAndAPassedDateStartNothing)
{
    // A marker date that none of the steps chooses: as long as it is still there, nothing has been
    // stored.
    g_WorldState->sim_date = QDate(2020, 9, 1);
    QSignalSpy run(bar, SIGNAL(progressWorld(int)));
    base->openDialog(DialogRequest::simToDate());
    press(simDialog(base), "dialog_button");
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(g_WorldState->sim_date, QDate(2020, 9, 1));

    base->openDialog(DialogRequest::simToDate());
    SimToDateDialog* dialog = simDialog(base);
    ASSERT_NE(dialog, nullptr);
    // The current day itself is refused as well, which makes tomorrow the earliest target.
    EXPECT_FALSE(dialog->setTargetDate(QDate(2020, 8, 15)));  // today
    EXPECT_FALSE(dialog->setTargetDate(QDate(2020, 7, 1)));
    ASSERT_TRUE(dialog->setTargetDate(QDate(2020, 8, 18)));
    // The world moved past the chosen date while the dialog was open: OK refuses and starts again at tomorrow.
    g_WorldState->current_date = QDate(2020, 8, 20);
    // The chosen 18 August now lies behind the world's 20 August. OK therefore checks against the
    // date at the moment of pressing, not the one at opening.
    press(dialog, "dialog_button_ok");
    EXPECT_TRUE(run.isEmpty());
    EXPECT_EQ(simDialog(base), dialog);
    auto* told = dialog->findChild<QLabel*>(QStringLiteral("dialog_refusal"));
    ASSERT_NE(told, nullptr) << "the user hears why nothing started";
    // isHidden() asks for the label's own hidden state, so the check does not depend on whether
    // its parents are on screen.
    EXPECT_FALSE(told->isHidden());
    EXPECT_EQ(told->text(),
              QStringLiteral("The game has reached the chosen day meanwhile: please choose a date from tomorrow on."));
    // The new proposal is counted from the moved date, 20 + 1 = 21 August, and the second OK below
    // takes it unchanged.
    EXPECT_EQ(dialog->targetDate(), QDate(2020, 8, 21));
    EXPECT_EQ(g_WorldState->sim_date, QDate(2020, 9, 1));
    press(dialog, "dialog_button_ok");
    ASSERT_EQ(run.size(), 1);
    EXPECT_EQ(g_WorldState->sim_date, QDate(2020, 8, 21));
}

// The same request is tried twice: first directly with no game open, where the current screen must
// stay the very same object, then through the menu entry with g_DATABASE set.
TEST_F(SimDialogs, TheGameMenusStartScreenOpensOnlyOverAnOpenGame)
{
    ScreenBase* startUp = base->currentScreen();
    ASSERT_NE(qobject_cast<StartScreen*>(startUp), nullptr);
    base->openDialog(DialogRequest::startScreenFromGame());  // no game open: nothing happens
    settleSimDialogs();
    EXPECT_EQ(base->currentScreen(), startUp);

    DATABASE game(QStringLiteral("Evening.lg"));
    g_DATABASE = &game;
    // The start screen has to go first; otherwise finding a StartScreen after the click would
    // prove nothing.
    base->closeCurrentScreen();
    base->showUpperArea(true);
    settleSimDialogs();
    bar->OpenGameMenu();
    auto* menu = bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
    ASSERT_NE(menu, nullptr);
    QToolButton* entry = nullptr;
    // The menu's buttons are told apart by their visible text, so a changed label makes the ASSERT
    // below fail.
    for (QToolButton* button : menu->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Start Screen"))
            entry = button;
    ASSERT_NE(entry, nullptr);
    entry->click();
    settleSimDialogs();
    EXPECT_NE(qobject_cast<StartScreen*>(base->currentScreen()), nullptr);
    EXPECT_TRUE(bar->isHidden());
    base->closeCurrentScreen();
    settleSimDialogs();
    // The game is a local object, so the global pointer must be cleared before the test body ends
    // and destroys it.
    g_DATABASE = nullptr;
}

namespace {

// Tries every road into a run from inside one (the driver is in progress while it asks for a new manager).
class TriesDuringARun : public WindowContinueHooks
{
public:
    TriesDuringARun(BaseScreen* base, UpperArea* bar) : m_base(base), m_bar(bar) {}
    // Reached from within progressWorld(). It only records what it sees in the fields; the test
    // judges them once the run has returned. With dateDialog set it answers that dialog and
    // leaves, otherwise it tries to open each dialog in turn.
    void openCreateManagerDialog() override
    {
        active = continueRunActive();
        QSignalSpy run(m_bar, SIGNAL(progressWorld(int)));
        if (dateDialog) {
            // The date of a sim-to-date dialog opened before the run is stored now: it closes, and no run starts.
            emit dateDialog->closeSimDialog(-1);
            runs = run.size();
            dateClosed = m_base->currentDialog() == nullptr;
            return;
        }
        // The three requests follow each other without closing anything, so a dialog opened by an
        // early one would also turn the later flags true. The first true flag points to the cause.
        m_base->openDialog(DialogRequest::simToDate());
        simOpened = m_base->currentDialog() != nullptr;
        m_base->openDialog(DialogRequest::saveQuickstart());
        quickOpened = m_base->currentDialog() != nullptr;
        m_base->openDialog(DialogRequest::saveAs());
        saveAsOpened = m_base->currentDialog() != nullptr;
        // A Save As dialog open before the run, its OK pressed inside it (the run lets the window's events through).
        SaveAsDialog saveAs(m_base, QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), baseFolder(DUDA_SAVEDGAMES));
        saveAs.findChild<LineEditYellow*>()->setText(QStringLiteral("During The Run"));
        // Calls the OK slot directly on a dialog built here, which bypasses the refusal in
        // openDialog() and tests the dialog's own behaviour during a run.
        saveAs.okReactionSlot();
        savedAs = QFileInfo::exists(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("During The Run.lg")));
        runs = run.size();
    }
    // Null selects the tries with new dialogs. As a QPointer it also turns null by itself should
    // the dialog be destroyed before the run asks.
    QPointer<SimToDateDialog> dateDialog;
    bool dateClosed = false;
    bool active = false;
    // The results start at the value that fails the test, here true where false is expected and -1
    // for the count of runs. A hook that is never called can thus not pass.
    bool simOpened = true;
    bool quickOpened = true;
    bool saveAsOpened = true;
    bool savedAs = true;
    int runs = -1;

private:
    BaseScreen* m_base;
    UpperArea* m_bar;
};

}  // namespace

// A retired current manager is what makes the driver ask for a new one, and this brings control
// into the hooks in the middle of the run. Two runs follow, one for each path through the hook.
TEST_F(SimDialogs, NoDialogOpensAndNoRunStartsWhileARunIsInProgress)
{
    auto* retired = new CPersonal;
    retired->staffRetired = true;
    g_PersonalList.append(retired);
    const int previousIndex = g_CurrentManagerIndex;
    // The retired manager was just appended, so the last index points at him.
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    TriesDuringARun hooks(base, bar);
    progressWorld(PROGRESS_WEEK, hooks);
    // A sim-to-date dialog open when the run starts answers inside it.
    base->openDialog(DialogRequest::simToDate());
    TriesDuringARun answer(base, bar);
    answer.dateDialog = simDialog(base);
    ASSERT_NE(answer.dateDialog, nullptr);
    progressWorld(PROGRESS_WEEK, answer);
    // The index goes back before the list shrinks, and the object leaves the list before it is
    // deleted, so neither global refers to something gone. This happens before the results are
    // checked.
    g_CurrentManagerIndex = previousIndex;
    g_PersonalList.removeAll(retired);
    delete retired;
    EXPECT_TRUE(hooks.active);
    EXPECT_FALSE(hooks.simOpened);
    EXPECT_FALSE(hooks.quickOpened);
    EXPECT_FALSE(hooks.saveAsOpened);
    EXPECT_FALSE(hooks.savedAs);
    EXPECT_EQ(hooks.runs, 0);
    EXPECT_TRUE(answer.active);
    EXPECT_TRUE(answer.dateClosed);
    EXPECT_EQ(answer.runs, 0);
    EXPECT_FALSE(continueRunActive());
}

namespace {

// A small world open as the game "QuickSource".
class QuickstartDialog : public SimDialogs
{
protected:
    // The shell has to be started by the base class first. The game is then made the global one
    // before its folders are created and the world is built in it.
    void SetUp() override
    {
        SimDialogs::SetUp();
        db = new DATABASE(QStringLiteral("QuickSource.lg"));
        g_DATABASE = db;
        ASSERT_TRUE(db->CreateGameFolders());
        rkv_test::buildSavedWorld(*db);
        quickStarts = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games"));
    }
    // The game is closed while the object still exists, and the global pointer is cleared after
    // the delete so that it does not dangle.
    void TearDown() override
    {
        db->CloseGame(false);
        delete db;
        g_DATABASE = nullptr;
    }
    SaveQuickstartDialog* open()
    {
        base->openDialog(DialogRequest::saveQuickstart());
        return qobject_cast<SaveQuickstartDialog*>(base->currentDialog());
    }
    // Gives an empty string when the current dialog is not a message, so a missing refusal fails
    // the text comparison instead of crashing.
    QString messageText() const
    {
        auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
        auto* text = message ? message->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }

    DATABASE* db = nullptr;
    QString quickStarts;
};

}  // namespace

TEST_F(QuickstartDialog, WritesTheQuickStartIntoTheCustomDataFolderAndClosesWithItsProgress)
{
    // Never the user's folder: the custom data folder lies in the test's temporary tree.
    ASSERT_TRUE(quickStarts.startsWith(fx.root)) << quickStarts.toStdString();
    SaveQuickstartDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Surrounding blanks are dropped and inner runs shrink to one blank: the expected folder is
    // "Northern Lights.quick".
    dialog->findChild<LineEditYellow*>()->setText(QStringLiteral("  Northern   Lights "));
    dialog->findChild<QTextEdit*>()->setPlainText(QStringLiteral("Two leagues at the season's start"));
    // Both spies must exist before OK, since the writing and its progress signals take place
    // within that press.
    QSignalSpy opened(dialog, SIGNAL(OpenProgressBar(int)));
    QSignalSpy steps(dialog, SIGNAL(UpdateProgressBar(int, QString)));
    press(dialog, "dialog_button_ok");

    // A quick start is a folder of data files, so presence is checked file by file; messages.dat
    // must be absent from it.
    const QDir quick(QDir(quickStarts).filePath(QStringLiteral("Northern Lights.quick")));
    EXPECT_TRUE(quick.exists(QStringLiteral("players.dat")));
    EXPECT_TRUE(quick.exists(QStringLiteral("league_event.dat")));
    EXPECT_FALSE(quick.exists(QStringLiteral("messages.dat")));
    QFile info(quick.filePath(QStringLiteral("info.dat")));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    QDataStream in(&info);
    // The stream has no field names: the description comes first and the name second, and reading
    // must keep that order.
    QString description, name;
    in >> description >> name;
    EXPECT_EQ(description, QStringLiteral("Two leagues at the season's start"));
    EXPECT_EQ(name, QStringLiteral("Northern Lights"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toInt(), 18);
    EXPECT_GE(steps.size(), 10);
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(base->progressDialog(), nullptr);
    EXPECT_EQ(db->m_sGameName, QStringLiteral("QuickSource"));  // the game keeps its name
}

TEST_F(QuickstartDialog, ATakenOrUnsafeNameIsRefusedAndNothingIsWritten)
{
    QDir().mkpath(QDir(quickStarts).filePath(QStringLiteral("Taken.quick")));
    QFile taken(QDir(quickStarts).filePath(QStringLiteral("Taken.quick/players.dat")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("kept");
    taken.close();
    // Taken after "Taken.quick" was made, so that folder belongs to the expected state.
    const QStringList before = QDir(quickStarts).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The parent folder is watched too, because "../Escape" joined to the quick start folder would
    // land there.
    const QString outside = QDir(quickStarts).absoluteFilePath(QStringLiteral(".."));
    const QStringList outsideBefore = QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    struct Case
    {
        const char* name;
        const char* message;
    };
    static constexpr const char* kQuickLeadsOut =
        "Invalid Quickstart Name! A quickstart name may not contain / \\ .. or control characters.";
    // Each name breaks one rule, and the exact message shows which one caught it. Three blanks
    // leave no name at all and get the plain text; "one\\two" holds a single backslash once
    // compiled.
    const Case cases[] = {
        {"Taken", "This quickstart name already exists!"},
        {"../Escape", kQuickLeadsOut},
        {"one/two", kQuickLeadsOut},
        {"one\\two", kQuickLeadsOut},
        {"   ", "Invalid Quickstart Name!"},
        {"Season.", "Invalid Quickstart Name! A quickstart name may not end in a dot or a blank."},
        {"Half:Time", "Invalid Quickstart Name! A quickstart name may not contain a colon (:)."},
    };
    for (const Case& c : cases) {
        SaveQuickstartDialog* dialog = open();
        ASSERT_NE(dialog, nullptr) << c.name;
        dialog->findChild<LineEditYellow*>()->setText(QLatin1String(c.name));
        press(dialog, "dialog_button_ok");
        EXPECT_EQ(messageText(), QLatin1String(c.message)) << c.name;
        EXPECT_EQ(base->progressDialog(), nullptr) << c.name;
        // The message closes; the dialog stays for another name, and CANCEL now closes it itself.
        press(base->currentDialog(), "dialog_button_ok");
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        // CANCEL destroys the dialog inside press(), so only a guarded pointer made beforehand can
        // be asked about it afterwards.
        QPointer<SaveQuickstartDialog> alive(dialog);
        press(dialog, "dialog_button");
        EXPECT_TRUE(alive.isNull()) << c.name;
    }
    EXPECT_EQ(QDir(quickStarts).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outsideBefore);
    // The folder listings compare names only, so an overwritten file would go unnoticed there; its
    // four bytes are read back here.
    QFile kept(QDir(quickStarts).filePath(QStringLiteral("Taken.quick/players.dat")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
}
