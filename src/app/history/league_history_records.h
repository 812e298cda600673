// A league's or tournament's history without widgets: record boards, top-100 lists, the season draft, indexes,
// milestones, single-game records, All-Star games and the managers' rankings.
#pragma once

#include "app/history/league_history.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Draft;
class Game;

// The draft at an index of the draft list: null outside the list (the league and tournament lookups are in
// league_history.h).
Draft* leagueHistoryDraftAt(int index);

// A player's career link: "player_career#" (retired: "player_career_retired#" in the lighter colour), a person who
// holds a staff job "personal#" / "personal_retired#".
QString leagueHistoryPlayerLink(const CPlayer& player);

// Progress of a long collection: called with the number of steps first (step -1), then after every step.
using LeagueHistoryProgress = std::function<void(int step, int steps)>;

// ---- Record boards and top-100 lists (league_history_boards.cpp)

// The stat codes of the boards: kind 0 ten skater boards, kind 1 six goalie boards; -1 outside.
int leagueHistoryBoardCode(int kind, int board);
int leagueHistoryBoardCount(int kind);
// The caption of a stat code of the top-100 lists ("GOALS", "SAVE PERCENTAGE", ...); empty outside the 18 codes.
QString leagueHistoryStatCaption(int code);

struct LeagueHistoryBoardRow {
    int code = 0;
    QString caption;
    CPlayer* seasonHolder = nullptr;
    QString seasonValue;  // empty without a holder
    QString seasonText;   // "2016/2017"
    CPlayer* careerHolder = nullptr;
    QString careerValue;
};
// One row per board of the kind. League: the league's record books; tournament (no league): every edition of its
// competition, the best edition value (strictly better only, above 0) and the career record of the competition.
// Without either: the rows without holders. Another kind: no rows.
QVector<LeagueHistoryBoardRow> leagueHistoryBoards(const CLeague* league, const CTournament* tournament, int kind,
                                                   const LeagueHistoryProgress& progress = {});

struct LeagueHistoryTopRow {
    int rank = 0;
    CPlayer* player = nullptr;
    bool retired = false;
    int year = -1;        // single-season list
    int gamesPlayed = 0;  // career list
    double value = 0.0;
    QString valueText;
};
// The hundred best single seasons of a stat in the league (its recorded seasons and the running one) or in every
// national-team tournament of the world (tournament view); an equal value never passes an entry already listed.
QVector<LeagueHistoryTopRow> leagueHistorySeasonTop(const CLeague* league, const CTournament* tournament, int code,
                                                    const LeagueHistoryProgress& progress = {});
// The hundred best careers of a stat in the league's regular seasons or in the tournament's competition.
// Goalie averages: more than 100 games (tournament: more than 1).
QVector<LeagueHistoryTopRow> leagueHistoryCareerTop(const CLeague* league, const CTournament* tournament, int code);

// ---- The season draft (league_history_draft.cpp)

// The seasons the draft page offers: the league's recorded seasons before the current year, ascending, each once.
QVector<int> leagueHistoryDraftSeasons(const CLeague* league);
// The draft year a season shows: the year after (a world on its own or a historical game: the year itself).
int leagueHistoryDraftYear(int seasonYear);

struct LeagueHistoryDraftRow {
    CPlayer* player = nullptr;
    bool retired = false;
    int historyRow = -1;  // the row of his draft history this row shows
    int round = 0;        // from 1
    int overall = 0;      // from 1
    QString position;
    QString link;
    uint16_t nation = 9999;
    QVector<QString> cells;  // GP, then five figures of the set
    CTeam* draftingTeam = nullptr;
    CTeam* fromTeam = nullptr;
};
struct LeagueHistoryDraftTable {
    QStringList headers;  // thirteen; empty for a set other than 0 and 1 or without a draft
    QVector<LeagueHistoryDraftRow> rows;
};
// The picks of the season's draft of the league, by overall pick then by the row of the player's draft history;
// a player with two matching rows is listed once per row, each row with its own values. set 0 skater figures,
// 1 goalie figures. A historical game takes every draft of the league.
LeagueHistoryDraftTable leagueHistoryDraftPicks(const CLeague* league, const Draft* draft, int seasonYear, int set);

