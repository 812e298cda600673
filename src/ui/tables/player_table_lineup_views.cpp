// PlayerTable: the rows of the lineup pools (kinds 32 to 39), with the check box that marks a player for the board.
#include "ui/tables/player_table_lineup_views.h"

#include "app/tables/player_table_lineup_cells.h"
#include "ui/tables/player_table.h"
#include "ui/tables/player_table_row_widgets.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace {

// Builds the lineup pools from outside the class, through the table's public members alone. It
// therefore sizes, labels and hides the columns itself and writes the player id directly, where
// the member views use applyColumns and setHiddenValues. The check boxes of a page share one
// exclusive button group, which is found again by this name on the next build and replaced.
const QString kChecksName = QStringLiteral("lineupPoolChecks");

}  // namespace

void buildLineupPoolRows(PlayerTable& table, const PlayerTableContext& context)
{
    const int kind = table.tableKind;
    const QList<PlayerTableColumn> columns = lineupPoolColumns(kind);
    QList<int> widths;
    QStringList labels;
    for (const PlayerTableColumn& column : columns) {
        widths.append(column.width);
        labels.append(column.label);
    }
    // The pools keep only the player id after the visible columns.
    table.setColumnCount(kLineupPoolIdColumn + 1);
    table.setColumns(widths, labels, table.width());
    // Hiding is set for every column in both directions, because the previous kind may have hidden
    // one that this kind shows. With 9 visible columns, 0 to 8 are shown and 9 to 17 hidden.
    for (int c = 0; c <= kLineupPoolIdColumn; ++c)
        table.setColumnHidden(c, c >= columns.size());
    for (int c = 0; c < columns.size(); ++c)
        table.headerItem()->setTextAlignment(c, int(columns.at(c).headerAlignment | Qt::AlignVCenter));
    // This relies on the order of the kind values: the status pools must stay at or below the
    // narrow one. The remaining pools set all the sort roles to -1.
    const bool status = kind <= PLAYER_TABLE_LINEUP_STATUS_NARROW;
    g_SortRolePersonValue = status ? 3 : -1;
    g_SortRoleNationName = status ? 2 : -1;
    g_SortRoleOverall = status ? 5 : -1;
    g_SortRolePotential = status ? 6 : -1;
    g_SortRoleCapHit = -1;

    // The boxes of the previous build died with its rows; its group goes with them.
    delete table.findChild<QButtonGroup*>(kChecksName, Qt::FindDirectChildrenOnly);
    auto* checks = new QButtonGroup(&table);
    checks->setObjectName(kChecksName);
    checks->setExclusive(true);

    // Without a current team the pool is treated as a club's.
    const bool clubTeam = !context.currentTeam || context.currentTeam->teamType == TEAM_TYPE_CLUB;
    const PlayerTablePage slice = playerTablePage(table.players.size(), table.page);
    table.page = slice.page;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = table.players.at(slice.first + i);
        if (!player)
            continue;
        auto* item = new TableItem(&table);
        item->setText(1, player->GetLineEditorName(table.showTeamInName != 0, !context.nationalTeam, -1));
        item->setText(2, player->GetPlayablePositionsText());
        // The first of these cells belongs to column 3, so index 2 lands in column 5. Invalid ones
        // are skipped and leave their column empty.
        const QVector<QVariant> cells = lineupPoolCells(*player, kind, table.statsLeagueId, context.managerTeam);
        for (int c = 0; c < cells.size(); ++c)
            if (cells.at(c).isValid())
                item->setData(3 + c, Qt::DisplayRole, cells.at(c));
        item->setData(kLineupPoolIdColumn, Qt::DisplayRole, int(player->GetId()));
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
        if (kind == PLAYER_TABLE_LINEUP_STATUS) {
            item->setToolTip(1, player->GetLineChemistryTooltip());
            QLabel* mood = playerTableRowLabel(&table, "_Mood");
            mood->setPixmap(QPixmap::fromImage(player->GetMoodIcon()));
            mood->setToolTip(player->GetHappinessText());
            table.setItemWidget(item, 3, mood);
        }
        // Rows that fail this test have no box and so cannot be marked.
        if (lineupPoolRowChecks(kind, *player, clubTeam)) {
            auto* box = new QCheckBox(&table);
            box->setObjectName(QString::number(player->GetId()));
            box->setProperty("lineupTick", true);  // the skin's look of these boxes (their names are the ids)
            // SelectPlayer carries the check state here, not an id. Moving the mark from one box
            // to another emits it twice, with 0 for the box that is cleared and 2 for the new one;
            // the player has to be read from the box's name or its group id.
            QObject::connect(box, &QCheckBox::stateChanged, &table, &PlayerTable::SelectPlayer);
            // The group id is the index into players, not the row on the page: entry 2 of a page
            // starting at 40 gets 42. It stays valid only while players keeps its order.
            checks->addButton(box, slice.first + i);
            table.setItemWidget(item, 0, box);
        }
    }
}
