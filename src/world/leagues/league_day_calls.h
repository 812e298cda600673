// Calls of the leagues' day into player, team and storyline routines that are not written yet (bodies in
// pending_league_steps.cpp, each doing nothing until its routine lands).
#pragma once

#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// The club's players are free of tournament duty again unless it still plays in a running tournament.
void resetTeamTournamentStatus(CTeam& team, bool checkRunning, bool nationalRoster);
// Starts the storyline event with the league (and a player, may be null); true when a story started
// (league_daily.cpp).
bool triggerLeagueStoryline(int32_t event, CLeague* league, CPlayer* player);

// Change of season: the club, staff and owner routines it calls.
// The rating of the club's best players, for the owners' goals.
double teamTopPlayersRating(const CTeam& team);

// The All-Star skills competition of the league's two all-star teams, one news item (all_star_skills.cpp).
void simulateAllStarSkills(CLeague& league);
