// The box score of one played game without widgets: final score, stars, scoring by period, game information,
// team statistics, the period and shoot-out summaries, the player and goalie summaries, shots and power play.
#pragma once

#include "app/player/profile_table.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CTeam;

// Sides of every two-row box: the away team first, the home team second.
enum BoxScoreSide
{
    kBoxScoreAway = 0,
    kBoxScoreHome = 1,
};

// One team of the game; every text empty and the id -1 when its id names no team of its list.
struct BoxScoreTeam
{
    int32_t teamId = -1;
    QString abbreviation;  // displayed abbreviation
    QString nameLink;      // link text with both name parts, the national scheme for national teams
    QString fullName;      // upper case, for the summary tables' headings
    QString recordText;    // empty for national-team and all-star games
    int score = 0;         // the game's stored score
};

// The picture shown once per star of a row; a skin file, named here only.
constexpr const char* kBoxScoreStarPicture = "star_gold.png";

struct BoxScoreStar
{
    int stars = 0;          // 1 to 3 icons
    int32_t playerId = -1;  // -1: no player (the text is empty)
    QString text;           // "-" for a player without a line for this game
};

// SCORING and SHOTS ON GOAL: headings and the cells of each side, in heading order after the name.
struct BoxScorePeriodTable
{
    QStringList headings;       // "TEAM" (or empty) , "1", "2", "3", ["OT"], ["SO"], "T"
    QString rowNames[2];        // abbreviations (scoring) or link texts (shots)
    QVector<int> cells[2];      // one per heading after the first
};

struct BoxScoreGoalRow
{
    QString time;
    int side = kBoxScoreAway;   // the scoring team's side; its logo goes in the TEAM column
    QString scorer;             // "%1 (%2)" and the situation (", PP, ENG"...); empty without a scorer
    QString assists[2];
    int awayScore = 0;          // the running score after this goal
    int homeScore = 0;
    int32_t playerId = -1;      // the scorer
};

struct BoxScorePenaltyRow
{
    QString time;
    int side = kBoxScoreAway;
    QString penalty;            // the player's full name and " (name, minutes Minutes)" with a known type
    bool powerPlay = false;     // a minor, double minor or major: one that may give the other side a power play
    int32_t playerId = -1;
};

// "PERIOD %1 SUMMARY" (1 to 3) or "OT %1 SUMMARY" (1 to 6); an overtime box without rows is not shown.
struct BoxScorePeriodSummary
{
    QString title;
    bool shown = true;
    QVector<BoxScoreGoalRow> goals;
    QVector<BoxScorePenaltyRow> penalties;
};

struct BoxScoreShootoutRow
{
    int side = kBoxScoreAway;
    QString shooter;
    QString result;             // "GOAL" or "MISS"
    int awayGoals = 0;          // the shoot-out goals so far
    int homeGoals = 0;
    int32_t playerId = -1;
};

// A summary table: its columns and rows (the player's id with each row).
struct BoxScoreTable
{
    QVector<ProfileTableColumn> columns;
    ProfileTableRows rows;
    QVector<int32_t> playerIds;
};

// The sums of one side's listed skaters.
struct BoxScoreTeamSums
{
    int shots = 0;
    int penaltyMinutes = 0;
    int hits = 0;
    int giveaways = 0;
    int takeaways = 0;
    int faceoffsWon = 0;
    int powerPlayGoals = 0;
};

struct BoxScore
{
    bool found = false;  // false: the selection names no game; nothing else is filled
    int teamType = 0;    // the list the team ids index (TeamType): club, all-star or national teams
    int resolvedTournament = -1;  // the index of the edition whose game is shown; -1 for a league game
    BoxScoreTeam teams[2];
    BoxScoreStar stars[3];
    BoxScorePeriodTable scoring;
    bool overtime = false;
    bool shootout = false;
    // GAME INFORMATION: "Arena", "Location", "Attendance".
    QString arena;
    QString location;
    QString attendance;
    // TEAM STATISTICS: headings and the "%1: %2" cells of each side.
    QStringList teamStatisticsHeadings;
    QStringList teamStatistics[2];
    BoxScoreTeamSums sums[2];
    QVector<BoxScorePeriodSummary> periods;  // always nine: three periods and six overtimes
    bool shootoutShown = false;               // only when a shoot-out goal was scored
    QVector<BoxScoreShootoutRow> shootoutRows;
    BoxScoreTable skaters[2];
    BoxScoreTable goalies[2];
    BoxScorePeriodTable shotsOnGoal;
    // POWER PLAY SUMMARY: goals from the skaters' lines; opportunities = the other side's power-play penalties.
    int powerPlayGoals[2] = {};
    int powerPlayOpportunities[2] = {};
    int penalties[2] = {};  // every listed penalty, by penalized side
};

// The box score of the game `gameIndex` of the league at `leagueIndex` (its all-star list with `allStar`) or
// of the newest edition, begun by today, of the tournament at `tournamentIndex` (-1 none). Changes only the players' scratch sums.
BoxScore boxScore(int leagueIndex, int gameIndex, int tournamentIndex, bool allStar);

// The box score of the game the match engine plays or has just played, for the in-game report: the players' lines
// of that game as they stand; the penalty names from the game's league or else the league at `leagueIndex`; a
// shoot-out that took place is shown even without a goal. `found` is false without a game.
BoxScore runningGameBoxScore(int leagueIndex);

// The league the in-game report hands its sheet: the game's, or for a tournament game its tournament's; -1 when
// neither names one.
int runningGameLeagueIndex();

// The team the in-game report belongs to: the human manager's club when it plays in the game, else the home team;
// -1 without a game.
int runningGameReportTeamId();

// The team object of a side (for its logo); null without one.
CTeam* boxScoreTeam(const BoxScore& score, int side);

// A goalie's save percentage as the summaries show it: ".000" without shots against.
QString boxScoreSavePercentage(int saves, int shotsAgainst);
