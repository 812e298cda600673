// A team's recent games: how many it played since a date and its last played game, found in one walk.
#pragma once

#include <cstdint>

class CTeam;
class Game;
class QDate;

// CTeam::CountGamesSince(date) and CTeam::GetLastGame() from one walk over the same games (the team's league
// schedule, then its league's tournaments), for a caller that needs both: each walk touches every game.
void teamGamesSinceAndLastGame(const CTeam& team, const QDate& date, uint16_t& count, Game*& last);
