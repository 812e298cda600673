// The orders of tournaments and of clubs within tournaments: type, name, group tables, world ranking and seeding.
#pragma once

#include <cstdint>

class CTeam;
class CTournament;

// Less-than predicates: true when a goes before b; strict weak orders. A null element goes after every record
// and ties with other null elements.

// The type code, the smallest first (the national teams menu lists this season's tournaments so).
bool LessByTournamentType(const CTournament* a, const CTournament* b);
// The name without its year words, A to Z by UTF-16 code units.
bool LessByTournamentName(const CTournament* a, const CTournament* b);

// Clubs by the competition totals (CTeam::summaryStatLine as last summed): more points, then more regulation
// wins, then the greater goal difference, then more goals.
bool LessByGroupTable(const CTeam* a, const CTeam* b);
// More points, then the greater goal difference, then more goals, then the better world ranking of the nation.
bool LessByGroupTableThenRanking(const CTeam* a, const CTeam* b);
// The better (smaller) world ranking of the club's nation this year. A club that has no ranking (not a national
// team, or no nation) goes after every ranked club.
bool LessByWorldRanking(const CTeam* a, const CTeam* b);
// The key LessByWorldRanking compares for a world ranking position: 0 (no ranking) becomes the last key.
uint32_t WorldRankingSortKey(uint16_t position);
// The smaller sortKey, then the smaller sortValue, then the smaller order number (divisionRankWork).
bool LessBySeeding(const CTeam* a, const CTeam* b);
