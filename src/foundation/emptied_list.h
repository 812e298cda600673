// Letting go of a list's block once its last entry is gone, so that an empty list costs its reader nothing.
#pragma once

// A Qt list or vector keeps its own block when its last entry is removed, and its size is then read from that
// block: the day's player passes read every player's absences and concerns, and most of them were emptied after a
// vacation, an injury or a mood that passed, each one a read from memory a player a day. An empty list made anew
// holds the program's one shared empty block, always at hand, until an entry comes back.
template <typename List>
void letGoOfEmptiedList(List& list)
{
    if (list.isEmpty())
        list = List();
}
