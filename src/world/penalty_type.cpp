// The penalty type record and the league's penalty list stream.
#include "world/penalty_type.h"

#include "foundation/trace_log.h"
#include "foundation/stream_utils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

// Gives a penalty type its kind name and credited minutes, and moves a league's penalty list to
// and from a binary stream. The list functions put a count in front and call Save or Load per
// record; those two always return true, so failures show only in the stream's state, which the
// list functions check.
QString PenaltyType::GetKindText() const
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("QObject", "Minor"),   QT_TRANSLATE_NOOP("QObject", "Major"),
                                        QT_TRANSLATE_NOOP("QObject", "Misconduct"), QT_TRANSLATE_NOOP("QObject", "Game"),
                                        QT_TRANSLATE_NOOP("QObject", "Fight"),   QT_TRANSLATE_NOOP("QObject", "Double Minor"),
                                        QT_TRANSLATE_NOOP("QObject", "Match Misconduct")};
    // The kind is unsigned, so this upper bound alone keeps the index inside the texts, whose
    // order must follow PenaltyKind.
    if (kind > PENALTY_MATCH_MISCONDUCT)
        return QString();
    return QCoreApplication::translate("QObject", texts[kind]);
}

uint16_t PenaltyType::CreditedMinutes() const
{
    // A pim of 0 is a real value and is returned as 0; only 9999 asks for the default.
    if (pim != 9999)
        return pim;
    switch (kind) {
    case PENALTY_MINOR: return 2;
    case PENALTY_DOUBLE_MINOR: return 4;
    case PENALTY_MAJOR:
    case PENALTY_FIGHT: return 5;
    case PENALTY_MISCONDUCT:
    case PENALTY_GAME: return 10;
    default: return minutes;
    }
}

bool PenaltyType::Save(QDataStream& out) const
{
    // Load must read the same fields in the same order and widths, and a new field also changes
    // kMinRecordBytes.
    out << id << name << kind << minutes << firstFlag << secondFlag << thirdFlag << pim << evenWeight
        << shortHandedWeight << powerPlayWeight;
    return true;
}

bool PenaltyType::Load(QDataStream& in)
{
    in >> id >> name >> kind >> minutes >> firstFlag >> secondFlag >> thirdFlag >> pim >> evenWeight >>
        shortHandedWeight >> powerPlayWeight;
    return true;
}

bool writePenaltyTypeList(QDataStream& out, const QList<PenaltyType*>& list)
{
    // Null entries are skipped, so they must be left out of the count too: five entries with one
    // null write 4 and four records.
    int32_t count = 0;
    for (const PenaltyType* type : list)
        if (type)
            ++count;
    out << count;
    for (const PenaltyType* type : list)
        if (type)
            type->Save(out);
    return streamOk(out);
}

bool readPenaltyTypeList(QDataStream& in, QList<PenaltyType*>& list)
{
    const int32_t count = readCount(in, PenaltyType::kMinRecordBytes);
    // Records gather in a list of their own, so a failure halfway can delete them without touching
    // the caller's list.
    QList<PenaltyType*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        read.append(new PenaltyType);
        read.last()->Load(in);
    }
    if (!streamOk(in)) {
        qDeleteAll(read);
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("readPenaltyTypeList"), QStringLiteral("damaged or cut-short penalty list"));
        return false;
    }
    list.append(read);
    return true;
}
