// Calls of the leagues' day into player, team and storyline routines that are not written yet (bodies in
// pending_league_steps.cpp, each doing nothing until its routine lands).
#pragma once

#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// Whether he must clear waivers to stay with a farm team (the player's waiver-eligibility test).
bool mustClearWaiversToBeSentDown(const CPlayer& player);
// Status entries of a player (kind 1: free of tournament duty, kind 3: an off-ice incident).
void removePlayerStatusEntries(CPlayer& player, uint16_t kind);
void addPlayerStatusEntry(CPlayer& player, uint16_t kind);
// Takes a happiness modifier of that kind off the player.
// The player's post-season counter back to 0.
void resetPlayerPostseasonCounter(CPlayer& player);
// Retires the player.
void retirePlayer(CPlayer& player);
// The club's players are free of tournament duty again unless it still plays in a running tournament.
void resetTeamTournamentStatus(CTeam& team, bool checkRunning, bool nationalRoster);
// A free agent offered to the leagues (each with its number of active teams in m_iWorkValue) signs where
// the player's signing rules say.
void offerFreeAgentToLeagues(CPlayer& player);
// Starts the storyline event with the league (and a player, may be null); true when a story started
// (league_daily.cpp).
bool triggerLeagueStoryline(int32_t event, CLeague* league, CPlayer* player);

// Change of season: the club, staff and owner routines it calls.
// The club's average attendance of the season (home games, first part of the season).
int32_t teamSeasonAttendance(const CTeam& team);
// The rating of the club's best players, for the owners' goals.
double teamTopPlayersRating(const CTeam& team);
// The club's share factor of the league's shared revenue and its shared income for the season.
double teamRevenueFactor(const CTeam& team);
void setTeamSharedRevenueIncome(CTeam& team, int32_t income);
// The club's own season change (contracts, budgets, prospects).
void teamSeasonChangeRoutine(CTeam& team);
// Rights to players above the rules' age limits lapse.
void removeRightsMaxAge(CTeam& team, int32_t first, int32_t second);
// The computer clears the club's protected list.
void clearPlayerProtectedList(CTeam& team);
// The owner's verdict on the season that ended.
void ownerSeasonReview(CPersonal& owner);
// The owner's tolerance for his goal (0 and up).
uint16_t ownerGoalTolerance(const CPersonal& owner);
// The salary a staff member asks of a club of the league.
int32_t staffSalaryDemand(const CPersonal& person, const CLeague& league);
// The staff member's open job history entry is closed.
void closeStaffJobHistoryEntry(CPersonal& person);
// The manager keeps the task for himself at the club.
void setManagerControlTask(CPersonal& manager, const CTeam& team, int task);
// The league-revenue news of the season change.
void postSharedRevenueNews(const CLeague& league);

// All-Star rosters: the player's All-Star score in the league, the rosters' news and the skills competition.
double playerAllStarScore(const CPlayer& player, const CLeague& league);
void postAllStarRostersNews(const CLeague& league, const class Game& game);
void simulateAllStarSkills(CLeague& league);
