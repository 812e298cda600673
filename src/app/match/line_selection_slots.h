// The line selection panel's player slots: which unit list and entry of the engine fills each slot in a strength
// situation, for the side the panel shows.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

// One panel slot filled from the engine: the slot's name ("LeftWing1" ... "RightDefender4", the name label's object
// name without "Lineup"), the engine's unit player list (UnitPlayerList) and the entry in it.
struct LineSelectionSlot {
    QString slot;
    int list = -1;
    int entry = -1;
};

// The twenty slot names in panel order: forward rows 1-4 (left wing, centre, right wing), then pairs 1-4.
const QVector<QString>& lineSelectionSlotNames();

// The slots the unit kind of the situation (StrengthSituation 0-8, from the home team's view) uses for the shown
// side; the other slots stay hidden. Empty for a situation outside 0-8.
QVector<LineSelectionSlot> lineSelectionSlots(int situation, bool showsHomeSide);
