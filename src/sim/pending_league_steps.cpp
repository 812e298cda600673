// Placeholders for the routines the leagues' day calls that are not written yet. Each changes nothing and
// answers as if nothing were due. Delete a placeholder here when its real body lands.
#include "sim/pending_league_steps.h"

#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

// Waivers: the daily countdown and placing a player on waivers.
void CLeague::CountDownWaivers() {}
void CLeague::MoveOnWaiver(CPlayer*, uint16_t, int32_t) {}
// The second half of a split season, scheduled on its split day.
void CLeague::CreateSplitSeasonSchedule() {}
// One statistical round of a league that is not simulated game by game.
void CLeague::SimulateNonPlayableRound(uint16_t) {}
// Roster moves of non-playable leagues: size limits and the season-end moves.
void CLeague::EnforceRosterLimits() {}
void CLeague::KiSeasonEndMoves() {}
// The computer completes the rosters on August 31.
void CLeague::KiCompleteRosters() {}
// The club, staff and owner routines of the change of season.
// Until the season's attendance figure is written the club's average home attendance stands in.
int32_t teamSeasonAttendance(const CTeam& team) { return team.averageHomeAttendance; }
double teamRevenueFactor(const CTeam&) { return 1.0; }
void setTeamSharedRevenueIncome(CTeam&, int32_t) {}
void teamSeasonChangeRoutine(CTeam&) {}
// All-Star rosters.
void postAllStarRostersNews(const CLeague&, const Game&) {}
void simulateAllStarSkills(CLeague&) {}
