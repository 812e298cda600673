// The folder lock: a lock file under the system's lock for as long as its holder runs, shared within a process.
#include "platform/folder_lock.h"
#include "platform/folder_lock_refusal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct HeldLock {
    int fd = -1;
    int takers = 0;
};

std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, HeldLock>& registry()
{
    static QHash<QString, HeldLock> locks;
    return locks;
}

// The start of a process in clock ticks after the system's start (the 22nd field of its stat line): with the
// process id it tells a live holder from a later process that got the same id. Empty when the process is gone.
QByteArray processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return QByteArray();
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state is field 3, start time field 22.
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

QByteArray ownRecord()
{
    const qint64 pid = qint64(::getpid());
    return QByteArray::number(pid) + '\n' + hostName().toUtf8() + '\n' + processStart(pid) + '\n';
}

struct Record {
    qint64 pid = 0;
    QString host;
    QByteArray start;
    bool valid() const { return pid > 0; }
};

Record parse(const QByteArray& bytes)
{
    Record r;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3)
        return r;
    bool ok = false;
    r.pid = lines.at(0).toLongLong(&ok);
    if (!ok)
        r.pid = 0;
    r.host = QString::fromUtf8(lines.at(1));
    r.start = lines.at(2);
    return r;
}

// The account that owns the lock file, when it is not this process's own (another user's copy of the program on a
// shared folder); empty otherwise.
QString otherOwnerOf(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid == ::getuid())
        return QString();
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(info.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(info.st_uid);
}

QString describe(const Record& r, const QString& owner = QString())
{
    if (!r.valid())
        return owner.isEmpty()
                   ? QCoreApplication::translate("FolderLock", "another running copy of the program")
                   : QCoreApplication::translate("FolderLock", "a copy of the program run by the user %1").arg(owner);
    if (!owner.isEmpty())
        return QCoreApplication::translate("FolderLock", "process %1 of the user %2 on host %3")
            .arg(r.pid)
            .arg(owner, r.host);
    return QCoreApplication::translate("FolderLock", "process %1 on host %2").arg(r.pid).arg(r.host);
}

FolderLockTestSeam& testSeam()
{
    static FolderLockTestSeam seam;
    return seam;
}

// The last refusal of this thread whose holder could not be checked, and the refused lock file.
thread_local QString t_uncheckedReason;
thread_local QString t_refusedFile;

// Where the file system gives no system lock: whether the record names a program of this host that still runs (a
// holder on another host cannot be asked: see take()).
bool recordNamesLiveHolder(const Record& r)
{
    if (!r.valid())
        return false;
    if (r.pid == qint64(::getpid()))
        return false;  // this process, from an earlier lock object that was not released
    if (::kill(pid_t(r.pid), 0) != 0 && errno == ESRCH)
        return false;
    return processStart(r.pid) == r.start;
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[512];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n <= 0 || bytes.size() > 4096)
            break;
        bytes.append(buffer, int(n));
        offset += n;
    }
    return bytes;
}

}  // namespace

QString uncheckedLockReason()
{
    return t_uncheckedReason;
}

QString refusedLockFile()
{
    return t_refusedFile;
}

void setFolderLockTestSeam(const FolderLockTestSeam& seam)
{
    std::lock_guard<std::mutex> guard(registryMutex());
    testSeam() = seam;
}

FolderLock::Outcome FolderLock::take(const QString& folder, const QString& name)
{
    release();
    m_holder.clear();
    m_tookOver = false;
    m_shared = false;
    t_uncheckedReason.clear();
    t_refusedFile.clear();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return Outcome::Failed;
    const QString path = QDir(canonical).filePath(name);
    t_refusedFile = path;

    std::lock_guard<std::mutex> guard(registryMutex());
    auto it = registry().find(path);
    if (it != registry().end()) {
        ++it->takers;
        m_path = path;
        m_shared = true;
        return Outcome::Taken;
    }
    const FolderLockTestSeam seam = testSeam();
    const QByteArray native = QFile::encodeName(path);
    // A holder that releases removes the file: a file opened just before is no longer the lock, and is opened anew.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = seam.writeRefused && ::access(native.constData(), F_OK) == 0
                     ? -1
                     : ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A lock file this account may not write (another user's copy of the program made it on a shared folder)
        // still tells whether its holder runs: its system lock is taken on a descriptor opened for reading.
        const bool readOnly = fd < 0;
        if (readOnly) {
            fd = seam.readRefused ? -1 : ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                if (::access(native.constData(), F_OK) != 0 && errno == ENOENT)
                    return Outcome::Failed;  // no lock file, and none can be made: the folder cannot be written
                // Neither written nor read: nothing tells whether a copy of the program holds it.
                m_holder = describe(Record());
                t_uncheckedReason = QCoreApplication::translate("FolderLock", "its lock file cannot be read");
                return Outcome::Held;
            }
        }
        const QByteArray before = readAll(fd);
        const Record record = parse(before);
        int lockError = 0;
        if (seam.lockError != 0)
            lockError = seam.lockError;
        else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            lockError = errno;
        if (lockError == EWOULDBLOCK) {
            m_holder = describe(record, otherOwnerOf(fd));
            ::close(fd);
            return Outcome::Held;
        }
        if (lockError != 0) {
            // No system lock on this file system: the record tells. A holder on another host cannot be asked whether
            // it still runs; the user, who can, is told so and how to free the game.
            if (record.valid() && record.host != hostName()) {
                m_holder = describe(record, otherOwnerOf(fd));
                t_uncheckedReason = QCoreApplication::translate("FolderLock",
                                                          "it runs on another computer, and the folder's file system "
                                                          "does not lock files");
                ::close(fd);
                return Outcome::Held;
            }
            if (recordNamesLiveHolder(record)) {
                m_holder = describe(record, otherOwnerOf(fd));
                ::close(fd);
                return Outcome::Held;
            }
            // The record names nobody alive: the file is taken as it is.
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0 || ::stat(native.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        if (readOnly) {
            // Its holder ended, and the file stays another account's, which this one cannot rewrite. It goes while it
            // is locked (one that waits on it sees it gone and opens the new one), and a file of this program's own
            // is made in its place.
            const bool removed = ::unlink(native.constData()) == 0;
            ::close(fd);
            if (!removed)
                return Outcome::Failed;  // nor can the folder be written: no copy of this account saves there
            m_tookOver = m_tookOver || record.valid();
            continue;
        }
        // The lock is ours. A record left in the file is a holder's that ended without releasing it.
        m_tookOver = m_tookOver || record.valid();
        const QByteArray own = ownRecord();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, own.constData(), size_t(own.size()), 0) != own.size()) {
            ::close(fd);
            return Outcome::Failed;
        }
        registry().insert(path, HeldLock{fd, 1});
        m_path = path;
        return Outcome::Taken;
    }
    return Outcome::Failed;
}

bool FolderLock::heldByOthersInProcess() const
{
    if (m_path.isEmpty())
        return false;
    std::lock_guard<std::mutex> guard(registryMutex());
    const auto it = registry().constFind(m_path);
    return it != registry().constEnd() && it->takers > 1;
}

void FolderLock::release()
{
    if (m_path.isEmpty())
        return;
    std::lock_guard<std::mutex> guard(registryMutex());
    auto it = registry().find(m_path);
    if (it != registry().end() && --it->takers <= 0) {
        // Removed while still locked: a program waiting on the old file sees it is gone and opens the new one.
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(it->fd);
        registry().erase(it);
    }
    m_path.clear();
}

}  // namespace platform
