// The club, storyline and All-Star routines that the leagues' day and change of season call, declared here for the
// league code (their bodies lie beside their own records: team_tournament_status.cpp, league_daily.cpp and
// sim/all_star_skills.cpp).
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
