// The mouse rules the program's lists share: the place of a press while dragging is on, the row a move drags, and
// what a release reports.
#pragma once

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/text_drag.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

// A list that drags takes the press itself and keeps where a left press began (the drag starts from there); true
// when it did, false when the press is the tree's own.
inline bool keepDragPress(const QTreeWidget& list, const QMouseEvent& event, int (&pressPos)[2])
{
    if (!list.dragEnabled())
        return false;
    if (event.button() == Qt::LeftButton) {
        pressPos[0] = event.pos().x();
        pressPos[1] = event.pos().y();
    }
    return true;
}

// A move over a list keeps the pointer's place for the popups, in the coordinates of the list's parent.
inline void keepPointerForPopups(const QTreeWidget& list, const QMouseEvent& event)
{
    g_LastMousePos = list.parentWidget() ? list.viewport()->mapTo(list.parentWidget(), event.pos()) : event.pos();
}

// The row a left-button move of a dragging list drags: the item under the pointer on the first small move after
// the press; a pointer already far from the press, or over empty space, drags nothing (null).
inline QTreeWidgetItem* rowToDrag(const QTreeWidget& list, const QMouseEvent& event, const int (&pressPos)[2])
{
    const QPoint moved = event.pos() - QPoint(pressPos[0], pressPos[1]);
    if (moved.manhattanLength() >= QApplication::startDragDistance())
        return nullptr;
    return list.itemAt(event.pos());
}

// The drag of a list row: the row's id from the drag id column, as "0/<id>".
inline QDrag* makeRowDrag(QObject* source, const QTreeWidgetItem& row)
{
    return makeTextDrag(source, QStringLiteral("%1/%2").arg(0).arg(row.text(g_DragIdColumn)));
}

// A release reports the item under the mouse with the button in place of the column (0 left, 1 any other); the
// back and forward buttons step through the history where there is a step to take.
template <class List>
void reportListRelease(List& list, const QMouseEvent& event)
{
    emit list.itemClicked(list.itemAt(event.pos()), event.button() == Qt::LeftButton ? 0 : 1);
    if (event.button() == Qt::BackButton && canGoBackInHistory())
        emit list.BackSlotClicked();
    else if (event.button() == Qt::ForwardButton && canGoForwardInHistory())
        emit list.NextSlotClicked();
}
