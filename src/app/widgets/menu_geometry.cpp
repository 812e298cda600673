// The placement of pop-up menus inside the window or the screen.
#include "app/widgets/menu_geometry.h"

#include <algorithm>

namespace {

// One axis: the menu starts at the pointer, or ends at it when the far edge would be crossed; the area's edges
// win over both, the near edge last.
int fittedStart(int pointer, int extent, int areaStart, int areaEnd)
{
    int start = pointer;
    if (start + extent > areaEnd)
        start = pointer - extent >= areaStart ? pointer - extent : areaEnd - extent;
    return std::max(areaStart, std::min(start, areaEnd - extent));
}

}  // namespace

QPoint fittedMenuPosition(const QRect& area, const QPoint& pointer, const QSize& size)
{
    // QRect's right() and bottom() lie one pixel inside; the menu may end on the area's last pixel.
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    return QPoint(fittedStart(pointer.x(), size.width(), area.x(), areaRight),
                  fittedStart(pointer.y(), size.height(), area.y(), areaBottom));
}

QRect menuArea(const QRect& window, const QRect& screen, const QSize& size)
{
    if (window.isEmpty())
        return screen;
    const QRect visible = screen.isEmpty() ? window : window.intersected(screen);
    if (!visible.isEmpty() && size.width() <= visible.width() && size.height() <= visible.height())
        return visible;
    return screen.isEmpty() ? window : screen;
}
