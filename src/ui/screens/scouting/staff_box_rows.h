// The box rows of the staff pages: a caption and a named value label of one class, and the filling of a value by
// its object name (a text, a link or a nation's flag).
#pragma once

#include <QtCore/QString>

class BackgroundLabel;
class QLabel;
class QWidget;

// A row in a box: the caption at (0, y, split, 20) and the value at (split, y, width - split, 20), both of the
// alternate row class when `alternate` is set. Returns the value label (whose links the screen connects itself).
QLabel* addStaffBoxRow(QWidget* box, int y, int split, int width, bool alternate, const QString& caption,
                       const QString& valueName);

// Finds the value label by object name under the screen and shows the text, or the nation's flag for an index of
// 0 or more (the text then stays empty). Nothing for a name the screen does not have.
void setStaffBoxValue(QWidget* screen, const QString& objectName, const QString& text, int nationFlag = -1);

// A box's title over the box's own width less `reserve` (the room of the box's selectors), hidden while empty.
void fitStaffBoxTitle(BackgroundLabel* box, int reserve = 0);
