// The parts the screens built round a player list share: their place under the top bar, the action button's style,
// the action buttons and status line, and the list's links to the screen's slots.
#pragma once

#include "ui/tables/player_table.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

// Sets the screen over the content area of its parent, below the top bar; nothing happens without a parent, and a
// screen already in place is not moved (no resize event of its own).
void placeInContentArea(QWidget* screen);

// The style of the light blue action buttons (object name "action_button"), with `extra` rules after it.
QString actionButtonStyle(const char* extra = nullptr);

// An action button: the object name "action_button", its place, the small drop shadow and the given style sheet.
QPushButton* makeActionButton(const QString& text, QWidget* parent, const QRect& geometry, const QString& style);

// The status line across the foot of `background` (object name "NumberLabel"), styled by `style`.
QLabel* makeStatusLine(QWidget* background, const char* style);

// Links a player list to the screen's slots of the same names: a click opens the player, hovering shows and leaving
// closes the card, and the list's back and next buttons go on to the screen's.
template <class Screen>
void connectPlayerListToScreen(PlayerTable* list, Screen* screen)
{
    QObject::connect(list, &PlayerTable::itemClicked, screen, &Screen::OpenPlayerSlot);
    QObject::connect(list, &PlayerTable::itemEntered, screen,
                     qOverload<QTreeWidgetItem*, int>(&Screen::OpenPlayerPopup));
    QObject::connect(list, &PlayerTable::ClosePlayerPopup, screen, &Screen::ClosePlayerPopup);
    QObject::connect(list, &PlayerTable::BackSlotClicked, screen, &Screen::BackSlotClicked);
    QObject::connect(list, &PlayerTable::NextSlotClicked, screen, &Screen::NextSlotClicked);
}
