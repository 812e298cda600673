// Calls of the leagues' day into player, team and storyline routines that are not written yet (bodies in
// pending_league_steps.cpp, each doing nothing until its routine lands).
#pragma once

#include <cstdint>

class CLeague;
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
// The computer chooses the club's goalie rotation.
void chooseGoalieRotation(CTeam& team);
// The club's players are free of tournament duty again unless it still plays in a running tournament.
void resetTeamTournamentStatus(CTeam& team, bool checkRunning, bool nationalRoster);
// A free agent offered to the leagues (each with its number of active teams in m_iWorkValue) signs where
// the player's signing rules say.
void offerFreeAgentToLeagues(CPlayer& player);
// Starts the storyline event with the league (and a player, may be null); true when a story started
// (league_daily.cpp).
bool triggerLeagueStoryline(int32_t event, CLeague* league, CPlayer* player);
