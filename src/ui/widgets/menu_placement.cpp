// Pop-up menus kept inside the window: the size measured before the menu opens, the corner placed by the rule of
// app/widgets/menu_geometry.h.
#include "ui/widgets/menu_placement.h"

#include "app/widgets/menu_geometry.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

// Works out where a menu should open before it is shown, from its size, its owner's window and the
// screen under the pointer; the exec and popup helpers open it there, and do nothing for a null
// menu.
QPoint menuPositionInWindow(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return globalPos;
    // Polishing applies the style first, since fonts and padding change the size hint.
    menu->ensurePolished();
    const QSize size = menu->sizeHint();
    const QWidget* owner = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
    const QRect window = owner ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()) : QRect();
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen && owner)
        screen = owner->screen();
    // Reached when the point lies on no screen and the menu has no owner window.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : QRect();
    return fittedMenuPosition(menuArea(window, screenArea, size), globalPos, size);
}

QAction* execMenuInWindow(QMenu* menu, const QPoint& globalPos)
{
    return menu ? menu->exec(menuPositionInWindow(menu, globalPos)) : nullptr;
}

void popupMenuInWindow(QMenu* menu, const QPoint& globalPos)
{
    if (menu)
        menu->popup(menuPositionInWindow(menu, globalPos));
}
