// The game a player's game line was recorded from.
#pragma once

class Game;
class GoalieGameLine;
class SkaterGameLine;

// A league line: the game at the line's index in its league's schedule (its all-star games for an all-star line).
// A tournament line: the game of that index in the edition of the line's tournament that the line's season played.
// Null when the league, the tournament or the game is gone.
const Game* FindStatLineGame(const SkaterGameLine& line);
const Game* FindStatLineGame(const GoalieGameLine& line);
