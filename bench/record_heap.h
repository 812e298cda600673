// The heap the player records hold, member by member, for telling which part of a record grows with the years.
#pragma once

#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace rkv_bench {

// The heap a list of records holds outside the records themselves, member by member: each container's block as the
// allocator hands it out (its header and elements rounded up to the allocator's 16 bytes, 8 of them its own), the
// records a list owns (the statistics lines at their own size: they sit in chunks of their own, with no allocator's
// word before each), and the texts a list's entries keep. Shared blocks (the empty list, a shared salary table)
// are counted once per holder, a bound from above.
struct MemberHeap {
    const char* name;
    qint64 bytes = 0;
    int32_t holders = 0;
};

inline qint64 blockBytes(qint64 payload)
{
    return payload <= 0 ? 0 : ((payload + 8 + 15) / 16) * 16;
}

template <typename T>
qint64 vectorBytes(const QVector<T>& list)
{
    return list.capacity() == 0 || list.isDetached() == false ? 0 : blockBytes(24 + qint64(list.capacity()) * sizeof(T));
}

template <typename T>
qint64 listBytes(const QList<T>& list)
{
    // A QList keeps one pointer-sized place an element (the element itself when it fits there) and the room it grew
    // to; its one member is its block's pointer.
    const QListData::Data* block = *reinterpret_cast<const QListData::Data* const*>(&list);
    if (list.isEmpty() && (!block || block->alloc == 0))
        return 0;
    return blockBytes(QListData::DataHeaderSize + qint64(block->alloc) * sizeof(void*));
}

inline qint64 textBytes(const QString& text)
{
    return text.isEmpty() || !text.isDetached() ? 0 : blockBytes(24 + qint64(text.capacity() + 1) * 2);
}

inline void printRecordHeap(const char* title, const QList<CPlayer*>& players)
{
    std::vector<MemberHeap> rows;
    const auto add = [&rows](size_t row, const char* name, qint64 bytes) {
        if (rows.size() <= row)
            rows.push_back(MemberHeap{name});
        rows[row].bytes += bytes;
        rows[row].holders += bytes > 0 ? 1 : 0;
    };
    int32_t count = 0;
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        ++count;
        size_t row = 0;
        add(row++, "record", blockBytes(sizeof(CPlayer)));
        qint64 contracts = vectorBytes(player->Contracts.list());
        for (const Contract& contract : player->Contracts)
            contracts += vectorBytes(contract.Salaries);
        add(row++, "Contracts", contracts);
        add(row++, "HappinessModifiers", vectorBytes(player->HappinessModifiers));
        add(row++, "StatusEntries", vectorBytes(player->StatusEntries));
        add(row++, "SkaterSeasonLines", listBytes(player->SkaterSeasonLines) +
                                            player->SkaterSeasonLines.size() * qint64(sizeof(SkaterSeasonLine)));
        add(row++, "GoalieSeasonLines", listBytes(player->GoalieSeasonLines) +
                                            player->GoalieSeasonLines.size() * qint64(sizeof(GoalieSeasonLine)));
        add(row++, "SkaterStatLines", listBytes(player->SkaterStatLines) +
                                          player->SkaterStatLines.size() * qint64(sizeof(SkaterGameLine)));
        add(row++, "GoalieStatLines", listBytes(player->GoalieStatLines) +
                                          player->GoalieStatLines.size() * qint64(sizeof(GoalieGameLine)));
        add(row++, "MonthlyAttributeGains", listBytes(player->MonthlyAttributeGains));
        add(row++, "OfferTeams", listBytes(player->OfferTeams));
        add(row++, "AskingSalaries", listBytes(player->AskingSalaries));
        add(row++, "ScoutReports", listBytes(player->ScoutReports) +
                                       player->ScoutReports.size() * blockBytes(sizeof(ScoutReport)));
        add(row++, "LineChemistry", vectorBytes(player->LineChemistry));
        qint64 transactions = vectorBytes(player->Transactions);
        for (const PlayerTransaction& transaction : player->Transactions)
            transactions += textBytes(transaction.Text);
        add(row++, "Transactions", transactions);
        // Lists emptied but holding their room (a cleared QVector keeps its block).
        add(row++, "emptied Contracts", player->Contracts.isEmpty() ? vectorBytes(player->Contracts.list()) : 0);
        add(row++, "emptied Transactions", player->Transactions.isEmpty() ? vectorBytes(player->Transactions) : 0);
        add(row++, "Contracts' room", player->Contracts.isEmpty() ? 0 : vectorBytes(player->Contracts.list()) -
                                          blockBytes(24 + qint64(player->Contracts.size()) * sizeof(Contract)));
        add(row++, "Absences", listBytes(player->Absences));
        add(row++, "texts", textBytes(player->Nickname2) + textBytes(player->HistoricalId) +
                                textBytes(player->HistoricalName) + textBytes(player->HistoricalTeam));
        add(row++, "PositionRatings", vectorBytes(player->PositionRatings));
        add(row++, "DraftHistory", vectorBytes(player->DraftHistory));
        add(row++, "InjuryHistory", vectorBytes(player->InjuryHistory));
        add(row++, "LeagueRights", listBytes(player->LeagueRights));
        add(row++, "SortValues", vectorBytes(player->SortValues));
        add(row++, "totals", player->HoldsTotals() ? blockBytes(sizeof(SkaterTotals) + sizeof(GoalieTotals)) : 0);
    }
    // The emptied lists and the contracts' spare room are parts of rows before them, not counted again.
    qint64 total = 0;
    for (const MemberHeap& row : rows)
        if (std::strncmp(row.name, "emptied ", 8) != 0 && std::strcmp(row.name, "Contracts' room") != 0)
            total += row.bytes;
    std::printf("  %s: %d records of %d bytes, %.2f MiB in all (%.0f bytes a record); by member (MiB, holders):",
                title, count, int(sizeof(CPlayer)), total / 1048576.0, count ? double(total) / count : 0.0);
    for (const MemberHeap& row : rows)
        if (row.bytes > 0)
            std::printf(" %s %.2f (%d)", row.name, row.bytes / 1048576.0, row.holders);
    std::printf("\n");
}


}  // namespace rkv_bench
