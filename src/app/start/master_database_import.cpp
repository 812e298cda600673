// The quick-start builder's import of a master database over a closed game.
#include "app/start/master_database_import.h"

#include "app/start/game_loading.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

// Imports a master database into a fresh world: the open game is closed first, then a new text
// engine and a new database replace the global ones, and the import runs on them. When the close
// is refused, the function returns before either global is touched.
bool importMasterDatabase(const master::MasterImport::Options& options, master::MasterImport& import,
                          ProgressSink& progress, UserMessages& messages, QString* error)
{
    QString problem;
    if (!closeOpenGameForNewWorld(progress, messages, 17, &problem)) {
        if (error)
            *error = problem;
        return false;
    }
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    g_DATABASE = new DATABASE(QStringLiteral("test"));
    if (import.run(options, progress, problem))
        return true;
    const QString text =
        QCoreApplication::translate("MasterImport", "The master database cannot be read: %1").arg(problem);
    messages.error(text);
    if (error)
        *error = text;
    // CloseGame needs the database object, so it comes before the delete; the null pointers then
    // show later code that no world is open.
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    delete g_TextEngine;
    g_TextEngine = nullptr;
    return false;
}
