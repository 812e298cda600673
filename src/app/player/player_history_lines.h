// The player profile's history page without widgets: the complete history, newest first, and the rows of its
// transactions, awards and injuries views.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
struct PlayerTransaction;

// The four views of the history page (the item data of its combo box).
enum ProfileHistoryView : int {
    HISTORY_VIEW_COMPLETE = 0,
    HISTORY_VIEW_TRANSACTIONS = 1,
    HISTORY_VIEW_AWARDS = 2,
    HISTORY_VIEW_INJURIES = 3
};

// One line of the complete history.
struct ProfileHistoryLine {
    QDate date;             // the event's day, which orders the lines (an award's: June 30 after its season)
    QString dateText;       // the short date; empty for award and nomination lines
    int seasonYear = -1;    // award and nomination lines: the season year + 1, shown in place of the date
    QString text;           // rich text with its links
    bool hasLabel = true;   // false: an injury whose injury type is gone keeps its date without a text
    bool linked = true;     // its links go to the link dispatcher; injury lines hold none
};

// His own transactions (newest first, on one day the lower kind first), the trades of the trade history that
// involve him (his rights included; `retired` chooses the trade history's retired lists), his injuries, his draft
// selections, and the awards he won and was nominated for in every active league; all newest first, the lines of
// one day in that order. His own transaction list is left as it is. No player: no lines.
QVector<ProfileHistoryLine> completeHistoryLines(const CPlayer* player, bool retired);

// The complete history's text of one of his transactions, with the teams named as at its date; empty for a kind
// the history does not show, and for a won tournament that no longer exists.
QString completeHistoryTransactionText(const CPlayer& player, const PlayerTransaction& transaction);
// The kinds that have a line in the complete history.
bool completeHistoryShowsKind(uint8_t kind);

// The season whose names a team carries at an event date (-1 the current names): an event before July of the
// current season's first year takes the names of the season it belongs to.
int historyNameSeason(const QDate& date, int currentSeason);

// The club he left and the club he joined in a transaction (-1 none). The release and the end of a contract keep
// the club he leaves where the other kinds keep the club he joins.
int32_t transactionOldTeamId(const PlayerTransaction& transaction);
int32_t transactionNewTeamId(const PlayerTransaction& transaction);

// A row of the transactions view: a group header ("Old Team", "New Team", the long date, "Transaction") or an
// entry of that date.
struct ProfileTransactionRow {
    bool header = false;
    QString oldTeam;
    QString newTeam;
    QString date;  // header rows only
    QString transaction;
    int playerId = -1;  // entry rows
};

// His transactions and the trades of the last 365 days that moved him (not his rights alone), newest first,
// grouped by date; the first entry older than 365 days before `today` is the last one listed.
QVector<ProfileTransactionRow> transactionViewRows(const CPlayer* player, bool retired, const QDate& today);

// The awards he won in the active leagues (no nominations), in league and award order: the season ("2016/17"),
// the league's name and the award's name.
struct ProfileAwardRow {
    QString season;
    QString league;
    QString award;
};
QVector<ProfileAwardRow> awardViewRows(const CPlayer* player);
QStringList awardViewHeaders();

// His injuries in stored order: the short date, the injury type's name (empty when the type is gone) and the
// length in days as a duration.
struct ProfileInjuryRow {
    QString date;
    QString injury;
    QString length;
};
QVector<ProfileInjuryRow> injuryViewRows(const CPlayer* player);
QStringList injuryViewHeaders();
