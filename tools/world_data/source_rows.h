// Reading the rows of one readable source table with the file, line and rule of the first row that breaks it.
#pragma once

#include "newgame/world_sources.h"
#include "newgame/world_sources_csv.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace world_data {

class SourceRows
{
public:
    SourceRows(SourceProblem& problem) : m_problem(problem) {}

    // Reads the table "name" of the folder and checks that it has the columns. False with the problem set.
    bool open(const QString& folder, const QString& name, std::initializer_list<const char*> columns)
    {
        QString error;
        int line = 0;
        if (!world_sources::readCsvTable(QDir(folder).filePath(name), m_table, error, line)) {
            m_problem = {name, line, error};
            return false;
        }
        m_table.file = name;
        for (const char* column : columns) {
            if (!m_table.header.contains(QLatin1String(column))) {
                m_problem = {name, 1, QStringLiteral("no column \"%1\"").arg(QLatin1String(column))};
                return false;
            }
        }
        return true;
    }

    int count() const { return m_table.rows.size(); }

    // The name of the first column whose name ends with the text; empty when none does.
    QByteArray columnEndingWith(const QString& end) const
    {
        for (const QString& column : m_table.header)
            if (column.endsWith(end))
                return column.toUtf8();
        return QByteArray();
    }

    QString text(int row, const char* column) const
    {
        const int at = m_table.header.indexOf(QLatin1String(column));
        const QStringList& fields = m_table.rows.at(row);
        return at >= 0 && at < fields.size() ? fields.at(at).trimmed() : QString();
    }

    // A whole number within [low, high].
    bool number(int row, const char* column, int64_t low, int64_t high, int64_t& value)
    {
        bool ok = false;
        value = text(row, column).toLongLong(&ok);
        if (!ok)
            return fail(row, QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(column)));
        if (value < low || value > high)
            return fail(row, QStringLiteral("\"%1\" is %2, outside %3 to %4")
                                 .arg(QLatin1String(column)).arg(value).arg(low).arg(high));
        return true;
    }

    template <class T>
    bool field(int row, const char* column, int64_t low, int64_t high, T& out)
    {
        int64_t value = 0;
        if (!number(row, column, low, high, value))
            return false;
        out = T(value);
        return true;
    }

    // Space-separated whole numbers, each within [low, high], at most `most` of them.
    bool numbers(int row, const char* column, int64_t low, int64_t high, int most, QList<int32_t>& out)
    {
        out.clear();
        const QStringList items = text(row, column).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (items.size() > most)
            return fail(row, QStringLiteral("\"%1\" holds more than %2 values").arg(QLatin1String(column)).arg(most));
        for (const QString& item : items) {
            bool ok = false;
            const int64_t value = item.toLongLong(&ok);
            if (!ok || value < low || value > high)
                return fail(row, QStringLiteral("\"%1\" holds \"%2\", not a whole number from %3 to %4")
                                     .arg(QLatin1String(column), item).arg(low).arg(high));
            out.append(int32_t(value));
        }
        return true;
    }

    bool nonEmpty(int row, const char* column)
    {
        return !text(row, column).isEmpty() || fail(row, QStringLiteral("\"%1\" is empty").arg(QLatin1String(column)));
    }

    bool fail(int row, const QString& rule)
    {
        m_problem = {m_table.file, m_table.lineOf(row), rule};
        return false;
    }

private:
    world_sources::CsvTable m_table;
    SourceProblem& m_problem;
};

}  // namespace world_data
