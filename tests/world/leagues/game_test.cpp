// Tests of the game record: event counts, type texts, the Game stream and the attendance and income.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/game.h"
#include "world/stat_lines.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using rkv_test::LeagueWorld;
using rkv_test::streamBytes;

namespace {

// Fills the three fields that the counting methods look at; the rest keep whatever a fresh
// GameEvent starts with. Tests that need players or detail values set them on the returned copy.
GameEvent event(uint16_t kind, uint16_t period, uint16_t team)
{
    GameEvent e;
    e.m_nKind = kind;
    e.m_nPeriod = period;
    e.m_nTeamId = team;
    return e;
}

// The six events differ in kind, period and team, so each count below picks out a different
// subset. Team 3 is home and team 8 away, and the first argument of the count methods chooses
// between them.
TEST(GameEvents, CountsByKindPeriodAndTeam)
{
    Game game;
    game.m_nHomeTeamId = 3;
    game.m_nAwayTeamId = 8;
    // A game without events must count zero and report no overtime.
    EXPECT_EQ(game.CountShots(true, true, 0), 0);
    EXPECT_FALSE(game.HasOvertime());

    game.AppendEvent(event(1, 1, 3));
    game.AppendEvent(event(2, 1, 3));  // a goal is also a shot
    game.AppendEvent(event(2, 2, 3));
    game.AppendEvent(event(1, 2, 8));
    game.AppendEvent(event(7, 2, 8));  // other kinds are neither
    game.AppendEvent(event(2, 4, 8));

    EXPECT_EQ(game.CountGoals(true, 1), 1);
    EXPECT_EQ(game.CountGoals(true, 2), 1);
    EXPECT_EQ(game.CountGoals(false, 4), 1);
    // With the second argument true the period is ignored: the home team's kinds 1, 2 and 2 make
    // three shots. With false and period 1, the next check leaves out the goal of period 2 and
    // gets two.
    EXPECT_EQ(game.CountShots(true, true, 0), 3);
    EXPECT_EQ(game.CountShots(true, false, 1), 2);
    // The away team has three events, but the one of kind 7 is no shot, which leaves the shot of
    // period 2 and the goal of period 4.
    EXPECT_EQ(game.CountShots(false, true, 0), 2);
    // The event in period 4 is enough for overtime. A shootout needs one in period 5, which is
    // appended after the first shootout check.
    EXPECT_TRUE(game.HasOvertime());
    EXPECT_FALSE(game.HasShootout());
    game.AppendEvent(event(2, 5, 3));
    EXPECT_TRUE(game.HasShootout());
}

TEST(GameEvents, AppendKeepsACopyOfAllThirteenFields)
{
    Game game;
    GameEvent e;
    e.m_nKind = 2;
    e.m_nSubKind = 6;
    e.m_nTime = 1234;
    e.m_nPeriod = 3;
    e.m_nSituation = 1;
    e.m_nTeamId = 4;
    e.m_nDetail1 = 10;
    e.m_nDetail2 = 11;
    e.m_nDetail3 = 12;
    e.m_iPlayer1 = 100;
    e.m_iPlayer2 = 101;
    e.m_iPlayer3 = 102;
    e.m_iGoalieId = 103;
    game.AppendEvent(e);
    // Changing the caller's event after the append must not reach the game; the kept record still
    // says 2.
    e.m_nKind = 1;
    ASSERT_EQ(game.m_lEvents.size(), 1);
    const GameEvent& kept = *game.m_lEvents.at(0);
    EXPECT_EQ(kept.m_nKind, 2);
    EXPECT_EQ(kept.m_nSubKind, 6);
    EXPECT_EQ(kept.m_nDetail3, 12);
    EXPECT_EQ(kept.m_iGoalieId, 103);
}

// HoldEventsInOneBlock moves the events into adjacent records and hands the old separate records
// to the caller, who must delete them. The game must look the same from outside, so the test
// compares values, order and saved bytes before and after.
TEST(GameEvents, EventsHeldInOneBlockKeepTheirValuesOrderAndStreamBytes)
{
    Game game;
    game.m_nHomeTeamId = 3;
    game.m_nAwayTeamId = 8;
    for (uint16_t i = 1; i <= 5; ++i) {
        // Odd numbers become shots and even ones goals, in periods 1 to 5, and the player numbers
        // 101 to 105 mark each event's place in the order.
        GameEvent e = event(i % 2 ? 1 : 2, i, 3);
        e.m_iPlayer1 = 100 + i;
        game.AppendEvent(e);
    }
    const QByteArray before = streamBytes([&](QDataStream& out) { EXPECT_TRUE(game.Save(out)); });
    // Copies the list of pointers, not the events. It is needed later to show that the game has
    // moved to new records and that the old ones came back in the same order.
    const QList<GameEvent*> apart = game.m_lEvents;

    QVector<GameEvent*> handedBack = game.HoldEventsInOneBlock();
    EXPECT_EQ(handedBack, apart.toVector()) << "the records named before go back to the caller, in their order";
    ASSERT_EQ(game.m_lEvents.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // The old records are still alive here, so a differing address proves that the game really
        // uses another record.
        EXPECT_NE(game.m_lEvents.at(i), apart.at(i));
        EXPECT_EQ(game.m_lEvents.at(i)->m_iPlayer1, 101 + i);
        if (i > 0) {
            // Adjacent addresses prove a single array: each event lies exactly one GameEvent after
            // the one before it.
            EXPECT_EQ(game.m_lEvents.at(i), game.m_lEvents.at(i - 1) + 1) << "one block, in the events' order";
        }
    }
    // The old records are deleted before the second save, so equal bytes also show that the game
    // no longer reads from them.
    qDeleteAll(handedBack);
    EXPECT_EQ(streamBytes([&](QDataStream& out) { EXPECT_TRUE(game.Save(out)); }), before);
    // A second call while the block exists changes nothing and returns no records, so the caller
    // has nothing to delete.
    EXPECT_TRUE(game.HoldEventsInOneBlock().isEmpty()) << "a game holds one block";

    // An event added afterwards is the game's own record beside the block; clearing deletes both kinds once.
    game.AppendEvent(event(2, 3, 8));
    // The five events in the block belong to team 3, so this away goal can come only from the
    // event added beside the block.
    EXPECT_EQ(game.CountGoals(false, 3), 1);
    EXPECT_EQ(game.m_lEvents.size(), 6);
    game.ClearEvents();
    EXPECT_TRUE(game.m_lEvents.isEmpty());
    game.AppendEvent(event(1, 1, 3));
    // The records handed back are again the caller's to delete; here it is the one event appended
    // after clearing.
    const QVector<GameEvent*> again = game.HoldEventsInOneBlock();
    EXPECT_EQ(again.size(), 1) << "after clearing, a new block can be made";
    qDeleteAll(again);
}

// The goal table is one flat vector, with row r starting at r x kTableColumns. The first value of
// a row tells the side: rows 0 and 2 hold 1 and count for false, row 1 holds 0 and counts for
// true.
TEST(GameTables, GoalRowsBySide)
{
    Game game;
    game.m_vGoalTable = QVector<int32_t>(3 * Game::kTableColumns, 0);
    game.m_vGoalTable[0] = 1;
    game.m_vGoalTable[2 * Game::kTableColumns] = 1;
    game.m_nGoalTableRows = 3;
    EXPECT_EQ(game.CountGoalRows(false), 2);
    EXPECT_EQ(game.CountGoalRows(true), 1);
    // Only the counter grows here, the vector still has three rows. Trusting the counter alone
    // would read past the end of the vector.
    game.m_nGoalTableRows = 5;  // a row counter beyond the table counts only the rows present
    EXPECT_EQ(game.CountGoalRows(true), 1);
}

// A type without a text, such as the national tournament or the unknown value 6, gives empty
// strings for both code and name. The type is printed on failure because the rows share one loop.
TEST(GameTypes, CodesAndNames)
{
    struct Row {
        uint16_t type;
        const char* code;
        const char* name;
    };
    const Row rows[] = {
        {GAME_REGULAR_SEASON, "RS", "Regular Season"}, {GAME_PRESEASON, "PS", "Pre-Season"},
        {GAME_NATIONAL_TOURNAMENT, "", ""},           {GAME_PLAYOFFS, "PO", "Playoffs"},
        {GAME_ALL_STAR, "AG", "All Star Game"},       {GAME_RELEGATION, "RE", "Relegation"},
        {6, "", ""},
    };
    for (const Row& row : rows) {
        Game game;
        game.m_nType = row.type;
        EXPECT_EQ(game.GetTypeCode(), QString::fromLatin1(row.code)) << row.type;
        EXPECT_EQ(game.GetTypeName(), QString::fromLatin1(row.name)) << row.type;
    }
}

TEST(GameDates, TodayIsTheWorldsDate)
{
    LeagueWorld world;
    Game game;
    // The game takes its date from the world's state, so the check against 15 January 2020 also
    // pins the day on which the helper world starts, a Wednesday.
    game.m_Date = world.state.current_date;
    EXPECT_TRUE(game.IsToday());
    EXPECT_TRUE(game.IsOnDate(QDate(2020, 1, 15)));
    game.m_Date = game.m_Date.addDays(1);
    EXPECT_FALSE(game.IsToday());
}

// Every test gets a fresh world, because a game saves its players as numbers and Load turns them
// back into pointers through the global player lists.
class GameStreamTest : public ::testing::Test
{
protected:
    LeagueWorld world;
};

TEST_F(GameStreamTest, PopulatedGameSurvivesSaveAndLoad)
{
    CPlayer* first = world.addPlayer();
    CPlayer* second = world.addPlayer();
    Game game;
    game.m_iId = 12;
    game.m_Date = QDate(2020, 11, 2);
    game.m_iLeagueId = 1;
    game.m_iTournamentId = 40;
    game.m_bPlayed = true;
    game.m_nReserved = 5;
    // Neighbouring fields get different values, so two fields swapped between Save and Load would
    // show up.
    game.m_nHomeGoals = 4;
    game.m_nAwayGoals = 3;
    game.m_iAttendance = 17000;
    game.m_iGateRevenue = 1;
    game.m_iConcessionsRevenue = 2;
    game.m_iLuxuryBoxRevenue = 3;
    game.m_iMerchandisingRevenue = 4;
    game.m_nHomeTeamId = 6;
    game.m_nAwayTeamId = 9;
    game.m_nType = GAME_PLAYOFFS;
    game.m_iValueA = 21;
    game.m_iValueB = 22;
    game.m_iValueC = 23;
    game.m_iValueD = 24;
    // Table sizes and row counters agree: ten values for one row here, twenty values for two rows
    // in the goal table.
    game.m_vTable1 = QVector<int32_t>(10, 7);
    game.m_nTable1Rows = 1;
    game.m_vGoalTable = QVector<int32_t>(20, 1);
    game.m_nGoalTableRows = 2;
    game.m_lPlayByPlay = QStringList{QStringLiteral("Faceoff won"), QStringLiteral("125;")};
    game.m_iRound = 2;
    GameEvent e = event(2, 3, 6);
    e.m_nDetail3 = 77;
    e.m_iPlayer1 = 1;
    game.AppendEvent(e);
    game.m_lPlayers = {first, second};
    game.m_iArenaId = 4;
    game.m_dTicketPrice = 55.5;

    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(game.Save(out)); });
    QDataStream in(bytes);
    Game read;
    ASSERT_TRUE(read.Load(in, CPlayer::kRecordVersion));
    // Load must use up exactly the bytes Save wrote. In a list of games, one byte too many or too
    // few would shift every game that follows.
    EXPECT_TRUE(in.atEnd());
    // Saving the loaded game again and comparing the bytes covers the many saved fields that have
    // no check of their own below.
    EXPECT_EQ(streamBytes([&](QDataStream& out) { read.Save(out); }), bytes);
    EXPECT_EQ(read.m_Date, QDate(2020, 11, 2));
    // The lineup must hold the very same player objects, in order, and not new copies.
    EXPECT_EQ(read.m_lPlayers, (QList<CPlayer*>{first, second}));
    ASSERT_EQ(read.m_lEvents.size(), 1);
    EXPECT_EQ(read.m_lEvents.at(0)->m_nDetail3, 77);
    EXPECT_EQ(read.GetPlayByPlay().size(), 2);
    EXPECT_DOUBLE_EQ(read.m_dTicketPrice, 55.5);
}

