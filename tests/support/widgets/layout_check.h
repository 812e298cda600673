// A structural check of a window as the player sees it: no visible widget sticks out of its parent (a scroll
// area's content excepted), visible siblings do not overlap (widgets that cover their whole parent, such as
// dialogs, panels the skin draws behind others and counter badges on their buttons excepted), and no visible label
// is an empty text (labels the skin draws by their object name excepted).
#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace rkv_test {

// One line per problem, naming the widgets by class and object name; empty when the window is sound.
QStringList layoutProblems(const QWidget* root);

}  // namespace rkv_test
