// PlayerTable: the rows of the draft class view (kind 27) and the draft rights view (kind 21).
#include "ui/tables/player_table.h"
#include "ui/tables/row_flag.h"
#include "ui/tables/player_table_row_widgets.h"

#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_draft_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QBrush>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>

namespace {

// Turns one page of the player list into rows for the draft class and the draft rights. Both
// builders set up the header first, because applyColumns returns the id column that
// setHiddenValues needs for the rows, and then cut the page out of players. Neither sorts: rows
// follow the order players already has. The class view combines prepared cells with label and star
// widgets, while the rights view writes plain text, an age and a flag icon.
constexpr int kDraftNameColumn = 4;
const QColor kRightsHeldColour(0, 150, 0);

}  // namespace

// Column positions are written out as numbers here, so a column added to or moved in
// draftViewColumns has to be matched by the cell writes, the widget columns and kDraftNameColumn.
void PlayerTable::buildDraftClassView(const PlayerTableContext& context)
{
    const QList<PlayerTableColumn> columns = draftViewColumns(tableKind, g_WindowWidth, firstColumnMode);
    const int idColumn = applyColumns(columns);
    g_SortRolePersonValue = -1;
    g_SortRoleNationName = 4;
    g_SortRoleOverall = 10;
    g_SortRolePotential = 11;
    g_SortRoleCapHit = -1;

    const PlayerTablePage slice = playerTablePage(players.size(), page);
    // The page is written back, so that the member names the page the rows come from even where
    // playerTablePage settled on another one than was asked for.
    page = slice.page;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        // An empty entry gives no row but still uses up its index: with players 0 and 2 present
        // and 1 null, the row numbers read 1 and 3.
        if (!player)
            continue;
        const DraftClassCells cells = draftClassCells(*player, context.managerTeam, context.manager, draftContext);
        auto* item = new TableItem(this);
        if (firstColumnMode == 0) {
            if (player->Dressed && player->RosterStatus != 5)
                item->setIcon(0, QIcon(playerTableSkinIcon(QStringLiteral("icon_dressed"))));
        } else if (firstColumnMode == 1) {
            // This number restarts on every page, since it leaves out slice.first: the third entry
            // of a page that begins at index 50 shows 3, not 53.
            item->setData(0, Qt::DisplayRole, i + 1);
        } else {
            item->setData(0, Qt::DisplayRole, int(player->InjuredReserveDaysLeft));
        }
        // toInt gives 0 for text that is not a number, so "12" is stored as the integer 12, while
        // an empty or worded place stays text.
        const int rank = cells.listPlace.toInt();
        if (rank > 0)
            item->setData(1, Qt::DisplayRole, rank);
        else
            item->setText(1, cells.listPlace);
        item->setText(2, cells.shortlist);
        item->setText(3, player->GetPositionShort(false));
        item->setText(kDraftNameColumn, player->GetLineEditorName(showTeamInName != 0, true, -1));

        QLabel* health = playerTableRowLabel(this, "_Injury");
        health->setPixmap(QPixmap::fromImage(player->GetInjuryIcon()));
        health->setToolTip(injuryToolTipText(*player, true));
        setItemWidget(item, 5, health);
        QLabel* nation = playerTableRowLabel(this, "_Nation");
        // The index is checked against the list before the lookup. A player whose nation fails
        // either check still gets the label, only without flag and tool tip.
        if (player->nation < g_NationList.size())
            if (const Nation* record = Nation::get(player->nation)) {
                nation->setPixmap(rowFlag(record));
                nation->setToolTip(record->GetName());
            }
        setItemWidget(item, 6, nation);
        item->setData(7, Qt::DisplayRole, int(player->GetAge()));
        item->setText(8, player->GetHeightText());
        item->setText(9, player->GetWeightText());
        item->setText(10, cells.team);
        item->setText(11, cells.league);
        // The loop index doubles as column offset and star kind: 0 puts the ability in column 12,
        // 1 the potential in column 13.
        for (int potential = 0; potential < 2; ++potential) {
            auto* stars = new StarLabel(this);
            stars->setObjectName(potential ? QStringLiteral("_Potential") : QStringLiteral("_Ability"));
            stars->SetStars(player, potential != 0, true, false, false);
            setItemWidget(item, 12 + potential, stars);
        }
        item->setText(14, cells.level);
        setHiddenValues(item, *player, idColumn);
        // A column without an alignment of its own is passed over and keeps the item's default;
        // the others are centred vertically as well.
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c).cellAlignment != Qt::Alignment())
                item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
        // The club holds his rights while he plays elsewhere: his name says so.
        if (cells.rightsHeld)
            item->setForeground(kDraftNameColumn, QBrush(kRightsHeldColour, Qt::SolidPattern));
    }
}

// The context goes unused: the deadline and pick texts are worked out for g_CurrentTeam, whatever
// teamId says.
void PlayerTable::buildDraftRightsView(const PlayerTableContext&)
{
    const QList<PlayerTableColumn> columns = draftViewColumns(tableKind, g_WindowWidth, firstColumnMode);
    const int idColumn = applyColumns(columns);
    const PlayerTablePage slice = playerTablePage(players.size(), page);
    page = slice.page;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        auto* item = new TableItem(this);
        // The index 9999 is never looked up, and a lookup without a record leaves the cell without
        // an icon. The flag is an item icon here, so these rows need no label widget.
        if (player->nation != 9999)
            if (const Nation* record = Nation::get(player->nation))
                item->setIcon(2, QIcon(rowFlag(record)));
        item->setText(0, player->GetPositionShort(false));
        item->setText(1, player->GetLineEditorName(false, true, -1));
        item->setData(3, Qt::DisplayRole, int(player->GetAge()));
        item->setText(4, draftRightsTeamText(*player));
        item->setText(5, player->GetJuniorStatusText());
        item->setText(6, draftRightsDeadlineText(*player, g_CurrentTeam));
        item->setText(7, draftRightsPickText(*player, g_CurrentTeam));
        setHiddenValues(item, *player, idColumn);
        // Only the flag and the age are centred; the text columns keep the default alignment.
        for (int c = 2; c <= 3; ++c)
            item->setTextAlignment(c, int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
}
