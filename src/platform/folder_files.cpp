// FolderFiles: one descriptor for the folder, each name looked up relative to it.
#include "platform/folder_files.h"
#include "platform/thread_shares.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The numbered files' look-ups: a thread for each share of this many, up to this many threads.
constexpr size_t kLookUpsForAThread = 4096;
constexpr size_t kMostLookUpThreads = 6;

// Each entry of the folder of the descriptor, read through a descriptor of its own: the listing moves its
// position, and the lookups keep theirs. A folder that cannot be listed has none.
template <class Visit>
void forEachEntry(int folder, Visit visit)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        visit(*entry);
    ::closedir(entries);
}

}  // namespace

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
    const QByteArray encodedPrefix = QFile::encodeName(prefix);
    forEachEntry(m_descriptor, [&](const dirent& entry) {
        // Compared in place: a folder of tens of thousands of files has few of the prefix.
        if (std::strncmp(entry.d_name, encodedPrefix.constData(), size_t(encodedPrefix.size())) != 0)
            return;
        const QString name = QFile::decodeName(entry.d_name);
        const bool regular = entry.d_type == DT_REG ||
                             ((entry.d_type == DT_UNKNOWN || entry.d_type == DT_LNK) && regularFileSize(name) >= 0);
        if (regular)
            names.append(name);
    });
    names.sort();
    return names;
}

std::vector<FolderFiles::NumberedSize> FolderFiles::numberedRegularFileSizes(const char* prefix, const char* suffix,
                                                                           const char* otherPrefix,
                                                                           bool* otherSeen) const
{
    std::vector<NumberedSize> sizes;
    if (otherSeen)
        *otherSeen = false;
    const size_t otherLength = otherPrefix && otherSeen ? std::strlen(otherPrefix) : 0;
    const auto noteOther = [&](const char* name, unsigned char type) {
        if (otherLength == 0 || *otherSeen || std::strncmp(name, otherPrefix, otherLength) != 0)
            return;
        *otherSeen = type == DT_REG || ((type == DT_UNKNOWN || type == DT_LNK) && regularFileSize(name) >= 0);
    };
    const size_t prefixLength = std::strlen(prefix);
    const size_t suffixLength = std::strlen(suffix);
    // The number of a name of the form, or -1.
    const auto numberOf = [&](const char* name) -> qint64 {
        const size_t length = std::strlen(name);
        if (length <= prefixLength + suffixLength || std::strncmp(name, prefix, prefixLength) != 0 ||
            std::strcmp(name + length - suffixLength, suffix) != 0)
            return -1;
        const char* digits = name + prefixLength;
        const size_t count = length - prefixLength - suffixLength;
        if (count > 15 || (digits[0] == '0' && count > 1))
            return -1;
        qint64 number = 0;
        for (size_t i = 0; i < count; ++i) {
            if (digits[i] < '0' || digits[i] > '9')
                return -1;
            number = number * 10 + (digits[i] - '0');
        }
        return number;
    };
    if (m_descriptor < 0) {
        const QDir folder(m_folder);
        if (!folder.exists())
            return sizes;
        const QStringList names = folder.entryList({QFile::decodeName(prefix) + QLatin1Char('*')},
                                                   QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        if (otherLength > 0)
            *otherSeen = !folder.entryList({QFile::decodeName(otherPrefix) + QLatin1Char('*')},
                                           QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)
                               .isEmpty();
        for (const QString& name : names) {
            const qint64 number = numberOf(QFile::encodeName(name).constData());
            if (number >= 0)
                sizes.push_back({number, regularFileSize(name)});
        }
    } else {
        forEachEntry(m_descriptor, [&](const dirent& entry) {
            noteOther(entry.d_name, entry.d_type);
            const qint64 number = numberOf(entry.d_name);
            if (number >= 0)
                sizes.push_back({number, -1});
        });
        // Each name is the number written between the prefix and the suffix. The look-ups of a long save's tens of
        // thousands of letters are shared among a few threads: one after another they took longer than the rest of
        // the load, which waits for them.
        const auto lookUp = [&](size_t from, size_t to) {
            std::string name(prefix);
            for (size_t i = from; i < to; ++i) {
                name.resize(prefixLength);
                name += std::to_string(sizes[i].number);
                name += suffix;
                sizes[i].size = regularFileSize(name.c_str());
            }
        };
        shareAmongThreads(sizes.size(), kLookUpsForAThread, kMostLookUpThreads, lookUp);
    }
    std::sort(sizes.begin(), sizes.end(),
              [](const NumberedSize& a, const NumberedSize& b) { return a.number < b.number; });
    return sizes;
}

qint64 FolderFiles::sizeOfNumber(const std::vector<NumberedSize>& sizes, qint64 number, size_t& from)
{
    if (from > sizes.size() || (from > 0 && sizes[from - 1].number >= number))
        from = 0;  // not a rising walk: searched from the start
    // A rising walk over numbers with few gaps (the letters, one after another) finds each one place on: a search of
    // the rest for each of tens of thousands of numbers would cost more than the walk.
    for (size_t step = 0; step < 2 && from < sizes.size() && sizes[from].number <= number; ++step, ++from)
        if (sizes[from].number == number)
            return sizes[from++].size;
    const auto found = std::lower_bound(sizes.begin() + qint64(from), sizes.end(), number,
                                        [](const NumberedSize& entry, qint64 n) { return entry.number < n; });
    from = size_t(found - sizes.begin());
    return found != sizes.end() && found->number == number ? found->size : -1;
}

}  // namespace platform
