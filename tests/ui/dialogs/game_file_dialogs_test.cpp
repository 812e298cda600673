// The game-file dialogs offscreen: load game (select, load, delete), the delete question, the quick-start choice
// and save-as.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "support/saved_game_folder.h"
#include "support/widgets/shell_fixture.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "platform/durable_files.h"
#include "support/widgets/connection_guard.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/load_quickstart_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/save_as_dialog.h"
#include "ui/widgets/table.h"
#include "ui/widgets/font_glyphs.h"
#include "ui/widgets/text_inputs.h"
#include "world/save_slot_index.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The reason given for a name that would lead out of the saved-games folder.
constexpr const char* kLeadsOut = "Invalid Game Name! A game name may not contain / \\ .. or control characters.";
// The refusal texts are compared whole with what the save-as dialog reports, so a change of one
// word in the dialog's message has to be made here too.
constexpr const char* kShowsReversed =
    "Invalid Game Name! A game name may not contain characters that change the direction of the text (such as the "
    "right-to-left override): the name would show as another.";
// Expected for names such as a lone zero-width space. An empty name or plain blanks get the bare
// "Invalid Game Name!" instead, so the two cases must stay apart.
constexpr const char* kShowsNothing = "Invalid Game Name! A game name must hold a character that can be seen: blanks "
                                      "and invisible characters alone show as nothing.";

// Creates the file or empties an existing one; its folder must be there already. The ASSERT leaves
// only this helper: a failed open is recorded as a failure, but the calling test runs on. The
// bytes are on view to other readers once the helper returns, as QFile closes itself at the end of
// its scope.
void touchGameFileDialogs(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether a running program holds the system lock of the file, as the program holds its open game's lock file.
bool lockFileHeld(const QString& path)
{
    // flock belongs to the open file description, and this open makes a new one. The probe
    // therefore conflicts even with a lock that this same process took through another descriptor,
    // which is what the tests here ask about.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A lock file that cannot be opened counts as not held, so false may also mean that the file
    // does not exist.
    if (fd < 0)
        return false;
    // LOCK_NB makes the call return at once instead of waiting for the holder. If the lock was
    // free, the probe itself gets it for a moment, and the close below gives it back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The saved games the load list shows for the folder.
QStringList listedGames(const QString& saved)
{
    // A fresh index read from the disk, separate from the one a dialog works on, so the answer is
    // what a new start of the list would find in the folder.
    SaveSlotIndex listed;
    listed.Scan(saved);
    QStringList names;
    for (const SaveSlotEntry* entry : listed.entries)
        if (!entry->deleted)
            names.append(entry->game_name);
    // Sorted, so that callers can compare with a fixed list whatever order the scan found the
    // folders in.
    names.sort();
    return names;
}

// Finds a dialog's button by its object name, and gives null if there is none; callers use the
// result unchecked, so a renamed button crashes the test. "dialog_button_ok" confirms, plain
// "dialog_button" is the No of a question.
QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Sends a real mouse click through the table's own event handling, so that the choice of mouse
// button matters. The row must be laid out in a shown table, or its rectangle has no usable
// centre.
void clickRow(Table* table, int row, Qt::MouseButton mouse = Qt::LeftButton)
{
    QTreeWidgetItem* item = table->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    // The click goes to the viewport, because an item view gets its mouse events there and
    // visualItemRect is given in the viewport's coordinates.
    QTest::mouseClick(table->viewport(), mouse, Qt::NoModifier, table->visualItemRect(item).center());
}

// A host window of the program's size with a temporary saved-games folder.
class GameFileDialogs : public ::testing::Test
{
protected:
    // Sets the global window size before the host is made and before a test builds a dialog on it,
    // so both agree on 1280 x 720.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        g_WindowWidth = 1280;
        g_WindowHeight = 720;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 1280, 720);
        host->show();
        // One level below the temporary root, so tests can put a folder beside the saved games
        // ("../Keep.lg") or look for one that escaped there, and it all goes with the root.
        saved = m_root.filePath(QStringLiteral("saved"));
        QDir().mkpath(saved);
    }
    // The host goes first, while the 1280 x 720 size still stands. The globals then get the fixed
    // 1024 x 576, not the values SetUp found.
    void TearDown() override
    {
        host.reset();
        g_WindowWidth = 1024;
        g_WindowHeight = 576;
    }
    // Makes <name>.lg with a world.dat and one player picture, each a single byte "x". That is
    // enough for the game to be listed, copied and deleted, but it holds no world that could be
    // loaded.
    void addGame(const QString& name)
    {
        // mkpath makes the missing folders in between as well, so this one call also creates the
        // game folder that world.dat is written to next.
        ASSERT_TRUE(QDir().mkpath(saved + QLatin1Char('/') + name + QStringLiteral(".lg/graphics/player_pics")));
        touchGameFileDialogs(saved + QLatin1Char('/') + name + QStringLiteral(".lg/world.dat"));
        touchGameFileDialogs(saved + QLatin1Char('/') + name + QStringLiteral(".lg/graphics/player_pics/7.png"));
    }
    // The dialog works on the fixture's index by pointer. A test can therefore add entries before
    // this call and read afterwards what the dialog did to them.
    LoadGameDialog* openLoadGame()
    {
        auto* dialog = new LoadGameDialog(host.get(), 0, 500, QStringLiteral("Load Game"), QString(),
                                          QStringLiteral("OK"), QStringLiteral("CANCEL"), QString(), &index, saved);
        dialog->show();
        return dialog;
    }
    // Column 0 holds the mark, " X " for the chosen row and empty for the others; column 1 holds
    // the game's name. The row must exist, so tests check the row count first.
    QString markOf(Table* table, int row) { return table->topLevelItem(row)->text(0); }

    rkv_test::ConnectionGuard guard;
    QTemporaryDir m_root;
    QString saved;
    SaveSlotIndex index;
    // Declared last and so destroyed first: the index and the temporary folder outlive the host
    // even without the reset in TearDown.
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(GameFileDialogs, OnlyALeftClickOnARowSelectsAndOkLoadsTheMarkedRow)
{
    addGame(QStringLiteral("Alpha"));
    addGame(QStringLiteral("Beta"));
    LoadGameDialog* dialog = openLoadGame();
    auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
    ASSERT_NE(table, nullptr);
    // Two games are needed here: a single one would be marked from the start, and OK and delete
    // would be enabled already.
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_FALSE(button(dialog, "dialog_button_ok")->isEnabled());
    EXPECT_FALSE(button(dialog, "dialog_button_delete")->isEnabled());

    QSignalSpy load(dialog, SIGNAL(closeLoadGameDialog(QString)));
    // click() on a disabled button does nothing, so this checks the way a user would take, not
    // what the dialog's slot does without a selection.
    button(dialog, "dialog_button_ok")->click();
    EXPECT_TRUE(load.isEmpty());  // nothing selected yet

    clickRow(table, 1);
    EXPECT_EQ(markOf(table, 1), QStringLiteral(" X "));
    EXPECT_EQ(markOf(table, 0), QString());
    EXPECT_TRUE(button(dialog, "dialog_button_ok")->isEnabled());
    // Only the start is compared: the name and the opening bracket are enough to tell which game
    // the label describes.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("_League"))->text().startsWith(QStringLiteral("Beta (")));

    // A right click on the other row changes neither mark, label nor the row OK acts on.
    clickRow(table, 0, Qt::RightButton);
    // The current item is checked as well as the mark, because a Qt item view by default moves its
    // current item on a press of any mouse button. A table that kept that default would fail here.
    EXPECT_EQ(table->currentItem(), table->topLevelItem(1));
    EXPECT_EQ(markOf(table, 1), QStringLiteral(" X "));
    EXPECT_EQ(markOf(table, 0), QString());
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("_League"))->text().startsWith(QStringLiteral("Beta (")));
    button(dialog, "dialog_button_ok")->click();
    ASSERT_EQ(load.size(), 1);
    // The signal carries the folder name with its ".lg", not the name shown in the list.
    EXPECT_EQ(load.at(0).at(0).toString(), QStringLiteral("Beta.lg"));
}

