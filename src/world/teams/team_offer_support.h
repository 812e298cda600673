// Pieces the computer's contract offers and extensions share: the draws, the minor option, the termination
// clause and the front-loaded salary structure.
#pragma once

#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class Contract;
class LeagueRules;

namespace offers {

// Rules values the computer's offers would read that this world's rules sheet does not carry; neither limits
// anything: the least length of a qualifying offer and the minor salary percentage of two-way contracts.
inline int qualifyingOfferLength(const LeagueRules&)
{
    return 0;
}
inline int minorSalaryPercentage(const LeagueRules&)
{
    return 0;
}

// One draw in [0, 1] of the program-wide generator, both ends possible.
double unitDraw();
// A percentage 0-99 (a draw of exactly 1 counts as 99).
int percentDraw();

// The minor option: the rules have one, he is at most their maximum age, and either it is for everybody or he
// is no foreigner in the league.
bool grantsMinorOption(const CPlayer& player, const CLeague& league, const LeagueRules& rules, const CTeam& team);
// The league he asks a termination clause for, unless none or the club's own league (-1).
int32_t terminationLeagueFor(const CPlayer& player, const CTeam& team);

// Whether a clause the player asks for is granted, by the draw against the promised team role (0 below 0.8,
// 1 below 0.7, 2 below 0.35, other roles never). Draws even when the role never grants.
bool grantsClauseByTeamRole(uint16_t teamRole);

// The seasons [first, first + length) get {major, minor}.
void fillSeasons(Contract& contract, int length, int32_t major, int32_t minor);

// The salary structure of an offer of `length` seasons at salary S from its current season on: with more than
// two seasons, not entry level, a draw above 0.5 and a cap, the early seasons pay S + D and the late ones S - D
// (also as minor salary on one-way offers), D shrinking now and then from pair to pair and kept within the room
// and the minimum salary; an odd middle season keeps S.
void applySalaryStructure(Contract& contract, int length, int32_t salary, int64_t room, bool oneWay,
                          const LeagueRules& rules);

}  // namespace offers
