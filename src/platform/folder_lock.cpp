// The folder lock: a lock file under the system's lock for as long as its holder runs, shared within a process.
#include "platform/folder_lock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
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

QString describe(const Record& r)
{
    if (!r.valid())
        return QCoreApplication::translate("FolderLock", "another running copy of the program");
    return QCoreApplication::translate("FolderLock", "process %1 on host %2").arg(r.pid).arg(r.host);
}

// Where the file system gives no system lock: whether the record names a program that still runs. A holder on
// another host cannot be asked and counts as running.
bool recordNamesLiveHolder(const Record& r)
{
    if (!r.valid())
        return false;
    if (r.host != hostName())
        return true;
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

FolderLock::Outcome FolderLock::take(const QString& folder, const QString& name)
{
    release();
    m_holder.clear();
    m_tookOver = false;
    m_shared = false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return Outcome::Failed;
    const QString path = QDir(canonical).filePath(name);

    std::lock_guard<std::mutex> guard(registryMutex());
    auto it = registry().find(path);
    if (it != registry().end()) {
        ++it->takers;
        m_path = path;
        m_shared = true;
        return Outcome::Taken;
    }
    const QByteArray native = QFile::encodeName(path);
    // A holder that releases removes the file: a file opened just before is no longer the lock, and is opened anew.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Outcome::Failed;
        const QByteArray before = readAll(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK || recordNamesLiveHolder(parse(before))) {
                m_holder = describe(parse(before));
                ::close(fd);
                return Outcome::Held;
            }
            // No system lock on this file system, and the record names nobody alive: the file is taken as it is.
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0 || ::stat(native.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // The lock is ours. A record left in the file is a holder's that ended without releasing it.
        m_tookOver = parse(before).valid();
        const QByteArray record = ownRecord();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, record.constData(), size_t(record.size()), 0) != record.size()) {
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
