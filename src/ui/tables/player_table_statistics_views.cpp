// PlayerTable: the rows of the statistics views (summary, offence, defence, penalties, ice time, advanced, goalies).
#include "ui/tables/player_table.h"
#include "ui/tables/player_table_row_widgets.h"

#include "app/navigation/app_globals.h"
#include "app/tables/player_table_statistics_cells.h"
#include "foundation/trace_log.h"
#include "ui/widgets/table.h"
#include "world/person.h"
#include "world/players/player.h"

#include <QtGui/QBrush>
#include <QtGui/QIcon>

// Builds one page of statistics rows from the table's player list. The columns are applied first,
// because the id column they give is needed for each row's hidden values; then the page is cut,
// and each player's cells are computed from a shared options record and turned into an item.
void PlayerTable::buildStatisticsView(const PlayerTableContext& context, int scope)
{
    const QList<PlayerTableColumn> columns = statisticsViewColumns(tableKind, g_WindowWidth, firstColumnMode);
    const int idColumn = applyColumns(columns);

    const PlayerTablePage slice = playerTablePage(players.size(), page);
    // The page actually cut is written back, so the member agrees with the rows on view.
    page = slice.page;
    StatisticsRowOptions options;
    options.kind = tableKind;
    options.firstColumnMode = firstColumnMode;
    options.showTeamInName = showTeamInName != 0;
    // The 16-bit id 0xFFFF becomes -1 here; any other id is passed on unchanged.
    options.nameLeague = g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId);
    options.statsLeagueId = statsLeagueId;
    options.statsScope = scope;
    QList<CPlayer*> shown;
    for (int i = 0; i < slice.count; ++i) {
        CPlayer* player = players.at(slice.first + i);
        if (!player)
            continue;
        shown.append(player);
        // Counts positions within the page, from 1. An empty entry still uses its number: if the
        // second of three is null, the rows get 1 and 3.
        options.rowNumber = i + 1;
        const StatisticsRowCells cells = statisticsViewRow(*player, options, context);
        TableItem* item = playerTableValueRow(this, cells.values, cells.dressedIcon);
        if (cells.nameColour.isValid())
            item->setForeground(2, QBrush(cells.nameColour, Qt::SolidPattern));
        setHiddenValues(item, *player, idColumn);
        for (int c = 0; c < columns.size(); ++c)
            item->setTextAlignment(c, int(columns.at(c).cellAlignment | Qt::AlignVCenter));
    }
    // A check of the goalie sums for the trace log only; nothing is shown.
    if (tableKind == PLAYER_TABLE_GOALIE_STATS && g_trace_mode)
        writeTraceLine(QString(), emptyNetGoalsTraceText(shown));
}
