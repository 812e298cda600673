// CSim: which player stands in which on-ice slot, and the tactical role of that slot in the unit on the ice.
#include "app/trace_log.h"
#include "engine/sim.h"
#include "world/player.h"

namespace {

// How a unit's slots map to its role-list entries; u is the unit number, s the on-ice slot.
enum SlotLayout {
    LAYOUT_FOUR,          // 4u + s forwards, 4u + 2 + (s - 3) defenders (two forwards)
    LAYOUT_THREE_TWO_UP,  // 3u + s forwards, 3u + 2 for both defender slots (3-on-3)
    LAYOUT_FIVE,          // 5u + s (power play with three forwards and two defenders)
    LAYOUT_THREE_ONE_UP   // 3u + s forwards, 3u + 1 + (s - 3) defenders (penalty kill with one forward)
};

struct SpecialUnit {
    int32_t forwardCodes[3];
    int32_t defenceCodes[3];
    int codeCount;
    SlotLayout layout;
    UnitRoleList offensiveRoles;
    UnitRoleList defensiveRoles;  // the same list for power play and penalty kill
    UnitPlayerList players;
};

enum SpecialUnitKind {
    UNIT_4_ON_4 = 0,
    UNIT_3_ON_3,
    UNIT_POWER_PLAY_5_ON_4,
    UNIT_POWER_PLAY_5_ON_3,
    UNIT_POWER_PLAY_4_ON_3,
    UNIT_PENALTY_KILL_4_ON_5,
    UNIT_PENALTY_KILL_3_ON_5,
    UNIT_PENALTY_KILL_3_ON_4,
    UNIT_NONE
};

constexpr SpecialUnit kSpecialUnits[] = {
    {{13, 14}, {25, 26}, 2, LAYOUT_FOUR, ROLES_4_ON_4_OFFENSIVE, ROLES_4_ON_4_DEFENSIVE, PLAYERS_4_ON_4},
    {{15, 16}, {27, 28}, 2, LAYOUT_THREE_TWO_UP, ROLES_3_ON_3_OFFENSIVE, ROLES_3_ON_3_DEFENSIVE, PLAYERS_3_ON_3},
    {{4, 5}, {29, 30}, 2, LAYOUT_FIVE, ROLES_POWER_PLAY_5_ON_4, ROLES_POWER_PLAY_5_ON_4,
     PLAYERS_POWER_PLAY_5_ON_4},
    {{6, 7}, {34, 35}, 2, LAYOUT_FIVE, ROLES_POWER_PLAY_5_ON_3, ROLES_POWER_PLAY_5_ON_3,
     PLAYERS_POWER_PLAY_5_ON_3},
    {{17, 18}, {38, 39}, 2, LAYOUT_FOUR, ROLES_POWER_PLAY_4_ON_3, ROLES_POWER_PLAY_4_ON_3,
     PLAYERS_POWER_PLAY_4_ON_3},
    {{8, 9, 10}, {31, 32, 33}, 3, LAYOUT_FOUR, ROLES_PENALTY_KILL_4_ON_5, ROLES_PENALTY_KILL_4_ON_5,
     PLAYERS_PENALTY_KILL_4_ON_5},
    {{11, 12}, {36, 37}, 2, LAYOUT_THREE_ONE_UP, ROLES_PENALTY_KILL_3_ON_5, ROLES_PENALTY_KILL_3_ON_5,
     PLAYERS_PENALTY_KILL_3_ON_5},
    {{19, 20}, {40, 41}, 2, LAYOUT_THREE_ONE_UP, ROLES_PENALTY_KILL_3_ON_4, ROLES_PENALTY_KILL_3_ON_4,
     PLAYERS_PENALTY_KILL_3_ON_4},
};

// The special unit a side has on the ice in a situation other than five on five.
SpecialUnitKind specialUnitFor(int32_t situation, bool home)
{
    switch (situation) {
    case STRENGTH_4_ON_4:
        return UNIT_4_ON_4;
    case STRENGTH_3_ON_3:
        return UNIT_3_ON_3;
    case STRENGTH_5_ON_4:
        return home ? UNIT_POWER_PLAY_5_ON_4 : UNIT_PENALTY_KILL_4_ON_5;
    case STRENGTH_5_ON_3:
        return home ? UNIT_POWER_PLAY_5_ON_3 : UNIT_PENALTY_KILL_3_ON_5;
    case STRENGTH_4_ON_5:
        return home ? UNIT_PENALTY_KILL_4_ON_5 : UNIT_POWER_PLAY_5_ON_4;
    case STRENGTH_3_ON_5:
        return home ? UNIT_PENALTY_KILL_3_ON_5 : UNIT_POWER_PLAY_5_ON_3;
    case STRENGTH_4_ON_3:
        return home ? UNIT_POWER_PLAY_4_ON_3 : UNIT_PENALTY_KILL_3_ON_4;
    case STRENGTH_3_ON_4:
        return home ? UNIT_PENALTY_KILL_3_ON_4 : UNIT_POWER_PLAY_4_ON_3;
    default:
        return UNIT_NONE;
    }
}

int unitNumber(const int32_t* codes, int count, int32_t code)
{
    for (int u = 0; u < count; ++u) {
        if (codes[u] == code)
            return u;
    }
    return -1;
}

int layoutIndex(SlotLayout layout, int u, int slot)
{
    const bool forward = slot < 3;
    switch (layout) {
    case LAYOUT_FOUR:
        return forward ? 4 * u + slot : 4 * u + 2 + (slot - 3);
    case LAYOUT_THREE_TWO_UP:
        return forward ? 3 * u + slot : 3 * u + 2;
    case LAYOUT_FIVE:
        return 5 * u + slot;
    case LAYOUT_THREE_ONE_UP:
        return forward ? 3 * u + slot : 3 * u + 1 + (slot - 3);
    }
    return -1;
}

}  // namespace