// Four entries are saved and one survives: the null pointer, the player outside the list and the
// one removed before loading all name nobody. The lineup closes up and leaves no null entries
// behind.
TEST_F(GameStreamTest, PlayerEntriesThatNameNobodyAreDropped)
{
    CPlayer* kept = world.addPlayer();
    CPlayer* gone = world.addPlayer();
    CPlayer outsider;  // not in the player list: written as -1
    outsider.id = 0;   // an id that would name someone else
    Game game;
    game.m_lPlayers = {nullptr, kept, &outsider, gone};
    const QByteArray bytes = streamBytes([&](QDataStream& out) { game.Save(out); });
    // The list no longer owns the player once he is taken out, so he is deleted here. From now on
    // `game` still points to him, and the test goes on with the saved bytes and `read` alone.
    delete g_PlayerList.takeLast();  // `gone` leaves the list before the game is read back

    QDataStream in(bytes);
    Game read;
    ASSERT_TRUE(read.Load(in, CPlayer::kRecordVersion));
    EXPECT_EQ(read.m_lPlayers, QList<CPlayer*>{kept});
}

// A dressed player who has retired since the game (his record moved to the retired list at the change of season)
// stays in the game's lineup through a save, in his place; the game's record names him in the retired list.
TEST_F(GameStreamTest, ADressedPlayerWhoHasRetiredSinceComesBackFromTheRetiredList)
{
    CPlayer* kept = world.addPlayer();
    CPlayer* leaving = world.addPlayer();
    Game game;
    game.m_lPlayers = {leaving, kept};
    // He retires: his record goes to the retired list, a free record takes his place in the active list.
    auto placeholder = std::make_unique<CPlayer>();
    // The placeholder takes over the old id before the retiring player gets his new one below. It
    // is also the one place that remembers the old id for the clean-up at the end.
    placeholder->id = leaving->id;
    g_PlayerList[leaving->id] = placeholder.get();
    g_RetiredPlayerList.append(nullptr);  // someone retired before him
    g_RetiredPlayerList.append(leaving);
    // His id must be his position in the retired list: the null entry sits at 0, so he is at 1.
    // The flag set next tells that this id no longer refers to the active list.
    leaving->id = 1;
    leaving->retired = true;
    const QByteArray bytes = streamBytes([&](QDataStream& out) { game.Save(out); });

    QDataStream in(bytes);
    Game read;
    ASSERT_TRUE(read.Load(in, CPlayer::kRecordVersion));
    EXPECT_EQ(read.m_lPlayers, (QList<CPlayer*>{leaving, kept}));
    // Saving again must name him in the retired list once more, so the bytes stay equal.
    EXPECT_EQ(streamBytes([&](QDataStream& out) { read.Save(out); }), bytes);
    // Puts the global lists back before the test ends. The placeholder is destroyed with the
    // test's local variables, earlier than the fixture's world, so the player list must not point
    // to it any longer. His old id is read from the placeholder last.
    g_RetiredPlayerList.clear();
    g_PlayerList.replace(placeholder->id, leaving);  // the world frees its own players
    leaving->retired = false;
    leaving->id = placeholder->id;
}

