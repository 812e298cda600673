// Saves interrupted at every file step: a step that fails or stops the program leaves a folder that loads as
// the previous save or as the new one, never a mix, and a backup slot that is one whole earlier save.
#include "database/database.h"
#include "database/save_generation.h"
#include "foundation/trace_log.h"
#include "platform/durable_files.h"
#include "support/saved_game_folder.h"

#include "foundation/file_utils.h"
#include "news/message.h"
#include "support/file_size_limit.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <cstring>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <chrono>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace {

using platform::FileStep;
using platform::FileStepOutcome;

// Installs a seam for the life of the object; the seam sees every step and counts it.
class StepSeam
{
public:
    StepSeam(int target, FileStepOutcome outcome)
    {
        platform::setFileStepSeam([this, target, outcome](FileStep, const QString&) {
            return steps++ == target ? outcome : FileStepOutcome::Proceed;
        });
    }
    ~StepSeam() { platform::setFileStepSeam(nullptr); }
    int steps = 0;
};

class SaveInterruptionTest : public ::testing::Test
{
protected:
    SaveInterruptionTest()
    {
        g.settings.settings.rolling_saves = 2;
        g.settings.settings.rolling_save_slot = 1;
        // The last game of the season is still to be played in the previous save.
        g_LeagueList.first()->m_lGames.last()->m_bPlayed = false;
        rkv_test::bookStandings();
        // Two letters whose texts the previous save holds.
        rkv_test::deliverLetter(QStringLiteral("Trade offer"), QStringLiteral("They offer two players."));
        rkv_test::deliverLetter(QStringLiteral("Contract talks"), QStringLiteral("Your centre asks for more."));
        // Two saves, so that the backup slot about to be refreshed already holds a save.
        EXPECT_TRUE(g.db->SaveGame());
        EXPECT_TRUE(g.db->SaveGame());
        EXPECT_TRUE(g.reload()) << g.db->LastError().toStdString();
        previous = rkv_test::summarizeWorld();
        previousLetters = letters();
        previousFiles = rkv_test::folderFiles(g.gameDir());
        previousSlot = g.settings.settings.rolling_save_slot;
    }

    // The letters as the inbox reads them, texts included.
    QStringList letters() const
    {
        QStringList out;
        for (const Message* m : g.db->m_lMessages)
            out << (m ? m->GetTitle() + QLatin1Char('|') + m->GetBody() : QStringLiteral("-"));
        return out;
    }

    // The change the new save holds, spread over several world files and the texts of the letters: one letter's
    // text changed (staged in the messages folder and renamed last), one new letter (a letter the previous save does
    // not hold: its text is written under its own name before the commit, and a load of the previous save removes it).
    static void playTheLastGame()
    {
        if (Message* offer = g_DATABASE->GetMessage(1))
            offer->AppendBody(QStringLiteral("<br><br>This trade offer is canceled!"));
        rkv_test::deliverLetter(QStringLiteral("Injury"), QStringLiteral("Your goalie is out for a week."));
        Game* game = g_LeagueList.first()->m_lGames.last();
        game->m_bPlayed = true;
        game->m_nHomeGoals = 5;
        game->m_nAwayGoals = 1;
        rkv_test::bookStandings();
        g_WorldState->current_date = g_WorldState->current_date.addDays(1);
        g_PlayerList.first()->JerseyNumber = 91;
    }

    // Puts the previous save back, loads it and makes the change again.
    void startOver()
    {
        rkv_test::restoreFolderFiles(g.gameDir(), previousFiles);
        g.settings.settings.rolling_save_slot = previousSlot;
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        playTheLastGame();
    }

    rkv_test::SavedGameFolder g;
    rkv_test::WorldSummary previous;
    QStringList previousLetters;
    rkv_test::FolderFiles previousFiles;
    uint16_t previousSlot = 1;
};

// The world files of a folder (no sub-folders, no leftovers).
rkv_test::FolderFiles worldFilesOf(const rkv_test::FolderFiles& files, const QString& prefix)
{
    rkv_test::FolderFiles out;
    for (auto it = files.begin(); it != files.end(); ++it) {
        QString name = it.key();
        if (!name.startsWith(prefix))
            continue;
        name = name.mid(prefix.size());
        if (!name.contains(QLatin1Char('/')))
            out.insert(name, it.value());
    }
    return out;
}

// Every file of both backup slots, their letters' texts and generation files included, by path.
rkv_test::FolderFiles backupsOf(const rkv_test::FolderFiles& files)
{
    rkv_test::FolderFiles out;
    for (auto it = files.begin(); it != files.end(); ++it)
        for (const QString& slot : DATABASE::BackupSlots())
            if (it.key().startsWith(slot + QLatin1Char('/')))
                out.insert(it.key(), it.value());
    return out;
}

