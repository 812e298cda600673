// A club's transaction log of one season: the players' own transactions and the trades of the trade history,
// newest first and grouped by date, with the cells of each row.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CTeam;

// One collected entry: a player's own transaction, or (trade index 0 or more) a trade found through a player.
struct TeamTransactionEntry {
    QDate date;
    uint8_t kind = 0;
    int32_t personId = -1;
    int32_t newTeamId = -1;
    int32_t oldTeamId = -1;
    QString text;
    int32_t tradeIndex = -1;
    bool ownerRetired = false;
};

// A cell: plain text, a club link (which opens that club's roster) or rich text whose player links go to the
// link dispatcher.
struct TeamTransactionCell {
    enum Kind { Plain, TeamLink, PersonLinks };
    Kind kind = Plain;
    QString text;
};

struct TeamTransactionRow {
    bool header = false;  // a date's header row: the date text in `date`
    QString date;
    TeamTransactionCell oldTeam;
    TeamTransactionCell newTeam;
    TeamTransactionCell third;
    TeamTransactionCell transaction;
};

// The club's entries whose day lies in the season (1 July of the year to 30 June of the next, both included),
// later days first and on one day the lower kind first. Every player's own list is read once, and the trade
// history once: a trade gives one entry, through the first of its players in the active list (lowest index),
// else in the retired list. A national team has none: the transactions name clubs, and its index is no club id.
QVector<TeamTransactionEntry> collectTeamTransactions(const CTeam& team, uint16_t season);

// The rows of the log: a header row for each day, then a row per entry of a kind that has one (a draft pick,
// for one, has none; its day keeps its header row). An entry whose player is gone gives no row.
QVector<TeamTransactionRow> teamTransactionRows(const CTeam* team, uint16_t season);

// The seasons offered: the current year first, then every earlier year back to the first (2017 in a standard
// game, 1917 in the others) for which the league holds a season's structure row. Empty without a league.
QVector<uint16_t> teamTransactionSeasons(const CLeague* league, uint16_t currentYear, uint16_t gameMode);

// The club as a link of the log: its current full name in bold.
QString teamTransactionTeamLink(const CTeam& team);
