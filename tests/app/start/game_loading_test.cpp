// Replacing the open game without widgets: its save and close, a failed save that keeps it, reading a saved game
// (and folders that cannot be read, told apart from another data version), and the league menu's nation.
#include "app/navigation/app_globals.h"
#include "app/start/game_loading.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/program_data_notices.h"
#include "foundation/progress_sink.h"
#include "news/message.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "support/other_program_lock.h"
#include "support/saved_game_folder.h"
#include "world/leagues/league.h"
#include "world/leagues/top_league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "platform/folder_lock.h"
#include "platform/folder_lock_refusal.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSysInfo>
#include <cerrno>
#include <functional>
#include "foundation/date_text.h"
#include <gtest/gtest.h>

namespace {

class GameLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CurrentManagerIndex = 0;
        resetBand = g_UpperAreaHeight;
        ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    }
    void TearDown() override
    {
        // The fixture closes and deletes the game object it holds: hand it the one open now, or a fresh one.
        if (!g.db)
            g.db = g_DATABASE ? g_DATABASE : new DATABASE(QString());
        g_DATABASE = g.db;
        delete g_TextEngine;
        g_TextEngine = nullptr;
        g_CurrentManagerIndex = -1;
        g_UpperAreaHeight = resetBand;
        clearScreenHistory();
    }
    void damage(const std::function<void(const QDir&)>& change) { change(g.gameDir()); }

    rkv_test::SavedGameFolder g;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    uint16_t resetBand = 235;
};

void writeOtherVersion(const QDir& dir)
{
    ASSERT_TRUE(rkv_test::writeOtherDataVersion(dir));
}

}  // namespace

TEST_F(GameLoading, WithNoGameOpenNothingIsSavedOrClosed)
{
    DATABASE* open = g_DATABASE;
    g_DATABASE = nullptr;
    EXPECT_TRUE(saveAndCloseOpenGame(progress, messages, 17));
    EXPECT_TRUE(progress.opened.empty());
    EXPECT_TRUE(messages.entries.empty());
    g_DATABASE = open;
}

TEST_F(GameLoading, TheOpenGameIsSavedThenClosedAndDropped)
{
    g_UpperAreaHeight = 0;
    g.state.current_date = QDate(2020, 2, 1);  // a change only the new save holds
    ASSERT_TRUE(saveAndCloseOpenGame(progress, messages, 17));
    EXPECT_EQ(progress.opened, (std::vector<int>{15, 17}));
    EXPECT_EQ(progress.closed, 2);
    EXPECT_EQ(g_DATABASE, nullptr);
    g.db = nullptr;
    EXPECT_TRUE(rkv_test::worldListsEmpty());
    EXPECT_EQ(g_UpperAreaHeight, 235);
    EXPECT_TRUE(messages.entries.empty());

    g.open();
    ASSERT_TRUE(g.db->LoadGame(false));
    EXPECT_EQ(g.state.current_date, QDate(2020, 2, 1));
}

TEST_F(GameLoading, AFailedSaveKeepsTheGameOpenAndSaysSo)
{
    const rkv_test::WorldSummary before = rkv_test::summarizeWorld();
    g.db->m_WriteFault = [](const QString& file) { return file != QStringLiteral("players.dat"); };
    DATABASE* open = g.db;

    EXPECT_FALSE(saveAndCloseOpenGame(progress, messages, 15));
    EXPECT_EQ(g_DATABASE, open);
    EXPECT_EQ(rkv_test::summarizeWorld(), before);
    EXPECT_EQ(progress.opened, (std::vector<int>{15})) << "nothing was closed";
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].title, QStringLiteral("Error!"));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("could not be saved"))) << qPrintable(messages.lastText());

    // A load asked for meanwhile stops at the same point.
    messages.entries.clear();
    EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::SaveFailed);
    EXPECT_EQ(g_DATABASE, open);
    EXPECT_EQ(rkv_test::summarizeWorld(), before);
    EXPECT_EQ(messages.entries.size(), 1u);
    g.db->m_WriteFault = nullptr;
}

