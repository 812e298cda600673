// Reading "penalties.csv" into penalty types.
#include "world/penalty_file.h"
#include "foundation/program_data_notices.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

// Turns the penalty table, a comma-separated text file, into PenaltyType values, one per line. An
// empty path from penaltyFilePath fails to open in readPenaltyFile and so ends as an empty list.
QString penaltyFilePath()
{
    return baseFolder(DUDA_CUST_DATA).isEmpty() ? QString() : programDataFile(QStringLiteral("database/penalties.csv"));
}

PenaltyType penaltyTypeFromLine(int32_t id, const QString& line)
{
    const QStringList columns = line.split(QLatin1Char(','));
    // toUShort also gives 0 for negative numbers, fractions and values above 65535, not only for
    // text.
    auto number = [&columns](int column) { return columns.value(column).toUShort(); };  // 0 when unreadable
    auto real = [&columns](int column) { return columns.value(column).toDouble(); };

    PenaltyType type;
    type.id = id;
    type.name = columns.value(0);
    type.kind = number(1);
    type.minutes = number(2);
    // The credited minutes come before the flags in the file, whereas PenaltyType::Save writes
    // them after the flags.
    type.pim = number(3);
    type.firstFlag = number(4) == 1;
    type.secondFlag = number(5) == 1;
    type.thirdFlag = number(6) == 1;
    type.evenWeight = real(7);
    type.shortHandedWeight = real(8);
    type.powerPlayWeight = real(9);
    return type;
}

QVector<PenaltyType> readPenaltyFile(const QString& path)
{
    QVector<PenaltyType> types;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("readPenaltyFile"), QStringLiteral("cannot open %1").arg(path));
        return types;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        types.append(penaltyTypeFromLine(types.size(), in.readLine()));
    return types;
}
