// The folder lock: shared within a process, refused while another process holds it, taken over from a holder that
// ended, and gone with its last release.
#include "platform/folder_lock.h"
#include "support/other_program_lock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::FolderLock;

TEST(FolderLockTest, ASecondTakeInTheSameProcessSharesTheLockAndTheLastReleaseRemovesTheFile)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("game.lock"));
    FolderLock first;
    ASSERT_EQ(first.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
    EXPECT_FALSE(first.tookOverStale());
    ASSERT_TRUE(QFile::exists(file));
    {
        QFile record(file);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = record.readAll().split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.at(0).toLongLong(), qint64(::getpid()));
        EXPECT_EQ(QString::fromUtf8(lines.at(1)), QSysInfo::machineHostName());
        EXPECT_FALSE(lines.at(2).isEmpty());  // the process's start
    }
    {
        FolderLock second;
        EXPECT_EQ(second.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
    }
    EXPECT_TRUE(QFile::exists(file));  // the first still holds it
    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(FolderLockTest, ALockAnotherProcessHoldsIsRefusedUntilThatProcessEnds)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("game.lock"));
    rkv_test::OtherProgramLock other(file);
    ASSERT_TRUE(other.holds());
    FolderLock lock;
    EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Held);
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.holder().isEmpty());
    other.end();  // a crash: its file stays behind, its system lock goes with it
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
    EXPECT_TRUE(lock.held());
}

TEST(FolderLockTest, TheRecordOfAHolderThatEndedIsTakenOverAndRewritten)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("game.lock"));
    // A process that ran and ended: its id and start are in the file as a crashed holder leaves them.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForFinished(10000));
    const qint64 gone = ended.processId() > 0 ? ended.processId() : 999999;
    {
        QFile record(file);
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(QByteArray::number(gone) + '\n' + QSysInfo::machineHostName().toUtf8() + "\n12345\n");
    }
    FolderLock lock;
    ASSERT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
    EXPECT_TRUE(lock.tookOverStale());
    QFile record(file);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll().split('\n').at(0).toLongLong(), qint64(::getpid()));
}

TEST(FolderLockTest, AMissingFolderTakesNoLock)
{
    QTemporaryDir dir;
    FolderLock lock;
    EXPECT_EQ(lock.take(QDir(dir.path()).filePath(QStringLiteral("gone")), QStringLiteral("game.lock")),
              FolderLock::Outcome::Failed);
    EXPECT_FALSE(lock.held());
}

}  // namespace
