// FolderFiles: one descriptor for the folder, each name looked up relative to it.
#include "platform/folder_files.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FolderFiles::FolderFiles(const QString& folder) : m_folder(folder)
{
    m_descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderFiles::~FolderFiles()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

qint64 FolderFiles::regularFileSize(const QString& name) const
{
    if (m_descriptor < 0) {
        // The folder could not be opened as such: the name's own path says what is there.
        const QFileInfo file(QDir(m_folder).filePath(name));
        return file.isFile() ? file.size() : -1;
    }
    struct stat status {};
    if (::fstatat(m_descriptor, QFile::encodeName(name).constData(), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return qint64(status.st_size);
}

qint64 FolderFiles::regularFileSize(const char* encodedName) const
{
    if (m_descriptor < 0)
        return regularFileSize(QFile::decodeName(encodedName));
    struct stat status {};
    if (::fstatat(m_descriptor, encodedName, &status, 0) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return qint64(status.st_size);
}

QStringList FolderFiles::regularFilesStartingWith(const QString& prefix) const
{
    QStringList names;
    if (m_descriptor < 0) {
        const QDir folder(m_folder);
        return folder.exists() ? folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name)
                               : names;
    }
    // A descriptor of its own: the listing moves its position, and the lookups keep theirs.
    const int listing = ::openat(m_descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    const QByteArray encodedPrefix = QFile::encodeName(prefix);
    while (const dirent* entry = ::readdir(entries)) {
        // Compared in place: a folder of tens of thousands of files has few of the prefix.
        if (std::strncmp(entry->d_name, encodedPrefix.constData(), size_t(encodedPrefix.size())) != 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const bool regular = entry->d_type == DT_REG ||
                             ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) && regularFileSize(name) >= 0);
        if (regular)
            names.append(name);
    }
    ::closedir(entries);
    names.sort();
    return names;
}

}  // namespace platform
