// The quick-start builder's whole road without a window.
#include "app/start/quick_start_builder.h"

#include "app/navigation/screen_history.h"
#include "app/start/master_database_import.h"
#include "app/start/opening_selection.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/master_stream.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>

// Runs the builder's steps in a fixed order: set the calendar to the kind's start date, import the
// master database, complete the imported world, select the manager's club and write the quick
// start. Each step works on the global world the one before left, so a failure ends the run there.
bool buildQuickStart(const QuickStartBuildRequest& request, master::MasterImport& import, ProgressSink& progress,
                     UserMessages& messages, QString* error)
{
    const QDate start = master::quickStartDate(request.kind);
    if (g_WorldState) {
        g_WorldState->current_year = start.year();
        g_WorldState->current_date = start;
    }
    master::MasterImport::Options options;
    options.infoPath = request.infoPath;
    if (options.infoPath.isEmpty()) {
        const QStringList infos = master::infoPaths();
        // Final2014 takes the second info path, the other kinds the first; value() gives an empty
        // path when the list is too short.
        options.infoPath = infos.value(request.kind == master::QuickStartKind::Final2014 ? 1 : 0);
    }
    options.worldYear = start.year();
    options.openingDay = request.kind == master::QuickStartKind::OpeningDay;
    options.historical = request.kind == master::QuickStartKind::Historical;
    // The import has already filled the error text, so nothing is added here.
    if (!importMasterDatabase(options, import, progress, messages, error))
        return false;
    QString missing;
    // This can only be tested after the import, when the former game is already closed; the
    // imported data is cleared before the user is told.
    if (options.historical && !master::holdsHistoricalLeagues(import, missing)) {
        import.clear();
        messages.error(missing);
        if (error)
            *error = missing;
        return false;
    }
    master::completeImportedWorld(import, request.kind, progress);
    // The window starts on the manager's club, the back and next buttons with ten empty places.
    selectManagersClub();
    resetScreenHistory();
    QString problem;
    // A failed write returns false but leaves the completed world open.
    if (!master::writeQuickStart(request.kind, problem)) {
        const QString text =
            QCoreApplication::translate("QuickStartBuild", "The quickstart could not be written: %1").arg(problem);
        messages.error(text);
        if (error)
            *error = text;
        return false;
    }
    messages.show(QCoreApplication::translate("QuickStartBuild", "Quickstart"),
                  QCoreApplication::translate("QuickStartBuild", "Quickstart Finished"), QStringLiteral("OK"));
    return true;
}