TEST_F(GameFileDialogs, TheOnlySavedGameIsPreselectedAsTheCurrentMarkedRow)
{
    addGame(QStringLiteral("Solo"));
    LoadGameDialog* dialog = openLoadGame();
    auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(table->currentItem(), table->topLevelItem(0));
    EXPECT_EQ(markOf(table, 0), QStringLiteral(" X "));
    EXPECT_TRUE(button(dialog, "dialog_button_delete")->isEnabled());
    // No row is clicked before OK, so the signal proves that the preselection is a real choice and
    // not just a drawn mark.
    QSignalSpy load(dialog, SIGNAL(closeLoadGameDialog(QString)));
    button(dialog, "dialog_button_ok")->click();
    ASSERT_EQ(load.size(), 1);
    EXPECT_EQ(load.at(0).at(0).toString(), QStringLiteral("Solo.lg"));
}

TEST_F(GameFileDialogs, DeleteAsksThenRemovesTheWholeGameFolder)
{
    addGame(QStringLiteral("Alpha"));
    addGame(QStringLiteral("Beta"));
    // The third game leaves two rows after the deletion. With one row left, the rule that a lone
    // game is preselected could enable the buttons and spoil the last two checks.
    addGame(QStringLiteral("Gamma"));
    LoadGameDialog* dialog = openLoadGame();
    auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
    clickRow(table, 0);
    RecordingDialogHost asked;
    // The click only asks; the folder is removed when deleteButtonSlot runs on the answer. The
    // recorder has to exist before the click to take the question.
    button(dialog, "dialog_button_delete")->click();
    ASSERT_EQ(asked.questions.size(), 1);
    EXPECT_EQ(asked.questions.at(0), (QPair<int, QString>{11, QString()}));

    // The question's OK reaches the dialog through the screen's deleteSavedGame.
    QuestionDialog ask(host.get(), asked.questions.at(0).first, DialogSubject(), QString(), QString(),
                       QStringLiteral("Yes"), QStringLiteral("No"));
    QObject::connect(&ask, SIGNAL(deleteSavedGame()), dialog, SLOT(deleteButtonSlot()));
    // The connection is direct, so the deletion is complete when this call returns and the disk
    // can be checked at once.
    ask.okReactionSlot();
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/Alpha.lg")));
    EXPECT_TRUE(QFileInfo::exists(saved + QStringLiteral("/Beta.lg/world.dat")));
    ASSERT_EQ(table->topLevelItemCount(), 2);
    // The rows close up: Beta was row 1 and is now row 0. Nothing is selected after the deletion,
    // hence both buttons are off again.
    EXPECT_EQ(table->topLevelItem(0)->text(1), QStringLiteral("Beta"));
    EXPECT_FALSE(button(dialog, "dialog_button_ok")->isEnabled());
    EXPECT_FALSE(button(dialog, "dialog_button_delete")->isEnabled());
}

