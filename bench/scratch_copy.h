// Scratch copies of files and folder trees for the reports' own use: each file's bytes written afresh under its name.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rkv_bench {

// QFile::copy writes a temporary file and links it under the name: on a file system without a journal each new
// temporary file's record is found by looking past every record of a file removed in the last minutes, and the tens of
// thousands of letters of a long career's folder, copied so, took most of a report's start (47 s of a one-day run on
// a twentieth season's folder). A report's copy needs neither the temporary file nor the link: nothing of the game
// reads it while it is written, and a copy cut short fails the report. Nothing here waits for the disk.
inline bool copyFileBytes(const QString& from, const QString& to)
{
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    struct stat status {};
    const int target = ::fstat(source, &status) == 0 && S_ISREG(status.st_mode)
                           ? ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                    status.st_mode & 0777)
                           : -1;
    bool copied = target >= 0;
    off_t left = status.st_size;
    // The kernel copies between the two files where it can; otherwise through a buffer of the program's.
    bool byKernel = true;
    char buffer[1 << 16];
    while (copied && left > 0) {
        if (byKernel) {
            const ssize_t moved = ::copy_file_range(source, nullptr, target, nullptr, size_t(left), 0);
            if (moved > 0) {
                left -= moved;
                continue;
            }
            if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                byKernel = false;  // the rest from where the kernel stopped
                continue;
            }
            copied = false;  // an error, or the file shorter than its size said
            break;
        }
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got <= 0) {
            copied = false;
            break;
        }
        for (ssize_t written = 0; copied && written < got;) {
            const ssize_t put = ::write(target, buffer + written, size_t(got - written));
            copied = put > 0;
            written += put > 0 ? put : 0;
        }
        left -= got;
    }
    if (target >= 0 && ::close(target) != 0)
        copied = false;
    ::close(source);
    if (!copied && target >= 0)
        ::unlink(QFile::encodeName(to).constData());
    return copied;
}

// The folder `from` with its sub-folders and hidden files copied into `to` (made as needed); files already there are
// replaced. False when a file or folder could not be copied.
inline bool copyFolderBytes(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    const QDir target(to);
    for (const QString& name : source.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        if (!copyFileBytes(source.filePath(name), target.filePath(name)))
            return false;
    for (const QString& child : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!copyFolderBytes(source.filePath(child), target.filePath(child)))
            return false;
    return true;
}

}  // namespace rkv_bench
