// PlayerTable: the "Info" view of a player list (kind 0) and of a national team's roster (kind 49).
#include "ui/tables/player_table.h"
#include "ui/tables/player_table_row_widgets.h"

#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtGui/QBrush>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>

void PlayerTable::buildInfoView(const PlayerTableContext& context, int scope)
{
    const QList<PlayerTableColumn> columns =
        infoViewColumns(tableKind, g_WindowWidth, firstColumnMode, context.contextRules);
    const int idColumn = applyColumns(columns);

    // For the plain tables Qt sorts later; this table sorts its own list.
    g_SortRolePersonValue = 5;
    g_SortRoleNationName = 4;
    g_SortRoleOverall = 14;
    g_SortRolePotential = 15;
    g_SortRoleCapHit = 12;

    const PlayerTablePage slice = playerTablePage(players.size(), page);
    page = slice.page;
    PlayerRowOptions options = playerRowOptionsOf(*this);
    options.competition = infoViewCompetition(tableKind, scope, context.contextLeague);
    const int abilityColumn = columns.size() - 3;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        options.rowNumber = i + 1;
        const PlayerRowCells cells = infoViewRow(*player, options, context);
        TableItem* item = playerTableValueRow(this, cells.values, cells.dressedIcon);
        if (cells.nameColour.isValid())
            item->setForeground(2, QBrush(cells.nameColour, Qt::SolidPattern));

        // The injury mark stands only beside an injured player; a healthy one shows his absence code instead.
        placePersonMarks(item, *player, cells.injured, cells.injuryToolTip, cells.nationIndex);
        for (int potential = 0; potential < 2; ++potential) {
            auto* stars = new StarLabel(this);
            stars->setObjectName(potential ? QStringLiteral("_Potential") : QStringLiteral("_Ability"));
            stars->SetStars(player, potential != 0, true, false, false);
            setItemWidget(item, abilityColumn + potential, stars);
        }

        setHiddenValues(item, *player, idColumn);
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
    }
}