// A world whose players file predates the third detail value writes events two bytes shorter.
TEST_F(GameStreamTest, EventOfAnOldWorldReadsWithoutItsLastDetail)
{
    Game game;
    GameEvent e = event(1, 2, 3);
    e.m_nDetail2 = 8;
    game.AppendEvent(e);
    QByteArray bytes = streamBytes([&](QDataStream& out) { game.Save(out); });
    // These 20 bytes follow the last event, so the two bytes just before them are that event's
    // m_nDetail3. A field added to the end of the game's record must be added to this sum.
    const int tail = 4 + 4 + 4 + 8;  // empty player list, arena, value A, ticket price
    bytes.remove(bytes.size() - tail - 2, 2);

    QDataStream in(bytes);
    Game read;
    ASSERT_TRUE(read.Load(in, kGameEventDetail3Version - 1));
    // Had Load still looked for the third detail, it would have taken two bytes of the player list
    // instead and run out of data at the end.
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(read.m_lEvents.size(), 1);
    EXPECT_EQ(read.m_lEvents.at(0)->m_nDetail2, 8);
    EXPECT_EQ(read.m_lEvents.at(0)->m_nDetail3, 0);
}

// A game in a file's bytes in memory is read straight from them, one through a file by the stream itself: both read
// the same game, with its events amid the values, and both refuse it cut short.
TEST_F(GameStreamTest, AGameReadsTheSameThroughAFileAsFromItsBytesInMemory)
{
    CPlayer* dressed = world.addPlayer();
    Game game;
    game.m_iId = 3;
    game.m_Date = QDate(2031, 2, 14);
    game.m_bPlayed = true;
    game.m_nHomeGoals = 2;
    game.m_vTable2 = QVector<int32_t>(Game::kTableColumns, -4);
    game.m_nTable2Rows = 1;
    // The second line is a null string, which QDataStream writes differently from an empty one;
    // the last check of the test makes sure it comes back null.
    game.m_lPlayByPlay = QStringList{QStringLiteral("Goal;"), QString()};
    game.AppendEvent(event(2, 3, 1));
    game.AppendEvent(event(1, 1, 0));
    game.m_lPlayers = {dressed};
    game.m_dTicketPrice = 12.25;
    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(game.Save(out)); });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    for (const bool throughFile : {false, true}) {
        // Cuts at several depths: nothing, the last byte, 20 bytes, half of the record, and all
        // but its first byte. Only the uncut content may load.
        for (const int cut : {0, 1, 8 + 4 + 8, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
            SCOPED_TRACE(std::string(throughFile ? "file" : "bytes") + ", cut " + std::to_string(cut));
            const QByteArray content = bytes.left(bytes.size() - cut);
            QFile file(folder.filePath(QStringLiteral("game.dat")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(content), content.size());
            file.close();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QDataStream in(content);
            // A stream made from a byte array reads through a buffer in memory. Giving it the file
            // as its device changes the way of reading but not the content.
            if (throughFile)
                in.setDevice(&file);
            Game read;
            const bool loaded = read.Load(in, CPlayer::kRecordVersion);
            EXPECT_EQ(loaded, cut == 0);
            // A game that was refused may be half filled, so its fields are not checked.
            if (!loaded)
                continue;
            EXPECT_TRUE(in.atEnd());
            EXPECT_EQ(streamBytes([&](QDataStream& out) { read.Save(out); }), bytes);
            EXPECT_EQ(read.m_lPlayers, QList<CPlayer*>{dressed});
            ASSERT_EQ(read.m_lEvents.size(), 2);
            EXPECT_EQ(read.m_lEvents.at(1)->m_nKind, 1);
            EXPECT_TRUE(read.GetPlayByPlay().at(1).isNull());
        }
    }
}

TEST_F(GameStreamTest, DamagedStreamsFail)
{
    Game game;
    game.AppendEvent(event(1, 1, 1));
    game.m_lPlayByPlay = QStringList{QStringLiteral("line")};
    const QByteArray good = streamBytes([&](QDataStream& out) { game.Save(out); });
    // Tries every shortened length from one byte missing down to a single byte left; Load has to
    // notice the end of the data wherever it falls.
    for (int cut = 1; cut < good.size(); ++cut) {
        QDataStream in(good.left(good.size() - cut));
        Game read;
        EXPECT_FALSE(read.Load(in, CPlayer::kRecordVersion)) << "cut " << cut;
    }
    // The first result table's value count set to two billion.
    QByteArray huge = good;
    // The sum is the offset of the table's value count, 69 bytes into the record. It has to follow
    // any change to the fields saved before the table. Four bytes replace four, so the rest of the
    // record stays in place.
    huge.replace(4 + 12 + 8 + 1 + 6 + 20 + 6 + 12, 4, QByteArray::fromHex("7fffffff"));
    QDataStream in(huge);
    Game read;
    EXPECT_FALSE(read.Load(in, CPlayer::kRecordVersion));
    // The table must still be empty: a count that the data cannot fill may not lead to a huge
    // vector.
    EXPECT_TRUE(read.m_vTable1.isEmpty());

    // The stream holds a count of games and nothing after it, so reading must fail without leaving
    // any game in the list.
    QDataStream listIn(QByteArray::fromHex("7fffffff"));
    QList<Game*> list;
    EXPECT_FALSE(readGameList(listIn, list, CPlayer::kRecordVersion));
    EXPECT_TRUE(list.isEmpty());
}

// Attendance: a home club of league 0 in a 10,000-seat arena without boxes, on a Wednesday.
class AttendanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague(82);
        league->m_dTicketPrice = 15.0;
        home = world.addTeam(0);
        away = world.addTeam(0);
        arena = world.addArena(10000, 0, 2);
        home->arenaId = 0;
        home->market = 2;
        home->fans = 3;
        home->ticketPrice = 20.0;
        // The average bounds the crowd after the price step: 0.67 to 1.33 times 7000 is 4690 to
        // 9310, and the 8421 of this setup lies inside.
        home->averageHomeAttendance = 7000;
        away->market = 1;
        away->fans = 2;
        game.m_nHomeTeamId = 0;
        game.m_nAwayTeamId = 1;
    }

    // The next n draws of the generator, which is then put back where it was.
    static QVector<double> nextDraws(int n, uint32_t seed)
    {
        g_Random.seed(seed);
        g_Random.reload();
        QVector<double> draws;
        for (int i = 0; i < n; ++i)
            draws.append(g_Random.rand());
        // Seeding again makes the code under test receive exactly the draws returned here. The
        // generator ends at the start of this seed, whatever its state was before the call.
        g_Random.seed(seed);
        g_Random.reload();
        return draws;
    }

    // Declared before the game and therefore destroyed after it, so the world still exists while
    // the game is taken apart.
    LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* home = nullptr;
    CTeam* away = nullptr;
    Arena* arena = nullptr;
    Game game;
};

