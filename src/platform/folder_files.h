// Files of one open folder looked up by their names in it, without a path walk for each.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <vector>

namespace platform {

class FolderFiles
{
public:
    explicit FolderFiles(const QString& folder);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    // The size of the regular file of this name in the folder; -1 when there is none (or the folder is gone).
    qint64 regularFileSize(const QString& name) const;
    // The same for a name already in the file system's encoding: no text conversion for each of many names.
    qint64 regularFileSize(const char* encodedName) const;
    // The names of the folder's regular files (hidden ones too) that begin with the prefix, in name order. One
    // pass over the entries, none of them looked at beyond its name unless its kind is not told.
    QStringList regularFilesStartingWith(const QString& prefix) const;

    // The size of each regular file whose name is the prefix, a number written plainly (no sign, no leading zero)
    // and the suffix, by number in rising order; one pass over the entries, each such one looked at once. A folder
    // of tens of thousands of numbered files is read this way rather than name by name.
    struct NumberedSize {
        qint64 number = 0;
        qint64 size = -1;
    };
    // With `otherPrefix`, `otherSeen` tells, from the same pass, whether a regular file's name begins with it.
    std::vector<NumberedSize> numberedRegularFileSizes(const char* prefix, const char* suffix,
                                                       const char* otherPrefix = nullptr,
                                                       bool* otherSeen = nullptr) const;
    // The size the list gives the number; -1 when it holds none. `from` is where the search of a rising walk over
    // the numbers starts, and is moved on.
    static qint64 sizeOfNumber(const std::vector<NumberedSize>& sizes, qint64 number, size_t& from);

private:
    QString m_folder;
    int m_descriptor = -1;
};

}  // namespace platform
