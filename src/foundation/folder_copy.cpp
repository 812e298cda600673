// Counting and copying folder trees.
#include "foundation/folder_copy.h"

#include "foundation/chelper.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

namespace {

// Long copies keep the window painting: pending events run at most every quarter second.
constexpr qint64 kEventInterval = 250;

// Both walks list files through this filter, so a count taken beforehand and the copy agree: links
// to files are left out, hidden files are in.
const QDir::Filters kFiles = QDir::Files | QDir::NoSymLinks | QDir::Hidden;
// Without NoDotAndDotDot the recursion would enter the folder itself and its parent again and
// never end.
const QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden;

// One timer is passed down the whole recursion, so the interval spans folders. It restarts after
// the events have run, so their own time does not count towards the next wait.
void keepAlive(QElapsedTimer& timer)
{
    if (timer.elapsed() > kEventInterval) {
        QCoreApplication::processEvents();
        timer.restart();
    }
}

// Adds to the totals and never clears them, so the caller must zero them first. A folder with 2
// files and one sub-folder holding 3 gives 5 files and 1 folder.
void countTree(const QDir& folder, int& files, int& folders, QElapsedTimer& timer)
{
    files += folder.entryList(kFiles).size();
    const QStringList children = folder.entryList(kFolders);
    folders += children.size();
    for (const QString& child : children)
        countTree(QDir(folder.filePath(child)), files, folders, timer);
    keepAlive(timer);
}

void copyTree(const QDir& source, const QDir& target, FolderCopyCounts& counts, int& reported,
              const ExistingFileRule& existing, bool recursive, QElapsedTimer& timer)
{
    for (const QString& name : source.entryList(kFiles)) {
        const QString to = target.filePath(name);
        bool ok = true;
        if (QFileInfo::exists(to)) {
            if (existing(source.filePath(name), to) == ExistingFile::Keep) {
                ++counts.filesCopied;
                continue;
            }
            // The rule may have moved the target aside itself.
            ok = !QFileInfo::exists(to) || QFile::remove(to);
        }
        // QFile::copy refuses to write over an existing file, so the removal has to come first;
        // when that fails, the copy is skipped and the file counts as an error.
        ok = ok && QFile::copy(source.filePath(name), to);
        ++(ok ? counts.filesCopied : counts.fileErrors);
        if (timer.elapsed() > kEventInterval) {
            // Failed files move the progress on too: 7 copied and 1 failed report 8.
            const int done = counts.filesCopied + counts.fileErrors;
            if (done != reported && g_CHelper) {
                reported = done;
                emit g_CHelper->UpdateProgressBar(done, QCoreApplication::translate("CHelper", "Copying files..."));
            }
            keepAlive(timer);
        }
    }
    if (!recursive)
        return;
    for (const QString& child : source.entryList(kFolders)) {
        QDir next(target);
        // A folder already there is entered and merged into; mkdir runs only when cd fails. A
        // folder that can be neither entered nor made costs one folder error, and its whole
        // subtree is skipped.
        if (!next.cd(child) && !(next.mkdir(child) && next.cd(child))) {
            ++counts.folderErrors;
            continue;
        }
        ++counts.foldersCopied;
        copyTree(QDir(source.filePath(child)), next, counts, reported, existing, recursive, timer);
    }
}

}  // namespace

bool countFolderContents(const QString& folder, int& files, int& folders)
{
    files = folders = 0;
    const QDir dir(folder);
    // An empty path must be refused by itself, since QDir takes it as the current directory, which
    // would then be counted.
    if (folder.isEmpty() || !dir.exists())
        return false;
    QElapsedTimer timer;
    timer.start();
    countTree(dir, files, folders, timer);
    return true;
}

bool copyFolder(const QString& source, const QString& target, FolderCopyCounts& counts, bool overwrite,
                bool recursive)
{
    const ExistingFile action = overwrite ? ExistingFile::Replace : ExistingFile::Keep;
    return copyFolder(source, target, counts, [action](const QString&, const QString&) { return action; },
                      recursive);
}

bool copyFolder(const QString& source, const QString& target, FolderCopyCounts& counts,
                const ExistingFileRule& existing, bool recursive)
{
    counts = FolderCopyCounts();
    const QDir from(source);
    const QDir to(target);
    if (source.isEmpty() || target.isEmpty() || !from.exists() || !to.exists())
        return false;
    QElapsedTimer timer;
    timer.start();
    int reported = 0;
    copyTree(from, to, counts, reported, existing, recursive, timer);
    // True says the walk ran, even if files failed; the caller finds those in the counts.
    return true;
}
