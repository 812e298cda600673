// Reading the name files into the name table with its per-kind lists and weight sums.
#include "database/name_table_import.h"
#include "foundation/program_data_notices.h"

#include "foundation/globals.h"
#include "world/name_table.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <limits>

namespace {

// A missing or non-numeric field reads as 0, like the files have always been read.
int fieldNumber(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return 0;
    bool ok = false;
    const int value = fields.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}

// Reads one file of "name, weight, kind" lines into the table and, for kinds 0-69, the kind's list.
bool readNameFile(const QString& path, bool firstNames)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QList<QList<NameEntry*>>& lists = firstNames ? g_FirstNamesByKind : g_LastNamesByKind;
    QList<int32_t>& sums = firstNames ? g_FirstNameWeightSums : g_LastNameWeightSums;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        const QString& name = fields.at(0);
        if (name.isEmpty())
            continue;
        auto* entry = new NameEntry;
        entry->weight = 1;
        entry->kind = 0;
        entry->id = 0;
        // A bare number in the name column is a damaged line; it gets a plain default name.
        bool numeric = false;
        const int asNumber = name.toInt(&numeric, 10);
        entry->name = (numeric && asNumber != 0) ? QString::fromLatin1(firstNames ? "Jim" : "Smith") : name;
        const int weight = fieldNumber(fields, 1);
        if (weight >= 0) {
            // Weights are stored in 16 bits; a larger figure keeps the largest weight instead of
            // wrapping to a negative one that would break the weighted draw.
            entry->weight = int16_t(qMin(weight, int(std::numeric_limits<int16_t>::max())));
        }
        const int kind = fieldNumber(fields, 2);
        if (kind >= 0)
            entry->kind = kind;
        entry->isFirstName = firstNames;
        g_NameTable.append(entry);
        if (entry->kind < NAME_KIND_COUNT && entry->kind < lists.size()) {
            lists[entry->kind].append(entry);
            sums[entry->kind] += entry->weight;
        }
    }
    return true;
}

void readNickNames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        auto* entry = new NameEntry;
        entry->name = line;
        entry->weight = 1;
        entry->kind = 0;
        entry->isNickName = true;
        g_NameTable.append(entry);
    }
}

}  // namespace

bool importNameTableFrom(const QString& folder)
{
    clearNameTable();
    const QDir dir(folder);
    if (!readNameFile(dir.filePath(QStringLiteral("first_names.txt")), true))
        return false;
    const bool lastNamesRead = readNameFile(dir.filePath(QStringLiteral("names.txt")), false);
    if (lastNamesRead)
        readNickNames(dir.filePath(QStringLiteral("nick_names.txt")));
    // Ids are table positions, also when the last names are missing, so the entries read stay usable.
    for (int i = 0; i < g_NameTable.size(); ++i)
        g_NameTable.at(i)->id = i;
    return lastNamesRead;
}

bool ImportNameTable()
{
    // Each of the three files from the user's copy, or from the program's own with a notice naming it.
    clearNameTable();
    if (!readNameFile(programDataFile(QStringLiteral("database/first_names.txt")), true))
        return false;
    const bool lastNamesRead = readNameFile(programDataFile(QStringLiteral("database/names.txt")), false);
    if (lastNamesRead)
        readNickNames(programDataFile(QStringLiteral("database/nick_names.txt")));
    for (int i = 0; i < g_NameTable.size(); ++i)
        g_NameTable.at(i)->id = i;
    return lastNamesRead;
}