TEST_F(AttendanceTest, FollowsTheStepsWithThreeDraws)
{
    // Three draws are used up in the order attendance, concessions, merchandising. The fourth is
    // there to show where the generator stands afterwards.
    const QVector<double> r = nextDraws(4, 99);
    game.CalculateAttendance();
    // Market: trunc(3 / 3.5 x 10000) = 8571; price: 8571 + 30 x (1 x 15 - 20) = 8421, within 0.67-1.33 x 7000;
    // Wednesday: trunc(8421 x 0.972) = 8185; no away bonus; then the random share of a fifth of the seats.
    const int64_t expected = int64_t(std::trunc(8185 + 1 + r[0] * 2000));
    // The expected value leaves out the limit of 10,000 seats, so the first draw of the chosen
    // seed must stay below about 0.907: 8186 + 0.907 x 2000 = 10,000. Another seed may need the
    // limit added.
    EXPECT_EQ(game.m_iAttendance, expected);
    EXPECT_DOUBLE_EQ(game.m_dTicketPrice, 20.0);
    // Every visitor pays the home club's ticket price of 20, not the league's 15, and the game
    // keeps that price.
    EXPECT_EQ(game.m_iGateRevenue, expected * 20);
    EXPECT_EQ(game.m_iConcessionsRevenue, int64_t(std::trunc(4.0 * expected + r[1] * 1500)));
    EXPECT_EQ(game.m_iMerchandisingRevenue, int64_t(std::trunc(1.6 * expected + r[2] * 900)));
    EXPECT_EQ(game.m_iLuxuryBoxRevenue, 0);
    EXPECT_DOUBLE_EQ(g_Random.rand(), r[3]) << "exactly three draws without luxury boxes";
}

