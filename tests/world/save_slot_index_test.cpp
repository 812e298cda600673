// The saved-games index: reading, writing, scanning the saved-games folder and updating a saved game.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "world/save_slot_index.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// Exercises the saved-games index against real files in the folder that m_folders supplies. Tests
// create game folders or hand-made index bytes there, let m_index scan or read them, and look at
// the resulting entries. Several then read load_index.dat with a second SaveSlotIndex, so that
// what reached the disk is checked and not just what is in memory. The helpers that write files
// use fatal assertions, which leave only the helper, so a test carries on after such a failure.
class SaveSlotIndexTest : public ::testing::Test
{
protected:
    QString games() const { return m_folders.folder(DUDA_SAVEDGAMES); }
    QString indexPath() const { return QDir(games()).filePath(QStringLiteral("load_index.dat")); }

    // A game folder, with or without its world file.
    void makeGame(const QString& folderName, bool withWorld = true) const
    {
        // mkpath also succeeds for a folder that exists, so a second call for the same game can
        // add the world file later. That file stays empty, as its presence is all the scan tests
        // need.
        QDir(games()).mkpath(folderName);
        if (withWorld) {
            QFile world(QDir(games()).filePath(folderName + QStringLiteral("/world.dat")));
            ASSERT_TRUE(world.open(QIODevice::WriteOnly));
        }
    }

    // Sorting makes the result independent of the order in which folders are found. The list must
    // hold no null pointer here; the test that appends one uses CountListed instead.
    QStringList listedNames() const
    {
        QStringList names;
        for (const SaveSlotEntry* e : m_index.entries)
            if (!e->deleted)
                names << e->game_name;
        names.sort();
        return names;
    }

