// Tests of the record-book entries, their world references and the "records.dat" stream.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/slot_pool.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QTemporaryFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Checks that record-book entries and their references to clubs, players and leagues survive a
// trip through the byte stream. The fixture fills the global lists, its builders make entries that
// point into them, and bytesOf turns whatever a test writes into a byte array to compare or read
// back. References are stored as a list and a place in it, so the outcome of a load depends on
// what the global lists hold at that moment. Single references come first, then entries, then the
// whole file with its damaged forms. Pointers in the lists belong to the fixture and must be
// dropped from them before it frees the objects.
template <class Save>
QByteArray bytesOf(Save save)
{
    QByteArray bytes;
    // The stream has QDataStream's default big-endian order, which the readers in these tests use
    // too.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    save(out);
    return bytes;
}

// World lists filled with clubs and players whose ids are their places in their lists, as in a game; the leagues
// are stand-ins, only compared, never followed.
class RecordBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i) {
            // The vector owns the club and the global list borrows it. When the vector grows it
            // moves the unique_ptrs and not the clubs, so the borrowed pointers stay good.
            m_teams.push_back(std::make_unique<CTeam>());
            // Clubs 0 to 2 go to the club list, 3 and 4 to the national teams, 5 to the all-stars.
            QList<CTeam*>& list = i < 3 ? g_TeamList : i < 5 ? g_NationalTeamList : g_AllStarTeamList;
            // Taken before the append, so ids start at 0 in each list: the club made at i = 3 is
            // national team 0.
            m_teams.back()->id = list.size();
            list.append(m_teams.back().get());
        }
        for (int i = 0; i < 9; ++i) {
            m_players.push_back(std::make_unique<CPlayer>());
            // Four active players and five retired ones. Index 4 therefore exists among the
            // retired and lies one past the end of the active list.
            QList<CPlayer*>& list = i < 4 ? g_PlayerList : g_RetiredPlayerList;
            m_players.back()->id = list.size();
            m_players.back()->retired = i >= 4;
            list.append(m_players.back().get());
        }
        // The addresses of the last two words of m_storage serve as two distinct, non-null league
        // pointers. Code that followed one would read zeros that are no CLeague.
        for (int i = 15; i < 17; ++i)
            g_LeagueList.append(reinterpret_cast<CLeague*>(&m_storage[i]));
        // Saved because the test of damaged files switches the trace on.
        m_traceWas = g_trace_mode;
    }
    // Runs before the fixture's members are destroyed, so no list is left with pointers to freed
    // objects. The lists are cleared without deleting, since the vectors own the clubs and
    // players.
    void TearDown() override
    {
        g_TeamList.clear();
        g_NationalTeamList.clear();
        g_AllStarTeamList.clear();
        g_PlayerList.clear();
        g_RetiredPlayerList.clear();
        g_LeagueList.clear();
        g_trace_mode = m_traceWas;
    }

    // The caller owns the result. The references come from different lists (a club, a retired
    // player, a national team), so a mix-up of lists shows, and the negative extra shows a lost
    // sign.
    GameRecordEntry* newGameRecord(int32_t kind)
    {
        auto* e = new GameRecordEntry;
        e->kind = kind;
        e->team = g_TeamList[1];
        e->league = g_LeagueList[1];
        e->value = 7;
        e->player = g_RetiredPlayerList[2];
        e->opponent = g_NationalTeamList[0];
        e->date = QDate(2019, 2, 14);
        e->extra = -4;
        return e;
    }
    RecordBoardEntry* newBoard(int32_t kind)
    {
        auto* e = new RecordBoardEntry;
        e->kind = kind;
        e->team = g_TeamList[0];
        e->value = 900;
        // One holder is active and has a club; the next is retired and has none, which covers the
        // null team reference.
        e->holders.append({g_PlayerList[3], g_TeamList[2], 894});
        e->holders.append({g_RetiredPlayerList[0], nullptr, 801});
        return e;
    }
    RecordBoardEntry2* newBoard2(int32_t kind)
    {
        auto* e = new RecordBoardEntry2;
        e->kind = kind;
        e->league = g_LeagueList[0];
        // The values are given as value_a 91, then value_b 12; the stream holds them the other way
        // round.
        e->holders.append({g_PlayerList[1], g_AllStarTeamList[0], 91, 12});
        return e;
    }

    // A board in each list, naming holders of both player lists and of the national and all-star teams; with
    // `goalsAgainstFirst` the first board is a goals-against board with an empty place (a 0) first.
    void addNamingBoards(RecordLists& lists, bool goalsAgainstFirst)
    {
        // newBoard already gives two holders, so each of these boards ends up with four. The
        // goals-against zero therefore lands at index 2, the last place but one.
        for (int i = 0; i < RecordLists::kBoardListCount; ++i) {
            const bool average = goalsAgainstFirst && i == 0;
            // The other kinds start at 100 and differ from board to board, so a board read into
            // the wrong list can be told apart.
            RecordBoardEntry* e = newBoard(average ? kGoalsAgainstAverageBoardKind : 100 + i);
            e->holders.append({g_RetiredPlayerList[4], g_NationalTeamList[1], average ? 0 : 700 + i});
            e->holders.append({g_PlayerList[2], g_AllStarTeamList[0], 600 + i});
            lists.boards[i].append(e);
        }
        for (int i = 0; i < RecordLists::kBoard2ListCount; ++i) {
            RecordBoardEntry2* e = newBoard2(200 + i);
            e->holders.append({g_RetiredPlayerList[3], g_TeamList[1], 3, 4});
            lists.boards2[i].append(e);
        }
    }

    std::vector<std::unique_ptr<CTeam>> m_teams;
    std::vector<std::unique_ptr<CPlayer>> m_players;
    // Aligned to eight bytes because its addresses are cast to league pointers.
    alignas(8) uint64_t m_storage[17] = {};
    bool m_traceWas = false;
};

