// InjuryType: defaults, body-part text and the "injuries.dat" record.
#include "world/injury_type.h"

#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QObject>

namespace {
// id, class, two empty texts, three 16-bit values, the flag and six weights.
constexpr int64_t kMinInjuryRecordBytes = 4 + 2 + 4 + 4 + 3 * 2 + 1 + 6 * 2;
}  // namespace

InjuryType::InjuryType()
    : injury_class(0), id(-1), body_part(1), min_days(1), max_days(1), flag(false)
{
    // Every read fills the weights; zero keeps a type that was never read out of every draw.
    for (uint16_t& w : occasion_weights)
        w = 0;
}

bool InjuryType::Load(QDataStream& in)
{
    in >> id >> injury_class >> name >> text >> body_part >> min_days >> max_days >> flag;
    for (uint16_t& w : occasion_weights)
        in >> w;
    return true;
}

bool InjuryType::Save(QDataStream& out) const
{
    out << id << injury_class << name << text << body_part << min_days << max_days << flag;
    for (uint16_t w : occasion_weights)
        out << w;
    return true;
}

QString InjuryType::GetBodyPartText() const
{
    switch (body_part) {
    case 0:
        return QObject::tr("Undisclosed");
    case 1:
        return QObject::tr("Arm");
    case 2:
        return QObject::tr("Leg");
    case 3:
        return QObject::tr("Torso");
    case 4:
        return QObject::tr("Head");
    default:
        return QString();
    }
}

bool readInjuryTypes(QDataStream& in, QList<InjuryType*>& list, int32_t* versionOut)
{
    // Version 0 files hold the same record; no reader tests the version.
    return readFramedRecords(in, list, QStringLiteral("injuries.dat"), kInjuryFileVersion,
                             kMinInjuryRecordBytes, versionOut);
}

bool writeInjuryTypes(QDataStream& out, const QList<InjuryType*>& list)
{
    return writeFramedRecords(out, list, kInjuryFileVersion);
}