uint16_t CSim::slotOfPlayerOnIce(const CPlayer* player, int side) const
{
    if (!player || side < SIDE_AWAY || side > SIDE_HOME)
        return 0;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        const CPlayer* onIce = playersOnIce[side][slot];
        if (onIce && onIce->GetId() == player->GetId())
            return uint16_t(slot);
    }
    return 0;
}

const PlayerRole* CSim::roleOfSlot(int side, bool offensive, int slot) const
{
    if (side < SIDE_AWAY || side > SIDE_HOME || slot < 0 || slot > 4)
        return nullptr;
    const bool home = side == SIDE_HOME;
    const int32_t* codes = home ? homeUnitCodes : awayUnitCodes;
    const bool forward = slot < 3;

    UnitRoleList roleList;
    UnitPlayerList playerList;
    int index = -1;
    if (strengthSituation == STRENGTH_5_ON_5) {
        const int32_t code = codes[forward ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_EVEN_DEFENCE];
        if (forward) {
            if (code < 0 || code > 3)
                return nullptr;
            index = 3 * code + slot;
            roleList = offensive ? ROLES_FORWARDS_OFFENSIVE : ROLES_FORWARDS_DEFENSIVE;
            playerList = PLAYERS_FORWARDS;
        } else {
            if (code < 21 || code > 24)
                return nullptr;
            index = 2 * (code - 21) + (slot - 3);
            roleList = offensive ? ROLES_DEFENCE_OFFENSIVE : ROLES_DEFENCE_DEFENSIVE;
            playerList = PLAYERS_DEFENCE;
        }
    } else {
        const SpecialUnitKind kind = specialUnitFor(strengthSituation, home);
        if (kind == UNIT_NONE)
            return nullptr;
        const SpecialUnit& unit = kSpecialUnits[kind];
        const int32_t code = codes[forward ? UNIT_CODE_SPECIAL_FORWARDS : UNIT_CODE_SPECIAL_DEFENCE];
        const int u = unitNumber(forward ? unit.forwardCodes : unit.defenceCodes, unit.codeCount, code);
        if (u < 0)
            return nullptr;
        index = layoutIndex(unit.layout, u, slot);
        roleList = offensive ? unit.offensiveRoles : unit.defensiveRoles;
        playerList = unit.players;
    }

    const QVector<PlayerRole*>& roles = unitRoles[side][roleList];
    const PlayerRole* role = index < roles.size() ? roles.at(index) : nullptr;
    if (!role && g_trace_mode) {
        const QVector<CPlayer*>& players = unitPlayers[side][playerList];
        if (index < players.size() && players.at(index))
            writeTraceLine(QString(), QStringLiteral("SIM - no role found!"));
    }
    return role;
}
