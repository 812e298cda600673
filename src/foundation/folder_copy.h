// Counting and copying folder trees while the window stays alive, with progress through the helper object.
#pragma once

#include <QtCore/QString>

// Counts the plain files and the sub-folders below the folder, depth first. False when the folder does not exist.
bool countFolderContents(const QString& folder, int& files, int& folders);

struct FolderCopyCounts
{
    int filesCopied = 0;
    int fileErrors = 0;
    int foldersCopied = 0;
    int folderErrors = 0;
};

// Copies the files of the source into the target (and, when recursive, every sub-folder, creating the missing
// ones). Without overwrite an existing target file counts as copied and stays untouched. Reports the files done
// through g_CHelper's progress signal. False when the source or the target folder does not exist.
bool copyFolder(const QString& source, const QString& target, FolderCopyCounts& counts, bool overwrite,
                bool recursive);
