// The small widgets and pictures that the player table's views place in their rows.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>

class QLabel;
class QWidget;

// A picture of the skin's icon folder, read once for all rows.
QPixmap playerTableSkinIcon(const QString& name);
// A centred label for a row cell (injury mark, flag, mood), named for the style sheet and the tests.
QLabel* playerTableRowLabel(QWidget* table, const char* name);
