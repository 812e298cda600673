// The world files a save encodes and writes on threads of their own: one that cannot be written fails the save, every
// staged file goes (those the other threads wrote as well), and the previous save stays whole and loads.
#include "database/database.h"
#include "foundation/file_utils.h"
#include "platform/durable_files.h"
#include "support/saved_game_folder.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace save_files_on_threads_test {

// The folder's staged files, regular ones only (the folder standing in a staged file's place is not one).
QStringList stagedFiles(const QDir& dir)
{
    return dir.entryList({QStringLiteral("tmp_*")}, QDir::Files | QDir::Hidden);
}

TEST(SaveFilesOnThreads, AFileAThreadCannotWriteFailsTheSaveAndLeavesThePreviousSaveWhole)
{
    rkv_test::SavedGameFolder game;
    ASSERT_TRUE(game.db->SaveGame());
    const rkv_test::WorldSummary saved = rkv_test::summarizeWorld();
    const QDir dir = game.gameDir();
    const rkv_test::FolderFiles before = rkv_test::folderFiles(dir);
    ASSERT_TRUE(before.contains(QStringLiteral("players.dat")));
    for (const char* name : {"players.dat", "teams.dat", "records.dat", "tournaments.dat"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        // A folder in the staged file's place: the file cannot be created there.
        ASSERT_TRUE(dir.mkdir(QStringLiteral("tmp_") + file));
        EXPECT_FALSE(game.db->SaveGame());
        EXPECT_TRUE(game.db->LastError().contains(file)) << qPrintable(game.db->LastError());
        EXPECT_TRUE(game.db->LastError().contains(QStringLiteral("The previous save is kept")));
        EXPECT_EQ(stagedFiles(dir), QStringList());
        EXPECT_EQ(rkv_test::folderFiles(dir), before);
        ASSERT_TRUE(dir.rmdir(QStringLiteral("tmp_") + file));
    }
    ASSERT_TRUE(game.reload());
    EXPECT_EQ(rkv_test::summarizeWorld(), saved);
    ASSERT_TRUE(game.db->SaveGame());
    EXPECT_EQ(stagedFiles(dir), QStringList());
    EXPECT_EQ(rkv_test::folderFiles(dir), before);
}

// A full disk partway through a large file, after its first piece reached the disk: the save says how much it needs,
// every staged file goes, and the previous save stays whole and loads. The disk's room back, the next save writes
// the same bytes.
TEST(SaveFilesOnThreads, AFullDiskPartwayThroughAFileFailsTheSaveAndThePreviousSaveLoadsWhole)
{
    rkv_test::SavedGameFolder game;
    game.settings.settings.rolling_saves = 0;
    ASSERT_TRUE(game.db->SaveGame());
    const rkv_test::WorldSummary saved = rkv_test::summarizeWorld();
    const QDir dir = game.gameDir();
    const rkv_test::FolderFiles before = rkv_test::folderFiles(dir);
    qint64 size = 0;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!it.key().contains(QLatin1Char('/')))
            size += it.value().size();
    for (const char* name : {"players.dat", "messages.dat", "continents.dat"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name);
        const qint64 bytes = before.value(file).size();
        // The room ends inside the file's second piece of a mebibyte, or halfway through a smaller file.
        const qint64 room = bytes > (qint64(1) << 20) ? (qint64(1) << 20) + (bytes - (qint64(1) << 20)) / 2 : bytes / 2;
        platform::setRoomOnDiskForFile(QStringLiteral("tmp_") + file, room);
        const bool written = game.db->SaveGame();
        platform::setRoomOnDiskForFile(QString(), -1);
        EXPECT_FALSE(written);
        EXPECT_EQ(game.db->LastError(), QStringLiteral("There is not enough disk space to save the game (%1 needed). The "
                                                       "previous save is kept.")
                                            .arg(fileSizeToString(int32_t(size))));
        EXPECT_EQ(stagedFiles(dir), QStringList());
        EXPECT_EQ(rkv_test::folderFiles(dir), before);
    }
    ASSERT_TRUE(game.reload());
    EXPECT_EQ(rkv_test::summarizeWorld(), saved);
    ASSERT_TRUE(game.db->SaveGame());
    EXPECT_EQ(stagedFiles(dir), QStringList());
    EXPECT_EQ(rkv_test::folderFiles(dir), before);
}

}  // namespace save_files_on_threads_test