TEST_F(SaveInterruptionTest, EveryStepThatFailsOrStopsLeavesThePreviousOrTheNewSave)
{
    startOver();
    int steps = 0;
    {
        StepSeam count(-1, FileStepOutcome::Proceed);
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        steps = count.steps;
    }
    ASSERT_TRUE(g.reload());
    const rkv_test::WorldSummary next = rkv_test::summarizeWorld();
    ASSERT_FALSE(next == previous);
    ASSERT_GT(steps, 100);  // writes, syncs and renames of the backup and of the save

    // What the slot to be refreshed may hold: its own earlier copy, or a copy of the previous save.
    const QString slot = previousSlot == 1 ? QStringLiteral("rs_one/") : QStringLiteral("rs_two/");
    // The backup the save leaves as it is, which holds the save before the previous one (the same letters).
    const QString otherSlot = previousSlot == 1 ? QStringLiteral("rs_two") : QStringLiteral("rs_one");
    const rkv_test::FolderFiles slotBefore = worldFilesOf(previousFiles, slot);
    const rkv_test::FolderFiles slotRefreshed = worldFilesOf(previousFiles, QString());

    // Every backup as the save found it: both slots, world files, letters' texts and generation files.
    const rkv_test::FolderFiles backupsBefore = backupsOf(previousFiles);
    const rkv_test::FolderFiles otherBefore = worldFilesOf(previousFiles, otherSlot + QLatin1Char('/'));
    ASSERT_NE(slotBefore, slotRefreshed);  // a refresh shows in the slot's bytes
    int keptByteForByte = 0;
    for (const FileStepOutcome outcome : {FileStepOutcome::Fail, FileStepOutcome::Stop}) {
        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE(testing::Message() << (outcome == FileStepOutcome::Fail ? "failing" : "stopping")
                                            << " step " << k);
            startOver();
            bool saved = false;
            {
                StepSeam seam(k, outcome);
                saved = g.db->SaveGame();
            }
            const QString told = g.db->LastError();
            if (!saved) {
                EXPECT_FALSE(told.isEmpty());
            }
            const rkv_test::FolderFiles backupsAfter = backupsOf(rkv_test::folderFiles(g.gameDir()));
            ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
            const rkv_test::WorldSummary loaded = rkv_test::summarizeWorld();
            EXPECT_TRUE(loaded == previous || loaded == next);
            EXPECT_TRUE(rkv_test::standingsAgreeWithGames());
            if (saved) {
                EXPECT_TRUE(loaded == next);
            }
            if (outcome == FileStepOutcome::Stop) {
                EXPECT_FALSE(saved);
            }
            // A save that did not go through left the game folder's save as it was, and a message that says the
            // previous save is kept is true.
            const bool keptThePrevious = loaded == previous;
            if (keptThePrevious) {
                EXPECT_EQ(worldFilesOf(rkv_test::folderFiles(g.gameDir()), QString()),
                          worldFilesOf(previousFiles, QString()));
            }
            if (told.contains(QStringLiteral("The previous save is kept"))) {
                EXPECT_TRUE(keptThePrevious) << told.toStdString();
            }
            // A failed step that kept the previous save changed no backup at all: every file of both slots holds its
            // bytes, and nothing was left beside them.
            if (outcome == FileStepOutcome::Fail && keptThePrevious) {
                EXPECT_EQ(backupsAfter, backupsBefore);
                if (backupsAfter == backupsBefore)
                    ++keptByteForByte;
            }
            // The load finished or rolled back the save: nothing staged is left beside the world files.
            const rkv_test::FolderFiles after = rkv_test::folderFiles(g.gameDir());
            for (const QString& name : after.keys())
                if (!name.startsWith(QStringLiteral("rs_"))) {
                    EXPECT_FALSE(name.contains(kStagedFilePrefix) || name.contains(kSaveCommitRecordName))
                        << name.toStdString();
                }
            // The slot holds its earlier copy or a whole copy of the previous save once the next save has
            // finished or rolled back what a stop left in it.
            QString error;
            ASSERT_TRUE(recoverSaveFolder(QDir(g.gameDir().filePath(slot)), {}, error));
            const rkv_test::FolderFiles slotNow = worldFilesOf(rkv_test::folderFiles(g.gameDir()), slot);
            EXPECT_TRUE(slotNow == slotBefore || slotNow == slotRefreshed);
            // A stop too: while the game folder holds the previous save, so does every backup as before.
            if (keptThePrevious) {
                EXPECT_EQ(slotNow, slotBefore);
            }
            EXPECT_EQ(worldFilesOf(rkv_test::folderFiles(g.gameDir()), otherSlot + QLatin1Char('/')), otherBefore);
            // A backup that holds the previous save, the other one or this one refreshed, opens with the letters'
            // texts as they were, whatever the save replaced before it stopped.
            QStringList holdingThePrevious = {otherSlot};
            if (slotNow == slotRefreshed)
                holdingThePrevious << slot.chopped(1);
            for (const QString& backup : holdingThePrevious) {
                SCOPED_TRACE(backup.toStdString());
                g.db->CloseGame(false);
                delete g.db;
                g.open();
                g.db->SetLoadSlot(backup);
                ASSERT_TRUE(g.db->LoadGame(false)) << g.db->LastError().toStdString();
                EXPECT_EQ(letters().join(QLatin1Char('\n')).toStdString(),
                          previousLetters.join(QLatin1Char('\n')).toStdString());
            }
        }
    }
    // Dozens of steps come before the commit (every world file's write and sync, the letters' texts, the record):
    // each of them failed with every backup kept byte for byte.
    EXPECT_GT(keptByteForByte, 50);
    std::printf("failed saves that kept the game and both backups byte for byte: %d of %d steps\n", keptByteForByte,
                steps);
}

