// Table: columns and the click that tells the mouse button.
#include "ui/widgets/table.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>

Table::Table(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // The tree's own click signal reports the column; every click of a Table reports the button instead.
    disconnect(this, SIGNAL(clicked(QModelIndex)), this, SLOT(_q_emitItemClicked(QModelIndex)));
}

void Table::setColumns(const QList<int>& widths, const QStringList& labels)
{
    setColumnCount(widths.size());
    if (labels.isEmpty()) {
        setHeaderHidden(true);
    } else {
        setHeaderHidden(false);
        setHeaderLabels(labels);
    }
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
}

void Table::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    emit itemClicked(itemAt(event->pos()), event->button() == Qt::LeftButton ? 0 : 1);
}

Header::Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignHCenter);
    setMouseTracking(true);
}

TableItem::TableItem(QTreeWidget* parent) : QTreeWidgetItem(parent, 0) {}

bool TableItem::operator<(const QTreeWidgetItem& other) const
{
    return QTreeWidgetItem::operator<(other);
}
