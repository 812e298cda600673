// Small helpers the team pages share: a panel's title as wide as its panel, and rows that show only with a text.
#pragma once

#include <QtCore/QString>

class BackgroundLabel;
class QLabel;

// The panel's title line spans the panel (an empty title is hidden), so nothing sticks out of it.
void fitPanelTitle(BackgroundLabel* panel);

// Sets the text and shows the row only when it has one: an empty row is no bar of its own on the page.
void setShownText(QLabel* label, const QString& text);
