// The standings screen's tournament group tables without widgets: the groups shown, their rows and separators.
#pragma once

#include "app/standings/standings_rows.h"

class CLeague;
class CPersonal;
class CTournament;
class LeagueRules;

// The rules a tournament's tables follow: on the national-tournament page the tournament's own record when it
// names one (a national tournament has nothing to do with the league on view), else the league's.
const LeagueRules* groupTableRules(const CTournament& tournament, const CLeague* league, bool nationalPage);

// The group blocks of a tournament page: mode 9 the national-tournament groups, modes 3 to 8 the eight groups of
// the club tournament with eight groups, the one table of a group stage or of the formats with a group table above
// their bracket; nothing for other tournaments, modes or a missing tournament. Each block's headers are the
// tournament's group headers with the streak column "STRK" after them.
QVector<StandingsBlock> tournamentGroupBlocks(CTournament* tournament, int mode, const CLeague* league,
                                              const CPersonal* manager);
