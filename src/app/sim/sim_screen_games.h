// The simulation screen's day without widgets: which games of a league's day its cells show, in their order.
#pragma once

#include "app/schedule/schedule_game_texts.h"

#include <QtCore/QDate>
#include <QtCore/QList>

class CLeague;

// The games of the day for the league at leagueIndex, as the keys of their cells: the league's own games, then the
// games of the tournaments that belong to the league (or, failing that, of a club tournament other than the
// continental one that includes it), then its All-Star games. Empty without a league.
QList<ScheduleGameKey> simScreenGames(const CLeague* league, int leagueIndex, const QDate& day);

// The number of cells the screen makes for the league: one per pair of its clubs; none without a league.
int simScreenCellCount(const CLeague* league);

// How many reports reached the simulation screen, by kind; each stops at the largest int. The main window writes
// them to the trace when the program closes.
struct SimScreenCalls
{
    int animationOnly = 0;
    int standings = 0;
    int other = 0;
};
extern SimScreenCalls g_SimScreenCalls;
// Adds one to a counter unless it is already at the largest int.
void countSimScreenCall(int& counter);
