// The steps the league playoff and relegation formats build their brackets from: seeding, byes, winners, final.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CTeam;
class CTournament;
struct TournamentSeries;

// Which standings a seeding or reseeding computes before it sorts by standings position.
enum class StandingsScope {
    WholeLeague,    // one table over the whole league
    PerDivision,    // one table per division slot in use
    PerConference,  // one table per conference slot in use
};

// The groups a quota of participants is taken from.
enum class BracketGroup {
    Division,    // the 32 division slots
    Conference,  // the 8 conference slots
};

// The league of an id in g_LeagueList; null for an id outside the list.
CLeague* BracketLeague(int32_t leagueId);

// The entry at a list position, or null past either end: the formats pair by position and a league short of
// teams leaves the places at the end of the bracket empty.
CTeam* BracketTeam(const QList<CTeam*>& list, int index);

// Every active team of the league, in team-list order.
QList<CTeam*> CollectLeagueTeams(int32_t leagueId);

// Computes the league's standings of the scope in the seeding mode (the current season); no league, nothing.
void CalculateScopeStandings(CLeague* league, StandingsScope scope, uint16_t mode = 1);

// CalculateScopeStandings, then sorts the teams by standings position, best first; null entries go last.
void SeedByStandings(CLeague* league, QList<CTeam*>& teams, StandingsScope scope, uint16_t mode = 1);

// CollectLeagueTeams and SeedByStandings in one: the league's active teams, best first (empty without league).
QList<CTeam*> SeededLeagueTeams(CLeague* league, StandingsScope scope, uint16_t mode = 1);

// Appends the first `count` teams of the sorted list to the participants (all of them when the list is shorter).
void TakeTop(CTournament& tournament, const QList<CTeam*>& sorted, int count);

// Appends, for each group slot in ascending order, the first bracketSize / (groups in use) teams of that group
// in the sorted list; nothing when the league has no group of that kind.
void TakeGroupQuota(CTournament& tournament, const QList<CTeam*>& sorted, int bracketSize, BracketGroup group,
                    const CLeague& league);

// The same with a fixed number of teams per group slot.
void TakeFixedGroupQuota(CTournament& tournament, const QList<CTeam*>& sorted, int quota, BracketGroup group);

// How many series a new round of the code holds (final 1, semi-finals 2, quarter-finals 4, eighth-finals 8,
// play-in rounds 5 and 6: 2 and 4); 0 for another code.
int SeriesInRound(uint16_t round);

// Appends the round's series, open on both sides and without wins, to the round's list and returns the list
// (null for a round code without a list). The caller then sets the teams with SetSeries.
QList<TournamentSeries>* NewRound(CTournament& tournament, uint16_t round);

// Sets both teams of series `index` of the list; nothing when the list has no such series.
void SetSeries(QList<TournamentSeries>* list, int index, CTeam* team1, CTeam* team2);

// The same with the better-placed team first: y goes first only when its standings position is a smaller
// number than x's (the caller computes the standings first). A missing team goes second.
void SetSeriesBetterPlacedFirst(QList<TournamentSeries>* list, int index, CTeam* x, CTeam* y);

// The winners of the round's series in series order: team 1 when it has more wins, else team 2 (equal wins let
// team 2 through). The loser is released (CTeam::ResetTournamentStatus true, false) and, with upsetCheck, a
// winner managed by a human gets CTeam::CheckUpsetAchievement against him. A series with one team passes that
// team on with nobody released; an empty series gives a null entry, so positions stay those of the series.
QList<CTeam*> AdvanceSeriesWinners(const QList<TournamentSeries>& round, bool upsetCheck = true);

// The winner of one series with the same release and upset check as AdvanceSeriesWinners.
CTeam* AdvanceSeriesWinner(const TournamentSeries& series, bool upsetCheck = true);

// Computes the standings of the scope again and sorts the winners by standings position (nulls last).
void Reseed(CLeague* league, QList<CTeam*>& winners, StandingsScope scope, uint16_t mode = 1);

// Appends the final to m_lRound0: the winner of semi-final 0 against the winner of semi-final 1, each found as
// AdvanceSeriesWinner does (a missing semi-final gives an open side).
void BuildFinal(CTournament& tournament, bool upsetCheck = true);

// After BuildFinal: computes the whole-league standings in the seeding mode and, when both finalists are set,
// puts the better-placed one first (as SetSeriesBetterPlacedFirst).
void FinalistsBetterPlacedFirst(CTournament& tournament, uint16_t mode = 0);
