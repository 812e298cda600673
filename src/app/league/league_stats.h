// The league statistics page without widgets: its views, the leader boxes, the player statistics list and its
// contents, and the state it keeps in the history.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class CTournament;

// The views the statistics strip's tabs ask for.
enum LeagueStatsView
{
    LEAGUE_STATS_SKATER_LEADERS = 0,
    LEAGUE_STATS_TEAM_STATS = 1,
    LEAGUE_STATS_PLAYER_STATS = 2,
    LEAGUE_STATS_GOALIE_LEADERS = 3,
    LEAGUE_STATS_ATTENDANCE = 4,
};
// The view an opener's argument names for the page on view (-1 and unknown values keep `current`); the
// attendance needs a league, so tournament mode shows the team statistics in its place.
int leagueStatsViewFor(int asked, int current, bool tournamentMode);

// What the page shows: the league, or in tournament mode the tournament; both null when the selection names
// nothing (the page then stays empty).
struct LeagueStatsScope
{
    CLeague* league = nullptr;
    CTournament* tournament = nullptr;
    bool valid() const { return league || tournament; }
};
LeagueStatsScope leagueStatsScope(int leagueIndex, bool tournamentMode, int tournamentIndex);

// --- Leader boxes

// The ten codes of a leaders view in box order (row 1 left to right, then row 2).
QList<int> leagueLeaderBoxCodes(bool goalies);
// A box's caption, e.g. "FACEOFF PCT".
QString leagueLeaderBoxCaption(int code);

struct LeagueLeaderBoxEntry
{
    CPlayer* player = nullptr;
    QString value;
};
// The box's players from a leaders list, in the box's order: the statistic of the players' summed totals, highest
// first ("GOALS AGAINST AVG." lowest first), ties by last name (points: goals, then fewer games, then last name);
// the faceoff box keeps only players with more faceoffs than six per game the league has played per team (in a
// tournament more than five). The totals are those the leaders list was built with.
QList<LeagueLeaderBoxEntry> leagueLeaderBoxEntries(const LeagueStatsScope& scope, int code,
                                                   const QList<CPlayer*>& leaders);
// The leaders lists the views rank: all players of the season (skaters 520, goalies 611) and, for the two goalie
// averages, the goalies past the league's minimum of games.
QList<CPlayer*> leagueStatsLeaders(const LeagueStatsScope& scope, int code, bool withMinimum);

// --- Player statistics

// One content of the player statistics: its combo text, column set, id column and default sort column.
struct LeagueStatsContent
{
    const char* label;
    int columnSet;
    int idColumn;
    int defaultSortColumn;
};
const QList<LeagueStatsContent>& leagueStatsContents();
const LeagueStatsContent& leagueStatsContent(int index);  // an index out of range gives the first

// The game types of the game-type box, with their item data: 1 regular season, 5 playoffs, 4 pre-season, 2 All-Star.
QList<QPair<const char*, int>> leagueStatsGameTypes();

// The players of the statistics list: every active player who passes the player-list filter and whose season
// lines of the current season that match the game type (in tournament mode the tournament's lines) reach the
// minimum of games; skater lines for the skater contents (a player short of them still counts by his goalie
// lines), goalie lines for "Goalie Stats". The playoffs are this league's playoffs of the season.
QList<CPlayer*> leagueStatsPlayers(const LeagueStatsScope& scope, int content, int gameType, int minGames);

// The history state of the page, in the order it is stored.
struct LeagueStatsState
{
    int view = LEAGUE_STATS_SKATER_LEADERS;
    int playerContent = 0;
    int teamFilter = 0;
    int sortColumn = -1;
    int gameType = 1;
    bool ascending = true;
    int teamContent = 0;
    int minGames = 0;
};
QList<QVariant> leagueStatsStateValues(const LeagueStatsState& state);
// Values that do not fit fall back to their defaults; the sort column keeps its sign.
LeagueStatsState leagueStatsStateFrom(const QList<QVariant>& values);
