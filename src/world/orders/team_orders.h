// The orders of club lists: farm clubs, past seasons, job offers, scratch keys, junior placement, colour sets.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CTeam;
struct UniformColours;

// Less-than predicates for sorts of club pointers: true when a goes before b. Each is a strict weak order;
// clubs equal on every key keep no defined order unless the caller sorts stably. A null club goes after every
// club and ties with other null clubs.

// The club's league, or null when its league id is negative, past the end of the league list or names an empty
// entry of it.
CLeague* LeagueOfTeam(const CTeam* team);

// Farm clubs: the higher level of the club's league first, equal levels by full name A to Z; clubs without a
// league go last.
bool LessByTeamLeagueLevel(const CTeam* a, const CTeam* b);
// A past season's division table from the scratch copied out of the clubs' season records: points, then
// regulation wins, then goal difference, each the greater first.
bool LessByPastSeasonStanding(const CTeam* a, const CTeam* b);
// The league name stored in sortLeagueName A to Z, then the full name A to Z.
bool LessByLeagueThenTeamName(const CTeam* a, const CTeam* b);

// The scratch keys: sortKey, sortValue and the order number (divisionRankWork), filled by the caller.
bool LessBySortKeyThenValue(const CTeam* a, const CTeam* b);
bool LessByTeamSortKeyDesc(const CTeam* a, const CTeam* b);
bool LessByTeamSortKeyAsc(const CTeam* a, const CTeam* b);
bool LessByOrderNumberDesc(const CTeam* a, const CTeam* b);
bool LessByOrderNumberAsc(const CTeam* a, const CTeam* b);
// A whole number that the caller stores as the sort value (exact in a double), compared as that integer.
bool LessByIntSortValueDesc(const CTeam* a, const CTeam* b);
bool LessByIntSortValueAsc(const CTeam* a, const CTeam* b);

// Junior clubs by their first parent club: the higher level of the parent's league, then the parent's greater
// player budget, fan loyalty and average home attendance. Clubs without a parent, or whose parent has no league,
// go last and tie among themselves.
bool LessByParentLeagueLevel(const CTeam* a, const CTeam* b);

// A club's uniform colour sets by the season from which each applies, the earlier first.
bool LessByColourSetSeason(const UniformColours& a, const UniformColours& b);
// Sorts the sets with LessByColourSetSeason and gives the last one whose season is not after the year; null
// when every set starts later (or there is none).
const UniformColours* PickColourSetOfYear(QList<UniformColours>& sets, int year);
