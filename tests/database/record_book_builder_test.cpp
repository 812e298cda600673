// Tests of the record books a new world starts with.
#include "database/database.h"
#include "world/leagues/league_test_helpers.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/stat_lines.h"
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
            // An empty place: 0, or on the goals-against board (the smaller average first) 100000, after every
            // average a goalie can have.
            const int32_t empty = board->kind == 13 ? 100000 : 0;
            for (const RecordHolder& holder : board->holders)
                EXPECT_TRUE(!holder.player && !holder.team && holder.value == empty) << board->kind;
        }
    for (const auto& list : books.boards2)
        for (const RecordBoardEntry2* board : list) {
            ASSERT_EQ(board->holders.size(), 10);
            const int32_t empty = board->kind == 13 ? 100000 : 0;
            for (const RecordHolder2& holder : board->holders)
                EXPECT_TRUE(!holder.player && holder.value_a == 0 && holder.value_b == empty) << board->kind;
        }
    // The builder only appends: a second run doubles every list.
    const int before = books.boards[0].size();
    DATABASE::CreateRecordBooks(true);
    EXPECT_EQ(books.boards[0].size(), 2 * before);
}

// A history for the filled books: three skaters and two goalies of the top league's first club, their seasons
// from 2000 on and one season after the history's last (2017).
class FilledRecordBooks : public RecordBookWorld
{
protected:
    void SetUp() override
    {
        RecordBookWorld::SetUp();
        const int goals[3] = {40, 25, 10};
        for (int i = 0; i < 3; ++i) {
            CPlayer* skater = world.addPlayer(clubs.at(0)->id);
            skater->Position = 3;
            for (int year = 2000; year < 2003; ++year)
                skaterLine(skater, year, goals[i], i == 2 ? -5 : 3);
            skaters.append(skater);
        }
        skaterLine(skaters.at(2), 2017, 50, 0);  // past the history: no season board takes it
        // 3 x 40 = 120 games: on the average boards; 3 x 30 = 90 games: not.
        for (int i = 0; i < 2; ++i) {
            CPlayer* goalie = world.addPlayer(clubs.at(0)->id);
            goalie->Position = 0;
            goalie->PositionCount = 1;  // the goalie's rating is his best: the career lists take goalies only
            goalie->PositionRatings = {20, 0};
            for (int year = 2000; year < 2003; ++year)
                goalieLine(goalie, year, i == 0 ? 40 : 30, 1000, i == 0 ? 80 : 75);
            goalies.append(goalie);
        }
    }

    SkaterSeasonLine* skaterLine(CPlayer* p, int year, int goals, int plusMinus)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(clubs.at(0)->id);
        line->leagueId = uint16_t(top->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = 70;
        line->goals = uint16_t(goals);
        line->assists = 5;
        line->plusMinus = int16_t(plusMinus);
        p->SkaterSeasonLines.append(line);
        return line;
    }