// ---- Indexes (league_history_index.cpp)

struct LeagueHistoryIndex {
    QList<CPlayer*> players;  // each with his totals, first and last season (listRank, listRank2); most points
                              // (goalies: games) first
    int pages = 1;            // ceil(n / 100), at least one
};
// Every player with games in the view: league with kind 1 (or 5: the lines of the league's own playoff
// competitions, which name the competition), or the tournament's competition (kind-10 lines). goalies: goalie lines.
LeagueHistoryIndex leagueHistoryPlayerIndex(const CLeague* league, const CTournament* tournament, bool goalies,
                                            int gameKind);
// The page a request lands on: clamped to the last page of `players` entries.
int leagueHistoryIndexPage(int page, int players);

// The staff index: every staff member of the kind (0 general managers, 1 coaches; by his present job, the combined
// job under both) with a season record at a club now in the league; each once, in staff-list order.
QList<CPersonal*> leagueHistoryStaffList(const CLeague* league, int kind);
// The managers' rankings: the world's staff of the kind with more than one season record, then the human manager
// (when not among them).
QList<CPersonal*> gmLeaderboardCandidates(int kind, const CPersonal* humanManager);

// ---- Milestones (league_history_milestones.cpp)

struct LeagueMilestoneRow {
    CPlayer* player = nullptr;
    CTeam* team = nullptr;  // null: "-"
    QString milestone, current, needs;
};
struct LeagueMilestoneSection {
    QString title;
    QVector<LeagueMilestoneRow> rows;
};
// Whether a career total is within the category's window of its next mark; fills the mark and what it needs.
bool leagueMilestoneNear(int value, int minimum, int step, int window, int* mark, int* needs);
// The four sections of the skaters (on a club of the league) or the goalies (any club) close to a career mark of
// their regular seasons in the league. Without a league: the four titles without rows.
QVector<LeagueMilestoneSection> leagueMilestones(const CLeague* league, bool goalies);

// ---- Single-game records and All-Star games (league_history_games.cpp)

struct LeagueGameRecordBox {
    int kind = 0;
    QString title;
    CPlayer* player = nullptr;  // null: "-" in the four rows
    QString holder = QStringLiteral("-");
    QString value = QStringLiteral("-");
    QString team = QStringLiteral("-");
    QString date = QStringLiteral("-");
};
// A single-game record's figure as its box shows it, for the league's, a tournament's and a club's books alike:
// ice times (kept in seconds) as minutes and seconds, the lowest plus/minus (kept negated, so that each book keeps
// its highest figure) negated back, any other figure as it is.
QString gameRecordFigureText(int kind, int32_t figure);
// The 25 boxes of the league's book (rookie: the rookie book) or of the tournament's (national-team tournaments
// their own book); the first entry of a kind stands. Without either: the titles and "-".
QVector<LeagueGameRecordBox> leagueGameRecordBoxes(const CLeague* league, const CTournament* tournament, bool rookie);

struct LeagueAllStarRow {
    const Game* game = nullptr;
    QString date, type, awayTeam, homeTeam, score;
    CTeam* away = nullptr;
    CTeam* home = nullptr;
    bool linked = false;  // the coming season's game: its score is a link
    QString link;         // "Score#id_league"
};
// The league's All-Star games, oldest first; a game whose teams are missing has no row.
QVector<LeagueAllStarRow> leagueAllStarRows(const CLeague* league);
// Career All-Star leaders of the league (every player with an All-Star game), ordered for the stat code
// (520, 521, 518, 519).
QList<CPlayer*> leagueAllStarLeaders(const CLeague* league, int code);
