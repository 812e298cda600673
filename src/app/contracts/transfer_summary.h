// The transfer summary without a window: the league's moves of the last 90 days, each club's players added and
// lost with their values and exact totals, and the clubs ranked by the value they gained.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;

// One move of a player: a free-agent signing, a trade (or transfer) or an ended contract.
struct TransferMove
{
    QDate date;
    uint8_t kind = 0;       // TRANSACTION_SIGNING, TRANSACTION_TRANSFER or TRANSACTION_CONTRACT_ENDED
    CPlayer* player = nullptr;
    int32_t joined = -1;    // the club he went to (-1 for an ended contract)
    int32_t left = -1;      // the club he left (-1 for a free agent's signing)
};

// Every move of the last 90 days in which a club of the league joined or lost a player: the players' own signings,
// transfers and ended contracts and the trades of the trade history (a trade also kept by the player counts once),
// newest first and within a date the smaller kind first. Reads the histories without reordering them.
QList<TransferMove> leagueTransferMoves(const CLeague& league, const QDate& today);

struct TransferSummaryRow
{
    CPlayer* player = nullptr;
    QString via;   // "Free Agency" or "Trade"
    double value = 0.0;  // his perceived ability as half stars (7.3 gives 3.5)
};

struct TransferSummaryTable
{
    QList<TransferSummaryRow> rows;  // highest value first, equal values in move order
    double total = 0.0;              // the exact sum of the rows' values
};

struct TransferSummaryClub
{
    CTeam* club = nullptr;
    TransferSummaryTable added;
    TransferSummaryTable lost;
    double gained() const { return added.total - lost.total; }
};

// The active clubs of the league in team-list order, each with the players it added (signings and trades in) and
// lost (ended contracts and trades away) in the window; a player traded on within the window counts for every
// club he passed through.
QList<TransferSummaryClub> transferSummaryClubs(const CLeague& league, const QDate& today);
// A copy ranked by value gained, highest first; equal values keep the league's order.
QList<TransferSummaryClub> transferSummaryRanking(const QList<TransferSummaryClub>& clubs);
// A total as the summary shows it: a whole number without decimals, else one decimal ("6.5").
QString transferSummaryValueText(double value);
