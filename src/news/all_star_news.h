// The All-Star Game's news: the two all-star teams' rosters, where and when the game is played.
#pragma once

class CLeague;
class Game;

// "Rosters announced for %1 %2 All-Star Game": the game's date and, with an arena, "at … in …"; then per team
// its goalies, defencemen and forwards.
void PostAllStarRosters(const CLeague* league, const Game* game);
