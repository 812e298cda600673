// The orders with which a league ranks its clubs: standings (running and previous season), position, name, sort value.
#pragma once

#include <QtCore/QList>

#include <cstdint>

class CLeague;
class CTeam;
class TeamSeasonRecord;

// Places of the season counters in TeamStatLine::statCounters that the standings and rankings read.
namespace TeamCounter {
enum : int {
    Goals = 0,
    GoalsAgainst = 1,
    PenaltyMinutes = 2,
    PowerPlayGoals = 3,
    PowerPlayGoalsAgainst = 4,  // goals allowed while short-handed
    ShorthandedGoals = 5,
    ShorthandedGoalsAgainst = 6,  // goals allowed on the power play
    PowerPlayChances = 7,
    TimesShorthanded = 8,
    Shots = 9,
    ShotsAgainst = 14
};
}

// Wins (regulation, overtime, shootout) over games played of the running season; 0 without games.
double GetStandingsWinPercentage(const CTeam& team);
// The same for one season record.
double GetStandingsWinPercentage(const TeamSeasonRecord& record);
// Goals minus goals against of the running season.
int32_t GetStandingsGoalDifference(const CTeam& team);
// The first season record, from the front of the list, of the year before the current year; null if none.
const TeamSeasonRecord* GetPreviousSeasonRecord(const CTeam& team);

// Less-than predicates for a sort of club pointers: true when a goes before b. Strict weak orders; clubs
// equal on every key stay in no particular order.
bool LessByStandingsPercentage(const CTeam* a, const CTeam* b);
bool LessByStandingsPoints(const CTeam* a, const CTeam* b);
// Clubs without a record of last season go after every club with one.
bool LessByLastSeasonPercentage(const CTeam* a, const CTeam* b);
bool LessByLastSeasonPoints(const CTeam* a, const CTeam* b);
bool LessByStandingsPosition(const CTeam* a, const CTeam* b);
// Full names by UTF-16 code units, capital letters before small ones.
bool LessByTeamFullName(const CTeam* a, const CTeam* b);
bool LessByTeamSortValueDesc(const CTeam* a, const CTeam* b);
bool LessByTeamSortValueAsc(const CTeam* a, const CTeam* b);
// The higher top-players rating (CTeam::topPlayersRating as last set) first.
bool LessByTopPlayersRating(const CTeam* a, const CTeam* b);

// Sorts clubs into the standings of the season archived under `year`: a club whose running line has no games (the
// archive zeroes it) ranks by its season record of that year, any other club by its running line; the keys and
// their order are those of the running standings (percentage or points, then wins, then goal difference).
void SortBySeasonEndStandings(QList<CTeam*>& teams, bool byPercentage, int32_t year);

using TeamOrder = bool (*)(const CTeam*, const CTeam*);
// True when the league's rules exist and rank by win percentage.
bool StandingsByPercentage(const CLeague& league);
// The standings order of the league's rules: the percentage pair or the points pair, running or last season.
TeamOrder GetStandingsOrder(const CLeague& league, bool lastSeason);