TEST_F(GameLoading, ASavedGameIsReadInPlaceOfTheOpenOne)
{
    const rkv_test::WorldSummary saved = rkv_test::summarizeWorld();
    g.settings.settings.last_game = QStringLiteral("Other.lg");
    pushScreenHistory({}, ScreenId::Home);

    ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::Loaded)
        << qPrintable(messages.lastText());
    ASSERT_NE(g_DATABASE, nullptr);
    EXPECT_NE(g_DATABASE, g.db) << "a new game object";
    g.db = g_DATABASE;
    EXPECT_TRUE(g_DATABASE->m_bGameLoaded);
    EXPECT_EQ(g_DATABASE->m_sGameName, QStringLiteral("Season1"));
    EXPECT_EQ(rkv_test::summarizeWorld(), saved);
    EXPECT_NE(g_TextEngine, nullptr);
    EXPECT_EQ(g.settings.settings.last_game, QStringLiteral("Season1.lg"));
    EXPECT_EQ(g_ScreenHistory.size(), 10);
    EXPECT_EQ(g_HistoryCount, 0);
    // Save (15), close (17), then the load's own run of 62 steps, which the caller closes.
    EXPECT_EQ(progress.opened, (std::vector<int>{15, 17, 62}));
    EXPECT_EQ(progress.closed, 2);
    ASSERT_GE(progress.steps.size(), 2u);
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(GameLoading, AFolderThatCannotBeReadLeavesNoGameAndSaysWhy)
{
    struct Case
    {
        const char* what;
        QString folder;
        std::function<void(const QDir&)> change;  // applied to a copy of the saved game, "Broken.lg"
        QString expected;                          // the message, or a text it holds
        bool exact;
    };
    const Case cases[] = {
        {"another data version", QStringLiteral("Broken.lg"), writeOtherVersion,
         QStringLiteral("Invalid Database Version!"), true},
        {"a world file missing", QStringLiteral("Broken.lg"),
         [](const QDir& d) { QFile::remove(d.filePath(QStringLiteral("players.dat"))); },
         QStringLiteral("players.dat"), false},
        {"no version file", QStringLiteral("Broken.lg"),
         [](const QDir& d) { QFile::remove(d.filePath(QStringLiteral("continents.dat"))); },
         QStringLiteral("could not be read"), false},
        {"no such folder", QStringLiteral("Gone.lg"), [](const QDir&) {}, QStringLiteral("cannot be found"), false},
        {"a folder outside the saved games", QStringLiteral("../Season1.lg"), [](const QDir&) {},
         QStringLiteral("could not be read"), false},
    };
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(g.gameDir());
    const QDir broken(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("Broken.lg")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(broken.path()));
        rkv_test::restoreFolderFiles(broken, saved);
        c.change(broken);
        if (!g_DATABASE) {  // the game before is open while the broken one is asked for
            delete g.db;
            g.open();
            ASSERT_TRUE(g.db->LoadGame(false));
        }
        progress = RecordingProgressSink();
        messages.entries.clear();

        EXPECT_EQ(loadSavedGame(c.folder, progress, messages), GameLoadOutcome::ReadFailed);
        EXPECT_EQ(g_DATABASE, nullptr);
        g.db = new DATABASE(QString());  // the fixture's object; the old one went with the load
        EXPECT_TRUE(rkv_test::worldListsEmpty());
        EXPECT_EQ(progress.closed, int(progress.opened.size())) << "every run is closed";
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].title, QStringLiteral("Error!"));
        if (c.exact) {
            EXPECT_EQ(messages.lastText(), c.expected);
        } else {
            EXPECT_TRUE(messages.lastText().contains(c.expected)) << qPrintable(messages.lastText());
            EXPECT_FALSE(messages.lastText().contains(QStringLiteral("Version"))) << qPrintable(messages.lastText());
        }
        EXPECT_FALSE(QDir(baseFolder(DUDA_SAVEDGAMES)).exists(QStringLiteral("Gone.lg"))) << "no folder made";
        QDir(broken).removeRecursively();
    }
}

