// SquadListScreen: the protection and release screens' league, column set, season part, row menu and row clicks.
#include "ui/screens/contracts/squad_list_screen.h"

#include "app/league/league_roster_lists.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "world/leagues/league.h"

#include <QtWidgets/QMenu>

#include <algorithm>

// Holds the state and the reactions that the two contract list screens share, while the derived
// screen builds the widgets and fills the rows. A choice in the column-set or split box changes
// the member and calls the virtual updateScreen, where the derived class refills its table and
// hands it to applyColumnSet. That call settles m_idColumn, which clicks and hover use to read the
// player id out of a row. The sort is global, so both constructors set it anew.
SquadListScreen::SquadListScreen(QWidget* parent, ScreenId screenId) : ScreenBase(parent, screenId)
{
    m_leagueId = subjectLeague();
    g_IdColumn = 1;
    g_SortColumn = 1;
    g_SortAscending = 1;
}

SquadListScreen::SquadListScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId, int gameTypeSlot)
    : ScreenBase(parent, screenId)
{
    m_leagueId = historyInt(entry, 0, subjectLeague());
    m_columnSet = leagueRosterEffectiveSet(historyInt(entry, 3, 0), listsUnderFogOfWar());
    // With gameTypeSlot 5 the season part is in slot 5, the sort column in 6 and the direction in
    // 7. A stored part other than 5 becomes 1.
    m_gameType = historyInt(entry, gameTypeSlot, 1) == 5 ? 5 : 1;
    g_SortColumn = uint16_t(std::max(1, historyInt(entry, gameTypeSlot + 1, 1)));
    g_SortAscending = historyInt(entry, gameTypeSlot + 2, 1) != 0 ? 1 : 0;
}

void SquadListScreen::applyColumnSet(PlayerTable& table, bool defaultSort)
{
    table.tableKind = m_columnSet;
    table.statsScope = m_gameType;
    // An unknown league leaves the table's statistics league as it was.
    if (m_columnSet >= 11 && m_columnSet != 19 && CLeague::get(m_leagueId))
        table.statsLeagueId = m_leagueId;
    m_idColumn = leagueRosterIdColumn(m_columnSet);
    // Sets other than 0 and 11 keep the global sort even with defaultSort.
    if (defaultSort && m_columnSet == 0) {
        g_SortColumn = 1;
        g_SortAscending = 1;
    } else if (defaultSort && m_columnSet == 11) {
        g_SortColumn = 6;
        g_SortAscending = 1;
    }
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(table);
}

void SquadListScreen::clickRow(PlayerTable& table, QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int id = item->text(m_idColumn).toInt();
    if (column == 1) {
        selectPlayer(id);  // the menu's player
        openContextMenu();
    } else if (column == 0) {
        g_BrowseList = table.players;
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
    }
}

void SquadListScreen::openContextMenu()
{
    buildContextMenu();
    execUnlessEmpty(m_contextMenu);
}

void SquadListScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    relayRowPopup(this, item, column, m_idColumn);
}

void SquadListScreen::TableContentSlot(int number)
{
    const int set = leagueRosterColumnSetAt(number, listsUnderFogOfWar());
    takeColumnSetChoice(m_columnSet, set);
    updateScreen();
}

void SquadListScreen::TableSplitSlot(int number)
{
    m_gameType = gameTypeOfEntry(m_splitBox, number);
    updateScreen();
}
