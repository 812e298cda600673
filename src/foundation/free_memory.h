// The allocator's limits for a long game, and giving the memory it holds free back to the system at quiet points.
#pragma once

// Sets the allocator up for a program that runs for hours: called first thing in main(). Blocks of 4 MiB or more
// (a save's encoded files, a load's file bytes) get mappings of their own, given back when freed, and the free top
// of every arena goes back to the system once it passes 128 KiB. Left to itself, the allocator raises both limits
// after the first such block is freed, and then a save's blocks of up to 32 MiB stay in the threads' arenas,
// resident and unused, save after save.
void setUpAllocator();

// Hands the pages of every arena's free blocks back to the system (they stay the allocator's to reuse). A season
// of games leaves some 180 MB of its games' events and box-score lines in the game threads' arenas, freed at the
// change of season; without this the process would hold them until the next season has filled them again. True
// when any memory went back.
bool giveBackFreeMemory();
