// The user's commands on the open game as a whole.
#include "commands/game_commands.h"

#include "database/database.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult renameGame(const QString& name, const QString& folder)
{
    if (!g_DATABASE)
        return CommandResult::refused(QCoreApplication::translate("GameCommands", "No game is open."));
    g_DATABASE->m_sGameName = name;
    g_DATABASE->m_sGameFolder = folder;
    // Laying the folders out always answers true (a failure is traced): whether they hold shows when the game is
    // saved into them.
    g_DATABASE->CreateGameFolders();
    return CommandResult::done();
}

}  // namespace commands
