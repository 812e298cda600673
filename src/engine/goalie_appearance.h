// The goalie's first appearance in a game, shared by the goalie changes of play and of injuries.
#pragma once

class CPlayer;

// A goalie who comes in for the first time counts the game as played: rating 50 and one game played in
// his game and season lines. A goalie already in the game, or none, is left as he is.
void countFirstAppearance(CPlayer* goalie);