// Spells out the stored form by hand, independently of writeTeamRef: two bytes of kind and four of
// index, six in all.
QByteArray teamRef(uint16_t kind, int32_t index)
{
    return bytesOf([&](QDataStream& out) { out << kind << index; });
}
// One byte for the bool and four for the index, five in all.
QByteArray playerRef(bool retired, int32_t index)
{
    return bytesOf([&](QDataStream& out) { out << retired << index; });
}

}  // namespace

TEST_F(RecordBookTest, ReferencesReadBackFromTheirLists)
{
    struct TeamCase
    {
        uint16_t kind;
        int32_t index;
        CTeam* expected;
    };
    // Kind 0 is the club list, 1 the all-star teams and 2 the national teams. The indexes include
    // the first one past the end (3 of three clubs, 2 of two national teams) and -1, which is how
    // no team is written.
    const TeamCase teams[] = {
        {0, 2, g_TeamList[2]},
        {0, 3, nullptr},  // beyond the club list
        {0, -1, nullptr},
        {7, 0, g_TeamList[0]},  // any other kind reads a club
        {2, 1, g_NationalTeamList[1]},
        {2, 2, nullptr},
        {1, 0, g_AllStarTeamList[0]},
    };
    for (const TeamCase& c : teams) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " index " << c.index);
        QDataStream in(teamRef(c.kind, c.index));
        EXPECT_EQ(readTeamRef(in), c.expected);
    }

    // The same index 3 names two different players here, depending on the flag alone.
    QDataStream retired(playerRef(true, 3));
    EXPECT_EQ(readPlayerRef(retired), g_RetiredPlayerList[3]);
    QDataStream active(playerRef(false, 3));
    EXPECT_EQ(readPlayerRef(active), g_PlayerList[3]);
    // Index 4 would be valid among the five retired players, so a reader that ignored the flag
    // would return one.
    QDataStream beyond(playerRef(false, 4));
    EXPECT_EQ(readPlayerRef(beyond), nullptr);

    // Writing finds the list the object lives in.
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, g_NationalTeamList[1]); }), teamRef(2, 1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, g_AllStarTeamList[0]); }), teamRef(1, 0));
    // No team is kind 0 with index -1, which the table above shows reading back as null.
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, nullptr); }), teamRef(0, -1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_RetiredPlayerList[4]); }), playerRef(true, 4));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, nullptr); }), playerRef(false, -1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeLeagueRef(out, nullptr); }),
              bytesOf([](QDataStream& out) { out << int32_t(-1); }));
}