    void goalieLine(CPlayer* p, int year, int games, int shots, int against)
    {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(clubs.at(0)->id);
        line->leagueId = uint16_t(top->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = uint16_t(games);
        line->wins = uint16_t(games / 2);
        line->timePlayed = games * 3600;
        line->shotsAgainst = uint16_t(shots);
        line->goalsAgainst = uint16_t(against);
        p->GoalieSeasonLines.append(line);
    }

    static const RecordBoardEntry* board(const QList<RecordBoardEntry*>& list, const CLeague* league,
                                         const CTeam* team, int kind)
    {
        for (const RecordBoardEntry* b : list)
            if (b->league == league && b->team == team && b->value == -1 && b->kind == kind)
                return b;
        return nullptr;
    }
    static const RecordBoardEntry2* seasonBoard(const QList<RecordBoardEntry2*>& list, const CLeague* league,
                                                const CTeam* team, int kind)
    {
        for (const RecordBoardEntry2* b : list)
            if (b->league == league && b->team == team && b->value == -1 && b->kind == kind)
                return b;
        return nullptr;
    }

    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
};

TEST_F(FilledRecordBooks, BlankAndFilledBooksHaveTheSameShape)
{
    DATABASE::CreateRecordBooks(true);
    QList<int> blank;
    for (const auto& list : g_RecordLists.gameRecords)
        blank << list.size();
    for (const auto& list : g_RecordLists.boards)
        blank << list.size();
    for (const auto& list : g_RecordLists.boards2)
        blank << list.size();
    g_RecordLists.clear();
    DATABASE::CreateRecordBooks(false);
    QList<int> filled;
    for (const auto& list : g_RecordLists.gameRecords)
        filled << list.size();
    for (const auto& list : g_RecordLists.boards)
        filled << list.size();
    for (const auto& list : g_RecordLists.boards2)
        filled << list.size();
    EXPECT_EQ(filled, blank);
    for (const auto& list : g_RecordLists.boards)
        EXPECT_TRUE(blocksInKindOrder(list, 16));
    for (const auto& list : g_RecordLists.boards2)
        EXPECT_TRUE(blocksInKindOrder(list, 16));
}

TEST_F(FilledRecordBooks, CareerBoardsRankTheHistoryAndLeaveShortListsEmpty)
{
    DATABASE::CreateRecordBooks(false);
    const RecordLists& books = g_RecordLists;
    for (const CTeam* owner : {static_cast<const CTeam*>(nullptr), static_cast<const CTeam*>(clubs.at(0))}) {
        SCOPED_TRACE(owner ? "the club" : "the league");
        const QList<RecordBoardEntry*>& list = owner ? books.boards[2] : books.boards[0];
        const RecordBoardEntry* goalsBoard = board(list, owner ? nullptr : top, owner, 0);
        ASSERT_NE(goalsBoard, nullptr);
        ASSERT_EQ(goalsBoard->holders.size(), 10);
        EXPECT_EQ(goalsBoard->holders.at(0).player, skaters.at(0));
        EXPECT_EQ(goalsBoard->holders.at(0).value, 120);
        EXPECT_EQ(goalsBoard->holders.at(1).player, skaters.at(2)) << "a career counts every season";
        EXPECT_EQ(goalsBoard->holders.at(1).value, 80);
        EXPECT_EQ(goalsBoard->holders.at(2).player, skaters.at(1));
        for (int place = 3; place < 10; ++place)
            EXPECT_TRUE(!goalsBoard->holders.at(place).player && goalsBoard->holders.at(place).value == 0) << place;
        // A negative plus/minus stands on a career board.
        const RecordBoardEntry* plusMinus = board(list, owner ? nullptr : top, owner, 3);
        ASSERT_NE(plusMinus, nullptr);
        EXPECT_EQ(plusMinus->holders.at(2).value, -15);
        // Goals-against average: only the goalie of more than 100 games; the empty places hold 100000.
        const RecordBoardEntry* gaa = board(list, owner ? nullptr : top, owner, 13);
        ASSERT_NE(gaa, nullptr);
        EXPECT_EQ(gaa->holders.at(0).player, goalies.at(0));
        EXPECT_EQ(gaa->holders.at(0).value, 2000);  // 240 against in 120 hours
        for (int place = 1; place < 10; ++place)
            EXPECT_TRUE(!gaa->holders.at(place).player && gaa->holders.at(place).value == 100000) << place;
        const RecordBoardEntry* saves = board(list, owner ? nullptr : top, owner, 14);
        EXPECT_EQ(saves->holders.at(0).player, goalies.at(0));
        EXPECT_EQ(saves->holders.at(0).value, 9200);
        EXPECT_EQ(saves->holders.at(1).player, nullptr);
        const RecordBoardEntry* wins = board(list, owner ? nullptr : top, owner, 10);
        EXPECT_EQ(wins->holders.at(1).player, goalies.at(1)) << "every goalie stands on the other boards";
    }
    // The blank books of a fresh world: 100000 on the goals-against board too, or no goalie could ever enter it.
    g_RecordLists.clear();
    DATABASE::CreateRecordBooks(true);
    EXPECT_EQ(board(g_RecordLists.boards[0], top, nullptr, 13)->holders.at(0).value, 100000);
    EXPECT_EQ(board(g_RecordLists.boards[0], top, nullptr, 14)->holders.at(0).value, 0);
}

TEST_F(FilledRecordBooks, SeasonBoardsTakeEachSeasonOfTheHistoryOnly)
{
    DATABASE::CreateRecordBooks(false);
    const RecordLists& books = g_RecordLists;
    const RecordBoardEntry2* goals = seasonBoard(books.boards2[0], top, nullptr, 0);
    ASSERT_NE(goals, nullptr);
    // Nine seasons of three skaters, best first; the 50 goals of 2017 lie past the history.
    EXPECT_EQ(goals->holders.at(0).value_b, 40);
    EXPECT_EQ(goals->holders.at(0).player, skaters.at(0));
    EXPECT_EQ(goals->holders.at(0).team, clubs.at(0));
    EXPECT_GE(goals->holders.at(0).value_a, 2000);
    EXPECT_LE(goals->holders.at(0).value_a, 2002);
    EXPECT_EQ(goals->holders.at(8).value_b, 10);
    EXPECT_EQ(goals->holders.at(9).player, nullptr);
    // A negative plus/minus never enters a season board.
    const RecordBoardEntry2* plusMinus = seasonBoard(books.boards2[0], top, nullptr, 3);
    for (const RecordHolder2& h : plusMinus->holders)
        EXPECT_NE(h.player, skaters.at(2));
    // Both goalies play more than 15 games a season: both on the goals-against board, lowest first, the rest 100000.
    const RecordBoardEntry2* gaa = seasonBoard(books.boards2[0], top, nullptr, 13);
    ASSERT_NE(gaa, nullptr);
    EXPECT_EQ(gaa->holders.at(0).value_b, 2000);
    EXPECT_EQ(gaa->holders.at(3).player, goalies.at(1));
    EXPECT_EQ(gaa->holders.at(6).player, nullptr);
    EXPECT_EQ(gaa->holders.at(6).value_b, 100000);
    const RecordBoardEntry2* clubGoals = seasonBoard(books.boards2[2], nullptr, clubs.at(0), 0);
    ASSERT_NE(clubGoals, nullptr);
    EXPECT_EQ(clubGoals->holders.at(0).value_b, 40);
}

}  // namespace