// The game this program has open is not deleted from under it: its saves would find no folder, its letters no
// texts. Once it is closed it may go.
TEST_F(GameFileDialogs, DeleteRefusesTheGameThisProgramHasOpen)
{
    addGame(QStringLiteral("Alpha"));
    addGame(QStringLiteral("Beta"));
    // Remembers both globals when it is made and puts them back in its destructor, so they are
    // restored also when an ASSERT leaves the test early.
    struct Restore {
        QStringList folders = g_FolderList;
        DATABASE* db = g_DATABASE;
        ~Restore()
        {
            g_FolderList = folders;
            g_DATABASE = db;
        }
    } restore;
    // The saved-games folder sits at index 5 of the folder list; the other five entries stay
    // empty. It must be set before the game makes and holds its folder, or that would happen
    // elsewhere.
    g_FolderList = QStringList{QString(), QString(), QString(), QString(), QString(), saved};
    auto game = std::make_unique<DATABASE>(QStringLiteral("Alpha.lg"));
    g_DATABASE = game.get();
    game->CreateGameFolders();
    // Set by hand, because the one-byte world.dat cannot be loaded. The folder exists by now, so
    // the game can take hold of it on the next line.
    game->m_bGameLoaded = true;
    ASSERT_TRUE(game->HoldGameFolder());

    LoadGameDialog* dialog = openLoadGame();
    auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
    ASSERT_EQ(table->topLevelItemCount(), 2);
    ASSERT_EQ(table->topLevelItem(0)->text(1), QStringLiteral("Alpha"));
    clickRow(table, 0);
    {
        RecordingDialogHost asked;
        // Calls the slot that the answered question would reach, without asking. The refusal must
        // come from here, as the question knows nothing of the open game.
        dialog->deleteButtonSlot();
        ASSERT_EQ(asked.messages.size(), 1);
        EXPECT_EQ(asked.messages.at(0).text,
                  QStringLiteral("This saved game is open and cannot be deleted! Load another game first."));
    }
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral("/Alpha.lg/world.dat")));
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral("/Alpha.lg/graphics/player_pics/7.png")));
    EXPECT_EQ(table->topLevelItemCount(), 2);

    // The order matters: the game is closed, then destroyed, then the global is set back, so that
    // the second delete does not meet a pointer to a destroyed game.
    game->CloseGame(false);
    game.reset();
    g_DATABASE = restore.db;
    {
        RecordingDialogHost asked;
        // No row is clicked again, so this also shows that the refusal left Alpha selected.
        dialog->deleteButtonSlot();
        EXPECT_TRUE(asked.messages.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/Alpha.lg")));
    EXPECT_EQ(table->topLevelItemCount(), 1);
}

TEST_F(GameFileDialogs, DeleteRefusesAnIndexEntryOutsideTheSavedGamesAndKeepsIt)
{
    addGame(QStringLiteral("Alpha"));
    // A real folder with a file in it, so that a deletion which followed the crafted path would
    // have something to destroy and the check below would notice.
    ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("Keep.lg"))));
    touchGameFileDialogs(m_root.filePath(QStringLiteral("Keep.lg/world.dat")));
    // A crafted index: its entry names a folder beside the saved-games folder.
    auto* crafted = new SaveSlotEntry;
    crafted->game_name = QStringLiteral("Crafted");
    // Joined to the saved-games folder, this leads one level up: saved/../Keep.lg is Keep.lg in
    // the temporary root.
    crafted->folder_name = QStringLiteral("../Keep.lg");
    // Has to be in the index before the dialog is made, which builds its rows from it. The test
    // keeps the pointer to read the entry's deleted flag afterwards.
    index.entries.append(crafted);

    LoadGameDialog* dialog = openLoadGame();
    auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
    // The row is looked up by name, so the test does not depend on where the list sorts the
    // crafted entry.
    int row = -1;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (table->topLevelItem(i)->text(1) == QStringLiteral("Crafted"))
            row = i;
    ASSERT_GE(row, 0);
    clickRow(table, row);
    RecordingDialogHost asked;
    dialog->deleteButtonSlot();
    ASSERT_EQ(asked.messages.size(), 1);
    EXPECT_EQ(asked.messages.at(0).title, QStringLiteral("Error!"));
    EXPECT_TRUE(QFile::exists(m_root.filePath(QStringLiteral("Keep.lg/world.dat"))));
    // The refusal must leave the entry unmarked too: a deleted flag without a deletion would hide
    // a folder that is still there.
    EXPECT_FALSE(crafted->deleted);
    EXPECT_EQ(table->topLevelItemCount(), 2);
}

