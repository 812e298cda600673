// Finding the controls of a dialog as a user sees them: a visible button by its text, a club in a team menu.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <cstdint>

namespace rkv_test {

// The visible push button with this text (pages of one dialog share object names such as "dialog_button_ok").
inline QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisibleTo(parent))
            return button;
    return nullptr;
}

// The action of a team menu (or its league sub-menus) that chooses this club; null when it is not offered.
inline QAction* teamAction(QMenu* menu, int32_t teamId)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = teamAction(sub, teamId))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == teamId && teamId >= 0) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace rkv_test
