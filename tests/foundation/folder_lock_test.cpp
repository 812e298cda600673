// The folder lock: shared within a process, refused while another process holds it (of this account or another),
// taken over from a holder that ended, refused with the file to delete where its holder cannot be checked, and gone
// with its last release.
#include "platform/folder_lock.h"
#include "platform/folder_lock_refusal.h"
#include "support/other_program_lock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <cerrno>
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

// The lock record a holder writes: its process, host and start.
QByteArray lockRecord(qint64 pid, const QString& host, const QByteArray& start = "12345")
{
    return QByteArray::number(pid) + '\n' + host.toUtf8() + '\n' + start + '\n';
}

void writeLockFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray lockFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The tests' own account owns every file, and may be root, whom no permission bit stops: the seam makes a lock file
// that is there refuse this process as another account's file refuses it, for the life of the object.
class LockFileSeam
{
public:
    explicit LockFileSeam(const platform::FolderLockTestSeam& seam) { platform::setFolderLockTestSeam(seam); }
    ~LockFileSeam() { platform::setFolderLockTestSeam(platform::FolderLockTestSeam()); }
};

// A lock file another account made, which this one can read but not write: while its holder runs the lock is refused
// with the holder named and the file left as it is; once the holder has ended, its file is replaced by one of this
// program's own.
TEST(FolderLockTest, ALockFileOfAnotherAccountIsRefusedWhileItsHolderRunsAndReplacedOnceItEnded)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("game.lock"));
    rkv_test::OtherProgramLock other(file);
    ASSERT_TRUE(other.holds());
    const QByteArray record = lockRecord(4242, QSysInfo::machineHostName());
    writeLockFile(file, record);
    const LockFileSeam anotherAccount({true, false, 0});
    FolderLock lock;
    EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Held);
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.holder().contains(QStringLiteral("process 4242"))) << lock.holder().toStdString();
    EXPECT_TRUE(platform::uncheckedLockReason().isEmpty()) << platform::uncheckedLockReason().toStdString();
    EXPECT_EQ(lockFileBytes(file), record);

    other.end();  // its file stays behind, another account's
    ASSERT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
    EXPECT_TRUE(lock.tookOverStale());
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(lockFileBytes(file).split('\n').at(0).toLongLong(), qint64(::getpid()));
}

// A lock whose holder cannot be checked is refused, saying why and naming the file that frees it: a lock file that
// can be neither written nor read, and, on a file system without locks, one that names a holder on another host
// (which no copy here can ask whether it runs). Once the user deletes the file the lock is taken. Without locks, a
// holder on this host that ended is still taken over.
TEST(FolderLockTest, ALockWhoseHolderCannotBeCheckedIsRefusedNamingTheFileToDelete)
{
    struct Case {
        const char* what;
        platform::FolderLockTestSeam seam;
        QByteArray record;
        bool refused;
    };
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForFinished(10000));
    const qint64 gone = ended.processId() > 0 ? ended.processId() : 999999;
    const Case cases[] = {
        {"a lock file neither written nor read", {true, true, 0}, lockRecord(4242, QSysInfo::machineHostName()), true},
        {"no locks, a holder on another host", {false, false, ENOLCK}, lockRecord(4242, QStringLiteral("rink-far-away")),
         true},
        {"no locks, another account's file naming a holder on another host", {true, false, ENOLCK},
         lockRecord(4242, QStringLiteral("rink-far-away")), true},
        {"no locks, a holder on this host that ended", {false, false, ENOLCK},
         lockRecord(gone, QSysInfo::machineHostName()), false},
        {"no locks, another account's file of a holder on this host that ended", {true, false, ENOLCK},
         lockRecord(gone, QSysInfo::machineHostName()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("game.lock"));
        writeLockFile(file, c.record);
        const LockFileSeam seam(c.seam);
        FolderLock lock;
        if (!c.refused) {
            ASSERT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
            EXPECT_TRUE(lock.tookOverStale());
            EXPECT_EQ(lockFileBytes(file).split('\n').at(0).toLongLong(), qint64(::getpid()));
            continue;
        }
        EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Held);
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.holder().isEmpty());
        EXPECT_FALSE(platform::uncheckedLockReason().isEmpty());
        EXPECT_EQ(platform::refusedLockFile(), QFileInfo(file).canonicalFilePath());
        EXPECT_EQ(lockFileBytes(file), c.record);  // left for the user to free
        // Refused again on a second try: the lock is not given up silently after a while.
        EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Held);
        ASSERT_TRUE(QFile::remove(platform::refusedLockFile()));
        EXPECT_EQ(lock.take(dir.path(), QStringLiteral("game.lock")), FolderLock::Outcome::Taken);
        EXPECT_TRUE(lock.held());
    }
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