// A club or player is written with his place in his list: the place his id names, and where the id names
// another place (a record moved without its id), the place that holds him all the same.
TEST_F(RecordBookTest, ReferencesAreWrittenWithThePlaceThatHoldsThemWhateverTheirIds)
{
    // With ids and places still in agreement, the place is the id.
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, g_TeamList[2]); }), teamRef(0, 2));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_PlayerList[3]); }), playerRef(false, 3));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_RetiredPlayerList[2]); }), playerRef(true, 2));

    // From here each id misleads in its own way: another's place in the same list, a place beyond
    // the list, a place in another list, or a negative number.
    g_TeamList[1]->id = 0;             // names the first club's place
    g_NationalTeamList[1]->id = 7;     // names no place
    g_PlayerList[2]->id = 0;           // names the first player's place
    g_RetiredPlayerList[3]->id = 1;    // names another retired player's place
    g_RetiredPlayerList[4]->id = 2;    // names an active player's place
    g_PlayerList[1]->id = -1;
    // Club 1 now has id 0, and the place it names holds another club. A writer that took the id on
    // trust would store 0 here.
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, g_TeamList[1]); }), teamRef(0, 1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writeTeamRef(out, g_NationalTeamList[1]); }), teamRef(2, 1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_PlayerList[2]); }), playerRef(false, 2));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_PlayerList[1]); }), playerRef(false, 1));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_RetiredPlayerList[3]); }), playerRef(true, 3));
    EXPECT_EQ(bytesOf([](QDataStream& out) { writePlayerRef(out, g_RetiredPlayerList[4]); }), playerRef(true, 4));

    // A player in neither list is written as nobody.
    CPlayer outside;
    // The id names a place that is filled, but by another player. The writer has to compare the
    // object itself to end up with -1.
    outside.id = 1;
    EXPECT_EQ(bytesOf([&](QDataStream& out) { writePlayerRef(out, &outside); }), playerRef(false, -1));
    CTeam outsideClub;
    outsideClub.id = 0;
    EXPECT_EQ(bytesOf([&](QDataStream& out) { writeTeamRef(out, &outsideClub); }), teamRef(0, -1));
}

TEST_F(RecordBookTest, GameRecordEntryStoredOrderAndRoundTrip)
{
    // Defaults matter because a blank entry can be saved too: the undated one further down is.
    const GameRecordEntry fresh;
    EXPECT_EQ(fresh.kind, 0);
    EXPECT_EQ(fresh.value, -1);
    EXPECT_FALSE(fresh.date.isValid());
    EXPECT_EQ(fresh.extra, 0);
    EXPECT_EQ(fresh.team, nullptr);

    std::unique_ptr<GameRecordEntry> entry(newGameRecord(3));
    const QByteArray bytes = bytesOf([&](QDataStream& out) { entry->Save(out); });
    // The stored order differs from the order in which newGameRecord sets the fields: kind, extra,
    // date, team, league, value, player, opponent. Team and opponent take a kind and an index, the
    // player a flag and an index, the league an index alone.
    const QByteArray expected = bytesOf([](QDataStream& out) {
        out << int32_t(3) << int32_t(-4) << QDate(2019, 2, 14) << uint16_t(0) << int32_t(1) << int32_t(1)
            << int32_t(7) << true << int32_t(2) << uint16_t(2) << int32_t(0);
    });
    EXPECT_EQ(bytes, expected);

    QDataStream in(bytes);
    GameRecordEntry read;
    ASSERT_TRUE(read.Load(in));
    EXPECT_EQ(read.kind, 3);
    EXPECT_EQ(read.team, entry->team);
    EXPECT_EQ(read.league, entry->league);
    EXPECT_EQ(read.value, 7);
    EXPECT_EQ(read.player, entry->player);
    EXPECT_EQ(read.opponent, entry->opponent);
    EXPECT_EQ(read.date, QDate(2019, 2, 14));
    EXPECT_EQ(read.extra, -4);

    // An invalid date stays invalid, and so does one cut off by the end of the stream.
    GameRecordEntry undated;
    // Loads into the same object as before, so the valid date left from the first load has to be
    // overwritten.
    QDataStream undatedIn(bytesOf([&](QDataStream& out) { undated.Save(out); }));
    ASSERT_TRUE(read.Load(undatedIn));
    EXPECT_FALSE(read.date.isValid());
    // Kind and extra take the first eight bytes, so a cut at ten ends two bytes into the date.
    QDataStream shortIn(bytes.left(10));
    EXPECT_FALSE(read.Load(shortIn));
    EXPECT_FALSE(read.date.isValid());
    // The load before this one left -1 here. QDataStream gives 0 for a number it can't read, so
    // the field was reached after the cut.
    EXPECT_EQ(read.value, 0);
}