TEST_F(GameFileDialogs, QuestionDeleteSaveAsksAndAnswersBySignal)
{
    QuestionDialog ask(host.get(), 11, DialogSubject(), QString(), QString(), QStringLiteral("Yes"), QStringLiteral("No"));
    QStringList texts;
    // The texts of all labels are gathered, so the check holds whatever the labels are called or
    // in which order they were made.
    for (QLabel* label : ask.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Delete Save?")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Do you want to delete this Saved Game?")));
    QSignalSpy remove(&ask, SIGNAL(deleteSavedGame()));
    QSignalSpy refresh(&ask, SIGNAL(updateMainScreen()));
    QSignalSpy close(&ask, SIGNAL(closeDialog()));
    button(&ask, "dialog_button_ok")->click();
    EXPECT_EQ(remove.size(), 1);
    // This question answers through deleteSavedGame alone; a request to refresh the main screen as
    // well would be wrong here.
    EXPECT_EQ(refresh.size(), 0);
    EXPECT_EQ(close.size(), 1);

    // A second dialog, since the first has already answered. No must close the question just as OK
    // does, but without the deletion signal.
    QuestionDialog no(host.get(), 11, DialogSubject(), QString(), QString(), QStringLiteral("Yes"), QStringLiteral("No"));
    QSignalSpy noRemove(&no, SIGNAL(deleteSavedGame()));
    QSignalSpy noClose(&no, SIGNAL(closeDialog()));
    button(&no, "dialog_button")->click();
    EXPECT_EQ(noRemove.size(), 0);
    EXPECT_EQ(noClose.size(), 1);
}

namespace {
// Writes the info.dat of a quick start, and makes its folder if needed. The stream has no field
// names, so the order is the format: first the description, then the name. Swapping them would put
// the description where the name is expected.
void writeInfo(const QString& folder, const QString& description, const QString& name)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/info.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << description << name;
}
}  // namespace

TEST_F(GameFileDialogs, QuickStartOkWaitsForAListedQuickStart)
{
    const QString starts = m_root.filePath(QStringLiteral("quickstart_games"));
    writeInfo(starts + QStringLiteral("/Alpha.quick"), QStringLiteral("The alpha world"), QStringLiteral("Alpha"));
    // The folder is called Beta but its info names Gamma, for which there is no folder. The end of
    // the test relies on this mismatch.
    writeInfo(starts + QStringLiteral("/Beta.quick"), QStringLiteral("Renamed on disk"), QStringLiteral("Gamma"));
    QDir().mkpath(starts + QStringLiteral("/NoInfo.quick"));
    // A quick start's save stopped half-way leaves its staging folder, info.dat and all: it is no quick start.
    writeInfo(starts + QLatin1Char('/') + GameFolder::quickStartStagingFolderName(QStringLiteral("Delta")),
              QStringLiteral("Half written"), QStringLiteral("Delta"));

    auto* dialog = new LoadQuickstartDialog(host.get(), QStringLiteral("Select a Quickstart"), QString(),
                                            QStringLiteral("CREATE GAME"), QStringLiteral("CANCEL"), starts);
    dialog->show();
    auto* table = dialog->findChild<Table*>(QStringLiteral("alternate_row_color"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->topLevelItemCount(), 2);  // neither the folder without info.dat nor the staging one is listed
    EXPECT_FALSE(button(dialog, "dialog_button_ok")->isEnabled());
    // The spy can record an argument only if its type is known to Qt's meta-type system under the
    // name used in the signal. This must come before the spy is made.
    qRegisterMetaType<USHORT>("USHORT");
    QSignalSpy start(dialog, SIGNAL(okReaction(QString, QString, USHORT, bool, bool)));
    // Called directly, because the disabled button would swallow a click. It checks that the slot
    // itself starts nothing without a choice.
    dialog->okReactionSlot();
    EXPECT_TRUE(start.isEmpty());

    // A click over empty space chooses nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, table->viewport()->height() - 3));
    // The two rows do not reach the point three pixels above the lower edge, so the click met no
    // item and OK stays off.
    EXPECT_FALSE(button(dialog, "dialog_button_ok")->isEnabled());

    clickRow(table, 0, Qt::RightButton);  // any button chooses a row
    EXPECT_TRUE(button(dialog, "dialog_button_ok")->isEnabled());
    EXPECT_EQ(dialog->findChild<QTextEdit*>()->toPlainText(), QStringLiteral("The alpha world"));
    button(dialog, "dialog_button_ok")->click();
    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start.at(0).at(0).toString(), QStringLiteral("New Game"));
    // The info's name "Alpha" leads to the listed folder Alpha.quick, and the signal carries the
    // folder name. The first argument is the new game's name, not the quick start's.
    EXPECT_EQ(start.at(0).at(1).toString(), QStringLiteral("Alpha.quick"));
    EXPECT_EQ(start.at(0).at(2).value<USHORT>(), 9999);

    // A name in info.dat that names no listed quick start: the chosen folder itself is started.
    clickRow(table, 1);
    button(dialog, "dialog_button_ok")->click();
    // The dialog stays usable after the first OK, and the spy keeps both starts: index 0 is
    // Alpha's, index 1 is the one just made.
    ASSERT_EQ(start.size(), 2);
    // Row 1 has the info name "Gamma", but no Gamma.quick is listed, so the folder of the chosen
    // row, Beta.quick, is used.
    EXPECT_EQ(start.at(1).at(1).toString(), QStringLiteral("Beta.quick"));
}

