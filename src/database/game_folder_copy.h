// The copy of a game folder into a new game's folder, and the making of a game folder's pictures' and sounds' folders.
#pragma once

#include <QtCore/QString>

class QDir;
class ProgressSink;

namespace GameFolder
{
// Makes "graphics" and "sounds" (or one of them) with their media folders (GameFolderLayout) inside `game`: the
// user's message for the first that cannot be made ("Could not create graphics folder!", "Could not create
// logo_teams folder!"), empty when all were.
QString makePictureFolders(const QDir& game);
QString makeSoundFolders(const QDir& game);

// Copies the saved game folder `from` into `to`, a new game's working folder (createGameWorkFolder) that takes the
// game's name only once whole (finishGameWorkFolder): the folder's own files but its lock file, then its pictures
// (an older game's "arena_backgrounds" as "arena_background"), letters' texts and sounds, each folder a run of steps
// on `progress` (the files' run is opened by the caller). Nothing of `from` is changed. Empty when all is copied,
// else the user's message ("The game folder could not be copied!" or the folder that could not be made); the
// caller then removes `to`.
QString copyGameFolder(const QDir& from, const QDir& to, ProgressSink& progress);
}  // namespace GameFolder
