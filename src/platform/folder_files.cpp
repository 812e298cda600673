// FolderFiles: one descriptor for the folder, each name looked up relative to it.
#include "platform/folder_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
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

}  // namespace platform