TEST_F(RecordBookTest, LeaderboardHoldersRoundTripWithTheSecondValueStoredFirst)
{
    std::unique_ptr<RecordBoardEntry2> entry(newBoard2(5));
    // The head is 4 + 6 + 4 + 4 + 4 = 22 bytes and a holder 5 + 6 + 4 + 4 = 19, which the size
    // check below adds up.
    const QByteArray bytes = bytesOf([&](QDataStream& out) { entry->Save(out); });
    // kind, team, league, value, count, then the holder: player, team, value_b, value_a.
    EXPECT_EQ(bytes.size(), 22 + 19);
    // The last eight bytes are the two values of the sole holder, 12 before 91.
    EXPECT_EQ(bytes.right(8), bytesOf([](QDataStream& out) { out << int32_t(12) << int32_t(91); }));

    QDataStream in(bytes);
    RecordBoardEntry2 read;
    ASSERT_TRUE(read.Load(in));
    ASSERT_EQ(read.holders.size(), 1);
    EXPECT_EQ(read.holders[0].value_a, 91);
    EXPECT_EQ(read.holders[0].value_b, 12);
    EXPECT_EQ(read.holders[0].team, g_AllStarTeamList[0]);
    EXPECT_EQ(read.league, g_LeagueList[0]);
    // newBoard2 sets no value, so this is the default carried through the stream.
    EXPECT_EQ(read.value, -1);

    // The other kind of board has a single value per holder, and its second holder checks that a
    // missing team comes back as null.
    std::unique_ptr<RecordBoardEntry> board(newBoard(2));
    QDataStream boardIn(bytesOf([&](QDataStream& out) { board->Save(out); }));
    RecordBoardEntry boardRead;
    ASSERT_TRUE(boardRead.Load(boardIn));
    ASSERT_EQ(boardRead.holders.size(), 2);
    EXPECT_EQ(boardRead.holders[0].player, g_PlayerList[3]);
    EXPECT_EQ(boardRead.holders[0].value, 894);
    EXPECT_EQ(boardRead.holders[1].player, g_RetiredPlayerList[0]);
    EXPECT_EQ(boardRead.holders[1].team, nullptr);
    EXPECT_EQ(boardRead.team, g_TeamList[0]);
}

// Every holder a board keeps, read from the stream, added, copied on a change of a shared list, or sorted, lies in
// its kind's pool, and goes back to it with the board.
TEST_F(RecordBookTest, TheBoardsHoldersLieInTheirPoolAndGoBackToIt)
{
    // The pools are shared by the whole program, so the counts are compared with what was live at
    // the start and not with zero.
    const size_t liveBefore = recordHolderPool().liveSlots();
    const size_t live2Before = recordHolder2Pool().liveSlots();
    {
        // The inner block ends the life of every board and list made here before the final counts
        // are taken.
        std::unique_ptr<RecordBoardEntry> board(newBoard(2));
        std::unique_ptr<RecordBoardEntry2> board2(newBoard2(5));
        EXPECT_EQ(recordHolderPool().liveSlots(), liveBefore + 2);
        EXPECT_EQ(recordHolder2Pool().liveSlots(), live2Before + 1);

        QDataStream in(bytesOf([&](QDataStream& out) { board->Save(out); }));
        RecordBoardEntry read;
        ASSERT_TRUE(read.Load(in));
        QDataStream in2(bytesOf([&](QDataStream& out) { board2->Save(out); }));
        RecordBoardEntry2 read2;
        ASSERT_TRUE(read2.Load(in2));
        // The third holder of the board read back, after the two from the stream.
        read.holders.append(RecordHolder{g_PlayerList[0], nullptr, 5});
        // Qt lists share their contents on copy, so no holder is duplicated yet.
        QList<RecordHolder> shared = read.holders;
        read.holders[0].value = 1000;  // the change takes a copy of every holder
        // The values 1000, 801 and 5 become 5, 801 and 1000. Sorting moves holders through
        // temporaries, which must leave no slot behind.
        std::sort(read.holders.begin(), read.holders.end(),
                  [](const RecordHolder& a, const RecordHolder& b) { return a.value < b.value; });
        EXPECT_EQ(read.holders[0].value, 5);
        EXPECT_EQ(read.holders[2].value, 1000);
        EXPECT_EQ(shared[0].value, 894) << "the copy kept its own values";
        // Covers the three origins: holders built by hand, those read and then detached, and those
        // left in the shared list.
        for (const QList<RecordHolder>* list : {&board->holders, &read.holders, &shared})
            for (const RecordHolder& holder : *list)
                EXPECT_TRUE(recordHolderPool().holds(&holder));
        for (const QList<RecordHolder2>* list : {&board2->holders, &read2.holders})
            for (const RecordHolder2& holder : *list)
                EXPECT_TRUE(recordHolder2Pool().holds(&holder));
        // Two in the board, three in the sorted list and three in the shared one: eight above the
        // start.
        EXPECT_EQ(recordHolderPool().liveSlots(), liveBefore + 2 + 3 + 3);
        // One holder in the board built here and one in the board read from it.
        EXPECT_EQ(recordHolder2Pool().liveSlots(), live2Before + 2);
    }
    // A copy or temporary that failed to return its slot would keep the count above the start.
    EXPECT_EQ(recordHolderPool().liveSlots(), liveBefore) << "every holder went back with its board";
    EXPECT_EQ(recordHolder2Pool().liveSlots(), live2Before);
}

