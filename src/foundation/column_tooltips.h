// The tool tips of table column titles: the long explanation of each abbreviation a table header shows.
#pragma once

#include <QtCore/QString>

// The translated explanation of a column title ("POS" -> "Position"); the empty text for a title it does not know.
// Titles compare exactly, blanks and letter case included, after both sides pass through the translation, so
// "SOG" and "SOG " are two different columns.
QString columnHeaderToolTip(const QString& abbreviation);
