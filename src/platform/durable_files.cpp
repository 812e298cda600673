// Writing, syncing and renaming files through POSIX calls, with the step seam.
#include "platform/durable_files.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#include <utility>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// From this many files of one folder on, one sync of their file system takes the place of a sync of each.
constexpr int kFilesForOneSync = 64;

FileStepSeam& seam()
{
    static FileStepSeam s;
    return s;
}

FileWriteWatch& writeWatch()
{
    static FileWriteWatch s;
    return s;
}

bool& stopped()
{
    static bool s = false;
    return s;
}

bool& syncsWait()
{
    static bool s = true;
    return s;
}

int& seamFailureError()
{
    static int e = 0;
    return e;
}

// A test's full disk: the file of this name takes this many bytes at most.
struct RoomOnDisk {
    std::mutex lock;
    QString fileName;
    qint64 bytes = -1;
};

RoomOnDisk& roomOnDisk()
{
    static RoomOnDisk r;
    return r;
}

// The gathered bytes of a file being written leave for the disk in writes of this size.
constexpr qint64 kGatheredBytes = qint64(1) << 20;

// Each thread's own: a file written on a thread of its own tells its failure to that thread.
int& lastError()
{
    static thread_local int e = 0;
    return e;
}

// False, keeping the error number of the call that just failed for the caller's message.
bool failedWith(int error)
{
    lastError() = error;
    return false;
}

FileStepOutcome outcomeOf(FileStep step, const QString& path)
{
    if (stopped())
        return FileStepOutcome::Stop;
    if (step == FileStep::Write && writeWatch())
        writeWatch()(path);
    const FileStepOutcome outcome = seam() ? seam()(step, path) : FileStepOutcome::Proceed;
    if (outcome == FileStepOutcome::Stop)
        stopped() = true;
    if (outcome == FileStepOutcome::Fail)
        lastError() = seamFailureError();
    return outcome;
}

// Writes all bytes, going on after short writes and interrupted calls.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool syncDescriptor(int fd)
{
    if (!syncsWait())
        return true;
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = syncDescriptor(fd);
    return ::close(fd) == 0 && ok;
}

// The sync step of a written file, then its close; the descriptor is closed whatever happens.
bool syncAndClose(int fd, const QString& path)
{
    if (outcomeOf(FileStep::Sync, path) != FileStepOutcome::Proceed) {
        ::close(fd);
        return false;
    }
    if (!syncDescriptor(fd)) {
        const int error = errno;
        ::close(fd);
        return failedWith(error);
    }
    // A delayed write error (a full disk on a network or copy-on-write file system) shows at the close.
    return ::close(fd) == 0 || failedWith(errno);
}

}  // namespace

FileStepSeam setFileStepSeam(FileStepSeam next)
{
    FileStepSeam previous = std::move(seam());
    seam() = std::move(next);
    stopped() = false;
    return previous;
}

FileWriteWatch setFileWriteWatch(FileWriteWatch watch)
{
    FileWriteWatch previous = std::move(writeWatch());
    writeWatch() = std::move(watch);
    return previous;
}

bool fileStepSeamInstalled()
{
    return bool(seam());
}

bool fileLayerStopped()
{
    return stopped();
}

void setDiskSyncsWait(bool wait)
{
    syncsWait() = wait;
}

void setSeamFailureErrorNumber(int error)
{
    seamFailureError() = error;
}

int lastStepErrorNumber()
{
    return lastError();
}