    // The old contents are replaced completely, so a short sample leaves no tail of a longer one
    // behind it.
    void writeIndexFile(const QByteArray& bytes) const
    {
        QFile file(indexPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Builds an index file in memory: a 32-bit count, then that many records as SaveSlotEntry
    // writes them.
    static QByteArray entries(const QList<QPair<QString, bool>>& nameAndDeleted)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int32_t(nameAndDeleted.size());
        for (const auto& p : nameAndDeleted) {
            SaveSlotEntry e;
            e.game_name = p.first;
            e.folder_name = p.first + QStringLiteral(".lg");
            e.deleted = p.second;
            e.Save(out);
        }
        return bytes;
    }

    rkv_test::ScopedProgramFolders m_folders;
    SaveSlotIndex m_index;
};

TEST_F(SaveSlotIndexTest, ScanAddsGameFoldersWithAWorldFileOnly)
{
    makeGame(QStringLiteral("Career.lg"));
    makeGame(QStringLiteral("Notes"));                  // not a game folder name
    makeGame(QStringLiteral("Empty.lg"), false);        // no world file yet
    // Only the final ".lg" may be cut off. Cutting at the first dot would list this game as "My".
    makeGame(QStringLiteral("My.Long.Game.lg"));
    EXPECT_TRUE(m_index.Scan(games()));
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Career"), QStringLiteral("My.Long.Game")}));
    EXPECT_EQ(m_index.CountListed(), 2);
    const SaveSlotEntry* career = m_index.Find(QStringLiteral("Career"), false);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(career->folder_name, QStringLiteral("Career.lg"));
    // Comparing QFileInfo objects asks whether both paths mean the same file, so a different
    // spelling of the path does not matter.
    EXPECT_EQ(QFileInfo(career->folder_path), QFileInfo(QDir(games()).filePath(QStringLiteral("Career.lg"))));
    EXPECT_TRUE(QFile::exists(indexPath()));

    // Once the world file exists the next scan adds the game under its folder name without ".lg".
    makeGame(QStringLiteral("Empty.lg"));
    EXPECT_TRUE(m_index.Scan(games()));
    EXPECT_EQ(m_index.CountListed(), 3);
    EXPECT_NE(m_index.Find(QStringLiteral("Empty"), false), nullptr);

    SaveSlotIndex reread;
    EXPECT_TRUE(reread.Read(games()));
    EXPECT_EQ(reread.CountListed(), 3);
}

TEST_F(SaveSlotIndexTest, VanishedGamesAreMarkedAndLeftOutOfTheNextWrite)
{
    makeGame(QStringLiteral("A.lg"));
    makeGame(QStringLiteral("B.lg"));
    ASSERT_TRUE(m_index.Scan(games()));
    // The folder itself stays. Losing the world file is enough for the game to count as vanished.
    ASSERT_TRUE(QFile::remove(QDir(games()).filePath(QStringLiteral("B.lg/world.dat"))));
    EXPECT_TRUE(m_index.Scan(games()));
    EXPECT_EQ(m_index.CountListed(), 1);
    EXPECT_EQ(m_index.Find(QStringLiteral("B"), false), nullptr);

    SaveSlotIndex reread;
    ASSERT_TRUE(reread.Read(games()));
    EXPECT_EQ(reread.entries.size(), 1);
    EXPECT_EQ(reread.entries[0]->game_name, QStringLiteral("A"));
}

TEST_F(SaveSlotIndexTest, ScanWithoutGameFoldersWritesNothing)
{
    makeGame(QStringLiteral("Other"));
    EXPECT_FALSE(m_index.Scan(games()));
    EXPECT_FALSE(QFile::exists(indexPath()));
    EXPECT_FALSE(m_index.Scan(QString()));
}

// The second scan finds the same game that m_index already holds, so the missing file is the only
// reason left to write.
TEST_F(SaveSlotIndexTest, ScanWritesAMissingIndexEvenWithoutChanges)
{
    makeGame(QStringLiteral("A.lg"));
    ASSERT_TRUE(m_index.Scan(games()));
    ASSERT_TRUE(QFile::remove(indexPath()));
    EXPECT_TRUE(m_index.Scan(games()));
    EXPECT_TRUE(QFile::exists(indexPath()));
}

// The deleted entry stands between two kept ones, so its record must still be read in full to
// reach "Also". The size check shows that it is gone from the list, since listedNames would hide a
// deleted entry anyway.
TEST_F(SaveSlotIndexTest, EntriesStoredAsDeletedAreDroppedOnReading)
{
    writeIndexFile(entries({{QStringLiteral("Kept"), false}, {QStringLiteral("Gone"), true},
                            {QStringLiteral("Also"), false}}));
    EXPECT_TRUE(m_index.Read(games()));
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Also"), QStringLiteral("Kept")}));
    EXPECT_EQ(m_index.entries.size(), 2);
}

// A refused name is not treated as damage: Read still returns true and goes on to the entries
// behind it. The last entry, "Also", proves that.
TEST_F(SaveSlotIndexTest, EntriesWhoseNamesAreNoPlainFolderNamesAreSkipped)
{
    // Each name also gives the folder name (name + ".lg"), so both are checked.
    writeIndexFile(entries({{QStringLiteral("Kept"), false},
                            {QStringLiteral(".."), false},
                            {QStringLiteral("../../outside"), false},
                            {QStringLiteral("/tmp/absolute"), false},
                            {QStringLiteral("sub\\folder"), false},
                            {QString(), false},
                            {QStringLiteral("Also"), false}}));
    EXPECT_TRUE(m_index.Read(games()));
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Also"), QStringLiteral("Kept")}));
}

TEST_F(SaveSlotIndexTest, MissingOrEmptyIndexReadsAsNothing)
{
    // An entry is created first so that a failed Read must also empty the list, not merely add
    // nothing.
    m_index.Find(QStringLiteral("stale"), true);
    EXPECT_FALSE(m_index.Read(games()));
    EXPECT_TRUE(m_index.entries.isEmpty());
    writeIndexFile(QByteArray());
    EXPECT_FALSE(m_index.Read(games()));
    EXPECT_TRUE(m_index.entries.isEmpty());
}

TEST_F(SaveSlotIndexTest, DamagedIndexKeepsTheWholeEntriesAndReportsFailure)
{
    const bool wasTracing = g_trace_mode;
    // The test counts trace lines, so tracing is switched on for it. The flag is global and is put
    // back at the end; an ASSERT in this body would return early and skip that, so the checks here
    // are EXPECTs.
    g_trace_mode = true;
    const QByteArray good = entries({{QStringLiteral("One"), false}, {QStringLiteral("Two"), false}});

    // Cut inside the second entry: the first survives.
    const int tracesBefore = pendingTraceLineCount();
    // The last item of a record is a 4-byte number. Cutting 3 bytes leaves one byte of it, so the
    // second entry is refused although all its other items are complete.
    writeIndexFile(good.left(good.size() - 3));
    EXPECT_FALSE(m_index.Read(games()));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("One")});
    EXPECT_GT(pendingTraceLineCount(), tracesBefore);

    // A count of two billion, or a negative one, reads no entry at all.
    for (int32_t count : {2000000000, -5}) {
        QByteArray bytes = good;
        // Opening the byte array for writing keeps its contents, so the patch replaces just the
        // 4-byte count at the start. Two whole entries still follow it, and yet none may be taken
        // over.
        QDataStream patch(&bytes, QIODevice::WriteOnly);
        patch << count;
        writeIndexFile(bytes);
        EXPECT_FALSE(m_index.Read(games())) << count;
        EXPECT_TRUE(m_index.entries.isEmpty()) << count;
    }

    // Garbage: every text length is odd or huge.
    writeIndexFile(QByteArray(500, char(0x7F)));
    EXPECT_FALSE(m_index.Read(games()));
    EXPECT_TRUE(m_index.entries.isEmpty());
    g_trace_mode = wasTracing;
}

