// The team schedule without widgets: which games of a team it lists, in which order, with which texts and links,
// and what a click on one of its links asks for.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

class CTeam;
class CTournament;
class Game;

struct TeamScheduleRow
{
    const Game* game = nullptr;
    int tournament = -1;  // index in g_TournamentList; -1 a league game
    CTeam* away = nullptr;  // null: the id names no team
    CTeam* home = nullptr;
    QString date;       // the short date
    QString type;       // "Tournament" or the game type's name (translated)
    QString awayLink;   // a link to the team, or " - " for no team
    QString homeLink;
    QString result;     // seen from the team: W, OTW, SOW, L, OTL, SOL, T, or "-" before the game; empty when the
                        // team plays in neither side
    QString scoreLink;  // a link with "away - home", or "-" before the game
};

struct TeamSchedule
{
    bool shown = false;  // false: the table stays hidden (no team, or a club without league)
    QVector<TeamScheduleRow> rows;
};

// Every game of the team in date order (games of one day in the order found): a club's league games, then the
// games of the tournaments of its league (or club tournaments its league takes part in) in list order; a national
// team's games of the national-team tournaments; none for an All-Star team. Of an archived edition (a past
// season's, kept with its games) only the games from the first of July of the current season on are listed.
TeamSchedule teamScheduleRows(const CTeam* team);

// The result letter of a game seen from one of its teams.
QString teamScheduleResult(const Game& game, const CTeam* team);

// The row to scroll to: the remembered row when it is above 0 and within the rows, else the last played game's,
// else -1.
int teamScheduleScrollRow(const TeamSchedule& schedule, int rememberedRow);

// What a link of the schedule asks for.
struct TeamScheduleLinkAction
{
    enum Kind
    {
        Nothing,
        OpenRoster,    // select team `number` (of the national-team list when `national`) and open its roster
        OpenBoxScore,  // select game `number` of `tournament` (-1 a league game) and open its box score
    };
    Kind kind = Nothing;
    int number = -1;
    bool national = false;
    int tournament = -1;
    bool allStar = false;
};
// "Team#<id>" and "nationalteam#<id>" for a team that exists; "Score#<game>_<tournament>_<type>" for a game of
// the tournament (or, for -1, of league `leagueId`) that exists and has been played. Anything else, a negative
// number or a link to nothing asks for nothing.
TeamScheduleLinkAction teamScheduleLinkAction(const QString& link, int leagueId);
