// PlayerTable: the rows of the statistics views (summary, offence, defence, penalties, ice time, advanced, goalies).
#include "ui/tables/player_table.h"

#include "app/player_table_cells.h"

void PlayerTable::buildStatisticsView(const PlayerTableContext& context, int scope)
{
    Q_UNUSED(context);
    Q_UNUSED(scope);
}
