// Tests of the record books a new world starts with.
#include "database/database.h"
#include "world/leagues/league_test_helpers.h"
#include "world/record_book.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A playable league with a playoff tournament and three clubs (one inactive), an active league nobody
// selected as playable, a playable league without playoffs, two national teams (one empty entry) and a
// national-team and a club tournament.
class RecordBookWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_RecordLists.clear();
        top = world.addLeague();
        top->m_bPlayable = true;
        other = world.addLeague();
        other->m_bPlayable = false;
        noPlayoffs = world.addLeague();
        noPlayoffs->m_bPlayable = true;
        for (int i = 0; i < 3; ++i)
            clubs.append(world.addTeam(top->m_iId));
        clubs.last()->active = false;
        world.addTeam(other->m_iId);
        loneClub = world.addTeam(noPlayoffs->m_iId);

        playoffs = addTournament(TOURNAMENT_FIRST_NATIONAL - 1, 4711);
        worldCup = addTournament(TOURNAMENT_FIRST_NATIONAL, 815);
        g_RulesList.at(top->GetRulesIndex())->PlayoffsTournament = 0;
        g_RulesList.at(other->GetRulesIndex())->PlayoffsTournament = 0;
        g_RulesList.at(noPlayoffs->GetRulesIndex())->PlayoffsTournament = 7;  // outside the list

        national = new CTeam;
        g_NationalTeamList << national << nullptr;
    }

    void TearDown() override
    {
        g_RecordLists.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }

    CTournament* addTournament(int32_t type, int32_t key)
    {
        auto* tournament = new CTournament;
        tournament->m_iType = type;
        tournament->m_iKey = key;
        g_TournamentList.append(tournament);
        return tournament;
    }

    rkv_test::LeagueWorld world;
    CLeague* top = nullptr;
    CLeague* other = nullptr;
    CLeague* noPlayoffs = nullptr;
    QList<CTeam*> clubs;
    CTeam* loneClub = nullptr;
    CTeam* national = nullptr;
    CTournament* playoffs = nullptr;
    CTournament* worldCup = nullptr;
};

template <typename Entry>
int countOwned(const QList<Entry*>& list, const CLeague* league, const CTeam* team, int32_t key)
{
    return int(std::count_if(list.begin(), list.end(), [&](const Entry* e) {
        return e->league == league && e->team == team && e->value == key;
    }));
}

// Each owner's books form one block in kind order, as the game's start looks them up.
template <typename Entry>
bool blocksInKindOrder(const QList<Entry*>& list, int block)
{
    if (list.size() % block != 0)
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const Entry* first = list.at(i - i % block);
        if (list.at(i)->kind != i % block || list.at(i)->league != first->league || list.at(i)->team != first->team ||
            list.at(i)->value != first->value)
            return false;
    }
    return true;
}

TEST_F(RecordBookWorld, EveryPlayableLeagueAndItsClubsGetTheirBooks)
{
    DATABASE::CreateRecordBooks(true);
    const RecordLists& books = g_RecordLists;
    const int32_t key = playoffs->m_iKey;

    // Single-game records: 25 per owner.
    EXPECT_EQ(countOwned(books.gameRecords[0], top, nullptr, -1), 25);
    EXPECT_EQ(countOwned(books.gameRecords[1], top, nullptr, -1), 25);
    EXPECT_EQ(countOwned(books.gameRecords[2], top, nullptr, key), 25);
    EXPECT_EQ(countOwned(books.gameRecords[3], top, nullptr, key), 25);
    EXPECT_EQ(countOwned(books.gameRecords[4], nullptr, nullptr, worldCup->m_iKey), 25);
    EXPECT_EQ(books.gameRecords[4].size(), 25);  // the club tournament has none of its own
    for (CTeam* club : qAsConst(clubs)) {  // the inactive club too
        EXPECT_EQ(countOwned(books.gameRecords[5], nullptr, club, -1), 25);
        EXPECT_EQ(countOwned(books.gameRecords[8], nullptr, club, key), 25);
        EXPECT_EQ(countOwned(books.boards[3], nullptr, club, key), 16);
        EXPECT_EQ(countOwned(books.boards2[2], nullptr, club, -1), 16);
    }
    EXPECT_EQ(books.gameRecords[9].size(), 25);  // one national team; the empty entry is skipped
    EXPECT_EQ(books.gameRecords[9].first()->team, national);

    // Career and season leaderboards: 16 per owner.
    EXPECT_EQ(countOwned(books.boards[0], top, nullptr, -1), 16);
    EXPECT_EQ(countOwned(books.boards[1], top, nullptr, key), 16);
    EXPECT_EQ(countOwned(books.boards2[0], top, nullptr, -1), 16);
    EXPECT_EQ(countOwned(books.boards2[1], top, nullptr, key), 16);

    // The league nobody plays gets nothing; the league whose rules name no real tournament no playoff books.
    EXPECT_EQ(countOwned(books.boards[0], other, nullptr, -1), 0);
    EXPECT_EQ(countOwned(books.boards[0], noPlayoffs, nullptr, -1), 16);
    EXPECT_EQ(countOwned(books.gameRecords[5], nullptr, loneClub, -1), 25);
    EXPECT_EQ(books.boards[1].size(), 16);
    EXPECT_EQ(books.gameRecords[7].size(), 3 * 25);

    for (const auto& list : books.gameRecords)
        EXPECT_TRUE(blocksInKindOrder(list, 25));
    for (const auto& list : books.boards)
        EXPECT_TRUE(blocksInKindOrder(list, 16));
    for (const auto& list : books.boards2)
        EXPECT_TRUE(blocksInKindOrder(list, 16));
}

TEST_F(RecordBookWorld, NewBooksHoldNoRecordYetAndTenEmptyPlaces)
{
    DATABASE::CreateRecordBooks(true);
    const RecordLists& books = g_RecordLists;
    for (const auto& list : books.gameRecords)
        for (const GameRecordEntry* record : list)
            EXPECT_TRUE(!record->player && !record->opponent && record->extra == 0 && !record->date.isValid());
    for (const auto& list : books.boards)
        for (const RecordBoardEntry* board : list) {
            ASSERT_EQ(board->holders.size(), 10);
            for (const RecordHolder& holder : board->holders)
                EXPECT_TRUE(!holder.player && !holder.team && holder.value == 0);
        }
    for (const auto& list : books.boards2)
        for (const RecordBoardEntry2* board : list) {
            ASSERT_EQ(board->holders.size(), 10);
            for (const RecordHolder2& holder : board->holders)
                EXPECT_TRUE(!holder.player && holder.value_a == 0 && holder.value_b == 0);
        }
    // The builder only appends: a second run doubles every list.
    const int before = books.boards[0].size();
    DATABASE::CreateRecordBooks(true);
    EXPECT_EQ(books.boards[0].size(), 2 * before);
}

}  // namespace
