// Placeholders for the routines the leagues' day calls that are not written yet. Each changes nothing and
// answers as if nothing were due. Delete a placeholder here when its real body lands.
#include "world/leagues/pending_league_steps.h"

#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

