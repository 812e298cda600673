// Leagues named only by abbreviation, appended to a world for the choice of playable leagues.
#pragma once

#include "foundation/globals.h"
#include "world/leagues/league.h"

#include <cstdint>

namespace rkv_test {

// Appends an active, playable league without clubs (its id the next index of g_LeagueList), named
// "<abbreviation> League", of the nation at `nationIndex` (9999: none) and at `level` (1.0 the top level,
// smaller below it). The world's fixture deletes it with the other leagues.
inline CLeague* appendChoiceLeague(const char* abbreviation, uint16_t nationIndex, double level = 0.8)
{
    auto* league = new CLeague;
    league->m_iId = g_LeagueList.size();
    league->m_bActive = true;
    league->m_bPlayable = true;
    league->m_sName = QString::fromLatin1(abbreviation) + QStringLiteral(" League");
    league->m_sAbbreviation = QString::fromLatin1(abbreviation);
    league->m_nNationIndex = nationIndex;
    league->m_dLevel = level;
    g_LeagueList.append(league);
    return league;
}

}  // namespace rkv_test
