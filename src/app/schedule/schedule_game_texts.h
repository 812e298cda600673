// The schedule's game box without widgets: which game a box shows, its score columns, its action button and the
// playoff series line.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CLeague;
class CPersonal;
class CTeam;
class CTournament;
class Game;

// What the owner of a box sets: the game's list and place in it.
struct ScheduleGameKey
{
    int gameType = -1;           // 4 an All-Star game; anything else a league or tournament game
    bool nationalTeams = false;  // the owner shows a game of the current national-team tournament
    int tournament = -1;         // index in the tournament list; -1 a league game
    int gameIndex = -1;          // index in its game list
};

// The game a box shows, with the list its team ids index.
struct ScheduleGameSource
{
    enum TeamList { Clubs, AllStars, NationalTeams };
    Game* game = nullptr;  // null: the box shows no game
    CTournament* tournament = nullptr;
    TeamList teams = Clubs;
    bool allStar = false;
    bool national = false;
};

// Finds the game of a box from the league of the league menu (g_CurrentLeagueId), the schedule's day
// (g_ScheduleDate, for All-Star games) and the national-team tournament on view (g_CurrentTournamentIndex).
// `summary` is the simulation screen's form. Missing leagues, tournaments or games give no game.
ScheduleGameSource findScheduleGame(const ScheduleGameKey& key, bool summary);
// A team of the game's list; null when the id names none.
CTeam* scheduleGameTeam(const ScheduleGameSource& source, int teamId);

// The texts of the six columns: periods 1, 2 and 3, overtime, shoot-out and total.
constexpr int kScheduleColumns = 6;
struct ScheduleGameLine
{
    QString values[kScheduleColumns];
};
struct ScheduleGameScore
{
    ScheduleGameLine away;  // the first row
    ScheduleGameLine home;  // the second row
};
// The column headers "1", "2", "3", "OT", "SO", "T" (untranslated; the box translates them).
QStringList scheduleColumnHeaders();
// The score of the game: dashes before it is played; afterwards goals per period, overtime goals only after an
// overtime, the shoot-out as 1 for its winner and 0 for its loser (the counts when even), and the stored total.
ScheduleGameScore scheduleGameScore(const Game& game);
// The title: a blank and the game type's name (" Playoffs").
QString scheduleGameTitle(const Game& game);

enum class ScheduleGameAction { None, Play, View, Report };
// The button of a box: PLAY for the manager's own game today, VIEW for another game today, REPORT for a played
// game; nothing on the simulation screen (summary) or for an All-Star game not yet played.
ScheduleGameAction scheduleGameAction(const ScheduleGameSource& source, bool summary, const CPersonal* manager,
                                      const QDate& today);

// The state of the series the played tournament game belongs to, from the home team's side: "Series tied 2 - 2"
// or "<leader's abbreviation> leads 3 - 1". The current round is searched first, then the round played before it
// while the tournament has one; the empty text when no series holds both teams.
QString scheduleSeriesText(const CTournament& tournament, const Game& game, const CTeam* home, const CTeam* away);

// What the PLAY and VIEW buttons hand to the roster check: the game, its tournament and its league (none for the
// club tournament of type 81).
struct ScheduleGameToOpen
{
    Game* game = nullptr;
    CTournament* tournament = nullptr;
    CLeague* league = nullptr;
};
ScheduleGameToOpen scheduleGameToOpen(const ScheduleGameKey& key);
