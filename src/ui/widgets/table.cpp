// Table: construction, columns, header style and tool tips, the mouse and the drag; the headers' hover and the row order.
#include "ui/widgets/table.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/tables/table_header_style.h"
#include "app/tables/table_sort_roles.h"
#include "foundation/column_tooltips.h"
#include "ui/widgets/list_mouse.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

int g_SortRolePositionName = 0;
int g_SortRoleLastName = 0;
int g_SortRoleOverall = -1;
int g_SortRolePotential = -1;
int g_SortRolePersonValue = -1;
int g_SortRoleNationName = -1;
int g_SortRoleNationPopulation = -1;
int g_SortRoleCapHit = -1;
int g_SortRoleNumber1 = -1;
int g_SortRoleNumber2 = -1;
int g_SortRoleNumber3 = -1;
int g_SortRoleNumber4 = -1;
int g_SortRoleNumber5 = -1;
int g_SortRoleHomeAttendanceTotal = -1;
int g_SortRoleAwayAttendanceTotal = -1;
int g_SortRoleHomeAttendanceAverage = -1;
int g_SortRoleAwayAttendanceAverage = -1;

void clearTableSortRoles()
{
    for (int* role : {&g_SortRolePositionName, &g_SortRoleLastName, &g_SortRoleOverall, &g_SortRolePotential,
                      &g_SortRolePersonValue, &g_SortRoleNationName, &g_SortRoleNationPopulation, &g_SortRoleCapHit,
                      &g_SortRoleNumber1, &g_SortRoleNumber2, &g_SortRoleNumber3, &g_SortRoleNumber4,
                      &g_SortRoleNumber5, &g_SortRoleHomeAttendanceTotal, &g_SortRoleAwayAttendanceTotal,
                      &g_SortRoleHomeAttendanceAverage, &g_SortRoleAwayAttendanceAverage})
        *role = -1;
}

Table::Table(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setFocusPolicy(Qt::NoFocus);
    // Moves are followed without a button held, for the popup position.
    setMouseTracking(true);
    setDragEnabled(false);
    header()->setStretchLastSection(false);
    // The look (uniform rows, scroll bars as needed, no alternating colours, selection, the application's style)
    // stays as the home boxes, dialogs and inbox built on it expect; each sets its own where it differs.
    setUniformRowHeights(true);
    // The tree's own click signal reports the column; every click of a Table reports the button instead.
    // string connect: QTreeWidget's own click relay is a private slot of Qt, named only by its text.
    disconnect(this, SIGNAL(clicked(QModelIndex)), this, SLOT(_q_emitItemClicked(QModelIndex)));
}

bool Table::setColumns(const QList<int>& widths, const QStringList& labels)
{
    setColumnCount(widths.size());
    QHeaderView* view = header();
    view->setStretchLastSection(false);
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) < 1) {
            view->setSectionResizeMode(i, QHeaderView::Stretch);
        } else {
            view->setSectionResizeMode(i, QHeaderView::Fixed);
            view->resizeSection(i, widths.at(i));
        }
    }
    if (labels.isEmpty()) {
        setHeaderHidden(true);
    } else {
        setHeaderHidden(false);
        setHeaderLabels(labels);
    }
    return true;
}

void Table::setHeaderStyle(CTeam* team, CLeague*)
{
    setStyleSheet(tableHeaderStyleSheet(team, false));
}

void Table::prepareTooltip(int col)
{
    const QTreeWidgetItem* item = headerItem();
    hoveredHeaderText = item && col >= 0 ? item->text(col) : QString();
    header()->setToolTip(columnHeaderToolTip(hoveredHeaderText));
}

void Table::mousePressEvent(QMouseEvent* event)
{
    if (!keepDragPress(*this, *event, pressPos))
        QTreeWidget::mousePressEvent(event);
}

void Table::mouseReleaseEvent(QMouseEvent* event)
{
    reportListRelease(*this, *event);
}

