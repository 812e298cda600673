// The user's commands on the open game as a whole.
#include "commands/game_commands.h"

#include "database/database.h"
#include "foundation/file_utils.h"

#include <QtCore/QCoreApplication>

namespace commands {

CommandResult renameGame(const QString& name, const QString& folder)
{
    if (!g_DATABASE)
        return CommandResult::refused(QCoreApplication::translate("GameCommands", "No game is open."));
    // The folder is a single name beneath the saved games: nothing typed leads out of it.
    if (name.isEmpty() || !isSafeFolderName(folder))
        return CommandResult::refused(QCoreApplication::translate("GameCommands", "Invalid Game Name!"));
    DATABASE& db = *g_DATABASE;
    const QString previousName = db.m_sGameName;
    const QString previousFolder = db.m_sGameFolder;
    db.m_sGameName = name;
    db.m_sGameFolder = folder;
    // Laying the folders out always answers true (a failure is traced): whether they hold shows when the game is
    // saved into them.
    db.CreateGameFolders();
    // The game holds its new folder from now on, as it held the old one: no other copy of the program opens or
    // saves it meanwhile. One that holds it already keeps it, and the game stays where it was.
    if (!db.HoldGameFolder()) {
        const QString reason = db.LastError();
        db.m_sGameName = previousName;
        db.m_sGameFolder = previousFolder;
        db.CreateGameFolders();
        return CommandResult::refused(reason);
    }
    return CommandResult::done();
}

}  // namespace commands
