// The small widgets and pictures that the player table's views place in their rows.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

class PlayerTable;
class QLabel;
class QWidget;
class TableItem;

// A picture of the skin's icon folder, read once for all rows.
QPixmap playerTableSkinIcon(const QString& name);
// A centred label for a row cell (injury mark, flag, mood), named for the style sheet and the tests.
QLabel* playerTableRowLabel(QWidget* table, const char* name);

// The row options the views' rows take from the table's own settings: its column set, its first column, the names
// and the league of the statistics (each row sets its number).
PlayerRowOptions playerRowOptionsOf(const PlayerTable& table);
// A new row of the table with the cells' display values, each valid one in its column, and the dressed mark in the
// first column when `dressed`.
TableItem* playerTableValueRow(PlayerTable* table, const QVector<QVariant>& values, bool dressed);
