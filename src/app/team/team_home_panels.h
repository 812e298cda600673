// What the team home page shows of one club: standings, next games, scoring leaders, rankings, injuries, form,
// farm and parent clubs.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <array>

class CLeague;
class CPlayer;
class CTeam;

// One club of the standings box.
struct TeamHomeStandingsRow {
    int position = 0;
    CTeam* team = nullptr;
    QString name;
    int gamesPlayed = 0;
    int points = 0;
    bool shownClub = false;  // the club on view: its name is drawn in the highlight colour
};

struct TeamHomeNextGame {
    QDate date;
    QString dateText;  // "Today", "Tomorrow" or the short date
    QString opponentText;  // "vs ABC" at home, "@ ABC" away
    int opponentId = -1;
};

// Rank r (1-3) of one leader group: the link and the number, or "-" and "-".
struct TeamHomeLeaderRow {
    QString name = QStringLiteral("-");
    QString number = QStringLiteral("-");
};

struct TeamHomeLeaderGroup {
    CPlayer* leader = nullptr;  // whose portrait the group shows; null: the group is empty
    std::array<TeamHomeLeaderRow, 3> rows;
};

struct TeamHomeRanking {
    QString value;
    QString rank;  // "t-3" when another club has the same value
};

// One farm or parent club of the affiliation boxes; a null team leaves the entry empty (logo hidden).
struct TeamHomeAffiliation {
    CTeam* team = nullptr;
    QString name;
    QString record;
    QString league;
};

// The injured player's link and his status, or "-" and "".
struct TeamHomeInjury {
    QString name = QStringLiteral("-");
    QString status;
};

struct TeamHomePage {
    bool shown = false;  // false: no club or no league; every panel shows its empty state
    QString standingsHeader;
    QVector<TeamHomeStandingsRow> standings;
    QVector<TeamHomeNextGame> nextGames;
    std::array<TeamHomeLeaderGroup, 3> leaders;  // goals, assists, points
    std::array<TeamHomeRanking, 9> rankings;
    std::array<TeamHomeInjury, 6> injuries;
    QVector<QString> hot;  // at most three lines; empty: "Nobody"
    QVector<QString> cold;
    std::array<TeamHomeAffiliation, 4> farms;
    std::array<TeamHomeAffiliation, 4> parents;
    bool fourthFarmShown = false;    // the window is high enough for the fourth farm club
    bool fourthParentShown = false;  // ... and for the fourth parent club
};

// The statistic codes of the three leader groups, in panel order.
constexpr int kTeamHomeLeaderCodes[3] = {518, 519, 521};

// The number of next-games rows that fit a table of the height (22 pixels a row, a partly visible row counted).
int teamHomeNextGameRows(int tableHeight);

// The club's standings: its conference when the league has conferences ("CONFERENCE"), else the whole league
// (the league's abbreviation in capitals); positions stored by the league's standings, rows by position.
void teamHomeStandings(CTeam& team, CLeague& league, QString& header, QVector<TeamHomeStandingsRow>& rows);

// The club's unplayed games of its league and of the tournaments it may play in (those of its league, and the
// club and interleague formats that include its league), merged by date, the first `maxRows` of them.
QVector<TeamHomeNextGame> teamHomeNextGames(const CTeam& team, int maxRows, const QDate& today);

// The leaders of the current regular season with the club by goals, assists or points; a player of the retired
// list gets the retired link (one who retired this season is in the active list until the rollover).
TeamHomeLeaderGroup teamHomeLeaders(const CTeam& team, int code);

// The nine rankings of the club among the active clubs of its league.
std::array<TeamHomeRanking, 9> teamHomeRankings(const CLeague& league, const CTeam& team);

// A form line: "LW <link> (GP: 5,  GR: 71,  PTS: 4)", or with "GAA: 2.40" for a goalie, from the window totals
// that the hot and cold lists leave in the player.
QString teamHomeFormText(const CPlayer& player);

// The k-th (1-4) farm club and the club in the k-th parent slot, as the affiliation boxes show them.
TeamHomeAffiliation teamHomeAffiliation(const CTeam* club);

// Everything the page shows for the club; the next-games table holds `nextGameRows` rows and the window is
// `windowHeight` pixels high (the fourth farm entry needs more than 760, the fourth parent entry 900).
TeamHomePage teamHomePage(CTeam* team, int nextGameRows, int windowHeight, const QDate& today);