TEST_F(GameFileDialogs, QuickStartWithoutQuickStartsOffersNothing)
{
    LoadQuickstartDialog dialog(host.get(), QStringLiteral("Select a Quickstart"), QString(),
                                QStringLiteral("CREATE GAME"), QStringLiteral("CANCEL"),
                                m_root.filePath(QStringLiteral("missing")));
    // A folder that does not exist is treated like an empty one: no rows and nothing to confirm,
    // and no failure while the dialog is built.
    EXPECT_EQ(dialog.rowCount(), 0);
    EXPECT_FALSE(button(&dialog, "dialog_button_ok")->isEnabled());
}

TEST_F(GameFileDialogs, SaveAsRefusesUnusableNamesAndCreatesNothing)
{
    // Needed for the case " Taken ": without its outer blanks the name is "Taken", whose folder is
    // there already.
    addGame(QStringLiteral("Taken"));
    struct Case
    {
        QString typed;
        QString message;
    };
    // The long name shows the limit in bytes: U+00E4 takes two in UTF-8, so 131 of them make 262.
    // The 126 named in the message make 252, and with the three of ".lg" 255, the usual limit for
    // one file name.
    const Case cases[] = {
        {QString(), QStringLiteral("Invalid Game Name!")},
        {QStringLiteral("   "), QStringLiteral("Invalid Game Name!")},
        {QStringLiteral("a/b"), QString::fromLatin1(kLeadsOut)},
        {QStringLiteral(".."), QString::fromLatin1(kLeadsOut)},
        {QStringLiteral("../Escape"), QString::fromLatin1(kLeadsOut)},
        {QStringLiteral(" Taken "), QStringLiteral("This game name already exists!")},
        // Names whose folder the save would refuse: each refusal says what is wrong.
        {QStringLiteral("Season."), QStringLiteral("Invalid Game Name! A game name may not end in a dot or a blank.")},
        {QStringLiteral("Half:Time"), QStringLiteral("Invalid Game Name! A game name may not contain a colon (:).")},
        {QString(131, QChar(0x00e4)), QStringLiteral("Invalid Game Name! This game name may have at most 126 "
                                                     "characters. Letters outside A to Z take more room in a folder "
                                                     "name.")},
        // Names the list of saved games would show as another: reversed ("Lock1.lg"), empty, or as boxes.
        {QStringLiteral("Lock\u202Egl.1"), QString::fromLatin1(kShowsReversed)},
        {QStringLiteral("Season\u2067 2031"), QString::fromLatin1(kShowsReversed)},
        {QStringLiteral("\u200B"), QString::fromLatin1(kShowsNothing)},
        {QStringLiteral("\u200B\u2060\uFEFF \u00AD"), QString::fromLatin1(kShowsNothing)},
        {QStringLiteral("Club \uE000\uE001"), QStringLiteral("Invalid Game Name! A game name may not contain "
                                                           "characters the program's font cannot show.")},
    };
    // The window's own answer to which characters its font draws.
    installFontGlyphCheck();
    // Taken before the first attempt and compared after the last. Hidden entries are included, so
    // that a leftover working folder with a leading dot would be noticed as well.
    const QStringList before = QDir(saved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const Case& c : cases) {
        SaveAsDialog dialog(host.get(), QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), saved);
        dialog.findChild<LineEditYellow*>()->setText(c.typed);
        RecordingDialogHost asked;
        QSignalSpy reload(&dialog, SIGNAL(ReloadUpperArea()));
        dialog.okReactionSlot();
        // An ASSERT, because the next line reads the first message and must not do so on an empty
        // list. The typed name is printed to tell which case failed.
        ASSERT_EQ(asked.messages.size(), 1) << c.typed.toStdString();
        EXPECT_EQ(asked.messages.at(0).text, c.message) << c.typed.toStdString();
        EXPECT_TRUE(reload.isEmpty());
    }
    EXPECT_EQ(QDir(saved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // "../Escape" would land beside the saved-games folder, where the listing above does not look,
    // so it needs its own check.
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("Escape.lg"))));
}

