// Placeholders for the step work and resolvers that are not written yet. Each one plays nothing: it returns no
// text, adds no seconds, changes no statistic and leaves the match state as it was. Delete a placeholder here when
// its real body lands.
#include "sim/sim.h"

// The bench decisions of both teams go here.
// The game sheet copied back goes here.
void CSim::copyGameSheetBack() {}
// The rebuilding of a side's lines during the game goes here.
void CSim::createLines(bool, bool) {}
// The in-game injury roll goes here.
void CSim::rollInjury() {}
// The resolvers of the action kinds go here.
