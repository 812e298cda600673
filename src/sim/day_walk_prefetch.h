// Read-ahead hints for the day advance's walks over every player and the staff: the records a few places ahead and
// the blocks they name, asked for before the walk reaches them.
#pragma once

#include "foundation/globals.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/walk_prefetch.h"

#include <atomic>
#include <cstddef>
#include <utility>

// Hints only: nothing is written, and what they miss is read as before.
namespace day_walk_prefetch {

// Where in a contract its status and its salary table's pointer lie, measured once on a contract.
inline const std::pair<ptrdiff_t, ptrdiff_t>& contractFieldsAt()
{
    static const std::pair<ptrdiff_t, ptrdiff_t> fields = [] {
        const Contract probe;
        const char* start = reinterpret_cast<const char*>(&probe);
        return std::make_pair(reinterpret_cast<const char*>(&probe.Status) - start,
                              reinterpret_cast<const char*>(&probe.Salaries) - start);
    }();
    return fields;
}

// The recount reads three places of every player one after the other, each named by the one before: his record
// (its first test and where his contract list lies), the head of his contract list's block (its length) and the
// contract his walk starts at. The records lie all over the heap, and further apart as the world ages, so each read
// waited for the memory in turn. They are asked for ahead instead, in stages some players apart: the records
// first, then, of records already near, the block's head and the first live contract as last found, located from
// the list's own pointer without reading the block. Hints only: nothing is written and the walk reads as before.
inline void offeredMoney(int place, int count)
{
    constexpr int kStage = 6;
    if (place + 2 * kStage < count)
        if (const CPlayer* far = g_PlayerList.at(place + 2 * kStage)) {
            __builtin_prefetch(&far->retired);
            __builtin_prefetch(&far->Contracts);
        }
    if (place + kStage < count)
        if (const CPlayer* near = g_PlayerList.at(place + kStage); near && !near->retired) {
            const int lead = near->Contracts.keptEndedLead();
            __builtin_prefetch(walk_prefetch::blockOf(near->Contracts.list()));
            __builtin_prefetch(walk_prefetch::entryInBlock(near->Contracts.list(), lead) + contractFieldsAt().first);
        }
}

// A player's day reads a dozen places of his record and the blocks of his lists, and his day of salary
// (CPlayer::PayDailySalary) reads his contract list, his current contract and its salary
// table, three blocks apart from him and from each other, and further apart as his ended contracts pile up before
// the current one season by season: the pass waits for each read in turn. It asks for them ahead instead, a stage a
// few players apart (the player, then his list and current contract, then the salary table), each stage reading
// only what the one before brought in. Hints only: nothing of the world is written, and what they miss is read as
// before.
inline void playerPay(int place)
{
    constexpr int kStage = 4;
    const int count = g_PlayerList.size();
    if (place + 2 * kStage < count)
        if (const CPlayer* far = g_PlayerList.at(place + 2 * kStage)) {
            // What every day of his reads of his record: the first test (free or retired), his club (the pass's
            // first read of him) and the record's block of the day's fields beside his contracts (his absences,
            // concerns, condition, injury, organisation, asking fee and scouting reports), four lines in a row.
            __builtin_prefetch(&far->retired);
            __builtin_prefetch(&far->teamId);
            __builtin_prefetch(&far->Contracts);
            __builtin_prefetch(&far->FranchiseId);
            __builtin_prefetch(&far->askingFeeDate);
        }
    if (place + kStage < count)
        if (const CPlayer* near = g_PlayerList.at(place + kStage); near && !near->retired) {
            // His absences and concerns are walked every day. Their blocks are asked for without a test of their
            // length: the test read the block itself, a wait of the pass for every player whose list ever held an
            // entry, where an empty list's block is the program's one shared block, never far.
            __builtin_prefetch(walk_prefetch::blockOf(near->Absences));
            __builtin_prefetch(walk_prefetch::blockOf(near->HappinessModifiers));
        }
    if (place + kStage < count)
        if (const CPlayer* near = g_PlayerList.at(place + kStage); near && near->FranchiseId >= 0) {
            __builtin_prefetch(walk_prefetch::blockOf(near->Contracts.list()));
            const int lead = near->Contracts.keptEndedLead();
            const std::pair<ptrdiff_t, ptrdiff_t>& fields = contractFieldsAt();
            const char* current = walk_prefetch::entryInBlock(near->Contracts.list(), lead);
            __builtin_prefetch(current + fields.first);
            __builtin_prefetch(current + fields.second);
        }
    if (place + 1 < count)
        if (const CPlayer* next = g_PlayerList.at(place + 1); next && next->FranchiseId >= 0) {
            const int lead = next->Contracts.keptEndedLead();
            if (lead < next->Contracts.size())
                __builtin_prefetch(walk_prefetch::blockOf(next->Contracts.at(lead).Salaries));
        }
}

// The second pass reads, of every player, his record's first test and then his contracts from the first live one
// on (an open offer, or the offers of a free agent), and of a free agent without an offer his asking salaries on the
// days some league's asking falls: the same stages as the pay's, the record first, then the blocks it names.
inline void contractAnswers(int place, bool askingFalls)
{
    constexpr int kStage = 4;
    const int count = g_PlayerList.size();
    if (place + 2 * kStage < count)
        if (const CPlayer* far = g_PlayerList.at(place + 2 * kStage)) {
            __builtin_prefetch(&far->retired);
            __builtin_prefetch(&far->Contracts);
            __builtin_prefetch(&far->FranchiseId);
            __builtin_prefetch(&far->AskingSalaries);
        }
    if (place + kStage < count)
        if (const CPlayer* near = g_PlayerList.at(place + kStage); near && !near->retired) {
            // Where his first live contract and a free agent's asking salaries would lie, asked for without reading
            // the lists' lengths, which would wait on their blocks: a hint past a list's end is harmless.
            const int lead = near->Contracts.keptEndedLead();
            __builtin_prefetch(walk_prefetch::entryInBlock(near->Contracts.list(), lead));
            if (askingFalls && near->FranchiseId < 0)
                __builtin_prefetch(walk_prefetch::blockOf(near->AskingSalaries));
        }
}

// The staff pass reads of a member who has a day his contract's years, his club and his human manager's flag.
inline void staffDay(const CPersonal* ahead)
{
    if (!ahead)
        return;
    __builtin_prefetch(&ahead->contractYears);
    __builtin_prefetch(&ahead->teamId);
    __builtin_prefetch(&ahead->humanManager);
}

}  // namespace day_walk_prefetch
