// The comma-separated tables of the world sources: a header line, then one record a line.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace world_sources {

struct CsvTable
{
    QString file;  // the file's name, for messages
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines;  // the line number (from 1) of each row

    int lineOf(int row) const { return row >= 0 && row < lines.size() ? lines.at(row) : 0; }
};

// The fields of one line: separated by commas; a field in double quotes may hold commas and doubled quotes.
// False when a quoted field is not closed.
bool splitCsvLine(const QString& line, QStringList& fields);

// Reads a UTF-8 table (a byte-order mark is skipped; empty lines are skipped). False with the reason and its
// line (0 for the file as a whole) when the file cannot be opened, has no header, or a line cannot be split
// or has more fields than the header.
bool readCsvTable(const QString& path, CsvTable& table, QString& error, int& errorLine);

}  // namespace world_sources
