// Files written now and synced later: the bytes of their parts, the order of their steps, and a stop or a failure at
// either step.
#include "platform/durable_files.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::FileStep;
using platform::FileStepOutcome;

// Installs a seam that lists every step and gives `outcome` to the one of kind `at` (none: every step proceeds).
class ListedSteps
{
public:
    ListedSteps(int at = -1, FileStepOutcome outcome = FileStepOutcome::Proceed)
    {
        platform::setFileStepSeam([this, at, outcome](FileStep step, const QString&) {
            steps.push_back(step);
            return int(step) == at ? outcome : FileStepOutcome::Proceed;
        });
    }
    ~ListedSteps() { platform::setFileStepSeam(nullptr); }
    std::vector<FileStep> steps;
};

const std::vector<QByteArray> kParts = {QByteArray("frame:"), QByteArray(), QByteArray("first part;"),
                                        QByteArray("second part.")};

}  // namespace

TEST(WrittenFiles, ThePartsAreWrittenInOrderAndSyncedLater)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_players.dat"));
    ListedSteps listed;
    platform::WrittenFile file = platform::writeFileLeftToSync(path, kParts);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.path(), path);
    // The bytes are in the file before its sync; the sync is a step of its own, taken when asked for.
    EXPECT_EQ(rkv_test::readTestFile(path), QByteArray("frame:first part;second part."));
    EXPECT_EQ(listed.steps, std::vector<FileStep>{FileStep::Write});
    EXPECT_TRUE(platform::syncWrittenFile(file));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(listed.steps, (std::vector<FileStep>{FileStep::Write, FileStep::Sync}));
    // A file synced once is not synced again.
    EXPECT_FALSE(platform::syncWrittenFile(file));
    EXPECT_EQ(listed.steps.size(), size_t(2));

    // One block is a file of one part; a file let go unsynced keeps its bytes and takes no sync step.
    {
        platform::WrittenFile one = platform::writeFileLeftToSync(path, QByteArray("one block"));
        ASSERT_TRUE(one.isOpen());
        platform::WrittenFile moved = std::move(one);
        EXPECT_FALSE(one.isOpen());
        EXPECT_TRUE(moved.isOpen());
    }
    EXPECT_EQ(rkv_test::readTestFile(path), QByteArray("one block"));
    EXPECT_EQ(listed.steps, (std::vector<FileStep>{FileStep::Write, FileStep::Sync, FileStep::Write}));
}

TEST(WrittenFiles, AStoppedWriteLeavesHalfTheBytesAndEveryLaterStepFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_players.dat"));
    ListedSteps listed(int(FileStep::Write), FileStepOutcome::Stop);
    platform::WrittenFile file = platform::writeFileLeftToSync(path, kParts);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(platform::syncWrittenFile(file));
    // Half of the 29 bytes, across the parts, as a torn write would leave them.
    EXPECT_EQ(rkv_test::readTestFile(path), QByteArray("frame:first pa"));
    EXPECT_TRUE(platform::fileLayerStopped());
    EXPECT_FALSE(platform::writeFileLeftToSync(dir.filePath(QStringLiteral("tmp_other.dat")), kParts).isOpen());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tmp_other.dat"))));
}

TEST(WrittenFiles, AFailedWriteOrSyncIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_players.dat"));
    {
        ListedSteps listed(int(FileStep::Write), FileStepOutcome::Fail);
        EXPECT_FALSE(platform::writeFileLeftToSync(path, kParts).isOpen());
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        ListedSteps listed(int(FileStep::Sync), FileStepOutcome::Fail);
        platform::WrittenFile file = platform::writeFileLeftToSync(path, kParts);
        ASSERT_TRUE(file.isOpen());
        EXPECT_FALSE(platform::syncWrittenFile(file));
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(listed.steps, (std::vector<FileStep>{FileStep::Write, FileStep::Sync}));
    }
    // A folder that cannot take the file: the write fails with the system's reason.
    EXPECT_FALSE(platform::writeFileLeftToSync(dir.filePath(QStringLiteral("missing/tmp_players.dat")), kParts).isOpen());
    EXPECT_NE(platform::lastStepErrorNumber(), 0);
}

