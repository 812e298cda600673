// The shortlist dialogs without widgets: the human manager's lists, the names a new list may take, the clear
// question, and creating, clearing and deleting a list.
#pragma once

#include <QtCore/QString>

class CPersonal;
class Shortlist;

// The longest name a shortlist takes (the name field accepts no more).
constexpr int kShortlistNameMaxLength = 40;

// The human manager (g_CurrentManagerIndex); null when the index names nobody.
CPersonal* shortlistManager();
// His list at the index; null without a manager or for an index outside his lists.
Shortlist* managerShortlist(int index);

// A name a new list may take: not empty, not only blanks, at most kShortlistNameMaxLength characters. The name
// is kept as typed; two lists may share one.
bool isShortlistNameAcceptable(const QString& name);

// The clear dialog's question for a list of that many players.
QString clearShortlistQuestion(int playerCount);

// Each false, changing nothing, without a manager, for an unacceptable name or an index outside his lists.
bool createManagerShortlist(const QString& name);  // an empty list, last
bool clearManagerShortlist(int index);             // the players go, the name stays
bool deleteManagerShortlist(int index);            // the later lists move up by one