TEST_F(GameFileDialogs, SaveAsCopiesTheOldFolderUnderTheSimplifiedName)
{
    // Without an open game the source is "None.lg".
    addGame(QStringLiteral("None"));
    QDir().mkpath(saved + QStringLiteral("/None.lg/messages"));
    touchGameFileDialogs(saved + QStringLiteral("/None.lg/messages/1.txt"));
    QDir().mkpath(saved + QStringLiteral("/None.lg/graphics/arena_backgrounds"));
    touchGameFileDialogs(saved + QStringLiteral("/None.lg/graphics/arena_backgrounds/a.png"));
    QDir().mkpath(saved + QStringLiteral("/None.lg/graphics/logo_tournaments"));
    touchGameFileDialogs(saved + QStringLiteral("/None.lg/graphics/logo_tournaments/Cup.png"), "logo");
    // What a Save As of the same name that stopped half-way left (a crash in the copy) is no part of the new copy.
    const QString stopped = saved + QLatin1Char('/') + GameFolder::gameWorkFolderName(QStringLiteral("My Season"));
    // The leftover has the very working name the new copy will use. stale.dat does not exist in
    // the source, so finding it in the copy would mean that the old working folder was reused.
    ASSERT_TRUE(QDir().mkpath(stopped));
    touchGameFileDialogs(stopped + QStringLiteral("/world.dat"));
    touchGameFileDialogs(stopped + QStringLiteral("/stale.dat"));
    SaveAsDialog dialog(host.get(), QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                        QStringLiteral("CANCEL"), saved);
    // Outer blanks go and inner runs shrink to one: "  My   Season " becomes "My Season", and the
    // folder "My Season.lg".
    dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("  My   Season "));
    QSignalSpy open(&dialog, SIGNAL(OpenProgressBar(int)));
    QSignalSpy reload(&dialog, SIGNAL(ReloadUpperArea()));
    QSignalSpy close(&dialog, SIGNAL(closeDialog()));
    // At every step of the copy, where a crash or a full disk may stop it, the load list shows the old game alone.
    const QString copy = saved + QStringLiteral("/My Season.lg");
    QStringList listedDuringCopy;
    QObject::connect(&dialog, &SaveAsDialog::UpdateProgressBar, [&](int, const QString& text) {
        // The step "Load Data ..." is left out, as the copy may already carry its final name by
        // then. The listing runs inside okReactionSlot, between two steps of the copy.
        if (text != QStringLiteral("Load Data ..."))
            listedDuringCopy += listedGames(saved);
    });
    dialog.okReactionSlot();
    // Without this the next check would prove nothing: an empty list holds no "My Season" either.
    EXPECT_FALSE(listedDuringCopy.isEmpty());
    EXPECT_EQ(listedDuringCopy.filter(QStringLiteral("My Season")), QStringList());
    EXPECT_EQ(listedGames(saved), (QStringList{QStringLiteral("My Season"), QStringLiteral("None")}));
    EXPECT_FALSE(QFileInfo::exists(stopped));
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/stale.dat")));
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/world.dat")));
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/graphics/player_pics/7.png")));
    // The picture was put in "arena_backgrounds" and is looked for in "arena_background". The
    // source and the copy use different folder names here, so the two spellings must not be made
    // alike.
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/graphics/arena_background/a.png")));
    // The tournaments' logos go with the game: without them the copy would draw new ones at random.
    QFile logo(copy + QStringLiteral("/graphics/logo_tournaments/Cup.png"));
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    EXPECT_EQ(logo.readAll(), QByteArray("logo"));
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/messages/1.txt")));
    // The source has no sounds folder, so the copy does not just take over what it finds but also
    // creates the folders a game needs.
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/sounds/goal_horns")).isDir());
    EXPECT_FALSE(open.isEmpty());
    EXPECT_EQ(open.at(0).at(0).toInt(), 4);
    EXPECT_EQ(reload.size(), 1);
    EXPECT_EQ(close.size(), 1);
}

TEST_F(GameFileDialogs, SaveAsFailureRemovesThePartialFolderAndKeepsTheGameOnItsOldFolder)
{
    addGame(QStringLiteral("Old"));
    // A plain file named "graphics" in the old folder is copied first; the picture folder then cannot be made.
    ASSERT_TRUE(QDir(saved + QStringLiteral("/Old.lg/graphics")).removeRecursively());
    // With a plain file of this name in the way, no folder can be made below "graphics", which
    // forces the failure without touching access rights.
    touchGameFileDialogs(saved + QStringLiteral("/Old.lg/graphics"));
    DATABASE* previous = g_DATABASE;
    auto game = std::make_unique<DATABASE>(QStringLiteral("Old"));
    game->m_sGameName = QStringLiteral("Old");
    game->m_sGameFolder = QStringLiteral("Old.lg");
    game->m_bGameLoaded = true;
    g_DATABASE = game.get();

    SaveAsDialog dialog(host.get(), QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                        QStringLiteral("CANCEL"), saved);
    // With a game open the field starts with that game's name, so a user who changes nothing would
    // save under the same name.
    EXPECT_EQ(dialog.findChild<LineEditYellow*>()->text(), QStringLiteral("Old"));
    dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("New"));
    RecordingDialogHost asked;
    QSignalSpy close(&dialog, SIGNAL(CloseProgressBar()));
    dialog.okReactionSlot();
    // Put back before the first ASSERT below: an early return would otherwise destroy the game and
    // leave the global pointing at it.
    g_DATABASE = previous;

    ASSERT_EQ(asked.messages.size(), 1);
    EXPECT_EQ(asked.messages.at(0).text, QStringLiteral("Could not create graphics folder!"));
    EXPECT_FALSE(close.isEmpty());  // the progress bar does not stay up
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/New.lg")));
    // The game must not take the new name until the copy has succeeded. Otherwise its next save
    // would go to a folder that was just removed.
    EXPECT_EQ(game->m_sGameName, QStringLiteral("Old"));
    EXPECT_EQ(game->m_sGameFolder, QStringLiteral("Old.lg"));
}

