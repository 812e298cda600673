// Placeholders for the step work and resolvers that are not written yet. Each one plays nothing: it returns no
// text, adds no seconds, changes no statistic and leaves the match state as it was. Delete a placeholder here when
// its real body lands.
#include "sim/sim.h"

// The resolvers of the action kinds go here.
