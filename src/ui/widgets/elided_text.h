// Texts shortened to fit the widget that shows them.
#pragma once

#include <QtCore/QString>

class QPushButton;
class QWidget;

// The text cut at its end with an ellipsis so that it fits the widget's current width in the widget's font;
// a text that fits comes back unchanged. Without a widget the text comes back unchanged.
QString elideText(const QString& text, const QWidget* widget);

// Fits a name into `room` pixels of a widget: the skin's font of the widget shrinks a pixel at a time, down to
// `smallestPixelSize`, until the text fits; a text still too wide at that size is cut at its end with an ellipsis,
// and the whole text becomes the widget's tool tip. The size goes into the widget's own style sheet, since the
// skin sets fonts by style sheet and a plain font would not hold against it; a text that fits at the skin's size
// leaves the widget at that size. Gives the text to show.
QString fitText(QWidget* widget, const QString& text, int room, int smallestPixelSize);

// The room a push button leaves for its text: inside its border and padding, beside its icon and its menu arrow.
int buttonTextRoom(const QPushButton* button);
