// The pool table's shared refresh steps of the draft screen and active scouting.
#include "ui/screens/scouting/pool_table.h"

#include "app/tables/player_table_cells.h"
#include "app/navigation/app_globals.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/table.h"

#include <algorithm>

// Empties a player table and later sorts and shows it again. The caller starts with
// clearPoolTable, sets players and kind, then calls showPoolTable; scrolling to a row comes last,
// when the rows exist.
void clearPoolTable(PlayerTable& table)
{
    table.hide();
    table.clear();
    clearTableSortRoles();
}

int showPoolTable(PlayerTable& table)
{
    const int idColumn = playerTableIdColumn(table.tableKind);
    // The global is unsigned, so -1 is stored as 0, while the caller still gets -1.
    g_IdColumn = uint16_t(std::max(0, idColumn));
    sortPlayerTableAsStored(table);
    table.show();
    return idColumn;
}

void scrollPoolTableToRow(PlayerTable& table, int row)
{
    if (row >= 0 && row < table.topLevelItemCount())
        table.scrollToItem(table.topLevelItem(row));
}
