// A club's or national team's history without widgets: seasons, one season, boards, lists, indexes and numbers.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Draft;

// ---- Seasons overview (team_history_seasons.cpp)

struct TeamHistorySeasonRow {
    int year = -1;
    QString nameText;          // the club's full name of that season
    int leagueId = -1;         // club mode; -1 when the record names no league of the list
    int tournamentId = -1;     // national-team mode; -1 when the record names no tournament of the list
    QString competitionText;   // the league's or tournament's name; empty when it names none
    int gamesPlayed = 0;
    int wins = 0;              // regulation, overtime and shoot-out wins
    int losses = 0;            // regulation losses
    int tiesAndOvertimeLosses = 0;  // ties, overtime and shoot-out losses
    int points = 0;
    QString finishText;        // the standings place; national teams "1st", "2nd", "3rd" or empty
    int attendance = -1;       // -1 national-team mode
    QString playoffsText;      // "X", "-"; empty in national-team mode
    QString championText;
    bool running = false;      // the running season from the club's live counters
};

struct TeamHistorySeasons {
    QVector<TeamHistorySeasonRow> rows;  // newest first when there is a running season, else record order
    bool totalsShown = false;
    int seasons = 0;
    int gamesPlayed = 0, wins = 0, losses = 0, tiesAndOvertimeLosses = 0, points = 0;
    QString attendanceText = QStringLiteral("-");  // the mean of the seasons' attendances
    int playoffSeasons = 0;
    int championships = 0;
};

// The seasons of the club (club mode: its stored seasons before the current year, then the running season of its
// own league when that league is in use) or of the national team (its tournaments). Null club: nothing.
TeamHistorySeasons teamHistorySeasons(const CTeam* team, bool nationalTeams);

// ---- One season (team_history_season.cpp)

// The seasons the season selector offers: the club's stored seasons and the current one, each year once, ascending.
QVector<int> teamHistorySeasonChoices(const CTeam* team);

struct TeamHistorySeasonSummary {
    QString recordText;  // "W-L-OTL", empty without a record of that year
    bool madePlayoffs = false;
    bool champion = false;
};
TeamHistorySeasonSummary teamHistorySeasonSummary(const CTeam* team, int year);

// The league of the club's season: that year's record's league, else its present league; null when neither names one.
CLeague* teamHistorySeasonLeague(const CTeam* team, int year);

// The games a goalie needs for the season's average boards: the league's games per club / 2.5 (82 give 32).
int teamHistoryGoalieMinimum(const CLeague* league);

struct TeamHistoryLeaderRow {
    CPlayer* player = nullptr;
    QString name = QStringLiteral("-");  // the link
    QString value = QStringLiteral("-");
};
struct TeamHistoryLeaderBox {
    int code = 0;
    QString title;
    CPlayer* leader = nullptr;
    QVector<TeamHistoryLeaderRow> rows;  // three rows
};
// The season's top three of the club in a statistic (521, 518, 519, 613, 601, 606, 607) among the players of
// list (a season board of the club), at least minimum games; while fewer than three qualify, the minimum halves.
// Only players with the figure on record stand: shots against for the save percentage, minutes with goals, shots
// or shutouts for the average, a shutout for the shutouts.
TeamHistoryLeaderBox teamHistorySeasonLeaders(const QList<CPlayer*>& list, int code, int minimum);
// The club's all-time top three from its career books: points, goals, assists, goals-against average, wins,
// save percentage, shutouts.
QVector<TeamHistoryLeaderBox> teamHistoryCareerLeaderBoxes(const CTeam* team);
// The same seven boxes of a league from the league's career books.
QVector<TeamHistoryLeaderBox> leagueHistoryCareerLeaderBoxes(const CLeague* league);
// The seven boxes of the season page: points, goals, assists, goals-against average, wins, save percentage, shutouts.
QVector<TeamHistoryLeaderBox> teamHistorySeasonLeaderBoxes(const CTeam* team, int year, bool nationalTeams,
                                                          const CTournament* tournament);

// The season statistics table: one row per player who played for the club that season in the split (1 regular
// season, 5 playoffs; national teams 10 in the tournament), his lines with the club that season summed.
struct TeamHistoryStatRow {
    CPlayer* player = nullptr;
    bool retired = false;
    int playerId = -1;
    QString position;
    QString name;
    QVector<QString> cells;   // from GP on, the shown texts
    QVector<double> keys;     // from GP on, the sort values
};
struct TeamHistoryStatTable {
    QStringList headers;      // from "POS" on
    QVector<TeamHistoryStatRow> rows;
    QStringList totals;       // from GP on; empty texts where there is no total
};
TeamHistoryStatTable teamHistorySeasonStats(const CTeam* team, int year, bool goalies, int split, bool nationalTeams,
                                            const CTournament* tournament);

// ---- Boards and top-100 lists (team_history_boards.cpp)

