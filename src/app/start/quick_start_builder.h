// The quick-start builder's whole road without a window: a master database imported into a new world,
// completed and written as the quick start of its kind.
#pragma once

#include "newgame/quickstart/quick_start_build.h"

#include <QtCore/QString>

class ProgressSink;
class UserMessages;

namespace master {
class MasterImport;
}

struct QuickStartBuildRequest
{
    master::QuickStartKind kind = master::QuickStartKind::OpeningDay;
    QString infoPath;  // the master database's info file; empty: the program's own for the kind
};

// Saves and closes the open game, imports the master database, completes the world and writes its quick-start
// folder; the world stays open afterwards, as the builder leaves it. The user is told "Quickstart Finished", or
// what could not be read or written (then false, with the text in `error` when given).
bool buildQuickStart(const QuickStartBuildRequest& request, master::MasterImport& import, ProgressSink& progress,
                     UserMessages& messages, QString* error = nullptr);