TEST_F(GameLoading, TheLeagueMenuShowsTheNationOfTheManagersLeague)
{
    g_LeagueList.at(0)->m_nNationIndex = 1;
    auto* usa = new Nation;
    usa->name = QStringLiteral("The United States");
    g_NationList.append(usa);
    const uint16_t usaIndex = uint16_t(g_NationList.size() - 1);

    g_CurrentManagerIndex = 0;  // on club 0 of league 0
    EXPECT_EQ(loadedGameNationIndex(), 1);
    EXPECT_EQ(enteredGameNationIndex(), 1);

    g_PersonalList.at(0)->teamId = -1;  // without a club
    EXPECT_EQ(loadedGameNationIndex(), usaIndex);
    g_LeagueList.at(0)->m_nNationIndex = 0;
    EXPECT_EQ(enteredGameNationIndex(), findTopLeague() ? findTopLeague()->m_nNationIndex : uint16_t(0xFFFF));

    g_CurrentManagerIndex = -1;  // no human manager at all: the load keeps no nation
    EXPECT_EQ(loadedGameNationIndex(), 0xFFFF);
}

TEST_F(GameLoading, ADamagedFolderWhoseBackupLoadsOffersTheBackupAndKeepsTheFolderUntilTheNextSave)
{
    // Two more saves with rolling backups: "rs_one" holds a copy of the first save, "rs_two" of the second (a day
    // later), the folder the third.
    g.settings.settings.rolling_saves = 2;
    g.settings.settings.rolling_save_slot = 1;
    const QDate first = g.state.current_date;
    g.state.current_date = first.addDays(1);
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    g.state.current_date = first.addDays(3);
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    ASSERT_EQ(g.settings.settings.rolling_save_slot, 1);
    // No game is open while the folder is damaged (an open one would be saved over it first).
    g.db->CloseGame(false);
    delete g.db;
    g.db = nullptr;
    g_DATABASE = nullptr;
    QFile players(g.gameDir().filePath(QStringLiteral("players.dat")));
    ASSERT_TRUE(players.open(QIODevice::WriteOnly | QIODevice::Truncate));
    players.write("damaged");
    players.close();
    const rkv_test::FolderFiles damaged = rkv_test::folderFiles(g.gameDir());

    BackupOffer offer;
    EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages, &offer), GameLoadOutcome::BackupOffered);
    EXPECT_TRUE(messages.entries.empty()) << qPrintable(messages.lastText());
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_TRUE(rkv_test::worldListsEmpty());
    ASSERT_TRUE(offer.valid());
    EXPECT_EQ(offer.slot, QStringLiteral("rs_two")) << "the newest copy";
    EXPECT_EQ(offer.date, first.addDays(1));
    EXPECT_EQ(offer.question, QStringLiteral("The saved game Season1 is damaged: players.dat could not be read. Open "
                                             "the backup of %1 instead?")
                                  .arg(dateText(offer.date, false)));
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), damaged) << "asking changes nothing";

    // Without an offer to fill, the same folder is told as it always was.
    EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::ReadFailed);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("players.dat"))) << qPrintable(messages.lastText());

    // Opening the backup: the game plays from the copy, and the damaged files stay until the game is saved.
    ASSERT_EQ(loadSavedGameBackup(QStringLiteral("Season1.lg"), offer.slot, progress, messages),
              GameLoadOutcome::Loaded);
    g.db = g_DATABASE;
    EXPECT_EQ(g.state.current_date, offer.date);
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), damaged);
    // The next save writes the folder anew and leaves both backups as they were.
    QMap<QString, QByteArray> backups;
    for (auto it = damaged.begin(); it != damaged.end(); ++it)
        if (it.key().startsWith(QStringLiteral("rs_")))
            backups.insert(it.key(), it.value());
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    const rkv_test::FolderFiles after = rkv_test::folderFiles(g.gameDir());
    ASSERT_FALSE(backups.isEmpty());
    for (auto it = backups.begin(); it != backups.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << qPrintable(it.key());
    ASSERT_TRUE(g.reload()) << qPrintable(g.db->LastError());
    EXPECT_EQ(g.state.current_date, offer.date);
}

namespace {

// Closes the open game without saving it, so the load road reads the folder as it lies.
void dropOpenGame(rkv_test::SavedGameFolder& g)
{
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
    }
    g_DATABASE = nullptr;
    g.db = nullptr;
}

}  // namespace

