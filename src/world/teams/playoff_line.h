// A club's distance in standings points to its league's playoff line.
#pragma once

#include <cstdint>

class CTeam;

// Points of the club on its league's playoff line minus its own points, negative above the line; 0 without a
// running playoff tournament. The line is the last seeded place of the bracket in the club's conference,
// division or whole league (whose standings positions are refreshed on the way); a group too small for it puts
// the line at 0 points.
int32_t GetPointsBehindPlayoffLine(CTeam& club);