void Table::mouseMoveEvent(QMouseEvent* event)
{
    keepPointerForPopups(*this, *event);
    if (!dragEnabled() || event->buttons() != Qt::LeftButton) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    if (QTreeWidgetItem* item = rowToDrag(*this, *event, pressPos))
        runDrag(makeRowDrag(this, *item));
}

void Table::runDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

void Table::leaveEvent(QEvent* event)
{
    emit ClosePlayerPopup();
    QTreeWidget::leaveEvent(event);
}

namespace {

void setUpHeader(QHeaderView* header)
{
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Centred both ways: a title left at the top of its section stands above its neighbours set to the middle.
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setMouseTracking(true);
}

}  // namespace

Header::Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setUpHeader(this);
}

// The base handler is left out, so the header shows no hover effect of its own.
void Header::mouseMoveEvent(QMouseEvent* event)
{
    hoveredSection = logicalIndexAt(event->pos());
    emit changeEnter(hoveredSection);
}

void Header::leaveEvent(QEvent* event)
{
    emit changeLeave();
    QHeaderView::leaveEvent(event);
}

HeaderPlayerTable::HeaderPlayerTable(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setUpHeader(this);
}

void HeaderPlayerTable::mouseMoveEvent(QMouseEvent* event)
{
    hoveredSection = logicalIndexAt(event->pos());
    emit changeEnter(hoveredSection);
}

void HeaderPlayerTable::leaveEvent(QEvent* event)
{
    emit changeLeave();
    QHeaderView::leaveEvent(event);
}

TableItem::TableItem(QTreeWidget* parent) : QTreeWidgetItem(parent, 0) {}

namespace {

struct RoleColumn
{
    const int* column;
    TableSortRole role;
};

// In the order the roles are tried.
const RoleColumn kRoleColumns[] = {
    {&g_SortRolePositionName, TableSortRole::PositionName},
    {&g_SortRoleLastName, TableSortRole::LastName},
    {&g_SortRoleOverall, TableSortRole::Overall},
    {&g_SortRolePotential, TableSortRole::Potential},
    {&g_SortRolePersonValue, TableSortRole::PersonValue},
    {&g_SortRoleNationName, TableSortRole::NationName},
    {&g_SortRoleNationPopulation, TableSortRole::NationPopulation},
    {&g_SortRoleCapHit, TableSortRole::CapHit},
    {&g_SortRoleNumber1, TableSortRole::Number},
    {&g_SortRoleNumber2, TableSortRole::Number},
    {&g_SortRoleNumber3, TableSortRole::Number},
    {&g_SortRoleNumber4, TableSortRole::Number},
    {&g_SortRoleNumber5, TableSortRole::Number},
    {&g_SortRoleHomeAttendanceTotal, TableSortRole::HomeAttendanceTotal},
    {&g_SortRoleAwayAttendanceTotal, TableSortRole::AwayAttendanceTotal},
    {&g_SortRoleHomeAttendanceAverage, TableSortRole::HomeAttendanceAverage},
    {&g_SortRoleAwayAttendanceAverage, TableSortRole::AwayAttendanceAverage},
};

TableSortRole roleOfColumn(int column)
{
    if (column < 0)
        return TableSortRole::None;
    for (const RoleColumn& entry : kRoleColumns) {
        if (*entry.column == column)
            return entry.role;
    }
    return TableSortRole::None;
}

TableSortRow sortRowOf(const QTreeWidgetItem& item, int column)
{
    TableSortRow row;
    // An id that is not a number reads as 0.
    row.id = item.text(g_IdColumn).toInt();
    const auto* tableItem = dynamic_cast<const TableItem*>(&item);
    row.retired = tableItem && tableItem->isRetired;
    row.value = item.data(column, Qt::DisplayRole);
    return row;
}

}  // namespace

bool TableItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    g_SortColumnNow = column;
    return tableRowLess(roleOfColumn(column), sortRowOf(*this, column), sortRowOf(other, column));
}