bool isDiskFullError(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

bool writeFileSynced(const QString& path, const QByteArray& bytes)
{
    const FileStepOutcome write = outcomeOf(FileStep::Write, path);
    if (write == FileStepOutcome::Fail)
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return failedWith(errno);
    if (write == FileStepOutcome::Stop) {
        writeAll(fd, bytes.constData(), bytes.size() / 2);
        ::close(fd);
        return false;
    }
    if (!writeAll(fd, bytes.constData(), bytes.size())) {
        const int error = errno;
        ::close(fd);
        return failedWith(error);
    }
    return syncAndClose(fd, path);
}

WrittenFile::WrittenFile(WrittenFile&& other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

WrittenFile& WrittenFile::operator=(WrittenFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

WrittenFile::~WrittenFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

WrittenFile WrittenFile::leftToSync(int fd, const QString& path)
{
#ifdef SYNC_FILE_RANGE_WRITE
    // The disk starts on the bytes now; the sync later waits only for what is left.
    if (syncsWait())
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    WrittenFile file;
    file.m_fd = fd;
    file.m_path = path;
    return file;
}

WrittenFile writeFileLeftToSync(const QString& path, const std::vector<QByteArray>& parts)
{
    WrittenFile file;
    if (stopped())
        return file;  // the program "died" at an earlier step: nothing touches the disk
    const FileStepOutcome write = outcomeOf(FileStep::Write, path);
    if (write == FileStepOutcome::Fail)
        return file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failedWith(errno);
        return file;
    }
    qint64 total = 0;
    for (const QByteArray& part : parts)
        total += part.size();
    // A stopped write leaves the first half of the bytes, as a torn write would.
    qint64 left = write == FileStepOutcome::Stop ? total / 2 : total;
    for (const QByteArray& part : parts) {
        const qint64 size = std::min<qint64>(left, part.size());
        if (!writeAll(fd, part.constData(), size)) {
            const int error = errno;
            ::close(fd);
            failedWith(error);
            return file;
        }
        left -= size;
    }
    if (write == FileStepOutcome::Stop) {
        ::close(fd);
        return file;
    }
    return WrittenFile::leftToSync(fd, path);
}

FileBeingWritten::FileBeingWritten(const QString& path) : m_path(path)
{
    {
        RoomOnDisk& room = roomOnDisk();
        const std::lock_guard<std::mutex> hold(room.lock);
        if (!room.fileName.isEmpty() && QFileInfo(path).fileName() == room.fileName)
            m_room = room.bytes;
    }
    open(QIODevice::WriteOnly);
}

FileBeingWritten::~FileBeingWritten()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileBeingWritten::fail(int error)
{
    m_failed = true;
    m_error = error;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// Creates the file with the first bytes that leave, then writes them on. Once a step failed nothing is written.
bool FileBeingWritten::writeOut(const char* data, qint64 size)
{
    if (m_failed)
        return false;
    if (!m_created) {
        m_created = true;
        if (stopped()) {
            fail(0);  // the program "died" at an earlier step: nothing touches the disk
            return false;
        }
        const FileStepOutcome write = outcomeOf(FileStep::Write, m_path);
        if (write == FileStepOutcome::Fail) {
            fail(lastError());
            return false;
        }
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_fd < 0) {
            fail(errno);
            return false;
        }
        if (write == FileStepOutcome::Stop) {
            // A stopped write leaves the first half of the bytes it was given, as a torn write would.
            writeAll(m_fd, data, size / 2);
            fail(0);
            return false;
        }
    }
    if (m_room >= 0 && size > m_room) {
        // The disk takes what fits, and the write fails there.
        writeAll(m_fd, data, m_room);
        m_room = 0;
        fail(ENOSPC);
        return false;
    }
    if (!writeAll(m_fd, data, size)) {
        fail(errno);
        return false;
    }
    if (m_room >= 0)
        m_room -= size;
    return true;
}

qint64 FileBeingWritten::writeData(const char* data, qint64 size)
{
    // After a failure the bytes are only counted (pos()), so that the writer runs on and the file's size is known.
    if (m_failed)
        return size;
    if (m_used == 0 && size >= kGatheredBytes) {
        writeOut(data, size);
        return size;
    }
    if (m_gathered.isEmpty())
        m_gathered.resize(int(kGatheredBytes));
    for (qint64 left = size; left > 0 && !m_failed;) {
        const qint64 take = std::min(left, kGatheredBytes - m_used);
        std::memcpy(m_gathered.data() + m_used, data, size_t(take));
        m_used += take;
        data += take;
        left -= take;
        if (m_used == kGatheredBytes) {
            m_used = 0;
            writeOut(m_gathered.constData(), kGatheredBytes);
        }
    }
    return size;
}

WrittenFile FileBeingWritten::finish()
{
    WrittenFile file;
    if (m_used > 0 || !m_created)
        writeOut(m_gathered.constData(), m_used);
    m_used = 0;
    m_gathered = QByteArray();
    if (m_failed)
        return file;
    file = WrittenFile::leftToSync(m_fd, m_path);
    m_fd = -1;
    return file;
}

void setRoomOnDiskForFile(const QString& fileName, qint64 bytes)
{
    RoomOnDisk& room = roomOnDisk();
    const std::lock_guard<std::mutex> hold(room.lock);
    room.fileName = fileName;
    room.bytes = bytes;
}

WrittenFile writeFileLeftToSync(const QString& path, const QByteArray& bytes)
{
    return writeFileLeftToSync(path, std::vector<QByteArray>{bytes});
}

bool syncWrittenFile(WrittenFile& file)
{
    if (file.m_fd < 0)
        return false;
    const int fd = file.m_fd;
    file.m_fd = -1;
    return syncAndClose(fd, file.m_path);
}

bool syncFilesOfFolder(const QStringList& paths, int& failed)
{
    failed = -1;
    for (int i = 0; i < paths.size(); ++i)
        if (outcomeOf(FileStep::Sync, paths.at(i)) != FileStepOutcome::Proceed) {
            failed = i;
            return false;
        }
    if (!syncsWait() || paths.isEmpty())
        return true;
    if (paths.size() < kFilesForOneSync) {
        for (int i = 0; i < paths.size(); ++i)
            if (!syncPath(paths.at(i), O_RDONLY)) {
                failed = i;
                return failedWith(errno);
            }
        return true;
    }
    // Many files: one sync of their file system writes every one of them (and reports their write errors), where
    // a sync of each would wait for a commit of the disk's journal each.
    const int fd = ::open(QFile::encodeName(paths.first()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failed = 0;
        return failedWith(errno);
    }
    int result;
    do
        result = ::syncfs(fd);
    while (result != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        failed = int(paths.size()) - 1;
        return failedWith(error);
    }
    return true;
}

bool writeFilesSynced(const QStringList& paths, const std::vector<QByteArray>& bytes, int& failed)
{
    failed = -1;
    for (int i = 0; i < paths.size(); ++i) {
        if (stopped()) {
            failed = i;
            return false;
        }
        const QByteArray& data = i < int(bytes.size()) ? bytes[size_t(i)] : QByteArray();
        // A file of that name goes first and a new one takes its place, so that another name of the old file (a
        // backup's) keeps its bytes; most of a save's files are new, and their creation costs nothing more.
        const QByteArray path = QFile::encodeName(paths.at(i));
        int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST && ::unlink(path.constData()) == 0)
            fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            failed = i;
            return failedWith(errno);
        }
        const bool written = writeAll(fd, data.constData(), data.size());
        const int writeError = errno;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            failed = i;
            return failedWith(written ? errno : writeError);
        }
    }
    return syncFilesOfFolder(paths, failed);
}

