// Where a pop-up menu opens so that the whole of it lies inside the window (or the screen, when the window is too
// small for it): the corner at the pointer, flipped to the other side of the pointer or pushed back inside where the
// menu would run over an edge.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

// The top-left corner for a menu of `size` asked for at `pointer`, kept inside `area`. A menu wider or taller than
// the area starts at the area's left or top edge, so its title and first entries stay in view.
QPoint fittedMenuPosition(const QRect& area, const QPoint& pointer, const QSize& size);

// The area a menu is kept in: the window where the menu fits in it, otherwise the screen (both in the same
// coordinates); the screen alone when the window is empty.
QRect menuArea(const QRect& window, const QRect& screen, const QSize& size);