// Saves that fail twice in a row, in each way a disk fails a save, with two rolling backups: the game folder and both
// backups keep their bytes, no backup's file becomes a second name of the game folder's, the slot to refresh next
// stays the same, and the message says the previous save is kept. Once the fault is gone, the next save refreshes
// that slot with the previous save and leaves the other as it was.
TEST_F(SaveInterruptionTest, SavesThatFailTwiceChangeNoBackup)
{
    const QString game = g.gameDir().absolutePath();
    struct Case {
        const char* what;
        int error;
        FileStep step;
        QString path;
    };
    const Case cases[] = {
        {"a full disk at the players' file", ENOSPC, FileStep::Write, game + QStringLiteral("/tmp_players.dat")},
        {"a read-only folder at the first file", EROFS, FileStep::Write, game + QStringLiteral("/tmp_continents.dat")},
        {"an I/O error at the clubs' file's sync", EIO, FileStep::Sync, game + QStringLiteral("/tmp_teams.dat")},
        {"a full disk at the commit record, every file staged", ENOSPC, FileStep::Write,
         game + QLatin1Char('/') + kStagedFilePrefix + kSaveCommitRecordName},
    };
    const QString slot = previousSlot == 1 ? QStringLiteral("rs_one") : QStringLiteral("rs_two");
    const QString otherSlot = previousSlot == 1 ? QStringLiteral("rs_two") : QStringLiteral("rs_one");
    const rkv_test::FolderFiles backupsBefore = backupsOf(previousFiles);
    const auto inodeOf = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        int met = 0;
        platform::setSeamFailureErrorNumber(c.error);
        platform::setFileStepSeam([&c, &met](FileStep step, const QString& path) {
            if (step != c.step || path != c.path)
                return FileStepOutcome::Proceed;
            ++met;
            return FileStepOutcome::Fail;
        });
        bool saved[2] = {true, true};
        QString told[2];
        for (int i = 0; i < 2; ++i) {
            saved[i] = g.db->SaveGame();
            told[i] = g.db->LastError();
        }
        platform::setFileStepSeam(nullptr);
        platform::setSeamFailureErrorNumber(0);
        ASSERT_EQ(met, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(saved[i]);
            EXPECT_TRUE(told[i].endsWith(QStringLiteral("The previous save is kept."))) << told[i].toStdString();
        }
        const rkv_test::FolderFiles now = rkv_test::folderFiles(g.gameDir());
        EXPECT_EQ(worldFilesOf(now, QString()), worldFilesOf(previousFiles, QString()));
        EXPECT_EQ(backupsOf(now), backupsBefore);
        for (const QString& backup : DATABASE::BackupSlots())
            for (const QString& name : worldFilesOf(now, backup + QLatin1Char('/')).keys()) {
                EXPECT_NE(inodeOf(g.gameDir().filePath(backup + QLatin1Char('/') + name)),
                          inodeOf(g.gameDir().filePath(name)))
                    << (backup + QLatin1Char('/') + name).toStdString();
            }
        EXPECT_EQ(g.settings.settings.rolling_save_slot, previousSlot);
    }

    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const rkv_test::FolderFiles now = rkv_test::folderFiles(g.gameDir());
    EXPECT_EQ(worldFilesOf(now, slot + QLatin1Char('/')), worldFilesOf(previousFiles, QString()));
    EXPECT_EQ(worldFilesOf(now, otherSlot + QLatin1Char('/')), worldFilesOf(previousFiles, otherSlot + QLatin1Char('/')));
    EXPECT_NE(g.settings.settings.rolling_save_slot, previousSlot);
    // The refreshed backup opens as the previous save, with its letters' texts as they were.
    g.db->CloseGame(false);
    delete g.db;
    g.open();
    g.db->SetLoadSlot(slot);
    ASSERT_TRUE(g.db->LoadGame(false)) << g.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::summarizeWorld() == previous);
    EXPECT_EQ(letters(), previousLetters);
}