// Older games kept the empty places of a blank goals-against board at 0, the best average there is, so no goalie
// could ever enter it: such places read back as empty (100000), on both kinds of board and only on that kind.
TEST_F(RecordBookTest, AGoalsAgainstBoardsZeroPlacesReadBackAsEmpty)
{
    // Default holders have no player and the value 0, which is how an unused place was stored.
    const auto blankBoard = [](int32_t kind) {
        auto board = std::make_unique<RecordBoardEntry>();
        board->kind = kind;
        for (int place = 0; place < 10; ++place)
            board->holders.append(RecordHolder{});
        return board;
    };
    const auto blankSeasonBoard = [](int32_t kind) {
        auto board = std::make_unique<RecordBoardEntry2>();
        board->kind = kind;
        // The first place is a real result, with value_a 2030 and value_b 2415, to show that the
        // conversion leaves filled places alone.
        board->holders.append(RecordHolder2{g_PlayerList[0], g_TeamList[0], 2030, 2415});
        for (int place = 1; place < 10; ++place)
            board->holders.append(RecordHolder2{});
        return board;
    };
    // 13 is the goals-against kind; 14 is the control, where 0 is an ordinary value and must stay.
    for (const int32_t kind : {13, 14}) {
        SCOPED_TRACE(kind);
        const int32_t empty = kind == 13 ? 100000 : 0;
        const std::unique_ptr<RecordBoardEntry> career = blankBoard(kind);
        QDataStream careerIn(bytesOf([&](QDataStream& out) { career->Save(out); }));
        RecordBoardEntry careerRead;
        ASSERT_TRUE(careerRead.Load(careerIn));
        ASSERT_EQ(careerRead.holders.size(), 10);
        // The place must still have no player: the reading changes the value and invents no
        // holder.
        for (const RecordHolder& holder : careerRead.holders)
            EXPECT_TRUE(!holder.player && holder.value == empty);

        const std::unique_ptr<RecordBoardEntry2> season = blankSeasonBoard(kind);
        QDataStream seasonIn(bytesOf([&](QDataStream& out) { season->Save(out); }));
        RecordBoardEntry2 seasonRead;
        ASSERT_TRUE(seasonRead.Load(seasonIn));
        ASSERT_EQ(seasonRead.holders.size(), 10);
        EXPECT_EQ(seasonRead.holders[0].player, g_PlayerList[0]);
        EXPECT_EQ(seasonRead.holders[0].value_b, 2415) << "a goalie's own figure stays";
        EXPECT_EQ(seasonRead.holders[0].value_a, 2030);
        // On this kind of board the average is value_b. Only that one turns into 100000, while
        // value_a stays 0.
        for (int place = 1; place < 10; ++place) {
            EXPECT_EQ(seasonRead.holders[place].value_b, empty) << place;
            EXPECT_EQ(seasonRead.holders[place].value_a, 0) << place;
        }
    }
}

TEST_F(RecordBookTest, TeamBeyondTheClubListReadsBackAsNoTeam)
{
    std::unique_ptr<RecordBoardEntry> board(newBoard(2));
    const QByteArray bytes = bytesOf([&](QDataStream& out) { board->Save(out); });
    // Done after the bytes are written, so they still say index 2 while the list now ends at 1.
    // The fixture's vector keeps the club itself alive.
    g_TeamList.removeLast();  // the entry's holder team had index 2
    QDataStream in(bytes);
    RecordBoardEntry read;
    // A reference that no longer resolves is not an error: the load succeeds, and the entry's own
    // team, at index 0, is unaffected.
    ASSERT_TRUE(read.Load(in));
    EXPECT_EQ(read.holders[0].team, nullptr);
    EXPECT_EQ(read.team, g_TeamList[0]);
}

