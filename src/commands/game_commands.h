// The user's commands on the open game as a whole: its name and folder (the Save As road).
#pragma once

#include "commands/command_result.h"

#include <QtCore/QString>

class ProgressSink;

namespace commands {

// The open game takes `name` and the folder `folder` beneath the saved games, its folders are laid out there and
// it holds that folder's lock (letting go of the old folder's). Refused, the game staying on its old name and folder,
// when no game is open, the folder is not a single safe folder name, or another running copy of the program holds
// the folder (the reason names it).
CommandResult renameGame(const QString& name, const QString& folder);

// Save As: the open game's folder (the saved games' "None.lg" when no game is open) is copied into a working folder
// beside the saved games (GameFolder::copyGameFolder), which takes the typed name once whole; the game then moves to
// it (renameGame) and is saved there. The old folder stays held by this program throughout, and nothing of it is
// changed. Refused with the user's message, leaving no folder of the new name and the game on its old name and
// folder, when the name is refused (GameFolder::createGameWorkFolder), the copy, the new name or the save fails, or
// the new folder is held elsewhere; a game that cannot go back to its old folder after a failed save stays on the new
// one, which holds the copy of its last save. The steps are reported to `progress`, whose first run it opens; the
// caller closes the last one.
CommandResult saveGameAs(const QString& typed, const QString& savedGames, ProgressSink& progress);

}  // namespace commands
