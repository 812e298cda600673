// Pop-up menus opened at the pointer with the whole menu inside the window (or the screen, when it is too small).
#pragma once

#include <QtCore/QPoint>

class QAction;
class QMenu;

// The corner the menu opens at for the pointer at `globalPos`: its size once polished, kept inside its window.
QPoint menuPositionInWindow(QMenu* menu, const QPoint& globalPos);
// QMenu::exec and QMenu::popup at that corner.
QAction* execMenuInWindow(QMenu* menu, const QPoint& globalPos);
void popupMenuInWindow(QMenu* menu, const QPoint& globalPos);
