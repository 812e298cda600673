// Texts shortened to fit the widget that shows them.
#pragma once

#include <QtCore/QString>

class QWidget;

// The text cut at its end with an ellipsis so that it fits the widget's current width in the widget's font;
// a text that fits comes back unchanged. Without a widget the text comes back unchanged.
QString elideText(const QString& text, const QWidget* widget);
