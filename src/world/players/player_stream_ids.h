// The ids under which the world files name a player who may have retired since he was named.
#pragma once

#include <cstdint>

class CPlayer;

// The id of a player who may have retired since he was named (a past game's lineup, a running story's actor): his
// place in the active list, or, once his record has moved to the retired list, -2 minus his place there; -1 for
// nobody. Files of older builds hold only the first kind (a retired player was written as -1, or by his place in
// the retired list, which was read as a place in the active one).
int32_t playerIdForStreamWithRetired(const CPlayer* player);
// The player such an id names (the retired list must be read for the second kind); null for nobody.
CPlayer* playerFromStreamWithRetired(int32_t id);
