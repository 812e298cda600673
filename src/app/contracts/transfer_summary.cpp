// The transfer summary's moves, club tables, totals and ranking.
#include "app/contracts/transfer_summary.h"

#include "app/contracts/transfer_centre.h"
#include "ai/trade_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TransferSummaryScreen", text);
}

// The team's present league decides, not the one it had on the day of the move. An id below 0 is
// never looked up, so the open side of a signing or an ended contract answers false.
bool ofLeague(int32_t teamId, const CLeague& league)
{
    const CTeam* team = teamId >= 0 ? CTeam::get(teamId) : nullptr;
    return team && team->GetLeagueId() == league.GetId();
}

// The club an ended contract leaves: the records keep it as either team of the entry.
int32_t clubOfEndedContract(const PlayerTransaction& t)
{
    return t.FromTeamId >= 0 ? t.FromTeamId : t.ToTeamId;
}

// Adds the row and its value to the total in one step, so the total stays the exact sum of the
// rows: values 3.5 and 3.0 give 6.5.
void addRow(TransferSummaryTable& table, CPlayer* player, const QString& via)
{
    const double value = halfStars(player->GetPerceivedAbility(nullptr, nullptr));
    table.rows.append({player, via, value});
    table.total += value;
}

void sortRows(TransferSummaryTable& table)
{
    // The sort is stable, so players of equal value stay in move order, the newest first.
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [](const TransferSummaryRow& a, const TransferSummaryRow& b) { return a.value > b.value; });
}

}  // namespace

QList<TransferMove> leagueTransferMoves(const CLeague& league, const QDate& today)
{
    QList<TransferMove> moves;
    // The transfers the players keep themselves, by player, so that the trade history does not count them again.
    QHash<int32_t, QList<int>> keptTrades;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree())
            continue;
        for (const PlayerTransaction& t : qAsConst(player->Transactions)) {
            if (!withinTransferWindow(t.Date, today))
                continue;
            // Both clubs start at -1, so a kind that sets one side leaves the other as "no club".
            TransferMove move{t.Date, t.Kind, player, -1, -1};
            switch (t.Kind) {
            case TRANSACTION_SIGNING:
                move.joined = t.ToTeamId;
                move.left = t.FromTeamId;
                break;
            case TRANSACTION_TRANSFER:
                move.joined = t.ToTeamId;
                move.left = t.FromTeamId;
                // The size before the append is the index this move is about to take: with 4 moves
                // gathered, it will be moves[4]. The index is noted before the league test, so a
                // failed test has to take it back below; otherwise it would point at a later,
                // unrelated move or past the end.
                keptTrades[player->id].append(moves.size());
                break;
            case TRANSACTION_CONTRACT_ENDED:
                move.left = clubOfEndedContract(t);
                break;
            default:
                continue;
            }
            if (ofLeague(move.joined, league) || ofLeague(move.left, league))
                moves.append(move);
            else if (t.Kind == TRANSACTION_TRANSFER)
                keptTrades[player->id].removeLast();
        }
    }
    for (const TradeHistoryEntry* entry : qAsConst(g_TradeHistoryList)) {
        if (!entry || !withinTransferWindow(entry->date, today) ||
            !(ofLeague(entry->teamA, league) || ofLeague(entry->teamB, league)))
            continue;
        // The address of the list tells the direction: players in playersToB joined teamB and left
        // teamA, those in playersToA the reverse.
        for (const QList<int32_t>* side : {&entry->playersToB, &entry->playersToA}) {
            const bool toB = side == &entry->playersToB;
            for (int32_t id : *side) {
                CPlayer* player = CPlayer::get(id);
                if (!player)
                    continue;  // retired or gone: no longer a player of the league's moves
                const int32_t joined = toB ? entry->teamB : entry->teamA;
                const int32_t left = toB ? entry->teamA : entry->teamB;
                bool kept = false;
                // A trade counts as kept when date, joined club and left club all match, so a
                // trade back on the same day is still a move of its own. A player without kept
                // transfers yields an empty list here. The indexes hold because moves has only
                // been appended to so far.
                for (int index : keptTrades.value(id)) {
                    const TransferMove& m = moves.at(index);
                    kept = kept || (m.date == entry->date && m.joined == joined && m.left == left);
                }
                if (!kept)
                    moves.append({entry->date, uint8_t(TRANSACTION_TRANSFER), player, joined, left});
            }
        }
    }
    // Sorting has to wait until the trade history is merged, since it would invalidate the indexes
    // in keptTrades. Moves of equal date and kind keep the order they were gathered in: the
    // players' own records, then the trade history.
    std::stable_sort(moves.begin(), moves.end(), [](const TransferMove& a, const TransferMove& b) {
        if (a.date != b.date)
            return a.date > b.date;
        return a.kind < b.kind;
    });
    return moves;
}

QList<TransferSummaryClub> transferSummaryClubs(const CLeague& league, const QDate& today)
{
    QList<TransferSummaryClub> clubs;
    QHash<int32_t, int> indexOf;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->IsActive() || team->GetLeagueId() != league.GetId())
            continue;
        // Maps the team id to the place its club is about to take in clubs. Inactive clubs and
        // those of other leagues get no entry, so their side of a move is dropped below.
        indexOf.insert(team->id, clubs.size());
        TransferSummaryClub club;
        club.club = team;
        clubs.append(club);
    }
    const QString freeAgency = tr("Free Agency");
    const QString trade = tr("Trade");
    for (const TransferMove& move : leagueTransferMoves(league, today)) {
        const auto joined = indexOf.constFind(move.joined);
        const auto left = indexOf.constFind(move.left);
        switch (move.kind) {
        case TRANSACTION_SIGNING:
            // A signing adds to the joined club and writes no loss, even if the record names a
            // club he left; losses to free agency come from ended contracts.
            if (joined != indexOf.constEnd())
                addRow(clubs[*joined].added, move.player, freeAgency);
            break;
        case TRANSACTION_TRANSFER:
            if (joined != indexOf.constEnd())
                addRow(clubs[*joined].added, move.player, trade);
            // A trade inside the league writes two rows: a player worth 3.5 raises one club's
            // added total and the other's lost total by 3.5.
            if (left != indexOf.constEnd() && move.left != move.joined)
                addRow(clubs[*left].lost, move.player, trade);
            break;
        case TRANSACTION_CONTRACT_ENDED:
            if (left != indexOf.constEnd())
                addRow(clubs[*left].lost, move.player, freeAgency);
            break;
        default:
            break;
        }
    }
    for (TransferSummaryClub& club : clubs) {
        sortRows(club.added);
        sortRows(club.lost);
    }
    return clubs;
}

QList<TransferSummaryClub> transferSummaryRanking(const QList<TransferSummaryClub>& clubs)
{
    QList<TransferSummaryClub> ranked = clubs;
    // Gains can be negative: 6.5 added and 8.0 lost give -1.5, which ranks below a club without
    // moves at 0.
    std::stable_sort(ranked.begin(), ranked.end(), [](const TransferSummaryClub& a, const TransferSummaryClub& b) {
        return a.gained() > b.gained();
    });
    return ranked;
}

QString transferSummaryValueText(double value)
{
    // Doubling, rounding and halving gives the nearest half: 6.3 becomes 12.6, 13, then 6.5, while
    // 6.2 becomes 12.4, 12, then 6. Exact quarters go away from zero, so 6.25 gives 6.5.
    const double rounded = std::round(value * 2.0) / 2.0;
    // The integer conversion also drops the sign of a negative zero: -0.2 rounds to -0.0 and shows
    // as "0".
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 1);
}
