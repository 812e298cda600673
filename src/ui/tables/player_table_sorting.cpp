// PlayerTable: the sort of its players by a column under the header's indicator, before the rows are rebuilt.
#include "ui/tables/player_table.h"

#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_list_cells.h"
#include "app/navigation/app_globals.h"
#include "world/orders/player_table_orders.h"

#include <QtWidgets/QHeaderView>

void PlayerTable::customSortByColumn(int column)
{
    clear();
    const bool ascending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
    PlayerTableSortContext context;
    context.kind = tableKind;
    context.column = column;
    context.ascending = ascending;
    context.rules = PlayerTableContextRules(g_CurrentTeam, seasonYear);
    context.statsScope = statsScope;
    context.statsLeagueId = statsLeagueId;
    context.previousSeason = previousSeason != 0;
    context.scopeObject = scopeObject;
    context.draftContext = draftContext;
    context.currentTeamId = g_CurrentTeam;
    context.currentDraftId = g_SelectedDraftId;
    context.currentLeagueId = g_CurrentLeagueId;
    // The draft log sorts "PICK" by the round size its rows show.
    if (tableKind >= PLAYER_TABLE_DRAFT_LOG && tableKind <= PLAYER_TABLE_DRAFT_LOG_GOALIES)
        context.draftRoundSize =
            draftLogRoundSize(draftContext, seasonYear, playerTableContext(teamId, seasonYear, shownTeam).contextLeague);
    // A column without an order leaves the list as it is; the column and order are kept all the same.
    SortPlayerTable(players, context);
    g_SortColumn = column;
    g_SortAscending = ascending ? 1 : 0;
    buildRows(firstColumnMode, statsScope);
}
