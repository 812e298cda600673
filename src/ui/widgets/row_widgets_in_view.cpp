// RowWidgetsInView: the waiting rows of a table, built from its view as it is filled, scrolled, sorted or resized.
#include "ui/widgets/row_widgets_in_view.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

// Keeps one build function per waiting top-level row and runs it when a walk down the view reaches
// that row. Scrolling, layout changes and viewport resizes start the walk, as does the owner's
// call to buildInView. Model resets and row removals drop entries first, because the keys are bare
// item pointers that must not outlive their items.
RowWidgetsInView::RowWidgetsInView(QTreeWidget& table) : QObject(&table), m_table(table)
{
    connect(table.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildFromView(2); });
    QAbstractItemModel* model = table.model();
    connect(model, &QAbstractItemModel::layoutChanged, this, &RowWidgetsInView::buildInView);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &RowWidgetsInView::forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid() || m_rows.isEmpty())
                    return;
                for (int row = first; row <= last; ++row)
                    m_rows.remove(m_table.topLevelItem(row));
            });
    table.viewport()->installEventFilter(this);
}

void RowWidgetsInView::defer(QTreeWidgetItem* item, std::function<void()> build)
{
    if (!item || !build)
        return;
    // Only a top-level row waits: the removals followed are the table's own rows'.
    if (item->parent()) {
        build();
        return;
    }
    // Deferring the same item again replaces its earlier build.
    m_rows.insert(item, std::move(build));
}

void RowWidgetsInView::buildInView()
{
    buildFromView(1);
}

bool RowWidgetsInView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_table.viewport())
        buildInView();
    return QObject::eventFilter(watched, event);
}

void RowWidgetsInView::buildFromView(int screenfuls)
{
    if (m_rows.isEmpty())
        return;
    // With a view 400 high, one screenful builds rows whose top is at 400 or less, two reach 800.
    const int reach = screenfuls * std::max(1, m_table.viewport()->height());
    QTreeWidgetItem* row = m_table.itemAt(0, 0);
    if (!row)
        row = m_table.topLevelItem(0);
    for (; row && !m_rows.isEmpty(); row = m_table.itemBelow(row)) {
        if (m_table.visualItemRect(row).top() > reach)
            break;
        const auto waiting = m_rows.find(row);
        if (waiting == m_rows.end())
            continue;
        // The entry leaves the hash before the build runs, so a build that calls defer or forget
        // cannot disturb an iterator still in use.
        const std::function<void()> build = std::move(waiting.value());
        m_rows.erase(waiting);
        build();
    }
}
