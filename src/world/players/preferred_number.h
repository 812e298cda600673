// The jersey number a season line shows a player wearing, and the 1 July return of a long-worn number as his
// preferred one.
#pragma once

#include "world/stat_lines.h"

#include <cstdint>

class CPlayer;

// The number a season line shows him wearing (0 none): the first trailing value of a skater line, the
// trailing value of a goalie line.
inline uint16_t numberWorn(const SkaterSeasonLine& line) { return line.tailValues[0]; }
inline uint16_t numberWorn(const GoalieSeasonLine& line) { return line.extraValue; }
inline void setNumberWorn(SkaterSeasonLine& line, uint16_t number) { line.tailValues[0] = number; }
inline void setNumberWorn(GoalieSeasonLine& line, uint16_t number) { line.extraValue = number; }

// The number he wore in the regular seasons (no tournament) of seasonYear - 1, - 2 and - 3 when it was one and
// the same number other than 0; 0 otherwise. Of a season with several such lines the oldest line counts.
uint16_t numberWornThreeSeasons(const CPlayer& player, int seasonYear);
// On 1 July: a number worn through the last three seasons becomes his preferred number.
void restorePreferredNumber(CPlayer& player, int seasonYear);
