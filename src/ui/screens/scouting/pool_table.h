// The refresh steps the draft screen and active scouting share for their player pool: the table and its choice boxes.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <QtWidgets/QComboBox>

class PlayerTable;

// Hides and empties the pool table and forgets its sort roles, before the screen sets its players and columns.
void clearPoolTable(PlayerTable& table);

// Shows the filled pool table sorted as stored, with the id columns of its kind set; returns the id column (-1 for
// a kind without one), which the screen keeps for its clicks.
int showPoolTable(PlayerTable& table);

// Brings the row the user last clicked back into view, if the refilled table still has it.
void scrollPoolTableToRow(PlayerTable& table, int row);

// Fills a choice box from a screen's entries: an entry of a negative value is a separator, the others are added with
// their label in the screen's own translation context; the first entry of `current` is selected.
template <typename Entry, typename ValueOf>
void fillPoolChoiceBox(QComboBox& box, const QList<Entry>& entries, int current, const QMetaObject& screen,
                       ValueOf valueOf)
{
    box.clear();
    int selected = 0;
    for (const Entry& entry : entries) {
        const int value = valueOf(entry);
        if (value < 0) {
            box.insertSeparator(box.count());
            continue;
        }
        if (value == current && selected == 0)
            selected = box.count();
        box.addItem(screen.tr(entry.label, nullptr), value);
    }
    box.setCurrentIndex(selected);
}
