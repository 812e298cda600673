// The shortlist dialogs without widgets: the human manager's lists, the clear question, and creating, clearing and
// deleting a list (the names a new list may take are the command's: commands::isShortlistNameAcceptable).
#pragma once

#include "commands/command_result.h"

#include <QtCore/QString>

class CPersonal;
class Shortlist;

// The human manager (g_CurrentManagerIndex); null when the index names nobody.
CPersonal* shortlistManager();
// His list at the index; null without a manager or for an index outside his lists.
Shortlist* managerShortlist(int index);

// The clear dialog's question for a list of that many players.
QString clearShortlistQuestion(int playerCount);

// The commands on the human manager's lists (commands::createShortlist, ...); each refused, changing nothing,
// without a manager, for an unacceptable name or an index outside his lists.
CommandResult createManagerShortlist(const QString& name);  // an empty list, last
CommandResult clearManagerShortlist(int index);             // the players go, the name stays
CommandResult deleteManagerShortlist(int index);            // the later lists move up by one