// The copy's pictures and letters are on the disk before it takes the new name: a sync the disk refuses is told,
// leaves no copy (nor its working folder) and keeps the game on its old folder, whole.
TEST_F(GameFileDialogs, SaveAsSyncsTheCopyBeforeItTakesTheNewName)
{
    addGame(QStringLiteral("Old"));
    QDir().mkpath(saved + QStringLiteral("/Old.lg/messages"));
    touchGameFileDialogs(saved + QStringLiteral("/Old.lg/messages/1.txt"), "letter");
    const QString work = saved + QLatin1Char('/') + GameFolder::gameWorkFolderName(QStringLiteral("New"));
    QStringList synced;
    // The seam below refers to this flag and to the list, so the second half can switch the disk
    // to "takes everything" without installing a new seam.
    bool refuse = true;
    platform::setFileStepSeam([&](platform::FileStep step, const QString& path) {
        if (step != platform::FileStep::Sync)
            return platform::FileStepOutcome::Proceed;
        // Noted before the outcome is chosen, so refused syncs are in the list too. Other file
        // steps go ahead unrecorded.
        synced << path;
        // Only the player picture is refused, matched by the end of its path because the copy is
        // still under the working name at that time.
        return refuse && path.endsWith(QLatin1String("/player_pics/7.png")) ? platform::FileStepOutcome::Fail
                                                                            : platform::FileStepOutcome::Proceed;
    });
    DATABASE* previous = g_DATABASE;
    {
        // The game lives only in this block. In the second half no game is open, which is why that
        // Save As copies from "None.lg".
        auto game = std::make_unique<DATABASE>(QStringLiteral("Old"));
        game->m_sGameName = QStringLiteral("Old");
        game->m_sGameFolder = QStringLiteral("Old.lg");
        game->m_bGameLoaded = true;
        g_DATABASE = game.get();
        SaveAsDialog dialog(host.get(), QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), saved);
        dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("New"));
        RecordingDialogHost asked;
        dialog.okReactionSlot();
        g_DATABASE = previous;
        ASSERT_EQ(asked.messages.size(), 1);
        EXPECT_EQ(asked.messages.at(0).text, QStringLiteral("The copied game could not be written to the disk!"));
        EXPECT_EQ(game->m_sGameName, QStringLiteral("Old"));
        EXPECT_EQ(game->m_sGameFolder, QStringLiteral("Old.lg"));
    }
    EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/New.lg")));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(listedGames(saved), QStringList{QStringLiteral("Old")});
    // The original is read back too: a failed copy must not have moved or changed the letter it
    // was copying.
    QFile letter(saved + QStringLiteral("/Old.lg/messages/1.txt"));
    ASSERT_TRUE(letter.open(QIODevice::ReadOnly));
    EXPECT_EQ(letter.readAll(), QByteArray("letter"));
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral("/Old.lg/graphics/player_pics/7.png")));

    // A disk that takes them: every copied file and folder is synced under the working name, then the new name's
    // entry in the saved games' folder.
    refuse = false;
    // Drops the paths of the refused attempt; otherwise the checks below could be met by syncs of
    // the first half.
    synced.clear();
    {
        SaveAsDialog dialog(host.get(), QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), saved);
        dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("New"));
        addGame(QStringLiteral("None"));  // without an open game the source is "None.lg"
        QDir().mkpath(saved + QStringLiteral("/None.lg/messages"));
        touchGameFileDialogs(saved + QStringLiteral("/None.lg/messages/1.txt"), "letter");
        RecordingDialogHost asked;
        dialog.okReactionSlot();
        EXPECT_TRUE(asked.messages.isEmpty());
    }
    // Taken out before the flag and the list it refers to go out of scope, and so that later tests
    // meet the real disk again.
    platform::setFileStepSeam(nullptr);
    // Three files, then their folders; the empty string stands for the working folder itself. A
    // folder is synced for its own sake, because a file's sync does not promise that its name in
    // the folder is on the disk.
    for (const char* file : {"/world.dat", "/graphics/player_pics/7.png", "/messages/1.txt", "/graphics/player_pics",
                             "/messages", ""})
        EXPECT_TRUE(synced.contains(work + QLatin1String(file))) << file;
    EXPECT_TRUE(synced.contains(QDir(saved).absolutePath()));
    // indexOf gives -1 for a missing path, which would pass this comparison, so the contains
    // checks above have to come first. The letter must be synced before the saved games' folder
    // is.
    EXPECT_LT(synced.indexOf(work + QStringLiteral("/messages/1.txt")), synced.indexOf(QDir(saved).absolutePath()));
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral("/New.lg/messages/1.txt")));
}

