// The world's tournament editions by the league they belong to, kept for the lookups that ask for one league's.
#pragma once

#include <cstdint>
#include <vector>

class CTournament;

namespace tournaments_by_league {

// The editions of g_TournamentList whose m_iLeagueId is leagueId, in the list's order (empty for a league that
// has none; for an id past any real league's, those of every such id, which the caller tells apart). The world keeps every past edition, so a lookup that walked the whole list for one league's grew
// season by season; this reads only that league's. Kept per thread (the day's games ask on several threads)
// and taken again when the list changes or a listed tournament is read or given another league.
const std::vector<CTournament*>& of(int32_t leagueId);

// Gives an edition another league and tells the lists.
void setLeague(CTournament& tournament, int32_t leagueId);

// Tells the lists that a tournament was read, or its league changed.
void noteChanged();

}  // namespace tournaments_by_league
