// The quick-start builder's flow after the import: the imported world completed in its order and written as
// one quick-start folder of its kind.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class ProgressSink;

namespace master {

class MasterImport;

enum class QuickStartKind
{
    Historical,
    OpeningDay,
    Current,
    Final2014,
};

// "Historical.quick", "OpeningDay.quick", "Majors.quick" or "Majors2014.quick".
QString quickStartFolderName(QuickStartKind kind);
// The world files a kind goes without (the historical and 2014 starts have no national teams; the historical
// start no league events).
QStringList quickStartLeftOut(QuickStartKind kind);
// The world year and date a kind starts on (Aug 15 of 2016, or 2014 for the final 2014 start).
QDate quickStartDate(QuickStartKind kind);

// The historical start needs the history's first league in the import (a master database without the history
// would make an empty world that takes the historical database's place): false with the message in `error`.
bool holdsHistoricalLeagues(const MasterImport& import, QString& error);

// Takes the imported records into the world and completes it, in order: records and references, playoff
// links and All-Star teams, schedules and season events, players of inactive clubs unlinked and ratings
// settled, draft dates, staff and their contracts, rights without drafts, the clubs' season, franchise
// rosters and first game day, ticket prices, staff wages so far, goalie-or-skater, the franchise check.
void completeImportedWorld(MasterImport& import, QuickStartKind kind, ProgressSink& progress);

// Writes the open world as the kind's folder in the custom data's "quickstart_games": built under a working
// name and put in place of an older folder only when complete; an older folder stays when anything fails.
// False with `error` naming what could not be written.
bool writeQuickStart(QuickStartKind kind, QString& error);

}  // namespace master
