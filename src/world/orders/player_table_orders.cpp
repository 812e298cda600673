// The orders of the player tables' columns.
#include "world/orders/player_table_orders.h"

const LeagueRules* PlayerTableContextRules(int)
{
    return nullptr;
}

bool SortPlayerTable(QList<CPlayer*>&, const PlayerTableSortContext&)
{
    return false;
}
