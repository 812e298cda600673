// The regular-season generator: pairings by the league's rules and structure, spread over the season window.
#pragma once

class CLeague;

// Replaces the league's game list with a generated regular season, sorted by date and numbered from 0.
// False, with the list left empty, when no attempt gave every team half of its games at home (an odd
// number of games per team never does). Writes each team's balance to the trace log while it is on.
bool generateSchedule(CLeague* league);
