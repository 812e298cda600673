// The league events page without widgets: the coming dates of the league's calendar and of the tournaments that concern it.
#pragma once

#include "app/league/league_home.h"

// The page's rows, earliest first: every unfinished event of the league, and every unfinished event of another
// league or of none that names an existing tournament concerning the league (a national-team tournament, or a
// club tournament of types 38, 78, 81 and 97 that involves it) and lies before the league's season end; only
// events of today and later make rows. A draft event of a league whose first draft draws its order by lottery
// comes after a "Draft Lottery" row dated the day before.
QList<LeagueEventRow> leagueEventsPageRows(const CLeague& league, const QList<LeagueEvent*>& events, const QDate& today);
