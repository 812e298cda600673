// The orders of league lists: by name, by abbreviation, by level and by the scratch sort value.
#pragma once

class CLeague;

// Less-than predicates for sorts of league pointers: true when a goes before b; strict weak orders. A null
// league goes after every league and ties with other null leagues. Texts compare by UTF-16 code units (capital
// letters before small ones); leagues equal on the key keep no defined order unless sorted stably.
bool LessByLeagueName(const CLeague* a, const CLeague* b);
// The abbreviation of no particular season and team.
bool LessByLeagueAbbreviation(const CLeague* a, const CLeague* b);
// The higher level (1.0 the top level) first.
bool LessByLeagueLevelDesc(const CLeague* a, const CLeague* b);
// The lower level first.
bool LessByLeagueLevelAsc(const CLeague* a, const CLeague* b);
// The greater scratch score (m_dLeagueScore, filled by the caller) first.
bool LessByLeagueSortValue(const CLeague* a, const CLeague* b);
