// The roster screen's column-set combo and the table settings of each set.
#include "app/roster/roster_column_sets.h"

#include "app/tables/player_table_cells.h"

#include <QtCore/QtGlobal>

namespace {

struct SetRow
{
    int columnSet;
    const char* label;
    bool detailed;  // left out in blind mode
};

// The sets in combo order; a row with set -1 is a separator. The separator before the statistics is the
// detailed ratings' closing one, so blind mode drops it with them.
const SetRow kRows[] = {
    {0, QT_TRANSLATE_NOOP("RosterScreen", "Info"), false},
    {1, QT_TRANSLATE_NOOP("RosterScreen", "Biography"), false},
    {19, QT_TRANSLATE_NOOP("RosterScreen", "Contract"), false},
    {3, QT_TRANSLATE_NOOP("RosterScreen", "Health Status"), false},
    {20, QT_TRANSLATE_NOOP("RosterScreen", "Training"), false},
    {-1, nullptr, false},
    {4, QT_TRANSLATE_NOOP("RosterScreen", "Skater Ratings"), false},
    {5, QT_TRANSLATE_NOOP("RosterScreen", "Goalie Ratings"), false},
    {-1, nullptr, false},
    {6, QT_TRANSLATE_NOOP("RosterScreen", "Mental Ratings"), true},
    {7, QT_TRANSLATE_NOOP("RosterScreen", "Physical Ratings"), true},
    {8, QT_TRANSLATE_NOOP("RosterScreen", "Offensive Ratings"), true},
    {9, QT_TRANSLATE_NOOP("RosterScreen", "Defensive Ratings"), true},
    // The detailed goalie set has a title of its own: two entries both called "Goalie Ratings" could not be told
    // apart in the list.
    {10, QT_TRANSLATE_NOOP("RosterScreen", "Goaltending Ratings"), true},
    {-1, nullptr, true},
    {11, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Summary"), false},
    {12, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Offense"), false},
    {13, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Defense"), false},
    {14, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Penalties"), false},
    {15, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Time On Ice"), false},
    {16, QT_TRANSLATE_NOOP("RosterScreen", "Stats: Advanced"), false},
    {18, QT_TRANSLATE_NOOP("RosterScreen", "Goalie Stats"), false},
};

}  // namespace

QList<RosterComboEntry> rosterComboEntries(bool blindMode)
{
    QList<RosterComboEntry> entries;
    for (const SetRow& row : kRows)
        if (!(blindMode && row.detailed))
            entries.append(RosterComboEntry{row.columnSet, row.label});
    return entries;
}

int rosterColumnSetAt(int comboIndex, bool blindMode)
{
    const QList<RosterComboEntry> entries = rosterComboEntries(blindMode);
    return comboIndex >= 0 && comboIndex < entries.size() ? entries.at(comboIndex).columnSet : -1;
}

int rosterComboIndexOf(int columnSet, bool blindMode)
{
    if (columnSet < 0)
        return 0;
    const QList<RosterComboEntry> entries = rosterComboEntries(blindMode);
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).columnSet == columnSet)
            return i;
    return 0;
}

bool rosterIsStatisticsSet(int columnSet)
{
    return (columnSet >= 11 && columnSet <= 16) || columnSet == 18;
}

RosterTableSettings rosterTableSettings(int columnSet)
{
    RosterTableSettings s;
    const bool listed = columnSet == 0 || columnSet == 1 || (columnSet >= 3 && columnSet <= 16)
                        || (columnSet >= 18 && columnSet <= 20) || columnSet == 26 || columnSet == 49;
    if (!listed)
        return s;
    s.known = true;
    s.idColumn = playerTableIdColumn(columnSet);
    s.passLeague = rosterIsStatisticsSet(columnSet) || columnSet == 20 || columnSet == 26;
    s.passGameType = columnSet == 0 || columnSet == 49;
    s.sortOnColumn6 = columnSet == 11;
    return s;
}