TEST_F(AttendanceTest, LastSeasonsFormMovesTheCrowd)
{
    // This call draws from the generator as the fixture leaves it. The comparisons below reseed
    // with 4711 and so rely on the world starting at that same seed.
    game.CalculateAttendance();
    const int32_t withoutRecord = game.m_iAttendance;

    // A season record without games changes nothing.
    auto* empty = new TeamSeasonRecord(0);
    empty->seasonYear = 2019;
    home->seasonRecords.append(empty);
    g_Random.seed(4711);
    g_Random.reload();
    game.CalculateAttendance();
    EXPECT_EQ(game.m_iAttendance, withoutRecord);

    // 50 wins in 82 games, none played yet: projected 50 wins, 60 x (82 x 50 / 82 - 41) = 540 more.
    empty->regulationWins = 40;
    empty->overtimeWins = 5;
    empty->shootoutWins = 5;
    empty->regulationLosses = 32;
    g_Random.seed(4711);
    g_Random.reload();
    game.CalculateAttendance();
    // The full 540 arrives, so it is added after the Wednesday factor; before it, 540 x 0.972
    // would leave about 525. The sum must also stay below the seat limit.
    EXPECT_EQ(game.m_iAttendance, withoutRecord + 540);
}

TEST_F(AttendanceTest, WeekendAndGameTypeFactors)
{
    struct Case {
        QDate date;
        uint16_t type;
        double factor;
    };
    // Friday and Saturday 1.033, Sunday 0.99; playoff games 1.25 and pre-season games 0.75 of the result.
    const Case cases[] = {
        {QDate(2020, 1, 17), GAME_REGULAR_SEASON, 1.033},
        {QDate(2020, 1, 18), GAME_REGULAR_SEASON, 1.033},
        {QDate(2020, 1, 19), GAME_REGULAR_SEASON, 0.99},
        {QDate(2020, 1, 15), GAME_PRESEASON, 0.972},
        {QDate(2020, 1, 15), GAME_PLAYOFFS, 0.972},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        // The weekday comes from the world's current date; the game's own date is never set in
        // this fixture.
        world.state.current_date = c.date;
        game.m_nType = c.type;
        const double r = nextDraws(1, 7)[0];
        game.CalculateAttendance();
        // Cut to whole visitors before the random share is added: 8421 x 1.033 gives 8698, x 0.99
        // gives 8336 and x 0.972 gives 8185.
        int64_t expected = int64_t(std::trunc(8421 * c.factor));
        expected = int64_t(std::trunc(expected + 1 + r * 2000));
        // The game type applies after the random share. For a playoff game even the smallest
        // crowd, 1.25 x 8186 = 10,232, exceeds the arena, so this case always ends at the 10,000
        // seats.
        if (c.type == GAME_PLAYOFFS)
            expected = int64_t(std::trunc(1.25 * expected));
        if (c.type == GAME_PRESEASON)
            expected = int64_t(std::trunc(0.75 * expected));
        EXPECT_EQ(game.m_iAttendance, std::min<int64_t>(expected, 10000));
    }
}

