// Placeholders for routines of other parts that the game set-up, recording and the computer's club routines
// call and that are not written yet. Each one changes nothing and answers as if all were in order. Delete a
// placeholder here when its real body lands.
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/players/contract.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

// The reminder of players without a jersey number.
void CTeam::CheckMissingNumbers() {}
