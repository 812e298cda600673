// firstSlotOf: the slot of a player on the ice as CSim::slotOfPlayer finds it, written inline for the play step.
#pragma once

class CPlayer;

namespace engine {

// The first slot holding the player among the home side's slots, else among the away side's; -1 for nobody or a
// player on neither side. Side 1 is the home side (SIDE_HOME). The action and pass choices of every play step ask
// it, so it is not a call away.
template <int Slots>
inline int firstSlotOf(CPlayer* const (&onIce)[2][Slots], const CPlayer* player)
{
    if (!player)
        return -1;
    for (int side : {1, 0})
        for (int slot = 0; slot < Slots; ++slot)
            if (onIce[side][slot] == player)
                return slot;
    return -1;
}

}  // namespace engine
