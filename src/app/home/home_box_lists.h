// The manager's home page without widgets: the rows of the list boxes and the body of the next-game box.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Game;
class LeagueRules;
class Message;

// Every box list shows at most this many leaders and this many coming games.
constexpr int kHomeLeaderRows = 50;
constexpr int kHomeScheduleRows = 10;

// Colours the lists draw rows in.
extern const QColor kHomeOwnTeamColour;       // the manager's team, the selected message
extern const QColor kHomeReadMessageColour;   // a message already read
extern const QColor kHomeInactiveOfferColour; // an offer that is no longer active

struct HomeListColumn
{
    QString title;
    int width = 0;  // below 1: stretches
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct HomeListCell
{
    QString text;
    QVariant number;  // valid: the cell holds a number and sorts as one
    QString link;     // non-empty: the cell shows this link text ("<a href=...>...</a>") in a label
    int logoTeamId = -1;  // not negative: the cell shows this team's logo
    bool nationalLogo = false;  // the logo team indexes the national-team list
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor colour;  // invalid: the table's own colour
};

struct HomeListRow
{
    QVector<HomeListCell> cells;
    int playerId = -1;  // the player the row names, carried in column 9
    int teamId = -1;    // the team the row names, carried in column 5 (standings)
    Message* message = nullptr;  // the message of a news row
};

struct HomeListTable
{
    bool shown = true;  // false: the content has nothing to list without a manager or team
    QString title;      // the title when the content has its own (a shortlist's name), else empty
    QVector<HomeListColumn> columns;
    QVector<HomeListRow> rows;  // in the order shown
    int sortColumn = -1;  // the table is sorted by this column after filling; -1 keeps the order of the rows
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

// What the boxes are filled from: the manager in control, his team (null without a job), the league the box
// reads (his team's league, else the first league of the world) and its rules, and the current date.
struct HomeBoxWorld
{
    const CPersonal* manager = nullptr;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    const LeagueRules* rules = nullptr;
    QDate today;
};
// The manager in control (g_CurrentManagerIndex), his team and league, and today.
HomeBoxWorld currentHomeBoxWorld();

// The games of the league's schedule, then those of the tournaments that belong to the league.
QList<const Game*> homeLeagueGames(const CLeague& league);
// A team of the club list, or of the national-team list for a national game.
CTeam* homeTeamOf(int32_t id, bool national);

// A link in a list or next-game text: "<a href=<target> style=...>text</a>".
QString homeLinkText(const QString& target, const QString& text);
// "Score#<game id>_<tournament id, -1 for a league game>_<game type>".
QString scoreLinkTarget(const Game& game);

// The links inside the boxes that the box answers itself.
struct HomeBoxLink
{
    enum Kind { None, Team, Score } kind = None;
    int id = -1;          // team or game id
    int tournament = -1;  // of a score link
    int gameType = 0;     // of a score link
};
// "Team#4" names team 4; "Score#12_-1_0" game 12 of the league schedule, type 0. A target without a number after
// "#", or a negative one, names nothing.
HomeBoxLink parseHomeBoxLink(const QString& text);

// --- List contents (codes 2, 3, 4, 5, 6, 8, 10 to 18)

// Standings of the manager's conference (the whole league without conferences), by standings position; rows
// carry the team id. Recomputes the positions.
HomeListTable homeStandings(CLeague* league, const CTeam* team);
// The league's and its tournaments' games played yesterday or today, earliest first, with team and score links.
HomeListTable homeYesterdaysScores(const CLeague* league, const QDate& today);
// The league's waiver list: players with a current contract; salary, or cap hit in a capped league; whether the
// team claims the player.
HomeListTable homeWaivers(const CLeague* league, const CTeam* team, const LeagueRules* rules);
// The manager's shortlist at the index; an index beyond the last shortlist is pulled back to the last one (-1
// without any), and written back.
HomeListTable homeShortlist(const CPersonal* manager, int& shortlistIndex);
// The manager's inbox, newest first; the newest is the selected message.
HomeListTable homeNews(const CPersonal* manager, const QList<Message*>& inbox, int& selectedMessage);
// The team's pending contract offers with a salary.
HomeListTable homeOpenOffers(const CTeam* team);
// The injured players of the team's roster and organisation, with the time they are out.
HomeListTable homeInjuries(const CTeam* team);
// Codes 11 to 13: the team's leaders; 14 to 18: the league's qualified leaders. At most 50 rows, ranked.
HomeListTable homeLeaders(int content, const CLeague* league, const CTeam* team, int seasonYear);
// The content of a list code; an empty, shown table for codes without a list.
HomeListTable homeListContent(int content, const HomeBoxWorld& world, int& shortlistIndex, int& selectedMessage,
                              const QList<Message*>& inbox);

// --- Leader orders: more of the season total first, then last name ascending; points also by more goals, then
// fewer games played.
struct HomeLeader
{
    const CPlayer* player = nullptr;
    QString lastName;
    int gamesPlayed = 0;
    int goals = 0;
    int assists = 0;
    int points = 0;
    int wins = 0;
    double savePercentage = 0.0;
};
bool pointsLeaderLess(const HomeLeader& a, const HomeLeader& b);
bool goalsLeaderLess(const HomeLeader& a, const HomeLeader& b);
bool assistsLeaderLess(const HomeLeader& a, const HomeLeader& b);
bool winsLeaderLess(const HomeLeader& a, const HomeLeader& b);
bool savePctLeaderLess(const HomeLeader& a, const HomeLeader& b);

// --- Next game (box 1)

struct HomeNextGameSide
{
    int teamId = -1;
    bool national = false;
    QString link;
    QString line;  // record and points, or the world ranking
};

struct HomeNextGame
{
    const Game* game = nullptr;
    QString title;
    QString typeName;
    HomeNextGameSide away;
    HomeNextGameSide home;
    HomeListTable schedule;  // the team's next ten games; empty without a team
    QString arena = QStringLiteral("-");
    QString lastHomeGame = QStringLiteral("-");
    QString lastAwayGame = QStringLiteral("-");
    QString seasonRecord = QStringLiteral("-");
    // Without a next game, the words the box shows in its place: "No game scheduled" and, where the club's league
    // says why, the reason (its playoffs going on without the club, its season over, its schedule not out yet).
    QString noGameText;
};
HomeNextGame homeNextGame(const HomeBoxWorld& world);
// The box's words without a next game for the club (none: no club) as its league stands.
QString homeNoGameText(const CTeam* team);

// The last played game of the type between the team and the opponent with the team at home (or away):
// "Won vs %1 (%2 - %3)", "Lost at ...", "Draw vs ..." with the winner's goals first; "None" without one.
QString lastGameAgainst(const CTeam& team, const CTeam& opponent, bool atHome, int gameType);
// The season series of the two teams in the league's played regular-season games, for each side
// "<wins>-<regulation losses>-<other losses> vs. <the other's abbreviation>".
void seasonSeries(const CLeague& league, const CTeam& home, const CTeam& away, QString& homeText, QString& awayText);

// The style sheet of a box table's header: the skin's team-colour header with the team's first and third colours
// when there is a team and team colours are on, else the plain header.
QString homeTableHeaderStyle(const CTeam* team);
