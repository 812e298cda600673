// The one rule by which a lines editor puts a player into a slot of a line list, for the club's stored lines and
// for a running game's copy alike.
#pragma once

// The player takes the slot; where he stood in the same list, the slot's former holder takes his place, so a move
// inside the list swaps the two. A player from outside the list pushes the former holder out of it. The slot must
// lie inside the list.
template <typename Entry>
void moveIntoListSlot(Entry* entries, int size, Entry player, int slot)
{
    const Entry old = entries[slot];
    for (int i = 0; i < size; ++i)
        if (entries[i] == player)
            entries[i] = old;
    entries[slot] = player;
}
