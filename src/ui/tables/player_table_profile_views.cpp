// PlayerTable: the rows of the biography, health, rating, attribute, contract and training views.
#include "ui/tables/player_table.h"

#include "app/player_table_cells.h"

void PlayerTable::buildProfileView(const PlayerTableContext& context)
{
    Q_UNUSED(context);
}
