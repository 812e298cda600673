// Giving the memory the allocator holds free back to the system, and gathering its main heap into large pages, at
// the quiet points of a long game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Hands the pages of every arena's free blocks back to the system (they stay the allocator's to reuse). A season
// of games leaves some 180 MB of its games' events and box-score lines in the game threads' arenas, freed at the
// change of season; without this the process would hold them until the next season has filled them again. True
// when any memory went back.
bool giveBackFreeMemory();

// A stretch of the address space, [from, to).
struct AddressRange
{
    uintptr_t from = 0;
    uintptr_t to = 0;
};

// The main heap's mappings in a listing of the process's mappings (the text of /proc/self/maps).
std::vector<AddressRange> mainHeapRanges(const std::string& maps);

// Asks the system to back the main heap, where the history a world keeps for good lies, with large pages, and to
// gather its pages into large ones now: a world that has played for years reads its history all over a heap of
// hundreds of MiB, and on small pages each record's first read waits on address translation. Harmless where the
// system has no large pages or refuses (nothing changes then). Returns the bytes the system gathered.
size_t gatherMainHeapIntoLargePages();
