// The news of what a player did in a game: his career milestones in the league, reached in that game.
#pragma once

class CPlayer;
class Game;

// A career regular-season total in the game's league has reached a milestone figure in this game; milestone is
// the new total. Each builds a news item from its two text categories with the player's line of the night and
// the game's scoring summary. A missing game or player, or a player without a line of the game, sends nothing.
void PostGamesPlayedMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostGoalMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostAssistMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostPointMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostGoalieGamesMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostGoalieWinMilestoneNews(const Game* game, CPlayer* player, int milestone);
void PostShutoutMilestoneNews(const Game* game, CPlayer* player, int milestone);