// A game restored through the offer of its backup shows a letter's text as it was when the backup was written,
// though a later save replaced it in the game folder; the save that follows puts that text back in the folder.
TEST_F(GameLoading, ALetterRestoredFromABackupShowsItsTextOfThenAndTheNextSaveWritesItBack)
{
    g.settings.settings.rolling_saves = 2;
    g.settings.settings.rolling_save_slot = 1;
    rkv_test::deliverLetter(QStringLiteral("Trade offer"), QStringLiteral("They offer two players."));
    const int32_t id = int32_t(g.db->m_lMessages.size());
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    g.db->GetMessage(id)->AppendBody(QStringLiteral(" This trade offer is cancelled!"));
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());  // "rs_one": the offer still open
    dropOpenGame(g);
    QFile players(g.gameDir().filePath(QStringLiteral("players.dat")));
    ASSERT_TRUE(players.open(QIODevice::WriteOnly | QIODevice::Truncate));
    players.write("damaged");
    players.close();

    BackupOffer offer;
    ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages, &offer), GameLoadOutcome::BackupOffered);
    ASSERT_EQ(offer.slot, QStringLiteral("rs_one"));
    ASSERT_EQ(loadSavedGameBackup(QStringLiteral("Season1.lg"), offer.slot, progress, messages),
              GameLoadOutcome::Loaded)
        << qPrintable(messages.lastText());
    g.db = g_DATABASE;
    EXPECT_EQ(g.db->GetMessage(id)->GetBody(), QStringLiteral("They offer two players."));
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    ASSERT_TRUE(g.reload()) << qPrintable(g.db->LastError());
    EXPECT_EQ(g.db->GetMessage(id)->GetTitle(), QStringLiteral("Trade offer"));
    EXPECT_EQ(g.db->GetMessage(id)->GetBody(), QStringLiteral("They offer two players."));
}

