// The arena record, its quality texts and "arenas.dat".
#include "world/arena.h"

#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/world_file_frame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <cmath>
#include <limits>

namespace {
// Sizes a new team's arena from the team's figures and random draws, turns the stored quality into
// a text and an attendance multiplier, and moves arenas to and from their file. Save and Load
// handle one record's fields; the two file functions put the version and count frame around them.
const QString kArenasFile = QStringLiteral("arenas.dat");
}

void Arena::SetUpForTeam(const QString& teamAbbreviation, int32_t arenaBaseValue, uint16_t marketSize,
                         uint16_t fanLoyalty, int32_t leagueLevel)
{
    name = QStringLiteral("%1 Arena").arg(teamAbbreviation);
    // Works as a percentage on the base value: a base of 15050 with h = 20 gives 15050 + 150 * 20
    // = 18050 seats before rounding. The division drops the base's last two digits.
    const int64_t h = int64_t(std::trunc(double(marketSize) + double(fanLoyalty) + g_Random.rand() * 10.0));
    // Held in 64 bits so that an outsized base value cannot overflow; the seat count stays within 32 bits.
    const int64_t seats = int64_t(arenaBaseValue) + int64_t(arenaBaseValue / 100) * h;
    const int64_t limited = qBound<int64_t>(std::numeric_limits<int32_t>::min(), seats, std::numeric_limits<int32_t>::max());
    capacity = roundMoney(int32_t(limited), true);

    if (leagueLevel == 0) {
        // Gives 1 to 5, never 0; the cap matters only for a draw of exactly 1.0, which would give
        // 6.
        quality = uint16_t(qMin(5.0, std::trunc(g_Random.rand() * 5.0 + 1.0)));
        // Builds on the quality just drawn, so the order counts: quality 3 and a draw of 0.5 give
        // trunc(5.5) * 10 = 50.
        extraCapacity = uint16_t(int32_t(std::trunc(g_Random.rand() * 5.0 + quality)) * 10);
    } else if (leagueLevel == 1) {
        quality = uint16_t(qMin(3.0, std::trunc(g_Random.rand() * 3.0 + 1.0)));
        extraCapacity = uint16_t(int32_t(std::trunc(g_Random.rand() * 5.0 + quality)) * 5);
    }
}

QString Arena::GetCapacityText() const
{
    return QStringLiteral("%1 / %2").arg(groupedNumberText(capacity), groupedNumberText(extraCapacity));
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
    // Load must read these fields in the same order. An empty name still takes its four length
    // bytes, which kMinRecordBytes counts.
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
