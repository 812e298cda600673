// TeamTable: header, rows and totals from the core's team columns, and the sort that keeps the shared sort state.
#include "ui/tables/team_table.h"

#include "app/tables/team_table_columns.h"
#include "app/navigation/app_globals.h"
#include "foundation/column_tooltips.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>

// Shows club statistics as numbered rows with a totals row at the end. The sort works on the
// `teams` list itself, not on the items: a header click reaches customSortByColumn, which reorders
// the list, records column and order in the shared globals and calls buildRows to make all rows
// anew. Qt's own item sorting stays off, as it would move the totals row among the clubs.
TeamTable::TeamTable(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSortingEnabled(false);
    setDragEnabled(false);
}

void TeamTable::initSorting()
{
    header()->setSortIndicatorShown(true);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    // The unique connection keeps a second call of initSorting from sorting and rebuilding twice
    // for each click.
    connect(header(), &QHeaderView::sectionClicked, this, &TeamTable::customSortByColumn, Qt::UniqueConnection);
}

void TeamTable::buildRows()
{
    clear();
    const QStringList headers = teamTableHeaders(tableKind);
    const QList<int> widths = teamTableWidths(tableKind);
    // The count is the same for each kind: the last column holds the team id and the columns
    // between it and the headers stay hidden.
    setColumnCount(kTeamTableIdColumn + 1);
    // setHeaderLabels writes only the labels it is given, so the blanks are needed to overwrite
    // those of a former kind with more columns.
    QStringList labels = headers;
    while (labels.size() <= kTeamTableIdColumn)
        labels.append(QString());
    setHeaderLabels(labels);
    for (int c = 0; c <= kTeamTableIdColumn; ++c) {
        const bool shown = c < headers.size();
        setColumnHidden(c, !shown);
        if (!shown)
            continue;
        // A width below 1 marks a column that takes up the remaining space. The widths need an
        // entry for each header, as they are read by the same index.
        if (widths.at(c) < 1) {
            header()->setSectionResizeMode(c, QHeaderView::Stretch);
        } else {
            header()->setSectionResizeMode(c, QHeaderView::Fixed);
            header()->resizeSection(c, widths.at(c));
        }
        headerItem()->setTextAlignment(c, c <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    auto align = [&headers](QTreeWidgetItem* item) {
        for (int c = 0; c < headers.size(); ++c)
            item->setTextAlignment(c, c <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    };
    int number = 0;
    QList<CTeam*> shown;
    for (CTeam* team : qAsConst(teams)) {
        TeamTableCells cells;
        // A skipped club uses up no number and stays out of the totals: of three clubs with the
        // second skipped, the rows are 1 and 2.
        if (!team || !teamTableCells(*team, tableKind, tournament, cells))
            continue;
        shown.append(team);
        auto* item = new TableItem(this);
        item->setText(0, QString::number(++number));
        // Starts at 1 because column 0 already holds the row number.
        for (int c = 1; c < cells.texts.size(); ++c)
            item->setText(c, cells.texts.at(c));
        item->setText(kTeamTableIdColumn, QString::number(team->id));
        item->setIcon(1, QIcon(QPixmap::fromImage(team->GetLogo())));
        align(item);
    }
    auto* totals = new TableItem(this);
    const QStringList cells = teamTableTotals(shown, tableKind, tournament);
    for (int c = 0; c < cells.size(); ++c)
        totals->setText(c, cells.at(c));
    // Stands where the other rows hold a team id, so the totals row can be told from a club.
    totals->setText(kTeamTableIdColumn, QStringLiteral("-1"));
    align(totals);
}

void TeamTable::customSortByColumn(int column)
{
    const bool ascending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
    sortTeamTableTeams(teams, tableKind, column, ascending, tournament);
    g_SortColumn = column;
    g_SortAscending = ascending ? 1 : 0;
    buildRows();
}

void TeamTable::prepareTooltip(int col)
{
    const QTreeWidgetItem* item = headerItem();
    header()->setToolTip(columnHeaderToolTip(item && col >= 0 ? item->text(col) : QString()));
}

void TeamTable::mouseReleaseEvent(QMouseEvent* event)
{
    // Null where no row lies under the pointer, and it is passed on as it is, so slots of
    // itemClicked have to allow for it.
    QTreeWidgetItem* item = itemAt(event->pos());
    switch (event->button()) {
    // The second argument tells the button and not the column clicked.
    case Qt::LeftButton: emit itemClicked(item, 0); break;
    case Qt::BackButton: emit BackSlotClicked(); break;
    case Qt::ForwardButton: emit NextSlotClicked(); break;
    default: emit itemClicked(item, 1); break;
    }
    // The base handler is not called, so the view does not send its own itemClicked as well.
    event->accept();
}