TEST_F(RecordBookTest, RecordsFileRoundTripsAllEighteenLists)
{
    RecordLists lists;
    // Kinds count from 0, 100 and 200 in the three groups, so an entry that comes back in the
    // wrong list is noticed.
    for (int i = 0; i < RecordLists::kGameRecordListCount; ++i)
        lists.gameRecords[i].append(newGameRecord(i));
    // The count in front of the list must leave the null out as well. If it said 3, the reader
    // would take the bytes of the next list for an entry.
    lists.gameRecords[4].append(nullptr);  // not written
    lists.gameRecords[4].append(newGameRecord(40));
    for (int i = 0; i < RecordLists::kBoardListCount; ++i)
        lists.boards[i].append(newBoard(100 + i));
    for (int i = 0; i < RecordLists::kBoard2ListCount; ++i)
        lists.boards2[i].append(newBoard2(200 + i));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(saveRecordLists(out, lists));
    }
    QDataStream in(bytes);
    RecordLists read;
    ASSERT_TRUE(loadRecordLists(in, read));
    // Nothing left over means the counts and the entries agree in length.
    EXPECT_TRUE(in.atEnd());
    for (int i = 0; i < RecordLists::kGameRecordListCount; ++i) {
        ASSERT_EQ(read.gameRecords[i].size(), i == 4 ? 2 : 1) << "list " << i + 1;
        EXPECT_EQ(read.gameRecords[i][0]->kind, i);
    }
    // The entry after the null moves up to index 1.
    EXPECT_EQ(read.gameRecords[4][1]->kind, 40);
    for (int i = 0; i < RecordLists::kBoardListCount; ++i)
        EXPECT_EQ(read.boards[i].value(0)->kind, 100 + i);
    for (int i = 0; i < RecordLists::kBoard2ListCount; ++i)
        EXPECT_EQ(read.boards2[i].value(0)->kind, 200 + i);

    // The empty book is a version and eighteen zero counts.
    RecordLists empty;
    // Four bytes of version and 18 counts of four make 76 bytes. As all are zero, the version
    // written is 0 too.
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(bytesOf([&](QDataStream& out) { saveRecordLists(out, empty); }), QByteArray(4 + 18 * 4, '\0'));
}