TEST_F(SaveSlotIndexTest, FindIsCaseSensitiveSkipsDeletedAndCreatesOnRequest)
{
    SaveSlotEntry* old = m_index.Find(QStringLiteral("Game"), true);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->game_name, QStringLiteral("Game"));
    EXPECT_EQ(m_index.Find(QStringLiteral("Game"), true), old);
    EXPECT_EQ(m_index.Find(QStringLiteral("game"), false), nullptr);
    old->deleted = true;
    EXPECT_EQ(m_index.Find(QStringLiteral("Game"), false), nullptr);
    // A deleted entry is not revived. Asking for its name creates another entry beside it, which
    // gives two entries but one listed.
    SaveSlotEntry* fresh = m_index.Find(QStringLiteral("Game"), true);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(m_index.entries.size(), 2);
    EXPECT_EQ(m_index.CountListed(), 1);
    m_index.entries.append(nullptr);  // an empty slot is not listed and not written
    EXPECT_EQ(m_index.CountListed(), 1);
    EXPECT_TRUE(m_index.Write(games()));
    // Write also tidies the list in memory: of the three slots, the deleted entry and the null one
    // are removed and the new "Game" remains.
    EXPECT_EQ(m_index.entries.size(), 1);
    m_index.Clear();
    EXPECT_EQ(m_index.CountListed(), 0);
}

TEST_F(SaveSlotIndexTest, SavingAGameUpdatesItsEntry)
{
    // The index on disk holds "Other" while m_index is still empty. Two entries at the end
    // therefore mean that the update took in the existing file before writing, and that the second
    // call changed the "Dynasty" entry instead of adding a third.
    writeIndexFile(entries({{QStringLiteral("Other"), false}}));
    const QString path = QDir(games()).filePath(QStringLiteral("Dynasty.lg"));
    EXPECT_TRUE(m_index.UpdateGameEntry(games(), QStringLiteral("Dynasty"), path, QDate(2019, 3, 1),
                                        QStringLiteral("-")));
    EXPECT_TRUE(m_index.UpdateGameEntry(games(), QStringLiteral("Dynasty"), path, QDate(2019, 4, 1),
                                        QStringLiteral("NCHL")));

    SaveSlotIndex reread;
    ASSERT_TRUE(reread.Read(games()));
    ASSERT_EQ(reread.entries.size(), 2);
    const SaveSlotEntry* e = reread.Find(QStringLiteral("Dynasty"), false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->folder_name, QStringLiteral("Dynasty.lg"));
    EXPECT_EQ(e->folder_path, path);
    EXPECT_EQ(e->game_date, QDate(2019, 4, 1));
    EXPECT_EQ(e->league_name, QStringLiteral("NCHL"));
}

}  // namespace