TEST(WrittenFiles, AFolderOfFilesIsWrittenWithItsBytesAndSyncedFileByFile)
{
    QTemporaryDir dir;
    // As many as a season's letters make a save sync together, and a few.
    QStringList paths;
    std::vector<QByteArray> bytes;
    for (int i = 1; i <= 70; ++i) {
        paths.append(dir.filePath(QStringLiteral("tmp_message%1.txt").arg(i)));
        bytes.push_back(QByteArray("Letter ") + QByteArray::number(i) + QByteArray("\nbody"));
    }
    bytes[3] = QByteArray();  // an empty text is a file too
    {
        ListedSteps listed;
        int failed = -2;
        ASSERT_TRUE(platform::writeFilesSynced(paths, bytes, failed));
        EXPECT_EQ(failed, -1);
        // The writes are no steps; each file's sync is one, in the list's order.
        EXPECT_EQ(listed.steps, std::vector<FileStep>(paths.size(), FileStep::Sync));
    }
    for (int i = 0; i < paths.size(); ++i) {
        ASSERT_TRUE(QFile::exists(paths.at(i))) << i;
        EXPECT_EQ(rkv_test::readTestFile(paths.at(i)), bytes[size_t(i)]) << i;
    }
    // A file written again is replaced, not added to.
    int failed = -2;
    ASSERT_TRUE(platform::writeFilesSynced({paths.first()}, {QByteArray("short")}, failed));
    EXPECT_EQ(rkv_test::readTestFile(paths.first()), QByteArray("short"));
}

TEST(WrittenFiles, AFileOfAFolderThatCannotBeWrittenOrSyncedIsNamed)
{
    QTemporaryDir dir;
    const QStringList paths = {dir.filePath(QStringLiteral("tmp_message1.txt")),
                               dir.filePath(QStringLiteral("tmp_message2.txt")),
                               dir.filePath(QStringLiteral("tmp_message3.txt"))};
    const std::vector<QByteArray> bytes = {QByteArray("one"), QByteArray("two"), QByteArray("three")};
    // A folder stands where the second file would go: the first is written, the second named with the reason.
    ASSERT_TRUE(QDir().mkpath(paths.at(1)));
    int failed = -2;
    EXPECT_FALSE(platform::writeFilesSynced(paths, bytes, failed));
    EXPECT_EQ(failed, 1);
    EXPECT_NE(platform::lastStepErrorNumber(), 0);
    EXPECT_EQ(rkv_test::readTestFile(paths.at(0)), QByteArray("one"));
    EXPECT_FALSE(QFile::exists(paths.at(2)));
    ASSERT_TRUE(QDir(paths.at(1)).removeRecursively());

    // A failed sync names its file.
    ListedSteps listed(int(FileStep::Sync), FileStepOutcome::Fail);
    EXPECT_FALSE(platform::writeFilesSynced(paths, bytes, failed));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(rkv_test::readTestFile(paths.at(2)), QByteArray("three"));
}

namespace {

// Bytes that differ from place to place, so that a piece written twice or out of order shows.
QByteArray countedBytes(int size, int from = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((from + i) * 7 + (from + i) / 251);
    return bytes;
}

}  // namespace