// The file is written from bytes in memory, its references looked up once per save: it holds exactly what each
// entry writes on its own, for objects at the places their ids name and for those elsewhere (found by a search).
TEST_F(RecordBookTest, RecordsFileHoldsWhatEachEntryWritesWhereverItsObjectsStand)
{
    // Ids are set wrong for part of the objects only, so the direct look-up and the search are
    // both used within one save.
    g_TeamList[1]->id = 0;           // names the first club's place
    g_NationalTeamList[1]->id = 7;   // names no place
    g_AllStarTeamList[0]->id = 1;    // names a club's place
    g_PlayerList[2]->id = 0;         // names the first player's place
    g_RetiredPlayerList[3]->id = 1;  // names another retired player's place
    g_RetiredPlayerList[4]->id = 2;  // names an active player's place
    CPlayer outside;
    outside.id = 1;
    RecordLists lists;
    for (int i = 0; i < RecordLists::kGameRecordListCount; ++i) {
        GameRecordEntry* e = newGameRecord(i);
        // List 0 gets the all-star team and list 1 club 1, alternating from there, and every one
        // of these teams has a misleading id.
        e->team = i % 2 ? g_TeamList[1] : g_AllStarTeamList[0];
        e->opponent = g_NationalTeamList[i % 2];
        // The player changes with the remainder by three: a retired one, an active one, then one
        // who stands in no list and must be written as nobody.
        e->player = i % 3 == 0 ? g_RetiredPlayerList[3] : i % 3 == 1 ? g_PlayerList[2] : &outside;
        e->league = i % 2 ? g_LeagueList[0] : nullptr;
        lists.gameRecords[i].append(e);
    }
    addNamingBoards(lists, false);
    // The ASSERT leaves only the lambda when it fails. The comparison further down then reports
    // the difference.
    const QByteArray file = bytesOf([&](QDataStream& out) { ASSERT_TRUE(saveRecordLists(out, lists)); });
    // The reference form of the file, built with each entry's own Save: the version, then a count
    // and the entries for every list, in the order game records, boards, second boards. There are
    // no null entries here, so the list size is the right count.
    const QByteArray oneByOne = bytesOf([&](QDataStream& out) {
        out << kRecordListsVersion;
        for (const auto& list : lists.gameRecords) {
            out << int32_t(list.size());
            for (const GameRecordEntry* e : list)
                e->Save(out);
        }
        for (const auto& list : lists.boards) {
            out << int32_t(list.size());
            for (const RecordBoardEntry* e : list)
                e->Save(out);
        }
        for (const auto& list : lists.boards2) {
            out << int32_t(list.size());
            for (const RecordBoardEntry2* e : list)
                e->Save(out);
        }
    });
    EXPECT_EQ(file, oneByOne);
    // And the references read back as the objects they name.
    QDataStream in(file);
    RecordLists read;
    ASSERT_TRUE(loadRecordLists(in, read));
    EXPECT_EQ(read.gameRecords[0][0]->player, g_RetiredPlayerList[3]);
    EXPECT_EQ(read.gameRecords[1][0]->player, g_PlayerList[2]);
    // List 2 held the outside player, so nobody comes back.
    EXPECT_EQ(read.gameRecords[2][0]->player, nullptr);
    EXPECT_EQ(read.gameRecords[0][0]->team, g_AllStarTeamList[0]);
    EXPECT_EQ(read.gameRecords[1][0]->team, g_TeamList[1]);
    EXPECT_EQ(read.gameRecords[1][0]->opponent, g_NationalTeamList[1]);
    EXPECT_EQ(read.gameRecords[1][0]->league, g_LeagueList[0]);
    EXPECT_EQ(read.boards[0][0]->holders.last().team, g_AllStarTeamList[0]);
    // The third holder is the one addNamingBoards appended first. His id names an active player's
    // place, yet he comes back from the retired list.
    EXPECT_EQ(read.boards[0][0]->holders.at(2).player, g_RetiredPlayerList[4]);
    EXPECT_EQ(read.boards2[0][0]->holders.last().player, g_RetiredPlayerList[3]);
}

// The books are read straight from the bytes of a file in memory, and through the stream from any other device: both
// readings give the same entries, which write the same bytes again, and refuse the same damage.
TEST_F(RecordBookTest, RecordsReadFromBytesInMemoryAreThoseReadThroughTheStream)
{
    RecordLists lists;
    for (int i = 0; i < RecordLists::kGameRecordListCount; ++i) {
        GameRecordEntry* e = newGameRecord(i);
        e->player = i % 2 ? g_RetiredPlayerList[3] : g_PlayerList[2];
        e->team = g_TeamList[1];
        e->league = g_LeagueList[0];
        lists.gameRecords[i].append(e);
    }
    // Puts the 0 into a goals-against board, so that the conversion on reading is compared between
    // the two readers as well.
    addNamingBoards(lists, true);
    const QByteArray file = bytesOf([&](QDataStream& out) { ASSERT_TRUE(saveRecordLists(out, lists)); });
    // The file ends with a holder's value_b and value_a, eight bytes. Leaving out five cuts into
    // value_b, so the damage shows up only at the very end.
    for (const QByteArray& bytes : {file, file.left(file.size() - 5)}) {
        SCOPED_TRACE(bytes.size());
        QTemporaryFile device;  // a file on disk: no buffer in memory for the reader
        // The write leaves the position at the end of the file; without the seek there would be
        // nothing to read.
        ASSERT_TRUE(device.open() && device.write(bytes) == bytes.size() && device.seek(0));
        QDataStream throughStream(&device);
        RecordLists readThroughStream;
        const bool streamRead = loadRecordLists(throughStream, readThroughStream);
        QDataStream inMemory(bytes);
        RecordLists readInMemory;
        // Checks first that the two readers agree, then that the whole file is accepted and the
        // cut one refused.
        EXPECT_EQ(loadRecordLists(inMemory, readInMemory), streamRead);
        EXPECT_EQ(streamRead, bytes.size() == file.size());
        // After a refusal there are no entries to compare.
        if (!streamRead)
            continue;
        EXPECT_TRUE(inMemory.atEnd());
        const QByteArray again = bytesOf([&](QDataStream& out) { saveRecordLists(out, readInMemory); });
        EXPECT_EQ(again, bytesOf([&](QDataStream& out) { saveRecordLists(out, readThroughStream); }));
        // The saved 0 has become kNoGoalsAgainstAverage in memory, so writing the book again can't
        // give the original bytes.
        EXPECT_NE(again, file) << "the goals-against board's empty place reads as one, in both";
        const QList<RecordHolder>& holders = readInMemory.boards[0][0]->holders;
        ASSERT_GE(holders.size(), 2);
        // Index 2 of four. This holder has a player, so on this kind of board it is the 0 that
        // marks the place as empty, not a missing name.
        EXPECT_EQ(holders.at(holders.size() - 2).player, g_RetiredPlayerList[4]);
        EXPECT_EQ(holders.at(holders.size() - 2).value, kNoGoalsAgainstAverage);
        EXPECT_EQ(readInMemory.gameRecords[1][0]->player, g_RetiredPlayerList[3]);
    }
}