TEST_F(SaveInterruptionTest, AFailedStepBeforeTheCommitLeavesThePreviousSaveByteForByte)
{
    // The first world file of the save (after the backup) cannot be written: nothing of the game folder's own
    // files may change.
    startOver();
    int steps = 0;
    g.settings.settings.rolling_saves = 0;
    {
        StepSeam seam(0, FileStepOutcome::Fail);
        EXPECT_FALSE(g.db->SaveGame());
        steps = seam.steps;
    }
    EXPECT_TRUE(g.db->LastError().contains(QStringLiteral("continents.dat"))) << g.db->LastError().toStdString();
    EXPECT_EQ(worldFilesOf(rkv_test::folderFiles(g.gameDir()), QString()), worldFilesOf(previousFiles, QString()));
    EXPECT_EQ(steps, 1);  // nothing is tried after the failed write
}

TEST_F(SaveInterruptionTest, AStopAfterTheCommitIsFinishedByTheNextLoad)
{
    startOver();
    g.settings.settings.rolling_saves = 0;
    // Find the first rename of a world file: the commit record is in place by then.
    int firstRename = -1;
    {
        int step = 0;
        platform::setFileStepSeam([&](FileStep s, const QString& path) {
            if (firstRename < 0 && s == FileStep::Rename && path.endsWith(QStringLiteral("continents.dat")))
                firstRename = step;
            ++step;
            return FileStepOutcome::Proceed;
        });
        ASSERT_TRUE(g.db->SaveGame());
        platform::setFileStepSeam(nullptr);
    }
    ASSERT_GT(firstRename, 0);
    ASSERT_TRUE(g.reload());
    const rkv_test::WorldSummary next = rkv_test::summarizeWorld();

    startOver();
    g.settings.settings.rolling_saves = 0;
    {
        StepSeam seam(firstRename, FileStepOutcome::Stop);
        EXPECT_FALSE(g.db->SaveGame());
    }
    EXPECT_TRUE(g.gameDir().exists(kSaveCommitRecordName));
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::summarizeWorld() == next);
    EXPECT_FALSE(g.gameDir().exists(kSaveCommitRecordName));
}

// A commit record that cannot be read names nothing to put in place: the load rolls back to the folder's own
// files, removing the staged files and the record, with a trace line.
TEST_F(SaveInterruptionTest, ADamagedCommitRecordRollsBackToThePreviousSave)
{
    // The first rename of a world file: the record is in place and every staged file is whole.
    int firstRename = -1;
    startOver();
    g.settings.settings.rolling_saves = 0;
    {
        int step = 0;
        platform::setFileStepSeam([&](FileStep s, const QString& path) {
            if (firstRename < 0 && s == FileStep::Rename && path.endsWith(QStringLiteral("continents.dat")))
                firstRename = step;
            ++step;
            return FileStepOutcome::Proceed;
        });
        ASSERT_TRUE(g.db->SaveGame());
        platform::setFileStepSeam(nullptr);
    }
    ASSERT_GT(firstRename, 0);
    const QByteArray garbage = QByteArray::fromHex("0000000100000001") + QByteArray("garbage-garbage");

    struct Case {
        const char* what;
        bool keepStaged;  // the staged files are still there beside the record
    };
    const bool traceBefore = g_trace_mode;
    g_trace_mode = true;
    for (const Case c : {Case{"whole staged files and a damaged record", true},
                         Case{"intact old files and a damaged record, no staged files", false}}) {
        SCOPED_TRACE(c.what);
        startOver();
        g.settings.settings.rolling_saves = 0;
        {
            StepSeam seam(firstRename, FileStepOutcome::Stop);
            EXPECT_FALSE(g.db->SaveGame());
        }
        ASSERT_TRUE(g.gameDir().exists(kSaveCommitRecordName));
        ASSERT_TRUE(g.gameDir().exists(kStagedFilePrefix + QStringLiteral("continents.dat")));
        if (!c.keepStaged) {
            for (const QString& name : g.gameDir().entryList({kStagedFilePrefix + QLatin1Char('*')}, QDir::Files))
                ASSERT_TRUE(g.gameDir().remove(name));
        }
        QFile record(g.gameDir().filePath(kSaveCommitRecordName));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(garbage);
        record.close();

        const int traced = pendingTraceLineCount();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::summarizeWorld() == previous);
        EXPECT_EQ(worldFilesOf(rkv_test::folderFiles(g.gameDir()), QString()), worldFilesOf(previousFiles, QString()));
        EXPECT_GT(pendingTraceLineCount(), traced);
        for (const QString& name : rkv_test::folderFiles(g.gameDir()).keys())
            if (!name.startsWith(QStringLiteral("rs_"))) {
                EXPECT_FALSE(name.contains(kStagedFilePrefix) || name.contains(kSaveCommitRecordName))
                    << name.toStdString();
            }
    }
    g_trace_mode = traceBefore;
}

