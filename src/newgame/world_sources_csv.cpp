// Splitting and reading the comma-separated tables of the world sources.
#include "newgame/world_sources_csv.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

namespace world_sources {

// Turns comma-separated text into a CsvTable in two layers: readCsvTable walks the file line by
// line and passes each line that isn't blank to splitCsvLine, which cuts it into fields. The first
// such line becomes the header and later ones become rows, with rows and lines growing together so
// that a row's index also finds its line number. Splitting sees one line at a time, so a quoted
// field cannot run across a line break.
bool splitCsvLine(const QString& line, QStringList& fields)
{
    fields.clear();
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // Inside quotes a doubled quote stands for one, so "a""b" gives a"b; the second is
                // skipped so that it does not close the field.
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
        } else if (ch == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (ch == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
            wasQuoted = false;
        } else {
            field += ch;
        }
    }
    if (quoted)
        return false;
    // The last field has no comma behind it, so "a," gives two fields, the second empty.
    fields.append(field);
    return true;
}

bool readCsvTable(const QString& path, CsvTable& table, QString& error, int& errorLine)
{
    errorLine = 0;
    table = CsvTable();
    table.file = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNumber = 0;
    bool haveHeader = false;
    QStringList fields;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // Counted before blank lines are skipped, so reported numbers match the file.
        ++lineNumber;
        if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.trimmed().isEmpty())
            continue;
        if (!splitCsvLine(line, fields)) {
            error = QStringLiteral("a quoted field is not closed");
            errorLine = lineNumber;
            return false;
        }
        if (!haveHeader) {
            table.header = fields;
            haveHeader = true;
            continue;
        }
        // Shorter rows are accepted unpadded, so a column's index must be checked against the
        // row's own size.
        if (fields.size() > table.header.size()) {
            error = QStringLiteral("%1 fields where the header has %2").arg(fields.size()).arg(table.header.size());
            errorLine = lineNumber;
            return false;
        }
        table.rows.append(fields);
        table.lines.append(lineNumber);
    }
    if (!haveHeader) {
        error = QStringLiteral("has no header line");
        return false;
    }
    return true;
}

}  // namespace world_sources
