// Adding one season line to another: the player screens combine the lines of one season (several clubs) this way.
#pragma once

#include "world/stat_lines.h"

// Takes over the other line's season, club, league, kind and competition, and adds its counts, times and ratings;
// the three season doubles and the flags stay.
SkaterSeasonLine& operator+=(SkaterSeasonLine& line, const SkaterSeasonLine& other);
// The same for goalies: the other line's identification, the sum of the counts, time and rating.
GoalieSeasonLine& operator+=(GoalieSeasonLine& line, const GoalieSeasonLine& other);
