// The match-up panels' figures of one game: its league, the earlier meetings, the rankings, the two players'
// sides of the goalie and star-player boxes, and the injuries.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class Game;

// The game's league: the league at its league index, else the league whose id is the home team's league id;
// null when neither names a league.
CLeague* matchUpLeague(const Game& game, const CTeam* homeTeam);

// One earlier meeting: the date (short date text), "%1 @ %2" (away, home abbreviation) and "%1 - %2" (away,
// home goals).
struct MatchUpMeetingRow {
    QString date;
    QString teams;
    QString score;
    int32_t gameId = -1;
};

// The played games of the league between the game's two teams, either way round, in list order; for an
// All Star Game every played All Star Game of the league. No league: none. A team id that names no team
// leaves its abbreviation empty.
QList<MatchUpMeetingRow> matchUpMeetingRows(const Game& game, const CLeague* league);

// One row of the RANKINGS box: its label name ("points_rnk"), caption, whether it is an alternate row, and
// the cell texts "%1 (%2)" of the away and the home team ("t-" before a shared rank).
struct MatchUpRankingRow {
    QString name;
    QString caption;
    bool alternate = false;
    QString away;
    QString home;
};

struct MatchUpRankings {
    bool available = true;  // false for an All Star Game or without a league: only the caption shows
    QString caption;        // "Team" or "No info available"
    QString awayAbbreviation;
    QString homeAbbreviation;
    QList<MatchUpRankingRow> rows;  // the nine value rows, top to bottom; empty when not available
};

// The cell text of a ranked value: "%1 (%2)" with the value rounded to a whole number and the rank, "t-%2"
// when tied. A team outside the ranked list (rank 0) has no ranked value and shows "-".
QString matchUpRankCellText(double value, int32_t rank, bool tie);

// The rankings of the two teams among the league's active teams. Points rank the most first; with
// `breakPointTies` (the preview) equal points are ordered by regulation wins, then goal difference, which
// leaves the shared ranks as they are.
MatchUpRankings matchUpRankings(const Game& game, const CLeague* league, const CTeam* homeTeam,
                                const CTeam* awayTeam, bool breakPointTies);

// One side of the goalie or star-player box.
struct MatchUpPlayerSide {
    QString header;          // the team's full name; empty without a team
    CPlayer* player = nullptr;  // none: the picture, the name and the values stay empty
    QString name;            // "%1 #%2"
    QStringList captions;    // shown whether or not there is a player
    QStringList values;      // one per caption, empty without a player
    int hotIcons = 0;        // goalie box: hot icons 1 to n shown
    bool coldIcon = false;   // goalie box: the cold icon in place 1
};

// The side's header, name and form icons (a form level n of 1 to 5 shows n hot icons, any other one cold
// icon); the captions and values are the caller's.
MatchUpPlayerSide matchUpPlayerSide(const CTeam* team, CPlayer* player, bool withFormIcons);

// The INJURIES box: "Out for %1:" and "Day-To-Day for %1:" with each team's full name, and its out and
// day-to-day lists ("None" when empty).
struct MatchUpInjuries {
    QString outAwayCaption;
    QString outAway;
    QString dayToDayAwayCaption;
    QString dayToDayAway;
    QString outHomeCaption;
    QString outHome;
    QString dayToDayHomeCaption;
    QString dayToDayHome;
};

MatchUpInjuries matchUpInjuries(const CTeam* homeTeam, const CTeam* awayTeam);
