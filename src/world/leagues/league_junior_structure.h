// The junior-structure flag of a league: a league of the major-junior structure, whose players are 17 to 20.
#pragma once

#include "world/leagues/league.h"

// Kept in the first spare stored word of the league record, so league files keep their layout: 0 off, 1 on.
inline bool HasJuniorStructure(const CLeague& league)
{
    return league.m_nReserved2[0] != 0;
}

inline void SetJuniorStructure(CLeague& league, bool on)
{
    league.m_nReserved2[0] = on ? 1 : 0;
}
