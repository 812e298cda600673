// A structural check of a window as the player sees it: no visible widget sticks out of its parent (a scroll
// area's content excepted), visible siblings do not overlap (widgets that cover their whole parent, such as
// dialogs, panels the skin draws behind others, panels marked as shown over others and counter badges on their
// buttons excepted), no visible label is an empty text (labels the skin draws by their object name excepted), and the
// titles of a table's header stand on one line; and a check that every text the player reads fits the widget that
// shows it.
#pragma once

#include <QtCore/QStringList>

class QComboBox;
class QWidget;

namespace rkv_test {

// One line per problem, naming the widgets by class and object name; empty when the window is sound.
QStringList layoutProblems(const QWidget* root);

// One line per visible text that the player cannot read whole, naming the widget and the text: a label, button or
// combo box whose text in its font is wider than the room its style leaves for it (a wrapped label or a combo box:
// taller), a header section too narrow for its title or whose sort arrow lies over the title, and columns of a list
// that lie beyond a view that cannot scroll sideways to them. Empty when every text fits.
QStringList cutTexts(const QWidget* root);

// The entries of a combo box's list that its open list cuts: the list is opened, measured and closed again.
QStringList cutComboEntries(QComboBox* combo);

}  // namespace rkv_test
