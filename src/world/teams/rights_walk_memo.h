// RightsWalkMemo: what a club's walk over the players whose rights it holds in its league keeps for the next walk.
#pragma once

#include "world/club_members.h"

#include <cstdint>
#include <vector>

// A player of the club's rights list in its league who has played in that league, by place with the stamp of the
// place when he was found: never a candidate while the place keeps its player and his lines, so a walk passes over
// him without reading his record. They gather season by season (the rights a club keeps on a restricted free agent
// who signed abroad run while his career does): about a fifth of a late list's entries.
struct RightsPlayedHere
{
    int32_t place;
    uint32_t stamp;
};

// A player of the list the walk refused for his contract with another organisation, plainly or, outside the summer
// window, for a window's relation between the leagues, by place with his id, that organisation and the stamp of the
// place, taken only where none of his contracts named the club's league in its termination clause. The refusal rests
// on his organisation, which the lists by organisation hold fresh, on that organisation's league and the club's and on
// the date against the window (read again at each walk), on the club's transfer agreements and parents (read again
// too) and on a clause none of his contracts can have come to hold while no contract anywhere came to name a league:
// with none, outside the window, the whole signing check finds him not signable and no exception for him. A college
// player whose question would roll his stay is never taken, and no player becomes one again while the place keeps
// its stamp. So a later walk passes over him unread while all that holds: whatever else it would read of him, he is
// passed over (a full list's turn, which reads every candidate, does not use them). They are most of a late list's
// entries: the rights a club keeps on its draftees and on the players who signed abroad run for years.
struct RightsRefusedHere
{
    int32_t place;
    int32_t playerId;
    int32_t organisation;
    uint32_t stamp;
};

// Owned by the club (CTeam::RightsWalkKept), for the league it plays in. The entries hold only while the world's
// places and the termination clauses stand as they did when they were taken: asked for, the memo forgets what
// no longer holds (another league, another world of places, a clause naming a league anywhere).
class RightsWalkMemo
{
public:
    // The memo made fresh for a walk of the club's rights in `leagueId`.
    RightsWalkMemo& freshFor(int32_t leagueId);

    // What the walk takes from the memo and from its sieve (each part stands for a plain read of the players it
    // passes over): all of it, but where a test compares the walk with the plain one for the clubs it builds.
    // With none, the walk reads every player of the list and asks each candidate the whole signing check, as it
    // would with no memo at all.
    struct Uses
    {
        bool sieve = true;    // the players under contract elsewhere whom the club may not sign, before their ratings
        bool played = true;   // the places kept as holding a player who has played in the league
        bool refused = true;  // the places kept as holding a player refused before while that holds
    };
    Uses uses;

    std::vector<RightsPlayedHere> played;          // in list order
    std::vector<RightsPlayedHere> playedFound;     // scratch of a walk, kept with its room: the next walk's list
    std::vector<RightsRefusedHere> refused;        // in list order
    std::vector<RightsRefusedHere> refusedFound;   // scratch, as found
    std::vector<uint32_t> stamps;                  // scratch: the stamps of a walk's places

private:
    int32_t m_leagueId = -1;
    PlayerLinesWorld m_world;
    uint64_t m_terminations = ~uint64_t(0);  // g_terminationLeagueChanges when the refused were taken
};
