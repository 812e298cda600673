// Drag texts: what the program's drags write, and the reading that lets only those forms through.
#include "app/widgets/drag_payloads.h"

#include "database/database.h"
#include "world/players/player.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace {

// Digits only: toUInt alone would also take "+5" and surrounding blanks.
std::optional<uint32_t> readDigits(const QString& text, uint32_t maximum)
{
    // Nine digits reach 999,999,999 at most, so toUInt cannot overflow below. Ten-digit numbers
    // are refused even where maximum would allow them; leading zeros pass, so "007" reads as 7.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const uint32_t value = text.toUInt();
    if (value > maximum)
        return std::nullopt;
    return value;
}

}  // namespace

QString positionDragText(uint16_t position)
{
    // Without a slash this text has one field, so readLineupDrop refuses it; the slash in the
    // other two forms makes readPositionDrop refuse them.
    return QString::number(position);
}

QString lineupDragText(int playerId, uint16_t slot)
{
    return QStringLiteral("%1/%2/%3").arg(0).arg(playerId).arg(slot);
}

QString tableRowDragText(int playerId)
{
    return QStringLiteral("%1/%2").arg(0).arg(playerId);
}

std::optional<LineupDrop> readLineupDrop(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('/'));
    if (fields.size() < 2 || fields.size() > 3 || fields.at(0) != QLatin1String("0"))
        return std::nullopt;
    const std::optional<uint32_t> player = readDigits(fields.at(1), uint32_t(INT32_MAX));
    if (!player)
        return std::nullopt;
    const CPlayer* named = CPlayer::get(int32_t(*player));
    // Well-formed digits are not enough: the id must also lead to a player whose slot is in use.
    if (!named || named->IsSlotFree())
        return std::nullopt;
    LineupDrop drop;
    drop.playerId = int(*player);
    if (fields.size() == 3) {
        const std::optional<uint32_t> slot = readDigits(fields.at(2), UINT16_MAX);
        // A bad slot rejects the whole drop: "0/15/70000" gives nothing, whereas "0/15" is
        // accepted with fromSlot left empty if player 15 exists.
        if (!slot)
            return std::nullopt;
        drop.fromSlot = uint16_t(*slot);
    }
    return drop;
}

std::optional<uint16_t> readPositionDrop(const QString& text)
{
    const std::optional<uint32_t> value = readDigits(text, UINT16_MAX);
    if (!value)
        return std::nullopt;
    return uint16_t(*value);
}
