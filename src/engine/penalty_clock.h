// The penalty clock a player carries through the running game: the seconds left in the box (-1 none) and whether
// a goal against may end the penalty early, kept in the per-game fields that the game preparation resets.
#pragma once

#include "world/players/player.h"

#include <cstdint>

inline void setPenaltySecondsLeft(CPlayer& player, int32_t seconds)
{
    player.GameStateValueA = seconds;
}

inline bool penaltyEndsOnGoal(const CPlayer& player)
{
    return player.penaltyEndsOnGoal;
}

inline void setPenaltyEndsOnGoal(CPlayer& player, bool endsOnGoal)
{
    player.penaltyEndsOnGoal = endsOnGoal;
}