// The open game saved under a new name holds the new folder once saved there; a save there that fails leaves the
// game on its old folder, whole and held by this program throughout, and no copy under the new name.
TEST(GameFileDialogsSaveAs, TheOldGameStaysHeldAndWholeWhenTheSaveUnderTheNewNameFails)
{
    rkv_test::ConnectionGuard guard;
    rkv_test::SavedGameFolder game;
    game.db->m_bGameLoaded = true;
    ASSERT_TRUE(game.db->SaveGame()) << game.db->LastError().toStdString();
    // Taken right after a good save, so it describes what Season1.lg holds; the end of the test
    // compares the reloaded world with it.
    const rkv_test::WorldSummary saved = rkv_test::summarizeWorld();
    const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
    const QString oldLock = game.gameDir().filePath(DATABASE::GameLockFileName());
    const QString newFolder = QDir(savedGames).filePath(QStringLiteral("Season2.lg"));
    // The starting point for the later checks: if the lock were not held now, finding it held or
    // free afterwards would say nothing.
    ASSERT_TRUE(lockFileHeld(oldLock));
    QWidget host;
    host.resize(1280, 720);

    // The disk refuses the players' file of the save under the new name.
    bool oldHeldDuringSave = false;
    // The callback returns true to let a file be written and false to refuse it. Files other than
    // players.dat go through, so the save fails part of the way.
    game.db->m_WriteFault = [&](const QString& file) {
        if (file != QStringLiteral("players.dat"))
            return true;
        // Probed in the middle of the save, when the game might already have let go of its old
        // folder. The flag starts false, so the later check also proves that the fault was
        // reached.
        oldHeldDuringSave = lockFileHeld(oldLock);
        return false;
    };
    // Makes the world in memory differ from the one on the disk. If either Save As wrote into the
    // old folder, the reload at the end would show the later date.
    g_WorldState->current_date = g_WorldState->current_date.addDays(1);
    {
        SaveAsDialog dialog(&host, QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), savedGames);
        dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("Season2"));
        RecordingDialogHost asked;
        dialog.okReactionSlot();
        ASSERT_EQ(asked.messages.size(), 1);
        EXPECT_TRUE(asked.messages.at(0).text.contains(QStringLiteral("players.dat")))
            << asked.messages.at(0).text.toStdString();
        EXPECT_TRUE(oldHeldDuringSave);
    }
    EXPECT_EQ(game.db->m_sGameName, QStringLiteral("Season1"));
    EXPECT_EQ(game.db->m_sGameFolder, QStringLiteral("Season1.lg"));
    EXPECT_FALSE(QFileInfo::exists(newFolder));
    EXPECT_EQ(listedGames(savedGames), QStringList{QStringLiteral("Season1")});
    // No other copy of the program could open the old game meanwhile, nor can it now.
    EXPECT_TRUE(lockFileHeld(oldLock));

    // The same Save As with a disk that takes the files: the new folder is the game's and held, the old one free.
    game.db->m_WriteFault = nullptr;
    {
        SaveAsDialog dialog(&host, QStringLiteral("Save Game as ..."), QString(), QStringLiteral("SAVE"),
                            QStringLiteral("CANCEL"), savedGames);
        dialog.findChild<LineEditYellow*>()->setText(QStringLiteral("Season2"));
        RecordingDialogHost asked;
        dialog.okReactionSlot();
        EXPECT_TRUE(asked.messages.isEmpty());
    }
    EXPECT_EQ(game.db->m_sGameFolder, QStringLiteral("Season2.lg"));
    EXPECT_TRUE(lockFileHeld(QDir(newFolder).filePath(DATABASE::GameLockFileName())));
    // The old lock file is gone, not just unlocked, while the Season1 folder itself stays in the
    // list.
    EXPECT_FALSE(QFileInfo::exists(oldLock));
    EXPECT_EQ(listedGames(savedGames), (QStringList{QStringLiteral("Season1"), QStringLiteral("Season2")}));

    // The old folder still loads as its last save.
    game.db->CloseGame(false);
    // The old object is closed before it is deleted, and the helper's pointer and the global both
    // move to the new one before anything uses them. The folder list still has to lead to the same
    // saved games.
    delete game.db;
    game.db = new DATABASE(QStringLiteral("Season1.lg"));
    g_DATABASE = game.db;
    game.db->CreateGameFolders();
    ASSERT_TRUE(game.db->LoadGame(false)) << game.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::summarizeWorld() == saved);
}

TEST_F(GameFileDialogs, TheScreenAsksTheDeleteQuestionAndTheAnswerDeletes)
{
    addGame(QStringLiteral("Alpha"));
    addGame(QStringLiteral("Beta"));
    addGame(QStringLiteral("Gamma"));
    const QStringList previousFolders = g_FolderList;
    SaveSlotIndex* previousIndex = g_SaveSlotIndex;
    // The screen builds the dialog itself, so the folder and the index reach it through these
    // globals and not as arguments, as openLoadGame does it.
    g_FolderList = QStringList{QString(), QString(), QString(), QString(), QString(), saved};
    g_SaveSlotIndex = &index;
    {
        // The inner block ends the screen and its dialogs before the globals are put back, so they
        // do not outlive the settings they were opened with.
        BaseScreen screen(nullptr);
        screen.setGeometry(0, 0, 1280, 720);
        screen.show();
        screen.openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(screen.currentDialog());
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<Table*>(QStringLiteral("save_table"));
        ASSERT_EQ(table->topLevelItemCount(), 3);
        clickRow(table, 2);
        button(dialog, "dialog_button_delete")->click();
        // The question is now the current dialog while the load list stays alive beneath it; the
        // pointers to the list and its table are used again after the answer.
        auto* question = qobject_cast<QuestionDialog*>(screen.currentDialog());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->question(), 11);
        // The real path from end to end: the question's signal goes through the screen to the load
        // dialog, with no connection made by the test. Row 2 is Gamma, so that folder must go.
        button(question, "dialog_button_ok")->click();
        EXPECT_FALSE(QFileInfo::exists(saved + QStringLiteral("/Gamma.lg")));
        EXPECT_EQ(table->topLevelItemCount(), 2);
        EXPECT_EQ(screen.currentDialog(), dialog);  // the question closed; the list, on view, is current again
        EXPECT_TRUE(dialog->isVisible());
        dialog->cancelReactionSlot();
    }
    g_SaveSlotIndex = previousIndex;
    g_FolderList = previousFolders;
}
