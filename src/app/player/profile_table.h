// The cell and the column of the player profile's tables (recent seasons, career, game log), shared by their cores.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtCore/Qt>

// One cell, with exactly one of the three set (none: an empty cell): a link for a "table_click" label, display
// data (an integer sorting as a number, or a preformatted text such as a time on ice), or a plain text.
struct ProfileTableCell
{
    QString text;
    QVariant value;
    QString link;
};

// A column: its header, its width (below 1 it stretches) and the alignments of its header and of its cells.
struct ProfileTableColumn
{
    QString header;
    int width = 0;
    Qt::Alignment headerAlignment;
    Qt::Alignment cellAlignment;
};

using ProfileTableRows = QVector<QVector<ProfileTableCell>>;

// The cells of core rows that carry more than their cells (a row kind, a game), in the rows' order.
template <class Row>
ProfileTableRows profileTableCells(const QVector<Row>& rows)
{
    ProfileTableRows cells;
    cells.reserve(rows.size());
    for (const Row& row : rows)
        cells.append(row.cells);
    return cells;
}
