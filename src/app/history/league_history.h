// A league's or national-team tournament's history without widgets: the subject on view and the rows of its pages.
#pragma once

#include "app/standings/bracket_slots.h"
#include "app/standings/standings_rows.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstdint>

class CLeague;
class CTeam;
class CTournament;

// What the league history pages show: a league in the league view, a tournament in the national-teams view;
// either may be null when the selection names nothing.
struct LeagueHistorySubject {
    bool tournamentView = false;
    CLeague* league = nullptr;
    CTournament* tournament = nullptr;
};
// Of a page shown for that league (0xFFFF none), view and tournament index (-1 none): the national-teams view, or
// no league and a tournament chosen for the league screens, shows the tournament.
LeagueHistorySubject leagueHistorySubject(uint16_t league, bool nationalView, int tournament);
// Of the window's selection as it stands.
LeagueHistorySubject leagueHistorySubject();
// Lookups that never read past a list: null for an index outside it.
CLeague* leagueHistoryLeagueAt(int index);
CTournament* leagueHistoryTournamentAt(int index);

// --- The seasons overview (career page) -------------------------------------------------------------------------

// One season of a league, or one edition of a tournament.
struct LeagueHistoryCareerRow {
    int year = 0;
    bool running = false;  // the league's running season, from the clubs' live counters
    QString name;          // the league's name of that season, or the tournament's name without its year
    // League view: the champion (null when none; the running season shows "-" then). Tournament view: gold,
    // silver and bronze (null when none).
    CTeam* teams[3] = {nullptr, nullptr, nullptr};
    QString teamTexts[3];
    double goalsPerGame = 0.0;
    double powerPlayGoalsPerGame = 0.0;
    double shorthandedGoalsPerGame = 0.0;
    double penaltyMinutesPerGame = 0.0;
    int attendance = 0;
};

struct LeagueHistoryChampionSlot {
    CTeam* team = nullptr;
    int titles = 0;
};

struct LeagueHistoryCareer {
    bool shown = false;  // a league or tournament was found
    bool tournamentView = false;
    QVector<LeagueHistoryCareerRow> rows;  // newest first
    LeagueHistoryChampionSlot champions[3];
};

// Every season of the league (past seasons from the clubs' season records, the running one from their live
// counters) or every edition of the tournament, with the three clubs (national teams) that won most often; on
// equal titles the one earlier in its list stays ahead.
LeagueHistoryCareer leagueHistoryCareer(const LeagueHistorySubject& subject);

// --- One season (season page) -----------------------------------------------------------------------------------

struct LeagueHistoryYearChoice {
    int year = 0;
    QString text;
};

struct LeagueHistorySeasonRow {
    CTeam* team = nullptr;  // the club or national team the row opens (null when its id names none)
    int teamId = -1;
    int teamType = 0;  // 0 club, 2 national team
    QString name;
    QString abbreviation;
    int games = 0;
    int counters[9] = {};  // goals, against, PIM, PPG, PPGA, SHG, SHGA, PP chances, times short-handed
    QString goalsPerGame, againstPerGame;  // empty: the number 0 (no games)
    QString powerPlayPercent, penaltyKillPercent;  // "-" without chances
};

struct LeagueHistorySeasonTotals {
    qint64 counters[9] = {};  // full-width sums
    QString goalsPerGame = QStringLiteral("-"), againstPerGame = QStringLiteral("-");
    QString powerPlayPercent = QStringLiteral("-"), penaltyKillPercent = QStringLiteral("-");
};

struct LeagueHistorySeason {
    bool shown = false;  // a league or edition was found: the table is refilled
    CTournament* edition = nullptr;  // tournament view: the edition shown
    QVector<LeagueHistoryYearChoice> years;  // ascending
    int selectedIndex = 0;  // entry of `years` the box names (0 when the year is not listed)
    QVector<LeagueHistorySeasonRow> rows;
    LeagueHistorySeasonTotals totals;
    CTeam* champion = nullptr;
    // False for a past season whose clubs' records hold no counters at all (a season brought in with the world's
    // history, its standings but no goals): its figures are unknown, not zero.
    bool countersRecorded = true;
};

// The season `year` of the league (past seasons from the clubs' records of that league and year, the running one
// from the live counters of its active clubs), or the tournament's edition of that season (the previous edition
// stays when none is found: `edition` in).
LeagueHistorySeason leagueHistorySeason(const LeagueHistorySubject& subject, int year, CTournament* edition);
// The season a league's season pages show when asked for `year`: that season when the league has it on record or
// it is the running one, otherwise (a season before the world began, or one not played yet) the running season,
// the latest the league has.
int leagueHistoryRecordedSeason(const CLeague* league, int year);
// The games a goalie needs for the season's average boards of the league (its games per club / 2.5).
int leagueHistoryGoalieMinimum(const CLeague* league);

