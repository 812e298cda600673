// Linking every person of the world to his name table entries, with the default names as fallback.
#pragma once

#include <cstdint>

// The ids of the default first name "Jim" and last name "Unknown" after a linking run.
struct DefaultNameIds {
    int32_t firstNameId = -1;
    int32_t lastNameId = -1;
};

// Rebuilds the name pointers of the active players (except free slots), the retired players and the
// staff from their stored ids. A missing first or last name shows "Jim" or "Unknown" (the stored id is
// kept), an entry with an empty text gets "Jim" or "Smith", and a nickname "NULL" is dropped.
DefaultNameIds LinkPersonNames();
