// CSim: a player's on-ice slot and its roles from the kept step entries, written in place for per-event callers.
#pragma once

#include "engine/sim.h"
#include "foundation/trace_log.h"
#include "world/players/player.h"

#include <cstdint>
#include <cstring>

namespace slot_roles {

// The first slot 0..5 of the side that holds a player with this player's id; 0 when none does.
[[gnu::always_inline]] inline uint16_t slotOfIn(CPlayer* const (&onIce)[2][CSim::kOnIceSlots], const CPlayer* player,
                                                int side)
{
    if (!player || side < SIDE_AWAY || side > SIDE_HOME)
        return 0;
    // The side's row and the id are taken once: nothing is written during the walk, and the compiler would
    // otherwise work out the row's address again for every slot.
    CPlayer* const* row = onIce[side];
    const int32_t id = player->GetId();
    for (int slot = 0; slot < CSim::kOnIceSlots; ++slot) {
        const CPlayer* standing = row[slot];
        if (standing && standing->GetId() == id)
            return uint16_t(slot);
    }
    return 0;
}

}  // namespace slot_roles

// The roles of the slot from the entries readStepRoles keeps, when they hold: they follow from the situation and
// the unit codes alone, so while those are the ones it found them for, the slot's lists and index are the kept
// ones. The roles are read from the lists as they stand. A traced game takes the long way, which writes the trace
// of a missing role.
[[gnu::always_inline]] inline bool CSim::keptRolesOfSlot(int side, int slot, const PlayerRole** offensive,
                                                         const PlayerRole** defensive) const
{
    const StepRoleEntries& kept = stepRoleEntries;
    if (!(kept.known && uint32_t(side) < 2 && uint32_t(slot) < 5 && kept.situation == strengthSituation &&
          std::memcmp(kept.codes[SIDE_AWAY], awayUnitCodes, sizeof(awayUnitCodes)) == 0 &&
          std::memcmp(kept.codes[SIDE_HOME], homeUnitCodes, sizeof(homeUnitCodes)) == 0 && !g_trace_mode))
        return false;
    const int index = kept.index[side][slot];
    const auto roleAt = [index](const QVector<PlayerRole*>& roles) -> const PlayerRole* {
        return uint32_t(index) < uint32_t(roles.size()) ? roles.constData()[index] : nullptr;
    };
    *offensive = roleAt(*kept.lists[side][1][slot]);
    if (defensive)
        *defensive = roleAt(*kept.lists[side][0][slot]);
    return true;
}

[[gnu::always_inline]] inline uint16_t CSim::slotRolesOfPlayerInPlace(const CPlayer* player, int side,
                                                                      const PlayerRole** offensive,
                                                                      const PlayerRole** defensive) const
{
    const uint16_t slot = slot_roles::slotOfIn(playersOnIce, player, side);
    if (slot >= 5)
        return slot;
    if (!keptRolesOfSlot(side, slot, offensive, defensive))
        *offensive = rolesOfSlot(side, slot, defensive);
    return slot;
}
