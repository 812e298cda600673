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

// A count of this thread's takings of the lists, read after checking them as of() does: a reader that keeps its
// own answers about one league's list knows by it that the list it read is still the one of() gives.
uint64_t generation();

// Tells the readers of the editions' games that an edition's game list was added to or cleared (AddGame,
// ClearGames), so that what they kept of an edition whose games were all played is read again.
void noteGamesChanged();

// A count that every noteGamesChanged moves.
uint64_t gamesChanges();

}  // namespace tournaments_by_league
