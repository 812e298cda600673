// Giving the memory the allocator holds free back to the system, at the quiet points of a long game.
#pragma once

// Hands the pages of every arena's free blocks back to the system (they stay the allocator's to reuse). A season
// of games leaves some 180 MB of its games' events and box-score lines in the game threads' arenas, freed at the
// change of season; without this the process would hold them until the next season has filled them again. True
// when any memory went back.
bool giveBackFreeMemory();
