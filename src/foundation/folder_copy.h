// Counting and copying folder trees while the window stays alive, with progress through the helper object.
#pragma once

#include <QtCore/QString>

#include <functional>

// Counts the plain files and the sub-folders below the folder, depth first. False when the folder does not exist.
bool countFolderContents(const QString& folder, int& files, int& folders);

struct FolderCopyCounts
{
    int filesCopied = 0;
    int fileErrors = 0;
    int foldersCopied = 0;
    int folderErrors = 0;
};

// What a copy does with a file the target already holds: leave it as it is (it counts as copied), or put the
// source's file in its place.
enum class ExistingFile { Keep, Replace };
// Asked once for each such file, with the source file's path and the target's.
using ExistingFileRule = std::function<ExistingFile(const QString& source, const QString& target)>;

// Copies the files of the source into the target (and, when recursive, every sub-folder, creating the missing
// ones). Without overwrite an existing target file counts as copied and stays untouched. Reports the files done
// through g_CHelper's progress signal. False when the source or the target folder does not exist.
bool copyFolder(const QString& source, const QString& target, FolderCopyCounts& counts, bool overwrite,
                bool recursive);
// The same, with the rule deciding each file the target already holds.
bool copyFolder(const QString& source, const QString& target, FolderCopyCounts& counts,
                const ExistingFileRule& existing, bool recursive);
