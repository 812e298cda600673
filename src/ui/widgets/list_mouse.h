// The mouse rules the program's lists share: the place of a press while dragging is on, and what a release reports.
#pragma once

#include "app/navigation/screen_history.h"

#include <QtGui/QMouseEvent>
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