// A save stopped at each of its renames, the world files' and then the letters' texts', whose commit record is then
// left in place, damaged or lost: the load puts the rest of the new save in place once its renames had begun (the
// letters' texts included, whose staged files lie in the messages folder), keeps the previous one while none
// had, and never leaves a mix of the two.
TEST_F(SaveInterruptionTest, ARecordIntactDamagedOrLostAtEveryRenameLoadsThePreviousOrTheNewSaveWhole)
{
    // The renames of the save's own folder and of its messages folder, the steps of a whole save counted.
    QList<int> renames;
    int textRenames = 0;
    startOver();
    g.settings.settings.rolling_saves = 0;
    {
        int step = 0;
        platform::setFileStepSeam([&](FileStep s, const QString& path) {
            const bool ownFolder = !path.contains(QStringLiteral("/rs_"));
            if (s == FileStep::Rename && ownFolder && !path.endsWith(kSaveCommitRecordName)) {
                renames.append(step);
                if (path.contains(QStringLiteral("/messages/")))
                    ++textRenames;
            }
            ++step;
            return FileStepOutcome::Proceed;
        });
        ASSERT_TRUE(g.db->SaveGame());
        platform::setFileStepSeam(nullptr);
    }
    ASSERT_TRUE(g.reload());
    const rkv_test::WorldSummary next = rkv_test::summarizeWorld();
    const QStringList nextLetters = letters();
    const rkv_test::FolderFiles nextFiles = worldFilesOf(rkv_test::folderFiles(g.gameDir()), QString());
    const rkv_test::FolderFiles nextTexts = worldFilesOf(rkv_test::folderFiles(g.gameDir()), QStringLiteral("messages/"));
    const rkv_test::FolderFiles previousTexts = worldFilesOf(previousFiles, QStringLiteral("messages/"));
    ASSERT_GT(renames.size(), 20);
    ASSERT_EQ(textRenames, 1);  // the changed letter's text: the new letter's is written under its own name
    ASSERT_NE(nextLetters, previousLetters);
    ASSERT_NE(nextTexts, previousTexts);
    const QByteArray garbage = QByteArray::fromHex("0000000100000001") + QByteArray("garbage-garbage");

    enum class Record { Intact, Damaged, Lost };
    int mixed = 0;
    int lost = 0;
    for (const Record record : {Record::Intact, Record::Damaged, Record::Lost}) {
        for (int i = 0; i < renames.size(); ++i) {
            SCOPED_TRACE(testing::Message() << (record == Record::Intact    ? "record intact"
                                                : record == Record::Damaged ? "record damaged"
                                                                            : "record lost")
                                            << " at rename " << i << " of " << renames.size());
            startOver();
            g.settings.settings.rolling_saves = 0;
            {
                StepSeam seam(renames.at(i), FileStepOutcome::Stop);
                EXPECT_FALSE(g.db->SaveGame());
            }
            ASSERT_TRUE(g.gameDir().exists(kSaveCommitRecordName));
            if (record == Record::Lost) {
                ASSERT_TRUE(g.gameDir().remove(kSaveCommitRecordName));
            } else if (record == Record::Damaged) {
                QFile file(g.gameDir().filePath(kSaveCommitRecordName));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(garbage);
            }
            ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
            const rkv_test::WorldSummary loaded = rkv_test::summarizeWorld();
            const QStringList loadedLetters = letters();
            const rkv_test::FolderFiles files = worldFilesOf(rkv_test::folderFiles(g.gameDir()), QString());
            const rkv_test::FolderFiles texts =
                worldFilesOf(rkv_test::folderFiles(g.gameDir()), QStringLiteral("messages/"));
            const bool wholePrevious = loaded == previous && loadedLetters == previousLetters &&
                                       files == worldFilesOf(previousFiles, QString()) && texts == previousTexts;
            const bool wholeNext =
                loaded == next && loadedLetters == nextLetters && files == nextFiles && texts == nextTexts;
            if (!wholePrevious && !wholeNext)
                ++mixed;
            // Only a record that names nothing, met before the first rename, may give the previous save back.
            if (record == Record::Intact || i > 0) {
                EXPECT_TRUE(wholeNext);
                if (!wholeNext)
                    ++lost;
            } else {
                EXPECT_TRUE(wholePrevious);
            }
            EXPECT_TRUE(g.db->MessageTextProblem().isEmpty()) << g.db->MessageTextProblem().toStdString();
            EXPECT_TRUE(rkv_test::standingsAgreeWithGames());
            for (const QString& name : rkv_test::folderFiles(g.gameDir()).keys())
                if (!name.startsWith(QStringLiteral("rs_"))) {
                    EXPECT_FALSE(name.contains(kStagedFilePrefix) || name.contains(kSaveCommitRecordName))
                        << name.toStdString();
                }
        }
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(lost, 0);
    std::printf("interrupted saves with letters' texts staged: %d renames x 3 records, %d mixed, %d lost\n",
                int(renames.size()), mixed, lost);
}

// A whole save followed by a damaged record (the record is the only damage): the folder's files, the new save,
// stand and load.
// A save that fails at the sync of its letters' texts, one of whose staged texts could not be removed: the next save
// of the same open game, with no load between, still looks through the messages folder and clears what was left
// before it stages its own (only a folder loaded or saved whole is trusted to hold none), and the game then loads
// as that save, letters whole.
TEST_F(SaveInterruptionTest, ASaveAfterAFailedOneClearsTheTextsThatOneLeftWithoutALoad)
{
    startOver();
    g.settings.settings.rolling_saves = 0;
    const QDir texts(g.gameDir().filePath(QStringLiteral("messages")));
    const auto staged = [&texts] { return texts.entryList({kStagedFilePrefix + QLatin1Char('*')}, QDir::Files); };
    const QStringList expected = letters();
    int textSyncs = 0;
    platform::setFileStepSeam([&textSyncs](FileStep s, const QString& path) {
        if (s != FileStep::Sync || !path.contains(QStringLiteral("/messages/") + kStagedFilePrefix))
            return FileStepOutcome::Proceed;
        ++textSyncs;
        return FileStepOutcome::Fail;
    });
    EXPECT_FALSE(g.db->SaveGame());
    platform::setFileStepSeam(nullptr);
    EXPECT_EQ(textSyncs, 1);
    EXPECT_TRUE(staged().isEmpty()) << qPrintable(staged().join(QLatin1Char(' ')));
    // What a removal that failed would have left.
    QFile left(texts.filePath(kStagedFilePrefix + QStringLiteral("message3.txt")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("Injury\nYour goalie is out for a w");
    left.close();

    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    EXPECT_TRUE(staged().isEmpty()) << qPrintable(staged().join(QLatin1Char(' ')));
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_EQ(letters(), expected);
    EXPECT_TRUE(g.db->MessageTextProblem().isEmpty()) << g.db->MessageTextProblem().toStdString();
}

// A season's news: many changed letters, whose staged texts are synced together. A sync step of one of them that
// fails keeps the previous save whole and leaves nothing staged; the next save puts every text in place.
TEST_F(SaveInterruptionTest, ASaveOfManyLettersKeepsThePreviousSaveWhenOneTextsSyncFailsAndPutsThemAllInPlaceNext)
{
    startOver();
    g.settings.settings.rolling_saves = 0;
    for (int i = 0; i < 150; ++i)
        rkv_test::deliverLetter(QStringLiteral("Letter %1").arg(i), QStringLiteral("The news of day %1.").arg(i));
    const QStringList expected = letters();
    const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
    const QDir texts(g.gameDir().filePath(QStringLiteral("messages")));
    int textSyncs = 0;
    platform::setFileStepSeam([&textSyncs](FileStep s, const QString& path) {
        // The new letters' texts are written under their own names, the changed ones' staged.
        const bool text = s == FileStep::Sync && path.contains(QStringLiteral("/messages/"));
        return text && ++textSyncs == 100 ? FileStepOutcome::Fail : FileStepOutcome::Proceed;
    });
    EXPECT_FALSE(g.db->SaveGame());
    platform::setFileStepSeam(nullptr);
    EXPECT_EQ(textSyncs, 100);  // no text's sync is asked for after the one that failed
    EXPECT_TRUE(g.db->LastError().contains(QStringLiteral("messages/message"))) << g.db->LastError().toStdString();
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
    EXPECT_TRUE(texts.entryList({kStagedFilePrefix + QLatin1Char('*')}, QDir::Files).isEmpty());

    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_EQ(letters(), expected);
    EXPECT_EQ(g.db->m_lMessages.size(), expected.size());
    EXPECT_TRUE(g.db->MessageTextProblem().isEmpty()) << g.db->MessageTextProblem().toStdString();
}

TEST_F(SaveInterruptionTest, ADamagedRecordBesideAWholeSaveLeavesThatSave)
{
    startOver();
    g.settings.settings.rolling_saves = 0;
    ASSERT_TRUE(g.db->SaveGame());
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(g.gameDir());
    ASSERT_TRUE(g.reload());
    const rkv_test::WorldSummary next = rkv_test::summarizeWorld();
    QFile record(g.gameDir().filePath(kSaveCommitRecordName));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write(QByteArray::fromHex("0000000100000001") + QByteArray("garbage-garbage"));
    record.close();
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
    EXPECT_TRUE(rkv_test::summarizeWorld() == next);
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), saved);
}

// A full disk and a file-size limit: the message says what happened, and the previous save stays as it was.
TEST_F(SaveInterruptionTest, AFullDiskSaysHowMuchTheSaveNeedsAndKeepsThePreviousSave)
{
    g.settings.settings.rolling_saves = 0;
    ASSERT_TRUE(g.db->SaveGame());  // the world does not change: the new save is as large as this one
    const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
    qint64 size = 0;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!it.key().contains(QLatin1Char('/')))
            size += it.value().size();
    platform::setSeamFailureErrorNumber(ENOSPC);
    platform::setFileStepSeam([](FileStep s, const QString& path) {
        return s == FileStep::Write && path.endsWith(QStringLiteral("tmp_players.dat")) ? FileStepOutcome::Fail
                                                                                      : FileStepOutcome::Proceed;
    });
    EXPECT_FALSE(g.db->SaveGame());
    platform::setFileStepSeam(nullptr);
    platform::setSeamFailureErrorNumber(0);
    EXPECT_EQ(g.db->LastError(), QStringLiteral("There is not enough disk space to save the game (%1 needed). The "
                                                "previous save is kept.").arg(fileSizeToString(int32_t(size))));
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
}

