// The news of what a player did in a game: his career milestones in the league, his big nights, his scoring
// streaks, and the letter to the manager whose players took part in an All-Star or national-team game.
#pragma once

#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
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

// Three goals or more in the game (a hat trick), or else four assists or more: a news item from its two text
// categories with the night's line and the game's scoring summary. Sends nothing without game, player or line.
void PostHatTrickNews(CPlayer* player, const Game* game);
void PostFourAssistGameNews(CPlayer* player, const Game* game);

// A goal, assist or point streak has been extended to length games in this game (ended false), or has just
// ended at length games (ended true). Sends nothing without league, player, game or the player's line.
void PostStreakNews(CLeague* league, CPlayer* player, const Game* game, uint8_t kind, int length, bool ended);

// The letter to the human manager after an All-Star or national-team game in which players of his
// organisation (club) took part: the result, and each such player's line. Sends nothing when none of the
// game's players belongs to the organisation.
void PostParticipationNews(CPersonal* manager, CTeam* club, const Game* game);

// What a player's night in a game gives: the big-night item for any game; for a regular-season game the goal,
// point and assist streaks are extended or ended (in that order) and the noteworthy ones reported.
void PostPlayerNightNews(CPlayer* player, const Game* game);
