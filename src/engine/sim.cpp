// CSim: construction of the match state and the program's single simulation object.
#include "engine/sim.h"

CSim* g_CSim = nullptr;

CSim::CSim()
    : strengthSituation(STRENGTH_5_ON_5)
    , playersOnIce{}
    // First line and first pair at even strength, no special-teams units.
    , homeUnitCodes{0, 21, -1, -1}
    , awayUnitCodes{0, 21, -1, -1}
{
}
