// The arena record, its quality texts and "arenas.dat".
#include "world/arena.h"

#include "world/world_file_frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>

namespace {
const QString kArenasFile = QStringLiteral("arenas.dat");
}

QString Arena::GetQualityText() const
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("QObject", "Very Poor"), QT_TRANSLATE_NOOP("QObject", "Poor"),
                                        QT_TRANSLATE_NOOP("QObject", "Average"),   QT_TRANSLATE_NOOP("QObject", "Good"),
                                        QT_TRANSLATE_NOOP("QObject", "Very Good"), QT_TRANSLATE_NOOP("QObject", "Excellent")};
    if (quality > 5)
        return QStringLiteral("-");
    return QCoreApplication::translate("QObject", texts[quality]);
}

double Arena::GetAttendanceFactor() const
{
    static const double factors[] = {0.75, 0.9, 1.05, 1.15, 1.25, 1.35};
    return quality <= 5 ? factors[quality] : 0.0;
}

bool Arena::Save(QDataStream& out) const
{
    out << id << name << quality << capacity << extraCapacity;
    return true;
}

bool Arena::Load(QDataStream& in)
{
    in >> id >> name >> quality >> capacity >> extraCapacity;
    return true;
}

bool writeArenasFile(QDataStream& out, const QList<Arena*>& list)
{
    writeWorldFileFrame(out, Arena::kFileVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readArenasFile(QDataStream& in, QList<Arena*>& list)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kArenasFile, 0, Arena::kFileVersion, Arena::kMinRecordBytes, frame))
        return false;
    return readWorldRecords(in, kArenasFile, frame.count, list, [&in](Arena& a) { a.Load(in); });
}
