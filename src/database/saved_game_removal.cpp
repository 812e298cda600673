// Deleting a saved game: the check of the index entry's folder name and the removal of the folder tree.
#include "database/saved_game_removal.h"

#include "database/database.h"
#include "platform/folder_lock.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace SavedGameRemoval
{
namespace {
const char kRefused[] = "This saved game cannot be deleted!";
const char kFailed[] = "Could not delete the saved game!";
const char kHeld[] = "This saved game is open in another copy of the program and cannot be deleted!";
const char kOpenHere[] = "This saved game is open and cannot be deleted! Load another game first.";
}  // namespace

QString checkFolderName(const QString& savedGamesFolder, const QString& folderName)
{
    const QString refused = QString::fromLatin1(kRefused);
    // The index file can be edited by hand: its folder name must name nothing but one game folder.
    if (folderName.size() <= 3 || !folderName.endsWith(QLatin1String(".lg")) ||
        folderName.contains(QLatin1Char('/')) || folderName.contains(QLatin1Char('\\')) ||
        folderName.contains(QLatin1String("..")) || QDir::isAbsolutePath(folderName) ||
        folderName.contains(QLatin1Char(':')))
        return refused;
    for (QChar c : folderName)
        if (c.category() == QChar::Other_Control)
            return refused;
    if (savedGamesFolder.isEmpty())
        return refused;
    const QFileInfo info(QDir(savedGamesFolder).filePath(folderName));
    if (info.isSymLink() || !info.isDir())
        return refused;
    return QString();
}

QString removeSavedGame(const QString& savedGamesFolder, const QString& folderName)
{
    const QString refused = checkFolderName(savedGamesFolder, folderName);
    if (!refused.isEmpty())
        return refused;
    const QString path = QDir(savedGamesFolder).filePath(folderName);
    // A game another running copy has open stays: it would save it again, or find half of it gone.
    platform::FolderLock lock;
    if (lock.take(path, DATABASE::GameLockFileName()) == platform::FolderLock::Outcome::Held)
        return QString::fromLatin1(kHeld);
    // Nor the game this program has open (it holds the lock from the load to the close): its saves would find no
    // folder, and the letters' texts it reads from there would be gone.
    if (lock.sharedInProcess())
        return QString::fromLatin1(kOpenHere);
    // removeRecursively deletes links it meets as links and does not enter them.
    if (!QDir(path).removeRecursively() || QFileInfo::exists(path))
        return QString::fromLatin1(kFailed);
    return QString();
}
}
