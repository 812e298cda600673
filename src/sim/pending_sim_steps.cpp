// Placeholders for routines of other parts that the game set-up and recording call and that are not written
// yet. Each one changes nothing and answers as if all were in order. Delete a placeholder here when its real
// body lands.
#include "sim/sim.h"
#include "world/player.h"
#include "world/team.h"

// The computer's roster routines go here.
void CTeam::KiCheckRoster(bool) {}
