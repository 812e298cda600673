// Placeholders for the routines the leagues' day calls that are not written yet. Each changes nothing and
// answers as if nothing were due. Delete a placeholder here when its real body lands.
#include "sim/pending_league_steps.h"

#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// The club, staff and owner routines of the change of season.
// Until the season's attendance figure is written the club's average home attendance stands in.
int32_t teamSeasonAttendance(const CTeam& team) { return team.averageHomeAttendance; }
double teamRevenueFactor(const CTeam&) { return 1.0; }
void setTeamSharedRevenueIncome(CTeam&, int32_t) {}
void teamSeasonChangeRoutine(CTeam&) {}
// All-Star rosters.
void postAllStarRostersNews(const CLeague&, const Game&) {}
void simulateAllStarSkills(CLeague&) {}