TEST_F(AttendanceTest, StrongVisitorsFillTheArenaAndBoxesPayByQuality)
{
    away->market = 6;
    away->fans = 4;  // (6 + 4) / 10 = 1: every empty seat is taken
    arena->extraCapacity = 50;  // luxury boxes
    arena->quality = 2;         // factor 1.05
    const QVector<double> r = nextDraws(4, 3);
    game.CalculateAttendance();
    EXPECT_EQ(game.m_iAttendance, 10000);
    // The box price uses the fourth draw, after the three of the other steps. With draws below one
    // it lies between 1050 and 1149, so fifty boxes bring 52,500 to 57,450.
    const int64_t price = int64_t(std::trunc(100 * r[3])) + 1050;
    EXPECT_EQ(game.m_iLuxuryBoxRevenue, 50 * price);
}

TEST_F(AttendanceTest, AllStarGamesOnlyFillAGivenArena)
{
    game.m_nType = GAME_ALL_STAR;
    const double next = nextDraws(1, 5)[0];
    game.CalculateAttendance();
    // The home club has an arena, yet an All-Star game does not fall back to it: without an arena
    // of its own it gets no crowd, no income and no draw.
    EXPECT_EQ(game.m_iAttendance, 0);
    EXPECT_EQ(game.m_iGateRevenue, 0);
    EXPECT_DOUBLE_EQ(g_Random.rand(), next) << "no draw";

    game.m_iArenaId = 0;
    game.CalculateAttendance();
    // With an arena given every seat is filled, but the gate still brings nothing.
    EXPECT_EQ(game.m_iAttendance, 10000);
    EXPECT_EQ(game.m_iGateRevenue, 0);
}

TEST_F(AttendanceTest, MissingArenaFallsBackToTheFirstAndMissingLeagueKeepsTheGame)
{
    // A larger second arena makes the choice matter: the crowd may not exceed the 10,000 seats of
    // the first.
    world.addArena(20000);
    home->arenaId = -1;
    game.m_iArenaId = 5;  // beyond the list: the home team's arena, then the first one
    game.CalculateAttendance();
    EXPECT_GT(game.m_iAttendance, 0);
    EXPECT_LE(game.m_iAttendance, 10000);

    // Without a home team there is no club or league to calculate from; the call must return and
    // leave the attendance at 0.
    Game orphan;
    orphan.m_nHomeTeamId = 40;  // no such team
    orphan.CalculateAttendance();
    EXPECT_EQ(orphan.m_iAttendance, 0);
}

}  // namespace
