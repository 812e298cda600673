// PlayerTable: construction, the header's sorting and tool tips, the width rule, the mouse and the drag of a player.
#include "ui/tables/player_table.h"
#include "ui/widgets/list_mouse.h"

#include "app/navigation/app_globals.h"
#include "app/tables/player_table_cells.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/column_tooltips.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QHeaderView>

PlayerTable::PlayerTable(QWidget* parent) : QTreeWidget(parent), dragPixmap(180, 20)
{
    setRootIsDecorated(false);
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setUniformRowHeights(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header()->setStretchLastSection(false);
    setAlternatingRowColors(true);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    auto* style = new QCommonStyle;
    style->setParent(this);
    setStyle(style);
    dragPixmap.fill(Qt::transparent);
    // Clicks are reported with the button, by the release handler.
    // string connect: QTreeWidget's own click relay is a private slot of Qt, named only by its text.
    disconnect(this, SIGNAL(clicked(QModelIndex)), this, SLOT(_q_emitItemClicked(QModelIndex)));
}

PlayerTable::~PlayerTable() = default;

void PlayerTable::initSorting()
{
    teamId = -1;
    QHeaderView* view = header();
    view->setStretchLastSection(false);
    view->setSortIndicatorShown(true);
    view->setSectionsClickable(true);
    connect(view, &QHeaderView::sectionClicked, this, &PlayerTable::customSortByColumn, Qt::UniqueConnection);
}

bool PlayerTable::setColumns(const QList<int>& widths, const QStringList& labels, int tableWidth)
{
    const QList<int> sizes = playerTableSectionSizes(widths, tableWidth);
    QHeaderView* view = header();
    // Narrow columns keep the width the rule gives them, below the header's minimum for its font.
    view->setMinimumSectionSize(1);
    for (int i = 0; i < sizes.size(); ++i)
        view->resizeSection(i, sizes.at(i));
    if (labels.isEmpty()) {
        setHeaderHidden(true);
    } else {
        setHeaderHidden(false);
        setHeaderLabels(labels);
    }
    return true;
}

void PlayerTable::prepareTooltip(int col)
{
    const QTreeWidgetItem* item = headerItem();
    hoveredHeaderText = item && col >= 0 ? item->text(col) : QString();
    header()->setToolTip(columnHeaderToolTip(hoveredHeaderText));
}

CPlayer* PlayerTable::dragPlayerOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    bool ok = false;
    const int id = item->text(g_DragIdColumn).toInt(&ok);
    return ok ? CPlayer::get(id) : nullptr;
}

void PlayerTable::mousePressEvent(QMouseEvent* event)
{
    if (!dragEnabled()) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    m_dragArmed = false;
    m_refusedPlayer = -1;
    if (event->button() != Qt::LeftButton)
        return;
    m_leftDown = true;
    m_pressAt = event->pos();
    const CPlayer* player = dragPlayerOf(itemAt(event->pos()));
    if (!player)
        return;
    const CTeam* shown = shownTeam ? shownTeam : CTeam::get(g_CurrentTeam);
    const bool anyPlayer = shown && shown->teamType != TEAM_TYPE_CLUB;
    if (!player->Dressed && !anyPlayer) {
        m_refusedPlayer = player->GetId();
        return;
    }
    dragStartPos[0] = event->pos().x();
    dragStartPos[1] = event->pos().y();
    m_dragArmed = true;
}

void PlayerTable::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragArmed = false;
    const bool dragged = dragEnabled() && m_leftDown &&
                         (event->pos() - m_pressAt).manhattanLength() >= QApplication::startDragDistance();
    m_leftDown = false;
    m_refusedPlayer = -1;
    QTreeWidgetItem* item = itemAt(event->pos());
    switch (event->button()) {
    case Qt::LeftButton:
        clickedColumn = columnAt(event->pos().x());
        // A press dragged away from its row was meant to move the player: it opens nothing.
        if (!dragged)
            emit itemClicked(item, 0);
        break;
    case Qt::RightButton: emit itemClicked(item, 1); break;
    case Qt::BackButton:
        if (canGoBackInHistory())
            emit BackSlotClicked();
        break;
    case Qt::ForwardButton:
        if (canGoForwardInHistory())
            emit NextSlotClicked();
        break;
    default: break;
    }
}

void PlayerTable::mouseMoveEvent(QMouseEvent* event)
{
    keepPointerForPopups(*this, *event);
    if (!dragEnabled() || event->buttons() != Qt::LeftButton) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // A drag begun on a player this list does not let go: the screen hears of it once, to say why.
    if (m_refusedPlayer >= 0 &&
        (event->pos() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        const int refused = m_refusedPlayer;
        m_refusedPlayer = -1;
        emit dragRefused(refused);
        return;
    }
    // Only a press that armed a drag starts one, on the first small move after it.
    QTreeWidgetItem* item = m_dragArmed ? rowToDrag(*this, *event, dragStartPos) : nullptr;
    if (!item)
        return;
    CPlayer* player = dragPlayerOf(item);
    if (!player)
        return;
    m_dragArmed = false;
    // The picture is painted afresh for each drag: a painter kept open on it would paint into the drag's copy.
    dragPixmap.fill(Qt::transparent);
    {
        QPainter painter(&dragPixmap);
        painter.setFont(QFont(QStringLiteral("Roboto"), 10));
        painter.setPen(Qt::black);
        painter.drawText(QRect(20, 0, 160, 20), player->GetFullName());
    }
    QDrag* drag = makeRowDrag(this, *item);
    drag->setPixmap(dragPixmap);
    emit dragStarted(player->GetId());
    runDrag(drag);
}

void PlayerTable::runDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

void PlayerTable::leaveEvent(QEvent* event)
{
    emit ClosePlayerPopup();
    QTreeWidget::leaveEvent(event);
}

void sortPlayerTableAsStored(PlayerTable& table)
{
    QHeaderView* view = table.header();
    view->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    table.customSortByColumn(view->sortIndicatorSection());
}
