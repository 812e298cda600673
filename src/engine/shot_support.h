// Small pieces the shot driver and its outcome resolvers share: rolls, strength of a shot, the stat-line places of
// the shot counters and the rating code of a recovered puck.
#pragma once

#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace shots {

// A roll of 1 to 100 (101 only when the draw is exactly 1).
inline int roll()
{
    return int(g_Random.rand() * 100.0 + 1.0);
}

inline int clampShare(double share, int low, int high)
{
    return std::min(high, std::max(low, int(share)));
}

// How a shot of the side stands: even strength, on the power play or short-handed.
enum Strength { EVEN = 0, POWER_PLAY = 1, SHORT_HANDED = 2 };

inline Strength strengthOf(int32_t situation, int side)
{
    if (situation >= STRENGTH_5_ON_5 && situation <= STRENGTH_3_ON_3)
        return EVEN;
    const bool homeAhead =
        situation == STRENGTH_5_ON_4 || situation == STRENGTH_5_ON_3 || situation == STRENGTH_4_ON_3;
    return (side == SIDE_HOME) == homeAhead ? POWER_PLAY : SHORT_HANDED;
}

// Places of the on-ice and off-ice shot counters in SkaterGameLine::extraCountersC (after the four penalty counts);
// the off-ice counter of each kind lies kOffIce places further.
enum IceCounter : int {
    SHOTS_FOR = 4,
    SHOTS_AGAINST = 5,
    MISSED_FOR = 6,
    MISSED_AGAINST = 7,
    BLOCKED_FOR = 8,
    BLOCKED_AGAINST = 9,
    GOALS_FOR = 10,
    GOALS_AGAINST = 11
};
constexpr int kOffIce = 8;

// The shooter's missed shots are the first of the game line's two trailing counters.
inline uint16_t& shotsMissed(SkaterGameLine& line)
{
    return line.extraCountersD[0];
}

// Goalie counters without a name of their own in the goalie line.
inline uint16_t& powerPlayGoalsAgainst(GoalieGameLine& line)
{
    return line.extraCounters[0];
}
inline uint16_t& shortHandedGoalsAgainst(GoalieGameLine& line)
{
    return line.extraCounters[1];
}

// Rating code of a player who takes the puck, by the zone as his side sees it.
inline uint16_t recoveryRatingCode(int32_t zone)
{
    if (zone >= 16)
        return 8;
    return zone >= 10 ? 19 : 18;
}

}  // namespace shots
