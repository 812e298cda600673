// PlayerTable: a rebuild's frame, the views' shared header and row widgets, and the rows' hidden values.
#include "ui/tables/player_table.h"

#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_lineup_cells.h"
#include "app/tables/table_header_style.h"
#include "database/database.h"
#include "ui/tables/player_table_lineup_views.h"
#include "ui/tables/player_table_row_widgets.h"
#include "ui/widgets/table.h"
#include "world/nation.h"
#include "world/person.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <algorithm>

// Rebuilds the player table for its current kind. buildRows empties the widget, settles the team
// context and style sheet, and hands over to one view builder or to the lineup pool. The
// statistics view shows the usual path: applyColumns sets the header and returns the id column,
// playerTableValueRow adds an item, and setHiddenValues writes the player's id, retired flag and
// list rank from that column on. Pictures come through Qt's application-wide pixmap cache, keyed
// by path, so tables share them.
QPixmap playerTableSkinIcon(const QString& name)
{
    const QString path = moodIconPath(name);
    QPixmap picture;
    // The cache may drop entries when it is full, so a picture can be loaded again later; the
    // caller gets the same result either way.
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

QLabel* playerTableRowLabel(QWidget* table, const char* name)
{
    // The table is the parent from the start, so the label is freed with it even if it is never
    // put in a cell. The object name is what a style sheet's #name selector matches.
    auto* label = new QLabel(table);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void PlayerTable::buildRows(int firstColumnModeArg, int statsScopeArg)
{
    // Kept in the member because customSortByColumn passes it back in for the next rebuild. The
    // stats scope is not stored here, only handed to the info and statistics views.
    firstColumnMode = uint16_t(firstColumnModeArg);
    clear();
    // Hidden while the rows are added, so that the widget does not repaint for each; the show at
    // the end runs for every kind.
    hide();
    // When no team is given and the current id finds none, team 0 takes over if it exists. This
    // writes the shared global, so other readers of g_CurrentTeam see the change too.
    if (!shownTeam && !CTeam::get(g_CurrentTeam) && CTeam::get(0))
        g_CurrentTeam = 0;
    const PlayerTableContext context = playerTableContext(teamId, seasonYear, shownTeam);
    setStyleSheet(tableHeaderStyleSheet(useTeamColors ? context.contextTeam : nullptr, true));
    // A kind without a block builds no rows and keeps the header it had.
    switch (tableKind) {
    case PLAYER_TABLE_INFO:
    case PLAYER_TABLE_NATIONAL_INFO: buildInfoView(context, statsScopeArg); break;
    case PLAYER_TABLE_BIOGRAPHY:
    case PLAYER_TABLE_HEALTH:
    case PLAYER_TABLE_SKATER_RATINGS:
    case PLAYER_TABLE_GOALIE_RATINGS:
    case PLAYER_TABLE_MENTAL:
    case PLAYER_TABLE_PHYSICAL:
    case PLAYER_TABLE_OFFENSIVE:
    case PLAYER_TABLE_DEFENSIVE:
    case PLAYER_TABLE_GOALIE_DETAIL:
    case PLAYER_TABLE_CONTRACT:
    case PLAYER_TABLE_TRAINING: buildProfileView(context); break;
    case PLAYER_TABLE_STATS_SUMMARY:
    case PLAYER_TABLE_STATS_OFFENSE:
    case PLAYER_TABLE_STATS_DEFENSE:
    case PLAYER_TABLE_STATS_PENALTIES:
    case PLAYER_TABLE_STATS_ICE_TIME:
    case PLAYER_TABLE_STATS_ADVANCED:
    case PLAYER_TABLE_GOALIE_STATS: buildStatisticsView(context, statsScopeArg); break;
    case PLAYER_TABLE_DRAFT_CLASS: buildDraftClassView(context); break;
    case PLAYER_TABLE_DRAFT_RIGHTS: buildDraftRightsView(context); break;
    case PLAYER_TABLE_DRAFT_LOG:
    case PLAYER_TABLE_DRAFT_LOG_SKATERS:
    case PLAYER_TABLE_DRAFT_LOG_GOALIES: buildDraftLogView(context); break;
    case PLAYER_TABLE_CENTRAL_FUTURES:
    case PLAYER_TABLE_CENTRAL_WATCH:
    case PLAYER_TABLE_CENTRAL_SKATERS:
    case PLAYER_TABLE_CENTRAL_GOALIES: buildCentralScoutingView(context); break;
    default:
        if (isLineupPoolKind(tableKind))
            buildLineupPoolRows(*this, context);
        break;
    }
    show();
}

int PlayerTable::applyColumns(const QList<PlayerTableColumn>& columns)
{
    QList<int> widths;
    QStringList labels;
    for (const PlayerTableColumn& column : columns) {
        widths.append(column.width);
        labels.append(column.label);
    }
    // Drops the columns of a wider former kind, hidden ones included; addHiddenColumns widens the
    // count again if the id column lies behind the visible ones.
    setColumnCount(columns.size());
    setColumns(widths, labels, width());
    const int idColumn = playerTableIdColumn(tableKind);
    addHiddenColumns(columns.size(), idColumn);
    for (int i = 0; i < columns.size(); ++i)
        headerItem()->setTextAlignment(i, int(columns.at(i).headerAlignment | Qt::AlignVCenter));
    return idColumn;
}

void PlayerTable::placePersonMarks(QTreeWidgetItem* item, const CPlayer& player, bool injuryMark,
                                   const QString& injuryToolTip, int nationIndex)
{
    // The item must already belong to the table, since setItemWidget finds the cell through it.
    // The injury label is made only on request, while the nation and mood labels are placed for
    // each row, the nation's empty if the index is negative or finds no record.
    if (injuryMark) {
        QLabel* injury = playerTableRowLabel(this, "_Injury");
        injury->setPixmap(QPixmap::fromImage(player.GetInjuryIcon()));
        injury->setToolTip(injuryToolTip);
        setItemWidget(item, 3, injury);
    }
    QLabel* nation = playerTableRowLabel(this, "_Nation");
    if (const Nation* record = nationIndex >= 0 ? Nation::get(nationIndex) : nullptr) {
        // The flag pictures are drawn large; the row keeps its height with a small copy, a pixel below the
        // table's icons, so that the flags of neighbouring rows keep apart (in the lists of small icons, whose
        // rows are a pixel taller than the icons, an 18-pixel flag overran its row, and a column of one nation's
        // flags ran together into one stripe).
        const int flagHeight = std::clamp(iconSize().height() - 1, 10, 18);
        // Icons 16 high give a flag height of 15, icons 24 high give 18 and icons 8 high give 10.
        // A wide flag may meet the 30-pixel limit first and come out lower than that.
        nation->setPixmap(record->GetFlag().scaled(30, flagHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        nation->setToolTip(record->GetName());
    }
    setItemWidget(item, 4, nation);
    QLabel* mood = playerTableRowLabel(this, "_Mood");
    mood->setPixmap(playerTableSkinIcon(moodIconNameForHappiness(player.happiness)));
    mood->setToolTip(player.GetHappinessText());
    setItemWidget(item, 5, mood);
}

void PlayerTable::addHiddenColumns(int visible, int idColumn)
{
    // A section keeps its hidden state through setColumnCount: columns the previous kind hid show again.
    for (int i = 0; i < visible && i < columnCount(); ++i)
        setColumnHidden(i, false);
    // An id column among the visible ones needs no extra columns.
    if (idColumn < visible)
        return;
    // Room for id, retired flag and rank. With 12 visible columns and an id column of 20 the count
    // becomes 23, and columns 12 to 22 are hidden, the unused gap included.
    setColumnCount(idColumn + 3);
    for (int i = visible; i < idColumn + 3; ++i)
        setColumnHidden(i, true);
}

void PlayerTable::setHiddenValues(QTreeWidgetItem* item, const CPlayer& player, int idColumn)
{
    const bool retired = player.InRetiredList != 0;
    item->setText(idColumn, QString::number(player.GetId()));
    item->setText(idColumn + 1, QString::number(retired ? 1 : 0));
    item->setText(idColumn + 2, QString::number(player.listRank));
    // The text columns are written for any item; the member exists only in TableItem, so other
    // item types go without it.
    if (auto* row = dynamic_cast<TableItem*>(item))
        row->isRetired = retired ? 1 : 0;
}

PlayerRowOptions playerRowOptionsOf(const PlayerTable& table)
{
    // A copy of the table's settings at this moment; later changes to the table do not reach it.
    PlayerRowOptions options;
    options.kind = table.tableKind;
    options.firstColumnMode = table.firstColumnMode;
    options.showTeamInName = table.showTeamInName != 0;
    options.statsLeagueId = table.statsLeagueId;
    return options;
}

TableItem* playerTableValueRow(PlayerTable* table, const QVector<QVariant>& values, bool dressed)
{
    // Constructing the item with the table appends it, so rows stand in the order of the calls.
    auto* item = new TableItem(table);
    for (int c = 0; c < values.size(); ++c) {
        // An invalid value leaves its cell without data. Valid ones keep their type, so a number
        // is stored as a number and not as text.
        if (values.at(c).isValid())
            item->setData(c, Qt::DisplayRole, values.at(c));
    }
    if (dressed)
        item->setIcon(0, QIcon(playerTableSkinIcon(QStringLiteral("icon_dressed"))));
    return item;
}
