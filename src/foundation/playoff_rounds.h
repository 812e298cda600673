// The first knockout round of a playoff tournament by its type.
#pragma once

#include <cstdint>

// The first playoff round of a tournament type (3 round of sixteen .. 0 final): 3 for 2, 18, 19; 2 for 7, 26, 89,
// 90, 91; 1 for 9, 72, 77; 9 (no knockout round known) for every other type.
uint16_t GetPlayoffFirstRound(int32_t type);
