// Deleting a saved game that the saved-games index names: only a game folder directly in the saved-games folder.
#pragma once

#include <QtCore/QString>

namespace SavedGameRemoval
{
// Empty when the index entry's folder name may be deleted: a single folder name ending in ".lg" (no path
// separator, no "..", not absolute) of a real folder directly in the saved-games folder (not a symbolic link).
// Otherwise the user's message.
QString checkFolderName(const QString& savedGamesFolder, const QString& folderName);

// Checks the name, then removes the game folder with everything in it; symbolic links inside are removed, never
// followed. Empty on success, else the user's message (a folder that could not be removed wholly is reported). A
// game that this program or another running copy has open is refused.
QString removeSavedGame(const QString& savedGamesFolder, const QString& folderName);
}
