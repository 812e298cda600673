// PlayerTable: the rows of the draft log views (kinds 40 to 42) and the central scouting views (kinds 45 to 48).
#include "ui/tables/player_table.h"
#include "ui/tables/row_flag.h"
#include "ui/tables/player_table_row_widgets.h"

#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_list_cells.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtGui/QBrush>
#include <QtWidgets/QLabel>

namespace {

// Fills one page of rows for the draft log and for central scouting, two views whose cell values
// come ready made as a list per player. placeValues writes that list from column 0 on, and the
// star and flag widgets are then set at their own columns. Both builders call applyColumns before
// the rows, as it yields the id column for the hidden values.
const QColor kRightsHeldColour(0, 150, 0);

// The flag of his nation with its name as tool tip; empty when the nation is not in the list.
QLabel* nationLabel(QWidget* table, const CPlayer& player)
{
    QLabel* label = playerTableRowLabel(table, "_Nation");
    if (player.GetNationIndex() < g_NationList.size())
        if (const Nation* nation = Nation::get(player.GetNationIndex())) {
            label->setPixmap(rowFlag(nation));
            label->setToolTip(nation->GetName());
        }
    return label;
}

// Index and column are the same here, so a null value is a placeholder: it keeps the later values
// in their columns and leaves its own cell as it was.
void placeValues(QTreeWidgetItem* item, const QVector<QVariant>& values)
{
    for (int c = 0; c < values.size(); ++c) {
        const QVariant& value = values.at(c);
        if (value.isNull())
            continue;
        // Integers stay numbers in the item; every other type, a double included, is turned into
        // text.
        if (value.type() == QVariant::Int)
            item->setData(c, Qt::DisplayRole, value);
        else
            item->setText(c, value.toString());
    }
}

}  // namespace

void PlayerTable::buildDraftLogView(const PlayerTableContext& context)
{
    const QList<PlayerTableColumn> columns = draftLogViewColumns(tableKind);
    const int idColumn = applyColumns(columns);
    // The round size depends on the draft and not on the player, so it is worked out once and
    // handed to each row.
    const int roundSize = draftLogRoundSize(draftContext, seasonYear, context.contextLeague);
    const PlayerTablePage slice = playerTablePage(players.size(), page);
    page = slice.page;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        auto* item = new TableItem(this);
        placeValues(item, draftLogRowValues(*player, tableKind, roundSize));
        auto* stars = new StarLabel(this);
        // A log row has a single star label in column 3: the ability for PLAYER_TABLE_DRAFT_LOG,
        // the potential for the other kinds.
        const bool potential = tableKind != PLAYER_TABLE_DRAFT_LOG;
        stars->setObjectName(potential ? QStringLiteral("_Potential") : QStringLiteral("_Ability"));
        stars->SetStars(player, potential, true, false, false);
        setItemWidget(item, 3, stars);
        if (tableKind == PLAYER_TABLE_DRAFT_LOG)
            setItemWidget(item, 5, nationLabel(this, *player));
        setHiddenValues(item, *player, idColumn);
        for (int c = 0; c < columns.size(); ++c) {
            // Outside PLAYER_TABLE_DRAFT_LOG, the columns from 5 on take their alignment exactly
            // as the column set gives it, without the added vertical centring.
            const bool figure = tableKind != PLAYER_TABLE_DRAFT_LOG && c >= 5;
            item->setTextAlignment(c, int(columns.at(c).cellAlignment | (figure ? Qt::Alignment() : Qt::AlignVCenter)));
        }
    }
}

void PlayerTable::buildCentralScoutingView(const PlayerTableContext& context)
{
    const QList<PlayerTableColumn> columns = centralScoutingViewColumns(tableKind);
    const int idColumn = applyColumns(columns);
    // The star columns are counted from the end, because the kinds may differ in their number of
    // columns: 11 columns put the ability in 9 and the potential in 10. Both must stay the last
    // two of the set.
    const int talentColumn = columns.size() - 2;
    const PlayerTablePage slice = playerTablePage(players.size(), page);
    page = slice.page;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        auto* item = new TableItem(this);
        // The number runs on across pages: the first row of a page that starts at index 30 shows
        // 31. It is written before placeValues, so it stands only where the row's value for column
        // 0 is null.
        item->setData(0, Qt::DisplayRole, slice.first + i + 1);
        placeValues(item, centralScoutingRowValues(*player, tableKind));
        setItemWidget(item, 3, nationLabel(this, *player));
        for (int potential = 0; potential < 2; ++potential) {
            auto* stars = new StarLabel(this);
            stars->setObjectName(potential ? QStringLiteral("_Potential") : QStringLiteral("_Ability"));
            // These stars show the values stored on the player for the list, listValue for
            // potential and listValue2 for ability, instead of being derived from the player by
            // SetStars. Both have to be filled before the rows are built.
            stars->SetRatingValue(potential ? player->listValue : player->listValue2, potential != 0, true, false);
            setItemWidget(item, talentColumn + potential, stars);
        }
        setHiddenValues(item, *player, idColumn);
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
        // The name stands in column 2 in this view, so the colour goes there; other players' names
        // are left as they are.
        if (rightsHeldByManager(*player, context.managerTeam))
            item->setForeground(2, QBrush(kRightsHeldColour, Qt::SolidPattern));
    }
}
