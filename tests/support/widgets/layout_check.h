// A structural check of a window as the player sees it: no visible widget sticks out of its parent, visible
// siblings do not overlap (widgets that cover their whole parent, such as dialogs, excepted), and no visible label
// is an empty text.
#pragma once

#include <QtCore/QStringList>

class QWidget;

namespace rkv_test {

// One line per problem, naming the widgets by class and object name; empty when the window is sound.
QStringList layoutProblems(const QWidget* root);

}  // namespace rkv_test
