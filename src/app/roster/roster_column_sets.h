// The roster screen's column-set combo: its entries with and without blind mode, the mapping between combo
// indexes and column sets, and what each set asks of the player table.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

// One entry of the combo: a column set with its label, or a separator (set -1, no label).
struct RosterComboEntry
{
    int columnSet = -1;
    const char* label = nullptr;  // untranslated
    bool separator() const { return columnSet < 0; }
};

// The entries in combo order. Blind mode leaves out the five detailed rating sets and their separator.
QList<RosterComboEntry> rosterComboEntries(bool blindMode);
// The column set at a combo index; -1 for a separator or an index outside the combo.
int rosterColumnSetAt(int comboIndex, bool blindMode);
// The combo index of a column set; 0 for a set without an entry.
int rosterComboIndexOf(int columnSet, bool blindMode);
// The statistics sets (summary to advanced and the goalie statistics): the game-type combo is shown for them.
bool rosterIsStatisticsSet(int columnSet);

// What the refresh hands the player table for a column set.
struct RosterTableSettings
{
    bool known = false;        // a set the roster knows; others leave the table's kind, id column and page alone
    int idColumn = -1;         // the column that holds a row's player id
    bool passLeague = false;   // the statistics league goes to the table
    bool passGameType = false; // the game type goes to the table
    bool sortOnColumn6 = false;  // the summary sorts on column 6, ascending
};
RosterTableSettings rosterTableSettings(int columnSet);
