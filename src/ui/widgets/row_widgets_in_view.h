// RowWidgetsInView: the cell widgets of a table's rows, built as each row comes into view.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>

#include <functional>

class QEvent;
class QTreeWidget;
class QTreeWidgetItem;

// A table of hundreds of rows with a widget in several cells of each took most of a second to open (and about as
// long to close), while the player sees a few dozen rows at a time: a row's widgets wait until the row comes into
// view. The rows in view are built when the owner asks (`buildInView`, once the table is filled), the others as the
// view grows to them, the rows are sorted or the view is scrolled (then with the screenful after the view, so that
// the next page is there at once). A refill or a removal of a row lets go of what waited for it; a row under another
// is built at once. Made a child of its table.
class RowWidgetsInView : public QObject
{
public:
    explicit RowWidgetsInView(QTreeWidget& table);

    // `build` makes the row's widgets, now when the row is under another, else once the row comes into view.
    void defer(QTreeWidgetItem* item, std::function<void()> build);
    // Builds the waiting rows in view; nothing when none waits.
    void buildInView();
    // Lets go of every waiting row unbuilt (the owner of what the builds name goes first).
    void forget() { m_rows.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The waiting rows from the first in view down through `screenfuls` heights of the view.
    void buildFromView(int screenfuls);

    QTreeWidget& m_table;
    QHash<const QTreeWidgetItem*, std::function<void()>> m_rows;
};
