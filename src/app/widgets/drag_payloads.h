// The texts that player and position drags carry, and the strict reading of a dropped text.
#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <optional>

// Every drag the program starts writes the kind 0 first: a table row "0/<player>", a line-up slot
// "0/<player>/<slot>", a position marker "<position>" (decimal numbers without padding).
QString positionDragText(uint16_t position);
QString lineupDragText(int playerId, uint16_t slot);
QString tableRowDragText(int playerId);

// A player dropped on a line-up slot: "0/<player>" or "0/<player>/<slot>" naming an existing active player. Any
// other text (another kind, a missing or extra field, words, signs, a player outside the list) names nothing.
struct LineupDrop
{
    int playerId = -1;
    std::optional<uint16_t> fromSlot;  // the slot it came from when a slot started the drag
};
std::optional<LineupDrop> readLineupDrop(const QString& text);

// A position marker dropped on a zone: one decimal number that fits 16 bits, else nothing.
std::optional<uint16_t> readPositionDrop(const QString& text);