bool renameReplacing(const QString& from, const QString& to)
{
    if (outcomeOf(FileStep::Rename, to) != FileStepOutcome::Proceed)
        return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool syncFolder(const QString& folder)
{
    return outcomeOf(FileStep::Sync, folder) == FileStepOutcome::Proceed &&
           syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool removeFile(const QString& path)
{
    if (stopped())
        return false;
    return !QFile::exists(path) || QFile::remove(path);
}

bool linkAside(const QString& path, const QString& aside)
{
    if (stopped() || fileStepSeamInstalled())
        return false;  // a test's steps see the files as a save without the second names leaves them
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
}

namespace {

// The thread removing the files last handed over; joined before the next one starts and at the program's end.
struct LaterRemovals
{
    std::mutex mutex;
    std::thread thread;
    int holds = 0;  // RemovalsHeld objects alive
    std::vector<std::string> heldFiles, heldFolders;
    ~LaterRemovals() { join(); }
    void join()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable())
            thread.join();
    }
    // Under the lock: starts removing the files, then the folders, on a thread after the one before.
    void start(std::vector<std::string> files, std::vector<std::string> folders)
    {
        if (files.empty() && folders.empty())
            return;
        const auto remove = [](const std::vector<std::string>& names, const std::vector<std::string>& empty) {
            for (const std::string& name : names)
                ::unlink(name.c_str());
            for (const std::string& name : empty)
                ::rmdir(name.c_str());  // refused while it holds anything
        };
        if (thread.joinable())
            thread.join();
        try {
            thread = std::thread([remove, files, folders] { remove(files, folders); });
        } catch (const std::system_error&) {
            remove(files, folders);  // no thread to be had: removed here, as the renames would have
        }
    }
};

LaterRemovals& laterRemovals()
{
    static LaterRemovals removals;
    return removals;
}

}  // namespace

void removeFilesLater(const QStringList& paths, const QStringList& foldersAfter)
{
    if (paths.isEmpty() && foldersAfter.isEmpty())
        return;
    const auto encoded = [](const QStringList& list) {
        std::vector<std::string> names;
        names.reserve(size_t(list.size()));
        for (const QString& path : list)
            names.push_back(QFile::encodeName(path).toStdString());
        return names;
    };
    LaterRemovals& removals = laterRemovals();
    std::lock_guard<std::mutex> lock(removals.mutex);
    if (removals.holds > 0) {
        for (std::string& name : encoded(paths))
            removals.heldFiles.push_back(std::move(name));
        for (std::string& name : encoded(foldersAfter))
            removals.heldFolders.push_back(std::move(name));
        return;
    }
    removals.start(encoded(paths), encoded(foldersAfter));
}

RemovalsHeld::RemovalsHeld()
{
    LaterRemovals& removals = laterRemovals();
    std::lock_guard<std::mutex> lock(removals.mutex);
    ++removals.holds;
}

RemovalsHeld::~RemovalsHeld()
{
    LaterRemovals& removals = laterRemovals();
    std::lock_guard<std::mutex> lock(removals.mutex);
    if (--removals.holds > 0)
        return;
    removals.start(std::move(removals.heldFiles), std::move(removals.heldFolders));
    removals.heldFiles.clear();
    removals.heldFolders.clear();
}

void waitForFilesRemovedLater()
{
    laterRemovals().join();
}

}  // namespace platform
