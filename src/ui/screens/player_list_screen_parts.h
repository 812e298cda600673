// The parts the screens built round a player list share: their place under the top bar, the action button's style,
// the action buttons and status line, the list's links to the screen's slots, its card on hover, its column-set and
// game-type boxes and its row menu.
#pragma once

#include "ui/tables/player_table.h"

#include <QtCore/QString>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidgetItem>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRect;
class QWidget;

// Sets the screen over the content area of its parent, below the top bar; nothing happens without a parent, and a
// screen already in place is not moved (no resize event of its own).
void placeInContentArea(QWidget* screen);

// Whether the game hides ratings (blind mode): the lists then offer only the column sets that show none.
bool listsUnderFogOfWar();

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

// Hovering a cell of a list whose player name stands in column 2: over the name the screen asks for the card of the
// row's player (the id in `idColumn`, none when it is negative), over any other cell for the card to close.
template <class Screen>
void relayRowPopup(Screen* screen, QTreeWidgetItem* item, int column, int idColumn)
{
    if (!item)
        return;
    if (column != 2) {
        emit screen->ClosePlayerPopup();
        return;
    }
    const int id = item->text(idColumn).toInt();
    if (id >= 0)
        emit screen->OpenPlayerPopup(id, false);
}

// A column set chosen in a list's box: a known set (not negative) replaces `columnSet`, and the list sorts again by
// its first column either way.
void takeColumnSetChoice(int& columnSet, int set);

// The game type of a season-part box's entry: 5 for the play-offs' entry, 1 (the regular season) for any other.
int gameTypeOfEntry(const QComboBox* box, int index);

// Adds an entry to a row menu, named for the tests that find it, calling the screen's slot.
template <class Screen>
QAction* addMenuEntry(QMenu* menu, const QString& text, const char* name, Screen* screen, void (Screen::*slot)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, screen, slot);
    return action;
}

// Shows a row menu at the pointer, unless nothing in it applies to the row.
void execUnlessEmpty(QMenu* menu);
