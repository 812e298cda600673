// Rosters for the trade planner's thirty-club worlds (tests and benchmark): whole organisations with abilities
// that do not follow the position or the club.
#pragma once

#include "support/fixture_world.h"
#include "world/leagues/league.h"

#include <cstdint>

namespace rkv_test {

// Organisations of 28 (3 goalies, 9 defencemen, 16 forwards), as a club carries with its farm players, at the
// four strengths 3, 6, 8 and 9. The trade needs ask for a third goalie, seven capable defencemen or a roster
// player better than the one received from outside the payer's best: a 22-man roster with two goalies can
// meet almost none of them.
inline void generateTradingRosters(FixtureWorld& world)
{
    world.league->m_nRosterGoalies = 3;
    world.league->m_nRosterDefencemen = 9;
    world.league->m_nRosterForwards = 16;
    world.generateRosters(QList<int>{3, 6, 8, 9});
}

// A player's ability, 4.0 to 9.5 in steps of 0.1, scattered by his id. Consecutive ids (a club's roster is made
// position by position) land far apart, so every club is strong at some positions and weak at others and the
// clubs differ from one another; an ability rising with the id would give every club the same shape and
// leave nobody anything to trade.
inline double tradingAbility(int32_t playerId)
{
    return 4.0 + double((uint32_t(playerId + 1) * 2654435761u >> 13) % 56) / 10.0;
}

}  // namespace rkv_test