TEST_F(SaveInterruptionTest, AFileSizeLimitGivesTheSystemsReasonAndKeepsThePreviousSave)
{
    g.settings.settings.rolling_saves = 0;
    ASSERT_TRUE(g.db->SaveGame());
    const rkv_test::FolderFiles before = rkv_test::folderFiles(g.gameDir());
    // A real limit: every write past 64 bytes fails, as on a file system of small files.
    const bool written = rkv_test::writeUnderSizeLimit(64, [this] { return g.db->SaveGame(); });
    EXPECT_FALSE(written);
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_TRUE(g.db->LastError().startsWith(QStringLiteral("The game could not be saved: ")))
        << g.db->LastError().toStdString();
    EXPECT_TRUE(g.db->LastError().endsWith(QStringLiteral(" could not be written (%1). The previous save is kept.").arg(reason)))
        << g.db->LastError().toStdString();
    EXPECT_EQ(rkv_test::folderFiles(g.gameDir()), before);
}

// The files of a folder, hidden ones too, by name with their bytes.
QMap<QString, QByteArray> everyFileOf(const QDir& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.absoluteFilePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

void writeWhole(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    ASSERT_TRUE(folder.mkpath(QFileInfo(folder.absoluteFilePath(name)).absolutePath()));
    QFile file(folder.absoluteFilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A large replaced file keeps a second name beside the game's folder through its rename; the commit's end lets it
// go on a thread, and a recovery removes one an interrupted commit left. The saved games' folder is left as it was.
TEST(ReplacedFilesTest, ACommitOverLargeFilesLeavesTheNewFilesAloneWhateverSecondNamesWereLeft)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("Game.lg")));
    const QDir folder(root.absoluteFilePath(QStringLiteral("Game.lg")));
    const QString left = kReplacedFilesFolderName + QStringLiteral("/Game.lg/players.dat");
    const QByteArray oldLarge(3 << 20, 'o'), newLarge((2 << 20) + 7, 'n');
    struct Case {
        const char* what;
        bool asideLeft;  // an interrupted commit left the large file's second name
    };
    for (const Case& c : {Case{"a plain commit", false}, Case{"a second name left by an interrupted one", true}}) {
        SCOPED_TRACE(c.what);
        writeWhole(folder, QStringLiteral("continents.dat"), "old lead");
        writeWhole(folder, QStringLiteral("players.dat"), oldLarge);
        writeWhole(folder, QStringLiteral("tmp_continents.dat"), "new lead");
        writeWhole(folder, QStringLiteral("tmp_players.dat"), newLarge);
        if (c.asideLeft)
            writeWhole(root, left, "left over");
        bool committed = false;
        QString failedStep;
        ASSERT_TRUE(commitGeneration(folder, {QStringLiteral("continents.dat"), QStringLiteral("players.dat")},
                                     committed, failedStep, replacedFilesFolderOf(folder)))
            << failedStep.toStdString();
        EXPECT_TRUE(committed);
        platform::waitForFilesRemovedLater();
        const QMap<QString, QByteArray> expected{{QStringLiteral("continents.dat"), "new lead"},
                                                 {QStringLiteral("players.dat"), newLarge}};
        EXPECT_EQ(everyFileOf(folder), expected);
        EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Game.lg")});
    }

    // A second name that an interrupted commit left goes with the folder's recovery.
    writeWhole(root, left, oldLarge);
    QString error;
    ASSERT_TRUE(recoverSaveFolder(folder, {}, error)) << error.toStdString();
    EXPECT_EQ(everyFileOf(folder).keys(), (QStringList{QStringLiteral("continents.dat"), QStringLiteral("players.dat")}));
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Game.lg")});
}

