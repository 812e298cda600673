// The user's commands on the open game as a whole: its name and folder (the Save As road).
#pragma once

#include "commands/command_result.h"

#include <QtCore/QString>

namespace commands {

// The open game takes `name` and the folder `folder` beneath the saved games, and its folders are laid out there;
// refused when no game is open.
CommandResult renameGame(const QString& name, const QString& folder);

}  // namespace commands
