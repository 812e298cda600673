// The first knockout round of a playoff tournament by its type.
#include "foundation/playoff_rounds.h"

uint16_t GetPlayoffFirstRound(int32_t type)
{
    switch (type) {
    case 2:
    case 18:
    case 19:
        return 3;
    case 7:
    case 26:
    case 89:
    case 90:
    case 91:
        return 2;
    case 9:
    case 72:
    case 77:
        return 1;
    default:
        return 9;
    }
}
