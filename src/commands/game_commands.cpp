// The user's commands on the open game as a whole.
#include "commands/game_commands.h"

#include "database/database.h"
#include "database/game_folder.h"
#include "database/game_folder_copy.h"
#include "database/game_folder_layout.h"
#include "foundation/file_utils.h"
#include "foundation/progress_sink.h"
#include "foundation/settings.h"
#include "platform/folder_lock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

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

CommandResult saveGameAs(const QString& typed, const QString& savedGames, ProgressSink& progress)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("GameCommands", text); };
    // The copy is made under a working name and takes the game's name once whole (finishGameWorkFolder below).
    const GameFolder::CreateResult created = GameFolder::createGameWorkFolder(typed, savedGames);
    if (!created.ok)
        return CommandResult::refused(tr(created.error.toUtf8().constData()));
    const QString newName = GameFolder::normaliseGameName(typed);
    const bool gameOpen = g_DATABASE && g_DATABASE->m_bGameLoaded;
    const QString oldName = gameOpen ? g_DATABASE->m_sGameName : QStringLiteral("None");
    const QDir oldDir(QDir(savedGames).filePath(oldName + QStringLiteral(".lg")));
    // The old folder stays held by this program until the game is saved whole under the new name, and again after
    // a save that fails: no other copy opens it in between.
    platform::FolderLock holdOld;
    if (gameOpen && oldDir.exists())
        (void)holdOld.take(oldDir.absolutePath(), DATABASE::GameLockFileName());
    // The partly filled new folder goes with a refusal.
    const auto refuse = [&savedGames](const QString& text, const QString& newFolder) {
        if (!newFolder.isEmpty())
            GameFolder::removeGameFolder(newFolder, savedGames);
        return CommandResult::refused(text);
    };
    progress.open(GameFolderLayout::kFilesCopyParts);
    const QString copyProblem = GameFolder::copyGameFolder(oldDir, QDir(created.folder), progress);
    if (!copyProblem.isEmpty())
        return refuse(copyProblem, created.folder);
    QString gameFolder;
    QString error;
    if (!GameFolder::finishGameWorkFolder(created, savedGames, &gameFolder, &error))
        return refuse(tr(error.toUtf8().constData()), created.folder);
    progress.update(14, tr("Load Data ..."));
    if (g_DATABASE) {
        const QString previousName = g_DATABASE->m_sGameName;
        const QString previousFolder = g_DATABASE->m_sGameFolder;
        const CommandResult renamed = renameGame(newName, newName + QStringLiteral(".lg"));
        if (!renamed)
            return refuse(renamed.reason, gameFolder);
        progress.close();
        progress.open(15);
        if (!g_DATABASE->SaveGame()) {
            // The game goes on in its old folder, which still holds its last save; the old folder is held by this
            // program throughout (holdOld), so its lock cannot be refused.
            const QString reason = g_DATABASE->LastError();
            const CommandResult back = renameGame(previousName, previousFolder);
            const QString text = reason.isEmpty() ? tr("The game could not be saved.") : reason;
            // A game that could not go back stays on the new folder, which holds the copy of its last save.
            if (!back)
                return refuse(text + QLatin1Char(' ') + back.reason, QString());
            return refuse(text, gameFolder);
        }
    }
    if (g_CSettings)
        g_CSettings->last_game = newName + QStringLiteral(".lg");
    return CommandResult::done();
}

}  // namespace commands