// --- Final standings of a season (standings page) ---------------------------------------------------------------

struct LeagueHistoryStandingsRow {
    CTeam* team = nullptr;
    int teamId = -1;
    int position = 0;
    QString name;  // past seasons: the name of that season with " (C)" for the champion, " (P)" for playoff clubs
    int games = 0, wins = 0, losses = 0, sixth = 0, points = 0, goalsFor = 0, goalsAgainst = 0;
};

struct LeagueHistoryStandingsGroup {
    QString title;  // upper case
    QVector<LeagueHistoryStandingsRow> rows;
};

struct LeagueHistoryStandings {
    bool hasDivisions = false;
    bool hasConferences = false;
    int grouping = 2;  // after the fix-up: 0 division, 1 conference, 2 league
    bool tiesLayout = false;  // "T" instead of "OT/L"
    QVector<LeagueHistoryStandingsGroup> groups;
};

// Which groupings the season offers, and the grouping asked for moved to one that exists.
void leagueHistoryStandingsGroupings(const CLeague* league, int year, int& grouping, bool& divisions,
                                     bool& conferences);
// The standings of the season grouped by division (0), conference (1) or as one league table (2): the running
// season from the live standings, a past one from the clubs' records of that year with the names they had then.
LeagueHistoryStandings leagueHistoryStandings(CLeague* league, int year, int grouping);

// --- A season's post-season (playoffs page) ---------------------------------------------------------------------

struct LeagueHistorySeries {
    int round = 0;  // 0 the final, 1 the semi-finals, 2 the quarter-finals, 3 the round of sixteen (pre-playoffs alike)
    CTeam* teams[2] = {nullptr, nullptr};
    int wins[2] = {0, 0};
};

struct LeagueHistoryPlayoffs {
    CTournament* tournament = nullptr;  // null when the season has no such competition
    bool notStarted = false;            // a national-team edition that has not begun: `message` says when it starts
    QString message;
    QVector<LeagueHistorySeries> series;  // final first, then the earlier rounds
};

// The competition of the season `year` (kind 0 playoffs, 1 pre-playoffs, 2 interleague, 3 relegation): in the
// league view the league's playoffs (or relegation round) starting in the year after `year`, or in `year` itself
// while the league's running playoffs started in the world's current year; the interleague round in the next year,
// else in `year`. In the tournament view the edition of that season.
LeagueHistoryPlayoffs leagueHistoryPlayoffs(const LeagueHistorySubject& subject, int year, int kind);

// The standings screen's page mode that draws a post-season kind (0 playoffs, 1 pre-playoffs, 2 interleague,
// 3 relegation; the tournament view draws the chosen tournament).
int leagueHistoryBracketMode(bool tournamentView, int kind);
// The bracket page of the season's competition: the containers, the boxes filled and the trophy, as the standings
// screen lays them for a `width` x `height` page, every box showing the clubs' names of the season `year`. An empty
// page without a competition or before a national-team edition starts.
BracketPage leagueHistoryBracketPage(const LeagueHistoryPlayoffs& playoffs, bool tournamentView, int kind, int year,
                                     int width, int height, int rowsHeight);

// Who meets whom in one box of the bracket page: the series at the box's offset of its round (-1 for a missing
// team; no series when the round list is shorter than the offset).
struct LeagueHistoryBracketSlot {
    QString box;
    int round = 0;
    bool hasSeries = false;
    int teamIds[2] = {-1, -1};
    int wins[2] = {0, 0};
};
QVector<LeagueHistoryBracketSlot> leagueHistoryBracketSlots(const BracketPage& page, const CTournament& tournament);

// The group tables of a season's competition, each group's teams in the competition's own standings order of that
// season (its tie-breaks included) from their records of the season `year`, the values under the headers that name
// them. Without a league (the national-teams view) the groups of a national-team edition: two for types 40, 45,
// 51, 57, 63 and 64, three for 41 to 44, the one group of the single-table types. With the league the club
// formats: eight groups for type 81 (an empty group keeps its header, no separator), else one table of all
// participants for a group stage or a table format (27, 31, 38, 96), whose separator counts from the bottom when
// a group stage's league has a pre-relegation round that is no playoff. Any other group without teams is left out;
// a team without a record of the season shows zeros. Nothing for other competitions or none.
QVector<StandingsBlock> leagueHistoryGroupTables(const CTournament* edition, int year,
                                                 const CLeague* league = nullptr);
