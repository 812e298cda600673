// The line selection panel's slot map by strength situation.
#include "app/match/line_selection_slots.h"

#include "engine/sim.h"

namespace {

// Numbers the entries from 0 in the order of the names, so that order is the mapping itself:
// moving a name in a caller's list makes its slot show another entry of the engine's unit list.
QVector<LineSelectionSlot> fromNames(int list, std::initializer_list<const char*> names)
{
    QVector<LineSelectionSlot> result;
    int entry = 0;
    for (const char* name : names)
        result.append({QString::fromLatin1(name), list, entry++});
    return result;
}

// Two units of five: power plays with a full forward line.
QVector<LineSelectionSlot> fiveSkaterUnits(int list)
{
    // Entries 0-4 fill the first unit and 5-9 the second, so RightWing2 shows entry 7.
    return fromNames(list, {"LeftWing1", "Center1", "RightWing1", "LeftDefender1", "RightDefender1", "LeftWing2",
                            "Center2", "RightWing2", "LeftDefender2", "RightDefender2"});
}

// Units of two forwards and two defencemen.
QVector<LineSelectionSlot> fourSkaterUnits(int list, int units)
{
    QVector<LineSelectionSlot> result = fromNames(list, {"LeftWing1", "Center1", "LeftDefender1", "RightDefender1",
                                                        "LeftWing2", "Center2", "LeftDefender2", "RightDefender2",
                                                        "LeftWing3", "Center3", "LeftDefender3", "RightDefender3"});
    // Each unit takes four names, so 2 units keep the first eight slots. The names reach for three
    // units; a larger count would make resize() append default slots with no name and list -1.
    result.resize(units * 4);
    return result;
}

// Two units of one forward and two defencemen.
QVector<LineSelectionSlot> threeSkaterUnits(int list)
{
    // The single forward uses the left wing slot, and centre and right wing are not returned.
    // Entry 3 is therefore LeftWing2.
    return fromNames(list, {"LeftWing1", "LeftDefender1", "RightDefender1", "LeftWing2", "LeftDefender2",
                            "RightDefender2"});
}

}  // namespace

const QVector<QString>& lineSelectionSlotNames()
{
    // Built on the first call and kept, so the returned reference stays valid. The twelve forward
    // names must come before the eight defenders, because lineSelectionSlots() picks them by
    // index.
    static const QVector<QString> names = [] {
        QVector<QString> list;
        for (int row = 1; row <= 4; ++row)
            for (const char* position : {"LeftWing", "Center", "RightWing"})
                list.append(QString::fromLatin1(position) + QString::number(row));
        for (int pair = 1; pair <= 4; ++pair)
            for (const char* position : {"LeftDefender", "RightDefender"})
                list.append(QString::fromLatin1(position) + QString::number(pair));
        return list;
    }();
    return names;
}

QVector<LineSelectionSlot> lineSelectionSlots(int situation, bool showsHomeSide)
{
    const bool home = showsHomeSide;
    switch (situation) {
    case STRENGTH_5_ON_5: {
        QVector<LineSelectionSlot> result;
        const QVector<QString>& names = lineSelectionSlotNames();
        for (int i = 0; i < 12; ++i)
            result.append({names.at(i), PLAYERS_FORWARDS, i});
        // The defence list counts from 0 again while its names start at index 12: j = 3 puts
        // defence entry 3 into RightDefender2.
        for (int j = 0; j < 8; ++j)
            result.append({names.at(12 + j), PLAYERS_DEFENCE, j});
        return result;
    }
    case STRENGTH_4_ON_4:
        // At equal strength both sides use the same kind of unit, so the shown side plays no part.
        return fourSkaterUnits(PLAYERS_4_ON_4, 2);
    case STRENGTH_3_ON_3:
        return threeSkaterUnits(PLAYERS_3_ON_3);
    case STRENGTH_5_ON_4:
        // The situation is the home team's view, so the away side gets the opposite units: at 5 on
        // 4 home shows ten power play slots and away twelve penalty kill slots.
        return home ? fiveSkaterUnits(PLAYERS_POWER_PLAY_5_ON_4) : fourSkaterUnits(PLAYERS_PENALTY_KILL_4_ON_5, 3);
    case STRENGTH_4_ON_5:
        return home ? fourSkaterUnits(PLAYERS_PENALTY_KILL_4_ON_5, 3) : fiveSkaterUnits(PLAYERS_POWER_PLAY_5_ON_4);
    case STRENGTH_5_ON_3:
        return home ? fiveSkaterUnits(PLAYERS_POWER_PLAY_5_ON_3) : threeSkaterUnits(PLAYERS_PENALTY_KILL_3_ON_5);
    case STRENGTH_3_ON_5:
        return home ? threeSkaterUnits(PLAYERS_PENALTY_KILL_3_ON_5) : fiveSkaterUnits(PLAYERS_POWER_PLAY_5_ON_3);
    case STRENGTH_4_ON_3:
        return home ? fourSkaterUnits(PLAYERS_POWER_PLAY_4_ON_3, 2) : threeSkaterUnits(PLAYERS_PENALTY_KILL_3_ON_4);
    case STRENGTH_3_ON_4:
        return home ? threeSkaterUnits(PLAYERS_PENALTY_KILL_3_ON_4) : fourSkaterUnits(PLAYERS_POWER_PLAY_4_ON_3, 2);
    default:
        return {};
    }
}
