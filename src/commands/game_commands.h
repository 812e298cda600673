// The user's commands on the open game as a whole: its name and folder (the Save As road).
#pragma once

#include "commands/command_result.h"

#include <QtCore/QString>

namespace commands {

// The open game takes `name` and the folder `folder` beneath the saved games, its folders are laid out there and
// it holds that folder's lock (letting go of the old folder's). Refused, the game staying on its old name and folder,
// when no game is open, the folder is not a single safe folder name, or another running copy of the program holds
// the folder (the reason names it).
CommandResult renameGame(const QString& name, const QString& folder);

}  // namespace commands
