// PersonnelTable: its frame, header style, paging and the rows of the profile views from the core's columns.
#include "ui/tables/personnel_table.h"
#include "ui/tables/row_flag.h"

#include "app/tables/personnel_columns.h"
#include "app/tables/table_header_style.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/column_tooltips.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/list_mouse.h"
#include "ui/widgets/table.h"
#include "world/orders/staff_table_orders.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// Fills a staff table with the columns of its tableKind and refills it after each sort. The owner
// sets staff, tableKind, title and page, then calls buildRows(), which also reads the current team
// from a global. Once initSorting() has connected the header, a click reaches
// customSortByColumn(), which reorders the staff list itself and calls buildRows() again, so a
// page is always cut from the sorted list. Presses and releases go through shared list helpers
// instead of Qt's own click relay.
Qt::Alignment headerAlignment(PersonnelAlign a)
{
    if (a == PersonnelAlign::Centre)
        return Qt::AlignHCenter;
    return a == PersonnelAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// Includes the vertical centring, which headerAlignment() leaves to its caller.
Qt::Alignment cellAlignment(PersonnelAlign a)
{
    if (a == PersonnelAlign::Centre)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return (a == PersonnelAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

PersonnelTable::PersonnelTable(QWidget* parent) : QTreeWidget(parent), dragPixmap(180, 20)
{
    setRootIsDecorated(false);
    setFocusPolicy(Qt::NoFocus);
    setDragEnabled(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    // setStyle() does not take ownership, so the style is made a child of the table and is deleted
    // with it.
    auto* style = new QCommonStyle;
    style->setParent(this);
    setStyle(style);
    dragPixmap.fill(Qt::transparent);
    dragPainter = std::make_unique<QPainter>(&dragPixmap);
    dragPainter->setFont(QFont(QStringLiteral("Roboto"), 10));
    dragPainter->setPen(Qt::black);
    // Clicks report the button, by the release handler.
    // string connect: QTreeWidget's own click relay is a private slot of Qt, named only by its text.
    disconnect(this, SIGNAL(clicked(QModelIndex)), this, SLOT(_q_emitItemClicked(QModelIndex)));
}

PersonnelTable::~PersonnelTable()
{
    // Ends the painting begun in the constructor while the pixmap still exists.
    dragPainter->end();
}

void PersonnelTable::initSorting()
{
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(true);
    header()->setSectionsClickable(true);
    // Meant to run once per table: each further call would add a connection, and one click would
    // then sort several times.
    connect(header(), &QHeaderView::sectionClicked, this, &PersonnelTable::customSortByColumn);
}

void PersonnelTable::setColumns(const QList<int>& widths, const QStringList& labels)
{
    // The sections must exist before their resize modes can be set.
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
    setHeaderHidden(labels.isEmpty());
    if (!labels.isEmpty())
        setHeaderLabels(labels);
}

void PersonnelTable::prepareTooltip(int col)
{
    const QTreeWidgetItem* item = headerItem();
    hoveredHeaderText = item && col >= 0 ? item->text(col) : QString();
    header()->setToolTip(columnHeaderToolTip(hoveredHeaderText));
}

void PersonnelTable::customSortByColumn(int column)
{
    clear();
    const bool ascending = header()->sortIndicatorOrder() == Qt::AscendingOrder;
    if (!staff.isEmpty())
        SortStaffTable(staff, tableKind, column, ascending, {g_CurrentLeagueId, g_CurrentTeam});
    // Stored even when the list is empty. sortPlayerTableAsStored() reads the same two globals, so
    // a sort here also affects the order a player table restores.
    g_SortColumn = column;
    g_SortAscending = ascending ? 1 : 0;
    // A column of -1 becomes 0; cast directly it would turn into 65535.
    firstColumnMode = uint16_t(qMax(0, column));
    buildRows();
}

void PersonnelTable::buildRows()
{
    clear();
    // Hidden while the rows and their flag widgets are added. The show() at the end is
    // unconditional, so a table that was hidden before the call becomes visible.
    hide();
    const CTeam* team = CTeam::get(g_CurrentTeam);
    setStyleSheet(tableHeaderStyleSheet(useTeamColors ? team : nullptr, false));
    if (isPersonnelKindWithColumns(tableKind)) {
        const QVector<PersonnelColumn> columns = personnelColumns(tableKind, title);
        QList<int> widths;
        QStringList labels;
        for (const PersonnelColumn& c : columns) {
            widths << c.width;
            labels << c.label;
        }
        setColumnCount(widths.size());
        setColumns(widths, labels);
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).header != PersonnelAlign::Default)
                // Centred in height like the player tables' titles, below the sort arrow at the section's top.
                model()->setHeaderData(i, Qt::Horizontal, int(headerAlignment(columns.at(i).header) | Qt::AlignVCenter),
                                       Qt::TextAlignmentRole);
        const bool profile = isPersonnelProfileKind(tableKind);
        if (profile) {
            // The program-wide sort roles these views leave for the next plain table that sorts without its own.
            g_SortRoleCapHit = 12;
            g_SortRoleNationName = 4;
            g_SortRoleOverall = 14;
            g_SortRolePotential = 15;
            g_SortRolePersonValue = 5;
        }
        const int idColumn = personnelIdColumn(tableKind);
        // The assignment and career views are not paged.
        for (int index : personnelPageRows(staff.size(), profile ? page : -1)) {
            // The index is a position in the whole staff list. Pages are cut before the checks
            // below, so a page of ten positions with two members not shown has eight rows.
            const CPersonal* member = staff.at(index);
            if (!member || !personnelRowShown(tableKind, *member))
                continue;
            auto* item = new QTreeWidgetItem(this);
            const QVector<PersonnelCell> cells = personnelCells(tableKind, *member);
            // Values from 9999 up count as no nation and are not looked up.
            const Nation* nation = member->nation < 9999 ? Nation::get(member->nation) : nullptr;
            // Stops at the shorter list, because columns.at(c) below must stay in range.
            for (int c = 0; c < cells.size() && c < columns.size(); ++c) {
                const PersonnelCell& cell = cells.at(c);
                // The first kind that matches wins: flag, icon, number, then plain text. Colour
                // and alignment are applied afterwards to whichever was chosen.
                if (cell.flag) {
                    auto* flag = new QLabel(this);
                    flag->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
                    const QPixmap picture = rowFlag(nation);
                    if (!picture.isNull())
                        flag->setPixmap(picture);
                    else
                        flag->setText(QStringLiteral("-"));  // no nation, or one without a flag picture
                    if (nation)
                        flag->setToolTip(nation->GetName());
                    // The tree takes ownership of the label and removes it with its row. The item
                    // must already be in the tree, which its constructor saw to.
                    setItemWidget(item, c, flag);
                } else if (cell.icon) {
                    if (nation)
                        item->setIcon(c, QIcon(rowFlag(nation)));
                } else if (cell.number) {
                    // Stored as an int, not as text: "12" becomes 12, and text that toInt() cannot
                    // read becomes 0.
                    item->setData(c, Qt::DisplayRole, cell.text.toInt());
                } else {
                    item->setText(c, cell.text);
                }
                if (cell.colour.isValid())
                    item->setForeground(c, cell.colour);
                if (columns.at(c).cell != PersonnelAlign::Default)
                    item->setTextAlignment(c, int(cellAlignment(columns.at(c).cell)));
            }
            // Written after the cells, so the id replaces anything a cell put in this column.
            item->setData(idColumn, Qt::DisplayRole, member->GetId());
        }
    }
    show();
}

void PersonnelTable::mousePressEvent(QMouseEvent* event)
{
    // The base class sees the press only when the helper has not kept it.
    if (!keepDragPress(*this, *event, pressPos))
        QTreeWidget::mousePressEvent(event);
}

void PersonnelTable::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler is not called, so clicks are reported by the helper alone.
    reportListRelease(*this, *event);
}

void PersonnelTable::mouseMoveEvent(QMouseEvent* event)
{
    // Staff members are not dragged: without dragging the move is dropped, so no hover processing runs.
    if (!dragEnabled() || event->buttons() != Qt::LeftButton)
        return;
}