// The second name holds the replaced bytes: the rename over the first name takes only that name away.
TEST(ReplacedFilesTest, ASecondNameKeepsTheReplacedBytesUntilItIsRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    writeWhole(folder, QStringLiteral("players.dat"), "the old players");
    writeWhole(folder, QStringLiteral("tmp_players.dat"), "the new players");
    const QString aside = folder.absoluteFilePath(QStringLiteral("aside.dat"));
    ASSERT_TRUE(platform::linkAside(folder.absoluteFilePath(QStringLiteral("players.dat")), aside));
    ASSERT_TRUE(platform::renameReplacing(folder.absoluteFilePath(QStringLiteral("tmp_players.dat")),
                                          folder.absoluteFilePath(QStringLiteral("players.dat"))));
    EXPECT_EQ(everyFileOf(folder).value(QStringLiteral("aside.dat")), "the old players");
    {
        // While a save holds the removals, what it hands over waits for the save's end.
        const platform::RemovalsHeld held;
        platform::removeFilesLater({aside});
        platform::waitForFilesRemovedLater();
        EXPECT_TRUE(QFileInfo::exists(aside));
    }
    platform::waitForFilesRemovedLater();
    const QMap<QString, QByteArray> expected{{QStringLiteral("players.dat"), "the new players"}};
    EXPECT_EQ(everyFileOf(folder), expected);
    // With the step seam installed the files are left as a save without second names leaves them.
    platform::setFileStepSeam([](platform::FileStep, const QString&) { return FileStepOutcome::Proceed; });
    EXPECT_FALSE(platform::linkAside(folder.absoluteFilePath(QStringLiteral("players.dat")), aside));
    platform::setFileStepSeam(nullptr);
    EXPECT_EQ(everyFileOf(folder), expected);
}

}  // namespace