struct TeamHistoryBoardRow {
    int code = 0;               // the stat code the board's links pass
    QString title;
    CPlayer* seasonHolder = nullptr;
    QString seasonValue;
    QString seasonText;
    CPlayer* careerHolder = nullptr;
    QString careerValue;
};
// The leaderboards hub: ten skater boards (view 0) or six goalie boards (view 1) from the club's record books.
QVector<TeamHistoryBoardRow> teamHistoryBoards(const CTeam* team, int view);
// The stat code of row r of the view; -1 out of range.
int teamHistoryBoardCode(int view, int row);
// The title of a stat code of the leader lists; empty for a code outside them.
QString teamHistoryStatTitle(int code);

struct TeamHistoryTopRow {
    int rank = 0;
    CPlayer* player = nullptr;
    bool retired = false;
    int gamesPlayed = 0;
    int year = -1;           // single-season list
    double value = 0.0;
    QString valueText;
};
// The hundred best careers with the club in a statistic (goalie averages: more than 200 games).
QVector<TeamHistoryTopRow> teamHistoryCareerTop(const CTeam* team, int code, bool nationalTeams);
// The hundred best single seasons with the club in a statistic (goalie averages: at least 26 games in the season);
// national teams: every tournament year once.
QVector<TeamHistoryTopRow> teamHistorySeasonTop(const CTeam* team, int code, bool nationalTeams);

// ---- Indexes, draft years, game records, alumni, numbers (team_history_lists.cpp)

struct TeamHistoryIndexRow {
    CPlayer* player = nullptr;
    bool retired = false;
    int firstYear = 0;
    int lastYear = 0;
    QString position;
    QString name;
    QVector<QString> cells;  // from GP on
    QVector<double> keys;
};
struct TeamHistoryIndex {
    QStringList headers;  // from "POS" on
    QVector<TeamHistoryIndexRow> rows;
};
// Every player who played for the club (goalies: only goalies) with his totals for it in the split; letter: the
// initial of the last name to keep (0 every player).
TeamHistoryIndex teamHistoryPlayerIndex(const CTeam* team, bool goalies, int split, bool nationalTeams, QChar letter);

// The staff list of the club's staff index, in the staff list's order: every staff member whose job is general
// manager (kind 0) or head coach (kind 1), the combined job under both, with a season record of any type with the
// club. The staff table's club-career view shows only those with regular-season games there.
QList<CPersonal*> teamHistoryStaffList(const CTeam* team, int kind);

// The draft year a season's page shows: the season's start year + 1 (a historical game: the year itself).
int teamHistoryDraftYear(int seasonYear);
struct TeamHistoryDraftRow {
    CPlayer* player = nullptr;
    bool retired = false;
    int round = 0;       // from 1
    int overall = 0;     // from 1
    QString position;
    QString name;
    QVector<QString> cells;  // GP and the four statistics
    CTeam* fromTeam = nullptr;
};
struct TeamHistoryDraftYear {
    QString draftName;   // upper case; empty without a draft
    QVector<TeamHistoryDraftRow> rows;
};
TeamHistoryDraftYear teamHistoryDraftPicks(const CTeam* team, int seasonYear, bool goalieStats);

constexpr int kTeamHistoryGameRecordKinds = 25;
// The title of a single-game record kind (0 most goals ... 24 lowest plus/minus); empty outside them.
QString teamHistoryGameRecordTitle(int kind);
struct TeamHistoryGameRecordRow {
    int kind = 0;
    QString title;
    CPlayer* player = nullptr;
    QString name = QStringLiteral("-");
    QString value = QStringLiteral("-");
    QString club;  // the club he played for in that game (the club's own name in its books)
    QString date;
};
// The club's single-game records of a variant (rookies, playoffs), one row per kind 0 to 24 ("-" where its
// book holds none); a national team's come from the national-team book.
QVector<TeamHistoryGameRecordRow> teamHistoryGameRecords(const CTeam* team, bool rookie, bool playoffs,
                                                         bool nationalTeams);

struct TeamHistoryAlumnusRow {
    CPlayer* player = nullptr;
    bool retired = false;
    QString position;
    QString name;
    QString currentTeam;
    QVector<QString> cells;  // kind 50: GP, G, A, P, PIM, MIN, GAA, SHUTOUTS, LAST SEASON; kind 51: year, team, round, pick
};
// Active players who played for the club and now play elsewhere (not for a club of its organisation).
QVector<TeamHistoryAlumnusRow> teamHistoryActiveAlumni(const CTeam* team);
// The drafts the drafted-alumni list offers: those of the playable leagues other than the club's own.
QVector<Draft*> teamHistoryAlumniDrafts(const CTeam* team);
// Players drafted in the draft while they played for the club.
QVector<TeamHistoryAlumnusRow> teamHistoryDraftedAlumni(const CTeam* team, const Draft* draft);

struct TeamHistoryNumberRow {
    int number = 0;          // 0 on a continuation row
    QString players;         // the linked names, seven to a row
};
// Numbers 1 to 99 with the players who wore them for the club in a regular season; the club's retired numbers in
// gold, honoured ones in grey.
QVector<TeamHistoryNumberRow> teamHistoryJerseyNumbers(const CTeam* team);
