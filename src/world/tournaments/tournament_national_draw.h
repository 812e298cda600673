// Steps that the national-team tournaments share when they choose and group their teams and fill their knockout rounds.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <initializer_list>

class CTeam;
class CTournament;

namespace national_draw {

// A team that may enter a senior competition open to every nation: a nation of its own (not a combined team of
// a region) and no age limit.
bool isSeniorCandidate(const CTeam* team);

// The teams in world-ranking order of their nations, best first; equal positions keep their order. Teams
// without a nation cannot be ranked: dropped with dropUnranked, else placed last.
QList<CTeam*> sortedByWorldRanking(const QList<CTeam*>& teams, bool dropUnranked);

// The teams at the given 1-based seed numbers, in the order of the numbers; the caller has checked that
// every number lies within the list.
QList<CTeam*> pickSeeds(const QList<CTeam*>& seeds, std::initializer_list<int> numbers);

// Writes a line to the trace log while tracing is on.
void trace(const QString& text);

// A national team leaves the tournament: its called-up players are free of tournament duty, its national
// roster is emptied and its lines cleared.
void releaseNationalTeam(CTeam* team);

// Two semi-finals from the winners of quarter-finals 1 and 2 and of 3 and 4 (the lower-numbered series'
// winner first); every quarter-final loser is released. Nothing without four quarter-finals.
bool drawSemiFinals(CTournament& tournament);

// The final between the two semi-final winners and, with withBronze, the bronze-medal game between the two
// losers (semi-final 1's team first in both); without the bronze game the losers are released. Nothing
// without two semi-finals.
bool drawMedalGames(CTournament& tournament, bool withBronze);

}  // namespace national_draw