// A save on its threads stages its lead file before any other: a save stopped while they write (a crash, a power
// cut) leaves the lead staged, and the next load keeps the previous save instead of putting half-written files in
// place of it.
TEST_F(SaveInterruptionTest, TheSavesThreadsStageNoFileBeforeItsLead)
{
    startOver();
    const QString leadPath = g.gameDir().absoluteFilePath(QStringLiteral("tmp_continents.dat"));
    std::mutex lock;
    QStringList beforeTheLead;
    int stagedFiles = 0;
    bool committing = false;
    const QString game = g.gameDir().absolutePath();
    platform::setFileWriteWatch([&](const QString& path) {
        const QFileInfo file(path);
        const QString name = file.fileName();
        // The game folder's staged files and its letters' (the backup slot is a generation of its own).
        const QString folder = file.absolutePath();
        if (!name.startsWith(QLatin1String("tmp_")) || (folder != game && folder != game + QStringLiteral("/messages")))
            return;
        if (path == leadPath) {
            // The lead's write is held back a moment: files the threads stage meanwhile are seen staged before it.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return;
        }
        const std::lock_guard<std::mutex> held(lock);
        if (name == QLatin1String("tmp_save_commit.dat"))
            committing = true;  // from the commit on the lead is renamed in place
        if (committing)
            return;
        ++stagedFiles;
        if (!QFile::exists(leadPath))
            beforeTheLead << name;
    });
    const bool saved = g.db->SaveGame();
    platform::setFileWriteWatch(nullptr);
    ASSERT_TRUE(saved) << g.db->LastError().toStdString();
    EXPECT_GT(stagedFiles, 10);
    EXPECT_TRUE(beforeTheLead.isEmpty()) << beforeTheLead.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
}