// A file written as it is made: small and large writes reach the file in their order, nothing is created before the
// first bytes leave, the bytes are on their way before the sync, which is a step of its own.
TEST(WrittenFiles, AFileBeingWrittenHoldsItsBytesInOrderAndIsSyncedLater)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_retired.dat"));
    ListedSteps listed;
    const QByteArray all = countedBytes(3 * (1 << 20) + 12345);
    {
        platform::FileBeingWritten device(path);
        EXPECT_EQ(device.write(all.constData(), 10), 10);
        // Gathered, not yet written: no file, no step.
        EXPECT_FALSE(device.created());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(listed.steps.empty());
        EXPECT_EQ(device.write(all.constData() + 10, (1 << 20) + 5), (1 << 20) + 5);
        EXPECT_TRUE(device.created());
        EXPECT_EQ(device.write(all.constData() + 10 + (1 << 20) + 5, all.size() - 10 - (1 << 20) - 5),
                  all.size() - 10 - (1 << 20) - 5);
        EXPECT_EQ(device.pos(), all.size());
        platform::WrittenFile file = device.finish();
        ASSERT_TRUE(file.isOpen());
        EXPECT_FALSE(device.failed());
        EXPECT_EQ(rkv_test::readTestFile(path), all);
        EXPECT_EQ(listed.steps, std::vector<FileStep>{FileStep::Write});
        EXPECT_TRUE(platform::syncWrittenFile(file));
        EXPECT_EQ(listed.steps, (std::vector<FileStep>{FileStep::Write, FileStep::Sync}));
    }
    // A file of a few bytes is created and written at its finish; one of none is created empty.
    {
        platform::FileBeingWritten device(path);
        EXPECT_EQ(device.write("few", 3), 3);
        platform::WrittenFile file = device.finish();
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(rkv_test::readTestFile(path), QByteArray("few"));
    }
    {
        platform::FileBeingWritten device(path);
        platform::WrittenFile file = device.finish();
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(rkv_test::readTestFile(path), QByteArray());
    }
}

// A full disk partway through: the bytes that fit reach the file, the write after them fails as a full disk does,
// and the device goes on counting what it is given, so that the whole size is known.
TEST(WrittenFiles, AFileBeingWrittenThatFillsTheDiskOnItsSecondPieceSaysSoAndCountsItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_players.dat"));
    const QByteArray all = countedBytes(3 * (1 << 20));
    const qint64 room = (1 << 20) + (1 << 19);
    platform::setRoomOnDiskForFile(QStringLiteral("tmp_players.dat"), room);
    {
        platform::FileBeingWritten device(path);
        for (int at = 0; at < all.size(); at += 4096)
            EXPECT_EQ(device.write(all.constData() + at, 4096), 4096);
        EXPECT_TRUE(device.failed());
        EXPECT_EQ(device.error(), ENOSPC);
        EXPECT_TRUE(device.created());
        EXPECT_EQ(device.pos(), all.size());
        platform::WrittenFile file = device.finish();
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(rkv_test::readTestFile(path), all.left(int(room)));
    // Another file's name is not limited, and a lifted limit limits nothing.
    {
        platform::FileBeingWritten device(dir.filePath(QStringLiteral("tmp_teams.dat")));
        device.write(all);
        EXPECT_TRUE(device.finish().isOpen());
    }
    platform::setRoomOnDiskForFile(QString(), -1);
    {
        platform::FileBeingWritten device(path);
        device.write(all);
        EXPECT_TRUE(device.finish().isOpen());
        EXPECT_EQ(rkv_test::readTestFile(path), all);
    }
}

// A write step the seam fails or stops: the file is not written whole, and the failure is told.
TEST(WrittenFiles, AFileBeingWrittenWhoseWriteStepFailsOrStopsIsNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp_players.dat"));
    const QByteArray all = countedBytes(1 << 21);
    {
        ListedSteps listed(int(FileStep::Write), FileStepOutcome::Fail);
        platform::FileBeingWritten device(path);
        device.write(all);
        EXPECT_TRUE(device.failed());
        EXPECT_FALSE(device.finish().isOpen());
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        ListedSteps listed(int(FileStep::Write), FileStepOutcome::Stop);
        platform::FileBeingWritten device(path);
        device.write(all);
        EXPECT_TRUE(device.failed());
        EXPECT_FALSE(device.finish().isOpen());
        EXPECT_TRUE(platform::fileLayerStopped());
        EXPECT_LT(rkv_test::readTestFile(path).size(), all.size());
    }
    EXPECT_FALSE(platform::fileLayerStopped());  // the seam's removal clears the stop
}
