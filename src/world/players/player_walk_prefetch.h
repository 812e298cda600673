// Read-ahead hints for the clubs' walks over player records: the parts of a record their tests read first, the
// lists it points to and the contracts a club's list names, asked for some places ahead of the walk.
#pragma once

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/players/player.h"
#include "world/players/walk_prefetch.h"

#include <QtCore/QList>

#include <atomic>

// A walk over player records spread over the heap waits for each record in turn, and most of the clubs' walks pass
// over the player they read: asking for the records ahead lets the waits overlap. Hints only: nothing is written,
// and what they miss is read as before; a null record is passed over.
namespace walk_prefetch {

// How many places ahead a walk over player records asks for the record it will read (playerRecord), and for the
// lists of a record already near (playerLists).
constexpr int kRecordsAhead = 8;
constexpr int kListsAhead = 3;

// The parts of a player record the clubs' walks read first: his flags, clubs, rights, season lines, birth date,
// ratings and sort keys.
inline void playerRecord(const CPlayer* player)
{
    if (!player)
        return;
    __builtin_prefetch(&player->retired);
    __builtin_prefetch(&player->FranchiseId);
    __builtin_prefetch(&player->LeagueRights);
    __builtin_prefetch(&player->m_leagueLinesKept);
    __builtin_prefetch(&player->SkaterSeasonLines);
    __builtin_prefetch(&player->birthDate);
    __builtin_prefetch(&player->Ability);
    __builtin_prefetch(&player->Aging);
    __builtin_prefetch(&player->sortValue);
}

// The parts the signing checks read besides those.
inline void signingFields(const CPlayer* player)
{
    if (!player)
        return;
    __builtin_prefetch(&player->Contracts);
    __builtin_prefetch(player->Contracts.keptAnswers());
    __builtin_prefetch(&player->SignedTeam);
    __builtin_prefetch(&player->DraftHistory);
}

template <typename List>
inline void listEnds(const List& list)
{
    if (!list.isEmpty()) {
        __builtin_prefetch(&list.first());
        __builtin_prefetch(&list.last());
    }
}

// Of a record already read in: where his rights entries and the ends of his season lists lie (what the rights
// holder and the lines' kept answer read first), and where his first live contract and his draft rows lie, which the
// signing checks read of a player under contract elsewhere (a hint past a list's end is harmless).
inline void playerLists(const CPlayer* player)
{
    if (!player->LeagueRights.isEmpty())
        __builtin_prefetch(&player->LeagueRights.first());
    listEnds(player->SkaterSeasonLines);
    listEnds(player->GoalieSeasonLines);
    const int lead = player->Contracts.keptEndedLead();
    __builtin_prefetch(entryInBlock(player->Contracts.list(), lead));
    __builtin_prefetch(blockOf(player->DraftHistory));
}

// A shortlist's walk at entry i: the record some places ahead, and of a nearer one his rights, ratings and position
// ratings, which the walk's tests read.
inline void shortlistAhead(const QList<CPlayer*>& shortlist, int i)
{
    if (i + kRecordsAhead < shortlist.size())
        playerRecord(shortlist.at(i + kRecordsAhead));
    if (i + 3 < shortlist.size()) {
        if (const CPlayer* near = shortlist.at(i + 3)) {
            __builtin_prefetch(near->PositionRatings.constData());
            if (!near->LeagueRights.isEmpty())
                __builtin_prefetch(&near->LeagueRights.first());
            __builtin_prefetch(&near->ScoutingError);
            __builtin_prefetch(&near->PositionRatings);
        }
    }
}

// A walk that reads each entry's best position: his position ratings' list ahead, and their block nearer.
inline void positionRatingsAhead(const QList<CPlayer*>& shortlist, int i)
{
    if (i + kRecordsAhead < shortlist.size())
        if (const CPlayer* far = shortlist.at(i + kRecordsAhead))
            __builtin_prefetch(&far->PositionRatings);
    if (i + 2 < shortlist.size())
        if (const CPlayer* near = shortlist.at(i + 2))
            __builtin_prefetch(near->PositionRatings.constData());
}

// A walk over a club's list by place that reads each player's contracts from the first live one: the records some
// places ahead and, of records already near, the contract list's block and the first live contract as last found.
inline void contractsAhead(const ClubPlaces& places, int i)
{
    constexpr int kStage = 4;
    if (i + 2 * kStage < places.size()) {
        const int32_t place = places.at(i + 2 * kStage);
        if (place >= 0 && place < g_PlayerList.size())
            if (const CPlayer* far = g_PlayerList.at(place)) {
                __builtin_prefetch(&far->retired);
                __builtin_prefetch(&far->Contracts);
            }
    }
    if (i + kStage < places.size()) {
        const int32_t place = places.at(i + kStage);
        if (place >= 0 && place < g_PlayerList.size())
            if (const CPlayer* near = g_PlayerList.at(place); near && !near->retired) {
                const int lead = near->Contracts.keptEndedLead();
                __builtin_prefetch(blockOf(near->Contracts.list()));
                const char* first = entryInBlock(near->Contracts.list(), lead);
                __builtin_prefetch(first);
                __builtin_prefetch(first + sizeof(Contract) / 2);
            }
    }
}

}  // namespace walk_prefetch
