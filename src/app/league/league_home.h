// The league home page without widgets: its fourteen leader boards and the four tables of its information box.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class LeagueEvent;

// --- Leader boards

// The four leader boxes, left to right and top to bottom as the page places them.
enum LeagueHomeBox
{
    LEAGUE_BOX_TOP_SKATERS = 0,
    LEAGUE_BOX_TEAM_SCORING = 1,
    LEAGUE_BOX_TOP_GOALIES = 2,
    LEAGUE_BOX_TEAM_DEFENDING = 3,
};

struct LeagueHomeBoard
{
    int box = 0;               // LeagueHomeBox
    int slot = 0;              // 0 the top board of its box, then 1, 2, 3
    const char* title = "";    // untranslated
    const char* picture = "";  // object name of its picture label
    const char* stem = "";     // object names of its rows: stem + "One" / "Two" / "Three", + "Number" for the value
    bool team = false;         // a team ranking (CLeague::RankTeamsByStat), else a player ranking
    int code = 0;              // the ranking's code
    int decimals = 0;          // decimals of a team figure or a goals-against average
};

// The fourteen boards in the order the page fills them: top skaters, team scoring, top goalies, team defending.
const QList<LeagueHomeBoard>& leagueHomeBoards();
// The object name of a board row's name label (number false) or value label (number true); row 0 to 2.
QString leagueBoardRowName(const LeagueHomeBoard& board, int row, bool number);

// What one board shows: three rows of link and value ("-" where the list has no entry), and the first entry,
// whose picture the board shows (none: the picture stays as it was).
struct LeagueBoardFill
{
    QStringList links;
    QStringList values;
    CPlayer* firstPlayer = nullptr;
    CTeam* firstTeam = nullptr;
    QList<int> ids;  // the ids of the rows shown, -1 for none
};
LeagueBoardFill leagueHomeBoardFill(const CLeague& league, const LeagueHomeBoard& board);

// Which boards the page shows: by the window's height at build (third and fourth team boards) and by the content
// height at every refill (the rows of the fourth boards).
struct LeagueBoardVisibility
{
    bool thirdTeamBoards = true;
    bool fourthTeamBoards = true;
    bool fourthBoardRows = true;
};
LeagueBoardVisibility leagueHomeBoardVisibility(int windowHeight, int contentHeight);

// --- Information box

enum LeagueInfoMode
{
    LEAGUE_INFO_STANDINGS = 0,
    LEAGUE_INFO_EVENTS = 1,
    LEAGUE_INFO_TRANSACTIONS = 2,
    LEAGUE_INFO_INJURIES = 3,
};
// The mode a stored value names; anything else is the standings.
int leagueInfoModeOf(int stored);

// The divisions the content box offers and the one shown: every named slot of the league, with its slot as data;
// a kept division the league does not name falls back to the first named one (0 when it names none).
struct LeagueDivisionChoice
{
    bool divisions = false;                // the league has divisions
    QList<QPair<QString, int>> entries;    // name and slot
    int content = -1;                      // the division shown; -1 the whole league
    QString caption;                       // the division's name, or the league's
};
LeagueDivisionChoice leagueDivisionChoice(const CLeague& league, int keptContent);

struct LeagueStandingsRow
{
    int position = 0;
    QString name;
    int gamesPlayed = 0;
    int wins = 0;           // regulation, overtime and shoot-out wins
    int losses = 0;         // regulation losses
    int otherLosses = 0;    // overtime and shoot-out losses and ties
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int teamId = -1;
};
LeagueStandingsRow leagueStandingsRow(const CTeam& team);
// The standings of a division (-1 the whole league) in the league's standings order.
QList<LeagueStandingsRow> leagueStandingsRows(CLeague& league, int division);

struct LeagueEventRow
{
    QDate date;
    QString dateText;
    QString text;
    bool lottery = false;  // the draft lottery the day before a lottery draft
};
// The box's events: the league's own events of today and later, finished or not, earliest first.
QList<LeagueEventRow> leagueHomeEventRows(const CLeague& league, const QList<LeagueEvent*>& events, const QDate& today);

// One row of the transactions table: a date row, or a transaction with its team cell (teamId -1: "-"), the
// player's position and link, and the text.
struct LeagueTransactionRow
{
    bool dateRow = false;
    QString dateText;
    int kind = -1;
    int teamId = -1;
    QString teamAbbreviation;
    QString position;
    QString personLink;
    QString text;
};
// The transactions of the league's clubs, oldest first, each day under its date row. The players' own records
// and the trade history (walked once, not per player) are collected; historical games show them from 1917,
// others from 2017.
QList<LeagueTransactionRow> leagueTransactionRows(const CLeague& league, bool historicalGame);

struct LeagueInjuryRow
{
    int playerId = -1;
    QString personLink;
    int teamId = -1;
    QString teamName;
    QString status;
};
// The first twenty injured players of the league's clubs in player-list order.
QList<LeagueInjuryRow> leagueInjuryRows(const CLeague& league);

// The team link of the information tables.
QString leagueHomeTeamLink(int teamId, const QString& text);
// The team a clicked team link names: the number after "#" of a link that contains "Team"; -1 for any other
// link, one that ends at its "#", or a negative number.
int leagueHomeLinkTeam(const QString& link);