TEST_F(RecordBookTest, DamagedRecordsFileFailsAndKeepsTheLists)
{
    RecordLists source;
    source.gameRecords[0].append(newGameRecord(1));
    // This entry is the last thing in the file, and the offsets counted from the end below depend
    // on that.
    source.boards2[3].append(newBoard2(2));
    const QByteArray good = bytesOf([&](QDataStream& out) { saveRecordLists(out, source); });

    QByteArray hugeCount = good;
    // Offset 4 is right behind the version: the count of the first list.
    hugeCount.replace(4, 4, bytesOf([](QDataStream& out) { out << int32_t(2000000000); }));
    QByteArray hugeHolders = good;  // the holder count of the one season-leaderboard entry
    // The last 19 bytes are the single holder, and the four before them are the holder count.
    hugeHolders.replace(good.size() - 19 - 4, 4, bytesOf([](QDataStream& out) { out << int32_t(2000000000); }));

    struct Damage
    {
        const char* name;
        QByteArray bytes;
    };
    // An empty stream yields 0 for the version, which is the valid number, so its refusal can't
    // rest on the version alone. Thirty bytes hold the version, the first count and 22 bytes of
    // the first entry, whose fields take 33 even without the date.
    const Damage cases[] = {
        {"empty", QByteArray()},
        {"later version", bytesOf([](QDataStream& out) { out << int32_t(1); }) + good.mid(4)},
        {"negative version", bytesOf([](QDataStream& out) { out << int32_t(-3); }) + good.mid(4)},
        {"list count of two billion", hugeCount},
        {"holder count of two billion", hugeHolders},
        {"cut inside an entry", good.left(good.size() - 3)},
        {"lists missing", good.left(30)},
    };
    // Needed for the failures to leave a line to count; TearDown puts the switch back.
    g_trace_mode = true;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        RecordLists target;
        // Stands for a book already loaded. A fresh one is made for each case, so a change made by
        // one can't hide in the next.
        target.boards[1].append(newBoard(77));
        const int tracesBefore = pendingTraceLineCount();
        QDataStream in(d.bytes);
        EXPECT_FALSE(loadRecordLists(in, target));
        // One line per refused file, however deep in the file the damage lies.
        EXPECT_EQ(pendingTraceLineCount(), tracesBefore + 1);
        ASSERT_EQ(target.boards[1].size(), 1);
        EXPECT_EQ(target.boards[1][0]->kind, 77);
        // In the cases cut near the end, the source's first game record can be read before the
        // damage is met. It must not reach the target all the same.
        EXPECT_TRUE(target.gameRecords[0].isEmpty());
    }
}

TEST_F(RecordBookTest, LoadingReplacesTheProgramWideBook)
{
    RecordLists source;
    source.boards[0].append(newBoard(3));
    const QByteArray bytes = bytesOf([&](QDataStream& out) { saveRecordLists(out, source); });

    // The source has nothing in this list, so the entry would survive if loading merged the books
    // and did not replace them.
    g_RecordLists.gameRecords[2].append(newGameRecord(9));
    QDataStream in(bytes);
    ASSERT_TRUE(loadRecordLists(in, g_RecordLists));
    EXPECT_TRUE(g_RecordLists.gameRecords[2].isEmpty());
    ASSERT_EQ(g_RecordLists.boards[0].size(), 1);
    EXPECT_EQ(g_RecordLists.boards[0][0]->holders.size(), 2);
    // The global book outlives the fixture and TearDown doesn't touch it. Its entries point at
    // clubs and players that are freed after the test, so it is emptied here.
    g_RecordLists.clear();
    EXPECT_TRUE(g_RecordLists.isEmpty());
}
