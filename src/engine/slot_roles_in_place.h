// CSim: a player's on-ice slot and its roles from the kept step entries, written in place for per-event callers.
#pragma once

#include "engine/sim.h"
#include "foundation/trace_log.h"
#include "world/players/player.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether the kept codes of both sides (away first) are the sim's codes as they stand.
[[gnu::always_inline]] inline bool sameUnitCodes(const int32_t (&kept)[2][4], const int32_t (&away)[4],
                                                 const int32_t (&home)[4])
{
#if defined(__SSE2__)
    // Both sides' four codes in one compare each, the two results told at once.
    const auto load = [](const int32_t* four) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(four)); };
    const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(load(kept[0]), load(away)),
                                       _mm_cmpeq_epi32(load(kept[1]), load(home)));
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    return std::memcmp(kept[0], away, sizeof(away)) == 0 && std::memcmp(kept[1], home, sizeof(home)) == 0;
#endif
}

// The slot's roles by rolesOfSlot, returned rather than written through pointers: apart, so that the callers'
// roles stay in registers on the kept path.
struct SlotRolePair {
    const PlayerRole* offensive;
    const PlayerRole* defensive;
};

[[gnu::noinline]] inline SlotRolePair rolesOfSlotApart(const CSim& sim, int side, int slot, bool withDefensive)
{
    SlotRolePair roles{nullptr, nullptr};
    roles.offensive = sim.rolesOfSlot(side, slot, withDefensive ? &roles.defensive : nullptr);
    return roles;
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
    static_assert(SIDE_AWAY == 0 && SIDE_HOME == 1, "the kept codes are the away side's first");
    if (!(kept.known && uint32_t(side) < 2 && uint32_t(slot) < 5 && kept.situation == strengthSituation &&
          slot_roles::sameUnitCodes(kept.codes, awayUnitCodes, homeUnitCodes) && !g_trace_mode))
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

[[gnu::always_inline]] inline CSim::SlotRoles CSim::slotRolesOfPlayerInPlace(const CPlayer* player, int side,
                                                                              bool withDefensive) const
{
    SlotRoles roles{slot_roles::slotOfIn(playersOnIce, player, side), nullptr, nullptr};
    if (roles.slot >= 5)
        return roles;
    // The kept path reads the defensive role even when it is not asked for: the read has no trace and no other
    // effect, and a pointer that is only sometimes given would keep the role in memory.
    const PlayerRole* offensive = nullptr;
    const PlayerRole* defensive = nullptr;
    if (keptRolesOfSlot(side, roles.slot, &offensive, &defensive)) {
        roles.offensive = offensive;
        roles.defensive = withDefensive ? defensive : nullptr;
        return roles;
    }
    const slot_roles::SlotRolePair apart = slot_roles::rolesOfSlotApart(*this, side, roles.slot, withDefensive);
    roles.offensive = apart.offensive;
    roles.defensive = apart.defensive;
    return roles;
}