// A game whose letters' texts are gone (the folder deleted) or damaged (a file emptied) loads, its letters show
// empty, and the user is told which, by name, in one notice once the game is on view.
TEST_F(GameLoading, LettersWhoseTextsAreMissingOrEmptyLoadAndAreToldByNameOnce)
{
    rkv_test::deliverLetter(QStringLiteral("Trade offer"), QStringLiteral("Two players for your centre."));
    rkv_test::deliverLetter(QStringLiteral("Injury"), QStringLiteral("Out for a week."));
    rkv_test::deliverLetter(QStringLiteral("Contract"), QStringLiteral("He wants more."));
    ASSERT_TRUE(g.db->SaveGame()) << qPrintable(g.db->LastError());
    dropOpenGame(g);
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(g.gameDir());

    struct Case {
        const char* what;
        std::function<void(const QDir&)> damage;
        QStringList told;     // the files the notice names
        QStringList notTold;  // whole ones it leaves out
    };
    const Case cases[] = {
        {"the messages folder deleted",
         [](const QDir& game) { ASSERT_TRUE(QDir(game.filePath(QStringLiteral("messages"))).removeRecursively()); },
         {"messages/message1.txt", "messages/message2.txt", "messages/message3.txt"},
         {}},
        {"one text emptied",
         [](const QDir& game) {
             QFile file(game.filePath(QStringLiteral("messages/message2.txt")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         {"messages/message2.txt"},
         {"messages/message1.txt", "messages/message3.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dropOpenGame(g);
        rkv_test::restoreFolderFiles(g.gameDir(), saved);
        damage(c.damage);
        takeProgramDataNotices();
        ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::Loaded)
            << qPrintable(messages.lastText());
        g.db = g_DATABASE;
        ASSERT_EQ(g_DATABASE->m_lMessages.size(), 3);
        // One notice about the letters (beside what the test's program data lacks: its text and storyline files).
        QStringList letters;
        for (const QString& notice : takeProgramDataNotices())
            if (notice.contains(QStringLiteral("letter")))
                letters << notice;
        ASSERT_EQ(letters.size(), 1) << qPrintable(letters.join(QLatin1Char('|')));
        for (const QString& name : c.told)
            EXPECT_EQ(letters.first().count(name), 1) << qPrintable(letters.first());
        for (const QString& name : c.notTold)
            EXPECT_FALSE(letters.first().contains(name)) << qPrintable(letters.first());
        EXPECT_TRUE(takeProgramDataNotices().isEmpty()) << "told once";
        // The damaged letters show empty, the whole ones as they were.
        for (int id = 1; id <= 3; ++id) {
            const bool damaged = c.told.contains(QStringLiteral("messages/message%1.txt").arg(id));
            EXPECT_EQ(g_DATABASE->GetMessage(id)->GetTitle().isEmpty(), damaged) << id;
        }
    }
}

// A lock that another account's copy of the program holds (its lock file readable but not writable here) is refused
// as any other copy's, its holder named; a lock whose holder cannot be checked (a holder on another host, where the
// folder's file system gives no lock) is refused saying so and naming the file to delete. No backup is offered and
// nothing of the folder changes; once the holder has ended, or the user has deleted the file, the game opens.
TEST_F(GameLoading, AGameLockOfAnotherAccountOrWhoseHolderCannotBeCheckedIsRefusedWithHowToFreeIt)
{
    dropOpenGame(g);
    const QString lockFile = g.gameDir().filePath(DATABASE::GameLockFileName());
    // The tests' account may read and write every file (it may be root): the seam refuses what another account's
    // file, or a file system without locks, refuses.
    struct SeamHeld {
        explicit SeamHeld(const platform::FolderLockTestSeam& seam) { platform::setFolderLockTestSeam(seam); }
        ~SeamHeld() { platform::setFolderLockTestSeam(platform::FolderLockTestSeam()); }
    };
    const QByteArray here = QByteArray("4242\n") + QSysInfo::machineHostName().toUtf8() + "\n12345\n";
    {
        SCOPED_TRACE("another account's copy holds the game");
        rkv_test::OtherProgramLock other(lockFile);
        ASSERT_TRUE(other.holds());
        {
            QFile record(lockFile);
            ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
            record.write(here);
        }
        const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
        const SeamHeld anotherAccount({true, false, 0});
        BackupOffer offer;
        EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages, &offer), GameLoadOutcome::ReadFailed);
        EXPECT_FALSE(offer.valid());
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("The game Season1 is open in another copy of the "
                                                                  "program (process 4242 on host ")))
            << qPrintable(messages.lastText());
        EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
        other.end();
        ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::Loaded)
            << qPrintable(messages.lastText());
        g.db = g_DATABASE;
        dropOpenGame(g);
    }
    {
        SCOPED_TRACE("a holder on another host, no locks on the file system");
        {
            QFile record(lockFile);
            ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
            record.write("4242\nrink-far-away\n12345\n");
        }
        const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
        const SeamHeld noLocks({false, false, ENOLCK});
        for (int attempt = 0; attempt < 2; ++attempt) {
            BackupOffer offer;
            EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages, &offer),
                      GameLoadOutcome::ReadFailed);
            EXPECT_FALSE(offer.valid());
            EXPECT_EQ(g_DATABASE, nullptr);
            const QString told = messages.lastText();
            EXPECT_TRUE(told.startsWith(QStringLiteral("The game Season1 may be open in another copy of the program "
                                                       "(process 4242 on host rink-far-away), which this copy cannot "
                                                       "check: it runs on another computer")))
                << qPrintable(told);
            EXPECT_TRUE(told.contains(QStringLiteral("delete the file %1 ")
                                          .arg(QDir::toNativeSeparators(QFileInfo(lockFile).canonicalFilePath()))))
                << qPrintable(told);
            EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
        }
        ASSERT_TRUE(QFile::remove(lockFile));
        ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::Loaded)
            << qPrintable(messages.lastText());
        g.db = g_DATABASE;
    }
}

// A game another running copy of the program holds is refused with the reason, no backup is offered and nothing
// of the folder changes; once that copy is gone the game opens.
TEST_F(GameLoading, AGameAnotherCopyHoldsIsRefusedWithItsReasonAndOpensOnceThatCopyEnds)
{
    dropOpenGame(g);
    const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
    {
        rkv_test::OtherProgramLock other(g.gameDir().filePath(DATABASE::GameLockFileName()));
        ASSERT_TRUE(other.holds());
        BackupOffer offer;
        EXPECT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages, &offer), GameLoadOutcome::ReadFailed);
        EXPECT_FALSE(offer.valid());
        EXPECT_EQ(g_DATABASE, nullptr);
        EXPECT_TRUE(rkv_test::worldListsEmpty());
        EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("The game Season1 is open in another copy of the "
                                                                  "program")))
            << qPrintable(messages.lastText());
        EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
    }
    ASSERT_EQ(loadSavedGame(QStringLiteral("Season1.lg"), progress, messages), GameLoadOutcome::Loaded)
        << qPrintable(messages.lastText());
    g.db = g_DATABASE;
}
