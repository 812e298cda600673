// The search screen's rules without widgets: its column sets, the name search of players (accents folded) and of
// staff, the filtered hits, the pages and the status line.
#pragma once

#include "app/roster/roster_column_sets.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CPersonal;
class CPlayer;

// The column sets of a searched player list: Info, Contract, Health Status, the ratings, the statistics; blind mode
// leaves out the detailed ratings with their separator. The trade offer's browse list offers the same.
QList<RosterComboEntry> searchComboEntries(bool blindMode);
int searchColumnSetAt(int comboIndex, bool blindMode);
int searchComboIndexOf(int columnSet, bool blindMode);

// Fills g_PlayerSearchList with every active player (not excluded from lists), then every retired player, whose
// full name contains the text, case and accents ignored; an empty text finds everybody.
void runPlayerSearch(const QString& text);
// Fills g_StaffSearchList with the staff members whose full name contains the text, case ignored.
void runStaffSearch(const QString& text);
// The player hits that pass the player-list filter, in hit order.
QList<CPlayer*> filteredPlayerHits();
// "Number of players: %1".
QString searchStatusText(int players);
// The footer while the search shows the staff it found.
QString staffSearchStatusText(int staff);
