// The search screen's rules: column sets, the player and staff searches and the filtered hits.
#include "app/roster/player_search.h"

#include "database/world_queries.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"

#include <QtCore/QCoreApplication>

namespace {

// Holds the search screen's column choices and its searches. One fixed table feeds the combo box
// and both translations between combo index and column set, so the three agree as long as they get
// the same blindMode. The searches fill global hit lists, which filteredPlayerHits then reads for
// the players, so a search has to run before it.
struct SetRow
{
    // -1 together with a null label marks a divider.
    int columnSet;
    const char* label;
    // Left out in blind mode. The divider after the detailed group carries the flag too; otherwise
    // two dividers would follow each other there.
    bool detailed;
};

const SetRow kRows[] = {
    {0, QT_TRANSLATE_NOOP("SearchScreen", "Info"), false},
    {19, QT_TRANSLATE_NOOP("SearchScreen", "Contract"), false},
    {3, QT_TRANSLATE_NOOP("SearchScreen", "Health Status"), false},
    {-1, nullptr, false},
    {4, QT_TRANSLATE_NOOP("SearchScreen", "Skater Ratings"), false},
    {5, QT_TRANSLATE_NOOP("SearchScreen", "Goalie Ratings"), false},
    {-1, nullptr, false},
    {6, QT_TRANSLATE_NOOP("SearchScreen", "Mental Ratings"), true},
    {7, QT_TRANSLATE_NOOP("SearchScreen", "Physical Ratings"), true},
    {8, QT_TRANSLATE_NOOP("SearchScreen", "Offensive Ratings"), true},
    {9, QT_TRANSLATE_NOOP("SearchScreen", "Defensive Ratings"), true},
    // Its own title, as on the roster: two entries called "Goalie Ratings" could not be told apart.
    {10, QT_TRANSLATE_NOOP("SearchScreen", "Goaltending Ratings"), true},
    {-1, nullptr, true},
    {11, QT_TRANSLATE_NOOP("SearchScreen", "Stats: Summary"), false},
    {12, QT_TRANSLATE_NOOP("SearchScreen", "Stats: Offense"), false},
    {13, QT_TRANSLATE_NOOP("SearchScreen", "Stats: Defense"), false},
    {14, QT_TRANSLATE_NOOP("SearchScreen", "Stats: Penalties"), false},
    {15, QT_TRANSLATE_NOOP("SearchScreen", "Stats: Time On Ice"), false},
    {18, QT_TRANSLATE_NOOP("SearchScreen", "Goalie Stats"), false},
};

}  // namespace

QList<RosterComboEntry> searchComboEntries(bool blindMode)
{
    QList<RosterComboEntry> entries;
    for (const SetRow& row : kRows)
        if (!(blindMode && row.detailed))
            entries.append(RosterComboEntry{row.columnSet, row.label});
    return entries;
}

int searchColumnSetAt(int comboIndex, bool blindMode)
{
    // The index depends on the mode: entry 7 is column set 6 normally, but 11 in blind mode. A
    // divider and an index out of range both give -1.
    const QList<RosterComboEntry> entries = searchComboEntries(blindMode);
    return comboIndex >= 0 && comboIndex < entries.size() ? entries.at(comboIndex).columnSet : -1;
}

int searchComboIndexOf(int columnSet, bool blindMode)
{
    const QList<RosterComboEntry> entries = searchComboEntries(blindMode);
    // A negative set skips the loop, so -1 never matches a divider. It ends at index 0, "Info", as
    // does a set hidden in blind mode.
    for (int i = 0; columnSet >= 0 && i < entries.size(); ++i)
        if (entries.at(i).columnSet == columnSet)
            return i;
    return 0;
}

void runPlayerSearch(const QString& text)
{
    // Drops the hits of the previous search before the new one runs.
    g_PlayerSearchList.clear();
    searchPlayersByName(g_PlayerSearchList, text, true);
}

void runStaffSearch(const QString& text)
{
    g_StaffSearchList.clear();
    searchStaffByName(g_StaffSearchList, text);
}

QList<CPlayer*> filteredPlayerHits()
{
    QList<CPlayer*> shown;
    // The hit list itself stays unfiltered, so a changed filter needs only another call here and
    // no new search. Without a helper every non-null hit is shown.
    for (CPlayer* player : qAsConst(g_PlayerSearchList))
        if (player && (!g_CHelper || g_CHelper->PlayerPassesFilter(player)))
            shown.append(player);
    return shown;
}

QString searchStatusText(int players)
{
    // The count comes from the caller, so it can be that of the filtered hits or of all of them.
    return QCoreApplication::translate("SearchScreen", "Number of players: %1").arg(players);
}

QString staffSearchStatusText(int staff)
{
    return QCoreApplication::translate("SearchScreen", "Number of staff: %1").arg(staff);
}
