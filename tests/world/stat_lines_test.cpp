// Tests of the statistics lines, staff season records and game events: streams, older layouts and sums.
#include "foundation/trace_log.h"
#include "world/stat_lines.h"

#include <QtCore/QIODevice>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Lies above the player file versions at which the layouts tested below change (9, 18 and 19), so
// a load with it expects the full layout.
constexpr int kNewestPlayerFile = 30;

// Gives every field of a record its own value, so that a swapped field shows in the bytes.
struct Filler
{
    // Shared by all the makers below: each call takes the next number, whatever type it returns.
    // Starting at 1 keeps the integers away from 0, which is what a skipped or failed read leaves
    // behind.
    int n = 1;
    // Gives 7, 14, 21 and so on. From the 37th number on (259) the high byte is used too, and the
    // few dozen values a record needs stay far below the 16-bit limit.
    uint16_t u16() { return uint16_t(n++ * 7); }
    int16_t i16() { return int16_t(-(n++ * 3)); }
    // Values below -100000 do not fit in 16 bits, so a field stored too narrow or without its sign
    // does not come back.
    int32_t i32() { return -100000 - n++ * 11; }
    double dbl() { return 0.25 + n++ * 1.5; }
    bool flag() { return (n++ % 2) == 0; }
    // The array is taken by reference so that N is deduced and the whole array is filled, whatever
    // its length. The maker has to return exactly the element type, or T cannot be deduced.
    template <class T, std::size_t N>
    void each(T (&values)[N], T (Filler::*make)())
    {
        for (T& v : values)
            v = (this->*make)();
    }
};

// Works for the four skater and goalie line types because they share these field names. From a
// fresh Filler the key is 7, 14, 21, 28, 35 and -100066, and the statistics go on from number 7.
// Stored, the key takes 5 * 2 + 4 = 14 bytes, the offset from which the tests below count.
template <class Line>
void fillKey(Line& l, Filler& f)
{
    l.year = f.u16();
    l.teamId = f.u16();
    l.leagueId = f.u16();
    l.gameKind = f.u16();
    l.sequence = f.u16();
    l.competitionId = f.i32();
}

SkaterSeasonLine filledSkaterSeason()
{
    Filler f;
    SkaterSeasonLine l;
    fillKey(l, f);
    // The braces form a list of uint16_t pointers, so a field of another type cannot join it and
    // needs a line of its own. The order here sets which value a field gets, not where it is
    // stored.
    for (uint16_t* c : {&l.gamesPlayed, &l.goals, &l.assists, &l.penaltyMinutes, &l.powerPlayGoals,
                        &l.shorthandedGoals, &l.powerPlayAssists, &l.shorthandedAssists, &l.gameWinningGoals,
                        &l.faceoffs, &l.faceoffsWon, &l.firstGoals, &l.hits, &l.giveaways, &l.takeaways,
                        &l.shotsBlocked, &l.fights, &l.fightsWon, &l.shotsOnGoal})
        *c = f.u16();
    f.each(l.extraCountersA, &Filler::u16);
    f.each(l.extraCountersC, &Filler::u16);
    f.each(l.tailValues, &Filler::u16);
    l.timeOnIce = f.i32();
    l.powerPlayTimeOnIce = f.i32();
    l.shorthandedTimeOnIce = f.i32();
    l.plusMinus = f.i16();
    l.gameRating = f.dbl();
    f.each(l.ratingDoubles, &Filler::dbl);
    // Opposite values, so that exchanging the two flags changes the bytes.
    l.flags[0] = true;
    l.flags[1] = false;
    return l;
}

GoalieSeasonLine filledGoalieSeason()
{
    Filler f;
    GoalieSeasonLine l;
    fillKey(l, f);
    // extraValue comes last and takes number 16, so it holds 112. The version 19 test relies on it
    // not being 0.
    for (uint16_t* c : {&l.gamesPlayed, &l.gamesStarted, &l.wins, &l.losses, &l.tiesOvertimeLosses,
                        &l.emptyNetGoals, &l.shutouts, &l.goalsAgainst, &l.shotsAgainst, &l.extraValue})
        *c = f.u16();
    f.each(l.extraCounters, &Filler::u16);
    l.timePlayed = f.i32();
    l.gameRating = f.dbl();
    return l;
}

// The seed is the first number handed out, so another seed shifts the integer values. Because of
// the parameter, the function cannot serve directly as a maker without arguments; the record table
// wraps it in a lambda.
SkaterGameLine filledSkaterGame(int seed = 1)
{
    Filler f;
    f.n = seed;
    SkaterGameLine l;
    fillKey(l, f);
    for (uint16_t* c : {&l.gamesPlayed, &l.goals, &l.assists, &l.penaltyMinutes, &l.powerPlayGoals,
                        &l.powerPlayAssists, &l.shorthandedGoals, &l.shorthandedAssists, &l.gameWinningGoals,
                        &l.faceoffs, &l.faceoffsWon, &l.firstGoals, &l.hits, &l.giveaways, &l.takeaways,
                        &l.shotsBlocked, &l.fights, &l.fightsWon, &l.shotsOnGoal})
        *c = f.u16();
    f.each(l.extraCountersA, &Filler::u16);
    f.each(l.extraCountersC, &Filler::u16);
    f.each(l.extraCountersD, &Filler::u16);
    // These are not part of the 142 stored bytes, so a round trip says nothing about them. They
    // are filled for the Add test, which reads them from the record itself.
    f.each(l.unstoredCounters, &Filler::u16);
    l.timeOnIce = f.i32();
    l.powerPlayTimeOnIce = f.i32();
    l.shorthandedTimeOnIce = f.i32();
    l.extraValue = f.i32();
    l.plusMinus = f.i16();
    l.gameRating = f.dbl();
    f.each(l.ratingDoubles, &Filler::dbl);
    return l;
}

GoalieGameLine filledGoalieGame()
{
    Filler f;
    GoalieGameLine l;
    fillKey(l, f);
    for (uint16_t* c : {&l.gamesPlayed, &l.gamesStarted, &l.wins, &l.losses, &l.tiesOvertimeLosses,
                        &l.emptyNetGoals, &l.shutouts, &l.goalsAgainst, &l.shotsAgainst})
        *c = f.u16();
    f.each(l.extraCounters, &Filler::u16);
    f.each(l.moreCounters, &Filler::u16);
    l.timePlayed = f.i32();
    l.gameRating = f.dbl();
    return l;
}

TeamStatLine filledTeamLine()
{
    Filler f;
    TeamStatLine l;
    l.kind = f.u16();
    l.tournamentId = f.i32();
    l.season = f.u16();
    f.each(l.statCounters, &Filler::u16);
    // Filled with values other than 0 so that the test of Add can tell totals that are passed over
    // from totals that are added.
    f.each(l.statTotals, &Filler::i32);
    for (uint16_t* c : {&l.regulationWins, &l.regulationLosses, &l.overtimeWins, &l.overtimeLosses,
                        &l.shootoutWins, &l.shootoutLosses, &l.ties, &l.points, &l.homeRegulationWins,
                        &l.homeRegulationLosses, &l.homeOvertimeWins, &l.homeOvertimeLosses,
                        &l.homeShootoutWins, &l.homeShootoutLosses, &l.homeTies, &l.furtherCounter,
                        &l.standingsPosition})
        *c = f.u16();
    return l;
}

StaffSeasonRecord filledStaffRecord()
{
    Filler f;
    StaffSeasonRecord r;
    for (uint16_t* c : {&r.year, &r.teamId, &r.leagueId, &r.gameKind, &r.stint, &r.score, &r.job,
                        &r.gamesPlayed, &r.wins, &r.losses, &r.ties, &r.overtimeLosses, &r.points})
        *c = f.u16();
    r.competitionId = f.i32();
    // Each mark takes one byte in the stream: 13 values of 2 bytes, the competition's 4 and these
    // 3 make the 33 bytes of a record.
    r.fired = true;
    r.champion = false;
    r.managerOfYear = true;
    return r;
}

GameEvent filledEvent()
{
    Filler f;
    GameEvent e;
    for (uint16_t* c : {&e.m_nKind, &e.m_nSubKind, &e.m_nTime, &e.m_nPeriod, &e.m_nSituation, &e.m_nTeamId,
                        &e.m_nDetail1, &e.m_nDetail2, &e.m_nDetail3})
        *c = f.u16();
    // The four ids take 16 bytes and the nine 16-bit values 18, which gives the event's 34 bytes.
    for (int32_t* p : {&e.m_iPlayer1, &e.m_iPlayer2, &e.m_iPlayer3, &e.m_iGoalieId})
        *p = f.i32();
    return e;
}

// The stream keeps QDataStream's default big-endian order, so the expected bytes in the tests have
// the high byte first. The result of the callable is dropped; a test that cares about it calls
// Save on a stream of its own.
template <class Save>
QByteArray bytesOfStatLines(Save save)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    save(out);
    return bytes;
}

// One record kind: its filled record's bytes, and a reader that loads bytes and writes the result again.
struct RecordCase
{
    const char* name;
    // Size in the stream, not sizeof: padding and fields that are not stored do not count.
    int storedBytes;
    std::function<QByteArray()> filledBytes;
    // Returns what the loader returned. The bytes written again are handed over even when the load
    // failed, because the short stream test examines what such a load leaves in the record.
    std::function<bool(const QByteArray& in, QByteArray* again)> reload;
};

// Hides the record type behind two functions on bytes, so that different types fit in one table. T
// has to be named at the call, since it cannot be deduced from a lambda passed as a std::function.
template <class T>
RecordCase recordCase(const char* name, int storedBytes, std::function<T()> make,
                      std::function<bool(QDataStream&, const T&)> save, std::function<bool(QDataStream&, T&)> load)
{
    RecordCase c;
    c.name = name;
    c.storedBytes = storedBytes;
    // The functions are captured by value because the case outlives this call and its parameters.
    c.filledBytes = [make, save] {
        const T record = make();
        return bytesOfStatLines([&](QDataStream& out) { save(out, record); });
    };
    c.reload = [save, load](const QByteArray& bytes, QByteArray* again) {
        QDataStream in(bytes);
        // A new record for each call, so nothing from an earlier load can pass for data that was
        // read.
        T record;
        // The result is kept instead of returned at once, so that the record is still written out
        // after a failed load.
        const bool ok = load(in, record);
        *again = bytesOfStatLines([&](QDataStream& out) { save(out, record); });
        return ok;
    };
    return c;
}

// Turns the member Save into the free form that recordCase takes. Staff records are written by a
// free function and get their own lambda in the table.
template <class T>
std::function<bool(QDataStream&, const T&)> memberSave()
{
    return [](QDataStream& out, const T& r) { return r.Save(out); };
}

// Fixes the version, so that loaders with and without a version argument look alike to recordCase.
// It is captured by value because the returned function outlives the parameter.
template <class T>
std::function<bool(QDataStream&, T&)> versionedLoad(int version)
{
    return [version](QDataStream& in, T& r) { return r.Load(in, version); };
}

// A kind added here is covered by both the round trip and the short stream test. It needs its
// stored size, and a field has to end at byte 10 of its layout, where the short stream test cuts.
std::vector<RecordCase> allRecordCases()
{
    return {
        recordCase<SkaterSeasonLine>("SkaterSeasonLine", 132, filledSkaterSeason, memberSave<SkaterSeasonLine>(),
                                     versionedLoad<SkaterSeasonLine>(kNewestPlayerFile)),
        recordCase<GoalieSeasonLine>("GoalieSeasonLine", 52, filledGoalieSeason, memberSave<GoalieSeasonLine>(),
                                     versionedLoad<GoalieSeasonLine>(kNewestPlayerFile)),
        recordCase<SkaterGameLine>(
            "SkaterGameLine", 142, [] { return filledSkaterGame(); }, memberSave<SkaterGameLine>(),
            versionedLoad<SkaterGameLine>(kNewestPlayerFile)),
        recordCase<GoalieGameLine>("GoalieGameLine", 54, filledGoalieGame, memberSave<GoalieGameLine>(),
                                   versionedLoad<GoalieGameLine>(kNewestPlayerFile)),
        recordCase<TeamStatLine>("TeamStatLine", 96, filledTeamLine, memberSave<TeamStatLine>(),
                                 [](QDataStream& in, TeamStatLine& l) { return l.Load(in); }),
        recordCase<StaffSeasonRecord>(
            "StaffSeasonRecord", 33, filledStaffRecord,
            [](QDataStream& out, const StaffSeasonRecord& r) { return writeStaffSeasonRecord(out, r); },
            [](QDataStream& in, StaffSeasonRecord& r) {
                // Staff records follow a version number of their own, separate from the player
                // file version used for the lines and events.
                return readStaffSeasonRecord(in, r, kStaffSeasonRecordVersion);
            }),
        recordCase<GameEvent>("GameEvent", 34, filledEvent, memberSave<GameEvent>(),
                              versionedLoad<GameEvent>(kNewestPlayerFile)),
    };
}

}  // namespace

// Comparing bytes covers the stored fields without a comparison operator for each type. It finds a
// Save and a Load that disagree, but not the same mistake made in both; the tests of stored order
// and of values written one by one cover that for the fields they name.
TEST(StatLineStreams, EveryKindRoundTripsWithItsStoredSize)
{
    for (const RecordCase& c : allRecordCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.filledBytes();
        EXPECT_EQ(bytes.size(), c.storedBytes);
        QByteArray again;
        EXPECT_TRUE(c.reload(bytes, &again));
        EXPECT_EQ(again, bytes);
    }
}

// A load from a stream that ends early has to report failure and still leave a defined record: the
// values read so far, then zeros.
TEST(StatLineStreams, ShortStreamFailsAndLeavesTheRestZero)
{
    for (const RecordCase& c : allRecordCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.filledBytes();
        QByteArray again;
        // Ten bytes end on a field boundary in every kind.
        EXPECT_FALSE(c.reload(bytes.left(10), &again));
        // What was there comes back; everything read past the end is zero.
        EXPECT_EQ(again.left(10), bytes.left(10));
        // Zeros are required even where a new record holds something else. The competition of a
        // staff record and the player ids of an event start at -1 and lie behind the cut, so they
        // would show as FF bytes if the load left them alone.
        EXPECT_EQ(again.mid(10), QByteArray(again.size() - 10, '\0'));
        // With no bytes at all, already the first read fails.
        EXPECT_FALSE(c.reload(QByteArray(), &again));
    }
}

TEST(StatLineStreams, GoalieSeasonLineTrailingValueOnlyFromVersion19)
{
    const GoalieSeasonLine line = filledGoalieSeason();
    const QByteArray bytes = bytesOfStatLines([&](QDataStream& out) { line.Save(out); });
    // extraValue is the last field stored, so dropping 2 of the 52 bytes gives the layout of
    // version 18.
    const QByteArray v18 = bytes.left(bytes.size() - 2);

    QDataStream in18(v18);
    GoalieSeasonLine old;
    // A leftover that has to be gone after the load: 77 turning into 0 shows that Load itself
    // resets a field its version does not carry.
    old.extraValue = 77;  // a reader starts from a zero-filled line
    ASSERT_TRUE(old.Load(in18, 18));
    // Load returning true and the stream standing at its end together show that exactly the 50
    // bytes were used.
    EXPECT_TRUE(in18.atEnd());
    EXPECT_EQ(old.extraValue, 0);
    EXPECT_EQ(old.gameRating, line.gameRating);

    QDataStream in19(bytes);
    GoalieSeasonLine current;
    ASSERT_TRUE(current.Load(in19, 19));
    EXPECT_TRUE(in19.atEnd());
    EXPECT_EQ(current.extraValue, line.extraValue);
}

TEST(StatLineStreams, SkaterGameLineCarriesOneDoubleUpToVersion8)
{
    const SkaterGameLine line = filledSkaterGame();
    const QByteArray bytes = bytesOfStatLines([&](QDataStream& out) { line.Save(out); });

    // The two ratingDoubles close the record, so without their 16 bytes 126 of the 142 remain,
    // ending with gameRating.
    QDataStream in8(bytes.left(bytes.size() - 16));
    SkaterGameLine old;
    ASSERT_TRUE(old.Load(in8, 8));
    EXPECT_TRUE(in8.atEnd());
    EXPECT_EQ(old.gameRating, line.gameRating);
    EXPECT_EQ(old.ratingDoubles[0], 0.0);
    EXPECT_EQ(old.ratingDoubles[1], 0.0);

    QDataStream in9(bytes);
    SkaterGameLine current;
    ASSERT_TRUE(current.Load(in9, 9));
    EXPECT_TRUE(in9.atEnd());
    // The second double is the last value in the stream, so it comes back right only if all fields
    // before it were read at their proper width.
    EXPECT_EQ(current.ratingDoubles[1], line.ratingDoubles[1]);
}

TEST(StatLineStreams, GameEventThirdDetailOnlyFromPlayersVersion18)
{
    const GameEvent event = filledEvent();
    const QByteArray bytes = bytesOfStatLines([&](QDataStream& out) { event.Save(out); });

    // The third detail is the event's last 16-bit value: 34 bytes without it are 32.
    QDataStream in17(bytes.left(32));
    GameEvent old;
    ASSERT_TRUE(old.Load(in17, 17));
    EXPECT_TRUE(in17.atEnd());
    EXPECT_EQ(old.m_nDetail2, event.m_nDetail2);
    EXPECT_EQ(old.m_nDetail3, 0);

    QDataStream in18(bytes);
    GameEvent current;
    ASSERT_TRUE(current.Load(in18, 18));
    EXPECT_EQ(current.m_nDetail3, event.m_nDetail3);
}

TEST(StatLineStreams, PersonalVersion4SeasonRecordHasAValueAfterScore)
{
    const StaffSeasonRecord record = filledStaffRecord();
    const QByteArray v5 = bytesOfStatLines([&](QDataStream& out) { writeStaffSeasonRecord(out, record); });
    // Year..stint (10), competition (4), three marks (3), score (2): then the old value sits in between.
    QByteArray v4 = v5;
    // The offset is the sum of the sizes above, 10 + 4 + 3 + 2 = 19, and the record grows from 33
    // to 35 bytes. A reader that did not skip the extra value would put 0x1234 into the next field
    // and shift all that follow.
    v4.insert(19, QByteArray("\x12\x34", 2));

    QDataStream in(v4);
    StaffSeasonRecord old;
    ASSERT_TRUE(readStaffSeasonRecord(in, old, 4));
    EXPECT_TRUE(in.atEnd());
    const QByteArray again = bytesOfStatLines([&](QDataStream& out) { writeStaffSeasonRecord(out, old); });
    // Writing uses the current layout, so equal bytes mean that the old value was dropped and the
    // later fields landed in their places.
    EXPECT_EQ(again, v5);
}

TEST(StatLineStreams, StoredOrderOfSwappedAndSplitFields)
{
    // A game line stores power-play assists before short-handed goals; the season line the other way.
    SkaterGameLine game;
    // Both bytes of each value are alike, so the check concerns the order of the fields and not
    // the byte order.
    game.powerPlayAssists = 0x0101;
    game.shorthandedGoals = 0x0202;
    const QByteArray gameBytes = bytesOfStatLines([&](QDataStream& out) { game.Save(out); });
    // Behind the 14 key bytes come five 16-bit counters, games played to power-play goals, so the
    // pair starts at byte 24.
    EXPECT_EQ(gameBytes.mid(14 + 10, 4), QByteArray("\x01\x01\x02\x02", 4));

    SkaterSeasonLine season;
    season.powerPlayAssists = 0x0101;
    season.shorthandedGoals = 0x0202;
    const QByteArray seasonBytes = bytesOfStatLines([&](QDataStream& out) { season.Save(out); });
    EXPECT_EQ(seasonBytes.mid(14 + 10, 4), QByteArray("\x02\x02\x01\x01", 4));

    // A club line stores counters 16-20 before 15 and 14, and its result counters losses first.
    TeamStatLine team;
    // Array indexes run one behind the counter numbers: index 13 is counter 14. Each value set
    // here is its counter's number, which makes the bytes below easy to read.
    team.statCounters[13] = 14;
    team.statCounters[14] = 15;
    team.statCounters[15] = 16;
    team.regulationLosses = 0x0404;
    team.homeTies = 0x0505;
    const QByteArray teamBytes = bytesOfStatLines([&](QDataStream& out) { team.Save(out); });
    // The block starts at byte 6, position p lies at 6 + (p - 1) * 2, and the added 1 picks the
    // low byte of the big-endian value. Position 15 is therefore checked at byte 35.
    EXPECT_EQ(uint8_t(teamBytes.at(6 + 14 * 2 + 1)), 16);   // block position 15
    EXPECT_EQ(uint8_t(teamBytes.at(6 + 19 * 2 + 1)), 15);   // position 20
    EXPECT_EQ(uint8_t(teamBytes.at(6 + 20 * 2 + 1)), 14);   // position 21
    // The result block is 20 values of 2 bytes from byte 56 to the end at 96. regulationLosses is
    // its fourth value, at byte 62, and homeTies its last.
    EXPECT_EQ(teamBytes.mid(56 + 3 * 2, 2), QByteArray("\x04\x04", 2));
    EXPECT_EQ(teamBytes.right(2), QByteArray("\x05\x05", 2));

    // An event stores its four players between the sixth and seventh 16-bit value.
    GameEvent event;
    event.m_nTeamId = 3;
    event.m_iPlayer1 = 0x01020304;
    event.m_nDetail1 = 9;
    const QByteArray eventBytes = bytesOfStatLines([&](QDataStream& out) { event.Save(out); });
    // The club is the sixth 16-bit value, at byte 10, and the first player follows directly at 12.
    // The length has to be given because the text begins with a zero byte, which would otherwise
    // end it.
    EXPECT_EQ(eventBytes.mid(10, 6), QByteArray("\x00\x03\x01\x02\x03\x04", 6));
    // Six 16-bit values and four ids take 12 + 16 = 28 bytes, so the first detail starts there.
    EXPECT_EQ(eventBytes.mid(28, 2), QByteArray("\x00\x09", 2));
}

// The season lines go to and from the stream as one block each; the block holds the very bytes of their values
// written one by one (the writer below), and a stream of another encoding still gets the values one by one.
TEST(StatLineStreams, SeasonLinesWriteTheBytesOfTheirValuesOneByOne)
{
    const SkaterSeasonLine skater = filledSkaterSeason();
    // Spells out the stored layout independently of Save, so this list has to change together with
    // any change of the format. The type of each operand decides how many bytes it writes.
    const QByteArray skaterValues = bytesOfStatLines([&](QDataStream& out) {
        const SkaterSeasonLine& l = skater;
        out << l.year << l.teamId << l.leagueId << l.gameKind << l.sequence << l.competitionId;
        out << l.gamesPlayed << l.goals << l.assists << l.penaltyMinutes << l.powerPlayGoals << l.shorthandedGoals
            << l.powerPlayAssists << l.shorthandedAssists << l.gameWinningGoals;
        for (uint16_t v : l.extraCountersA)
            out << v;
        out << l.faceoffs << l.faceoffsWon << l.firstGoals << l.hits << l.giveaways << l.takeaways << l.shotsBlocked;
        out << l.timeOnIce << l.powerPlayTimeOnIce << l.shorthandedTimeOnIce << l.fights << l.fightsWon << l.plusMinus;
        for (uint16_t v : l.extraCountersC)
            out << v;
        // These have to be double literals: each writes 8 bytes, 24 in all, while a plain 0 would
        // write an int of 4.
        out << 0.0 << 0.0 << 0.0;  // the three doubles nothing reads, written as zeros
        out << l.shotsOnGoal << l.gameRating << l.ratingDoubles[0] << l.ratingDoubles[1] << l.tailValues[0]
            << l.tailValues[1] << l.flags[0] << l.flags[1];
    });
    EXPECT_EQ(bytesOfStatLines([&](QDataStream& out) { skater.Save(out); }), skaterValues);

    const GoalieSeasonLine goalie = filledGoalieSeason();
    const QByteArray goalieValues = bytesOfStatLines([&](QDataStream& out) {
        const GoalieSeasonLine& l = goalie;
        out << l.year << l.teamId << l.leagueId << l.gameKind << l.sequence << l.competitionId;
        out << l.gamesPlayed << l.gamesStarted << l.timePlayed << l.wins << l.losses << l.tiesOvertimeLosses
            << l.emptyNetGoals << l.shutouts << l.goalsAgainst << l.shotsAgainst;
        for (uint16_t v : l.extraCounters)
            out << v;
        out << l.gameRating << l.extraValue;
    });
    EXPECT_EQ(bytesOfStatLines([&](QDataStream& out) { goalie.Save(out); }), goalieValues);

    // Little-endian, value by value: the same line comes back.
    QByteArray little;
    {
        QDataStream out(&little, QIODevice::WriteOnly);
        // A block prepared in big-endian order would be wrong here, so Save has to heed the byte
        // order set on the stream.
        out.setByteOrder(QDataStream::LittleEndian);
        ASSERT_TRUE(skater.Save(out));
        ASSERT_TRUE(goalie.Save(out));
    }
    // The order of the bytes must not change the length: 132 + 52 = 184. Both lines share one
    // stream, so the goalie line is found only if the skater load stops exactly at byte 132.
    EXPECT_EQ(little.size(), skaterValues.size() + goalieValues.size());
    EXPECT_NE(little.left(skaterValues.size()), skaterValues);
    QDataStream in(little);
    // The byte order is not recorded in the data; the reading side has to set the same one.
    in.setByteOrder(QDataStream::LittleEndian);
    SkaterSeasonLine skaterBack;
    GoalieSeasonLine goalieBack;
    ASSERT_TRUE(skaterBack.Load(in, kNewestPlayerFile));
    ASSERT_TRUE(goalieBack.Load(in, kNewestPlayerFile));
    // Writing the loaded lines back in the default order lets them be compared with the bytes
    // listed above.
    EXPECT_EQ(bytesOfStatLines([&](QDataStream& out) { skaterBack.Save(out); }), skaterValues);
    EXPECT_EQ(bytesOfStatLines([&](QDataStream& out) { goalieBack.Save(out); }), goalieValues);

    // A file that holds values in the three doubles nothing reads: they are taken and dropped, the fields after
    // them read as written, and the line writes zeros there again.
    const int unreadAt = skaterValues.size() - (2 + 8 + 16 + 4 + 2) - 24;
    // The fields after the three doubles take 2 + 8 + 16 + 4 + 2 = 32 bytes, so in the 132-byte
    // line the doubles fill bytes 76 to 99.
    QByteArray held = skaterValues;
    const QByteArray doubles = bytesOfStatLines([](QDataStream& out) { out << 1.5 << -2.25 << 1e9; });
    // The replacement has to be as long as the gap, or the later fields would move and the checks
    // on them would mean nothing.
    ASSERT_EQ(doubles.size(), 24);
    held.replace(unreadAt, 24, doubles);
    QDataStream heldIn(held);
    SkaterSeasonLine dropped;
    ASSERT_TRUE(dropped.Load(heldIn, kNewestPlayerFile));
    EXPECT_TRUE(heldIn.atEnd());
    EXPECT_EQ(dropped.shotsOnGoal, skater.shotsOnGoal);
    EXPECT_EQ(dropped.gameRating, skater.gameRating);
    EXPECT_EQ(dropped.ratingDoubles[1], skater.ratingDoubles[1]);
    EXPECT_EQ(dropped.tailValues[0], skater.tailValues[0]);
    EXPECT_EQ(dropped.flags[0], skater.flags[0]);
    EXPECT_EQ(bytesOfStatLines([&](QDataStream& out) { dropped.Save(out); }), skaterValues);
}

// The -1 ids set a new record apart from one whose load ran past the end of the data, which holds
// zeros there.
TEST(StatLineStreams, NewRecordsHaveTheirDefaults)
{
    const GameEvent event;
    EXPECT_EQ(event.m_nKind, 0);
    EXPECT_EQ(event.m_iPlayer1, -1);
    EXPECT_EQ(event.m_iGoalieId, -1);

    const StaffSeasonRecord record;
    EXPECT_EQ(record.year, 9999);
    EXPECT_EQ(record.leagueId, 9999);
    EXPECT_EQ(record.gameKind, 1);
    EXPECT_EQ(record.stint, 1);
    EXPECT_EQ(record.competitionId, -1);
    EXPECT_FALSE(record.fired);
}

TEST(StaffSeasonRecordList, SkipsEmptyEntriesAndRoundTrips)
{
    StaffSeasonRecord first = filledStaffRecord();
    StaffSeasonRecord second;
    second.year = 2021;
    second.wins = 40;
    // The list points at records on the stack, so its entries must not be deleted, unlike those of
    // the list read back below.
    const QList<StaffSeasonRecord*> records{&first, nullptr, &second};
    const QByteArray bytes = bytesOfStatLines([&](QDataStream& out) { writeStaffSeasonRecordList(out, records); });
    // A count of 4 bytes and two records of 33 make 70. The count has to be 2, leaving out the
    // null entry, or the reader would look for a third record.
    EXPECT_EQ(bytes.size(), 4 + 2 * 33);

    QDataStream in(bytes);
    QList<StaffSeasonRecord*> read;
    ASSERT_TRUE(readStaffSeasonRecordList(in, read, kStaffSeasonRecordVersion));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1]->year, 2021);
    EXPECT_EQ(read[1]->wins, 40);
    EXPECT_EQ(read[0]->competitionId, first.competitionId);
    // The reader allocates the records and the caller owns them.
    qDeleteAll(read);
}

TEST(StaffSeasonRecordList, DamagedCountFailsWithoutReadingOrAllocating)
{
    struct Damage
    {
        const char* name;
        QByteArray bytes;
    };
    // Promises two records but holds one: 4 + 33 = 37 bytes. Here the count looks reasonable and
    // just the length gives the damage away.
    QByteArray oneShort = bytesOfStatLines([](QDataStream& out) {
        out << int32_t(2);
        writeStaffSeasonRecord(out, StaffSeasonRecord());
    });
    const std::vector<Damage> cases{
        {"two billion", bytesOfStatLines([](QDataStream& out) { out << int32_t(2000000000); })},
        {"negative", bytesOfStatLines([](QDataStream& out) { out << int32_t(-1); })},
        {"one record missing", oneShort},
        {"empty", QByteArray()},
    };
    // The trace mode is global, so its value is kept and put back for the tests that run later in
    // the same process.
    const bool traceWas = g_trace_mode;
    g_trace_mode = true;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        // Trace lines pile up from case to case, so the count is taken anew each time and exactly
        // one more is expected per failed read.
        const int tracesBefore = pendingTraceLineCount();
        QDataStream in(d.bytes);
        QList<StaffSeasonRecord*> read;
        EXPECT_FALSE(readStaffSeasonRecordList(in, read, kStaffSeasonRecordVersion));
        // A failed read hands over no records, not even the complete one in the case with one
        // missing, so there is nothing to delete here.
        EXPECT_TRUE(read.isEmpty());
        EXPECT_EQ(pendingTraceLineCount(), tracesBefore + 1);
    }
    g_trace_mode = traceWas;
}

TEST(StaffSeasonRecordList, TwoBillionOnASequentialDeviceStopsAtTheEnd)
{
    QByteArray bytes = bytesOfStatLines([](QDataStream& out) { out << int32_t(2000000000); });
    // One whole record follows the count, so the reader succeeds once before the data runs out.
    bytes += bytesOfStatLines([](QDataStream& out) { writeStaffSeasonRecord(out, StaffSeasonRecord()); });
    // A sequential device cannot tell how much is left, so the reader must stop when the data ends.
    class SequentialSource : public QIODevice
    {
    public:
        explicit SequentialSource(const QByteArray& data) : m_data(data) {}
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char* into, qint64 max) override
        {
            // QIODevice may read ahead into its buffer and ask for more than the stream needs, so
            // the request is cut to what is left. At the end this gives 0, which QDataStream
            // treats as reading past the end.
            const qint64 n = qMin(max, qint64(m_data.size()) - m_offset);
            memcpy(into, m_data.constData() + m_offset, size_t(n));
            m_offset += n;
            return n;
        }
        // QIODevice declares this pure virtual, so it has to exist even for a source that is just
        // read; -1 reports an error.
        qint64 writeData(const char*, qint64) override { return -1; }

    private:
        QByteArray m_data;
        qint64 m_offset = 0;
    } device(bytes);
    // The device has to be open before the stream reads from it, or the test would fail on the
    // closed device and not on the count.
    device.open(QIODevice::ReadOnly);
    QDataStream in(&device);
    QList<StaffSeasonRecord*> read;
    EXPECT_FALSE(readStaffSeasonRecordList(in, read, kStaffSeasonRecordVersion));
    EXPECT_TRUE(read.isEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// Adding lines

TEST(StatLineAdd, SkaterSeasonLineAddsAGameByMeaning)
{
    SkaterSeasonLine season;
    season.year = 2020;
    season.competitionId = -1;
    season.tailValues[0] = 12;
    season.flags[0] = true;
    // The game brings 49 games played, so 65535 + 49 = 65584 wraps to 48.
    season.gamesPlayed = 65535;
    const SkaterGameLine game = filledSkaterGame();

    season.AddGame(game);

    EXPECT_EQ(season.year, 2020);  // the key stays
    EXPECT_EQ(season.competitionId, -1);
    EXPECT_EQ(season.gamesPlayed, uint16_t(65535 + game.gamesPlayed));  // wraps at 16 bits
    // These two fields are stored in opposite order in the season and the game line, so an AddGame
    // that went by position would exchange them.
    EXPECT_EQ(season.powerPlayAssists, game.powerPlayAssists);
    EXPECT_EQ(season.shorthandedGoals, game.shorthandedGoals);
    EXPECT_EQ(season.extraCountersA[1], game.extraCountersA[1]);
    EXPECT_EQ(season.shotsBlocked, game.shotsBlocked);
    EXPECT_EQ(season.timeOnIce, game.timeOnIce);
    EXPECT_EQ(season.shotsOnGoal, game.shotsOnGoal);
    EXPECT_EQ(season.plusMinus, game.plusMinus);
    EXPECT_EQ(season.extraCountersC[3], game.extraCountersC[3]);
    EXPECT_EQ(season.gameRating, game.gameRating);
    EXPECT_EQ(season.ratingDoubles[1], game.ratingDoubles[1]);
    // Not fed by games.
    EXPECT_EQ(season.tailValues[0], 12);
    EXPECT_TRUE(season.flags[0]);
}

TEST(StatLineAdd, SkaterGameLineAddsEverythingButTheKey)
{
    SkaterGameLine sum;
    sum.year = 2020;
    sum.sequence = 4;
    sum.plusMinus = -2;
    const SkaterGameLine a = filledSkaterGame(1);
    // Adding the same line twice tells a sum from a copy: its 56 goals have to become 112.
    sum.Add(a);
    sum.Add(a);

    EXPECT_EQ(sum.year, 2020);
    EXPECT_EQ(sum.sequence, 4);
    EXPECT_EQ(sum.competitionId, 0);
    EXPECT_EQ(sum.goals, uint16_t(2 * a.goals));
    EXPECT_EQ(sum.extraCountersD[1], uint16_t(2 * a.extraCountersD[1]));
    EXPECT_EQ(sum.extraCountersC[19], uint16_t(2 * a.extraCountersC[19]));
    EXPECT_EQ(sum.unstoredCounters[5], uint16_t(2 * a.unstoredCounters[5]));
    EXPECT_EQ(sum.plusMinus, int16_t(-2 + 2 * a.plusMinus));
    EXPECT_EQ(sum.extraValue, 2 * a.extraValue);
    EXPECT_EQ(sum.shorthandedTimeOnIce, 2 * a.shorthandedTimeOnIce);
    EXPECT_EQ(sum.ratingDoubles[0], 2 * a.ratingDoubles[0]);

    // Clear also resets the key, which Add left alone: 2020 and 4 have to be gone from the 142
    // bytes. The unstored counters do not appear there and are checked separately.
    sum.Clear();
    const QByteArray cleared = bytesOfStatLines([&](QDataStream& out) { sum.Save(out); });
    EXPECT_EQ(cleared, QByteArray(142, '\0'));
    EXPECT_EQ(sum.unstoredCounters[5], 0);
}

TEST(StatLineAdd, GoalieLinesLeaveTheirUnaddedCounters)
{
    GoalieGameLine game = filledGoalieGame();
    // The maker does not fill these counters, so one is set by hand to show that Add covers them
    // although they are not stored.
    game.unstoredCounters[1] = 3;
    GoalieGameLine sum;
    // Starts at 8 while the game carries another value above 0, so both adding and overwriting
    // would show.
    sum.moreCounters[0] = 8;
    sum.Add(game);
    EXPECT_EQ(sum.shotsAgainst, game.shotsAgainst);
    EXPECT_EQ(sum.extraCounters[2], game.extraCounters[2]);
    EXPECT_EQ(sum.unstoredCounters[1], 3);
    EXPECT_EQ(sum.gameRating, game.gameRating);
    EXPECT_EQ(sum.moreCounters[0], 8);  // counters 11 and 12 are not added
    EXPECT_EQ(sum.moreCounters[1], 0);

    GoalieSeasonLine season;
    season.extraValue = 6;
    // Two calls with one game have to double each counter, for example 56 games started to 112,
    // while extraValue keeps its 6.
    season.AddGame(game);
    season.AddGame(game);
    EXPECT_EQ(season.gamesStarted, uint16_t(2 * game.gamesStarted));
    EXPECT_EQ(season.timePlayed, 2 * game.timePlayed);
    EXPECT_EQ(season.goalsAgainst, uint16_t(2 * game.goalsAgainst));
    EXPECT_EQ(season.extraCounters[0], uint16_t(2 * game.extraCounters[0]));
    EXPECT_EQ(season.gameRating, 2 * game.gameRating);
    EXPECT_EQ(season.extraValue, 6);
}

TEST(StatLineAdd, TeamLineSumsStatisticsAndResultsButNotItsKeysOrTies)
{
    TeamStatLine sum;
    sum.kind = 1;
    sum.season = 2020;
    sum.standingsPosition = 3;
    const TeamStatLine other = filledTeamLine();
    sum.Add(other);

    EXPECT_EQ(sum.kind, 1);
    EXPECT_EQ(sum.tournamentId, 0);
    EXPECT_EQ(sum.season, 2020);
    // The loop bounds mark the rule: counters 1 to 20 are added, while 21 to 23 stay at 0 although
    // the other line has values there.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sum.statCounters[i], other.statCounters[i]) << "counter " << i + 1;
    for (int i = 20; i < 23; ++i)
        EXPECT_EQ(sum.statCounters[i], 0) << "counter " << i + 1;
    EXPECT_EQ(sum.statTotals[0], 0);
    EXPECT_EQ(sum.regulationWins, other.regulationWins);
    EXPECT_EQ(sum.homeShootoutLosses, other.homeShootoutLosses);
    EXPECT_EQ(sum.points, other.points);
    EXPECT_EQ(sum.furtherCounter, other.furtherCounter);
    // The other line holds tie counters above 0, so the zeros show that Add passes over them.
    EXPECT_EQ(sum.ties, 0);
    EXPECT_EQ(sum.homeTies, 0);
    EXPECT_EQ(sum.standingsPosition, 3);
}

TEST(StatLineAdd, TeamLineBooksASkaterGame)
{
    SkaterGameLine game = filledSkaterGame();
    TeamStatLine line;
    line.AddSkaterGame(game);
    line.AddSkaterGame(game);

    // 2 * v is computed as an int, so the cast brings it back to the counter's width.
    const auto twice = [](uint16_t v) { return uint16_t(2 * v); };
    const std::vector<std::pair<int, uint16_t>> expected{
        {1, twice(game.goals)},          {3, twice(game.penaltyMinutes)},
        {4, twice(game.powerPlayGoals)}, {6, twice(game.shorthandedGoals)},
        {10, twice(game.shotsOnGoal)},   {11, twice(game.extraCountersD[0])},
        {12, twice(game.hits)},          {13, twice(game.faceoffs)},
        {14, twice(game.faceoffsWon)},   {16, twice(game.shotsBlocked)},
        {17, twice(game.takeaways)},     {18, twice(game.giveaways)},
        {19, twice(game.extraCountersC[0])}, {20, twice(game.assists)},
    };
    // Runs over all 23 counters and not just the table, so that a value booked in a wrong place is
    // found. The counters missing from the table (2, 5, 7, 8, 9, 15 and 21 to 23) have to stay 0.
    for (int counter = 1; counter <= 23; ++counter) {
        uint16_t want = 0;
        for (const auto& e : expected) {
            if (e.first == counter)
                want = e.second;
        }
        EXPECT_EQ(line.statCounters[counter - 1], want) << "counter " << counter;
    }
    EXPECT_EQ(line.season, 0);
    // Booking a skater must not touch the result counters, from which the games played are
    // computed.
    EXPECT_EQ(line.GetGamesPlayed(), 0);
}

TEST(StatLineAdd, TeamGamesPlayedIsTheSumOfTheSevenResultCounters)
{
    TeamStatLine line;
    EXPECT_EQ(line.GetGamesPlayed(), 0);
    line.regulationWins = 3;
    line.overtimeLosses = 2;
    line.ties = 1;
    line.points = 11;
    line.homeRegulationWins = 2;
    // 3 + 2 + 1 = 6: the 11 points are not games, and the home wins are not added on top of the
    // overall results.
    EXPECT_EQ(line.GetGamesPlayed(), 6);

    line = filledTeamLine();
    int sum = 0;
    // Places in the result block, counted from 1. The three places before the fourth belong to
    // counters 21 to 23, and those from 14 on that are left out here do not count as games.
    for (int n : {4, 6, 8, 13, 15, 17, 19})
        sum += line.GetResultBlockCounter(n);
    EXPECT_EQ(line.GetGamesPlayed(), uint16_t(sum));
    EXPECT_EQ(line.GetResultBlockCounter(1), line.statCounters[20]);
    EXPECT_EQ(line.GetResultBlockCounter(10), line.points);
    EXPECT_EQ(line.GetResultBlockCounter(12), line.standingsPosition);
    EXPECT_EQ(line.GetResultBlockCounter(20), line.homeTies);
    // Valid places run from 1 to 20; a number outside them gives 0 instead of reading beyond the
    // block.
    EXPECT_EQ(line.GetResultBlockCounter(0), 0);
    EXPECT_EQ(line.GetResultBlockCounter(21), 0);
}

TEST(StatLineAdd, StaffSeasonRecordTakesTheKeyAndAddsCounters)
{
    StaffSeasonRecord sum;
    sum.job = 2;
    // The other record brings 63 wins, so a wrapping sum would give 62. This differs from the
    // season line's AddGame, where a counter does wrap.
    sum.wins = 65535;
    StaffSeasonRecord other = filledStaffRecord();
    sum.Add(other);
    EXPECT_EQ(sum.year, other.year);
    EXPECT_EQ(sum.stint, other.stint);
    EXPECT_EQ(sum.score, other.score);
    EXPECT_EQ(sum.competitionId, other.competitionId);
    EXPECT_TRUE(sum.fired);
    EXPECT_TRUE(sum.managerOfYear);
    // The job is neither replaced nor added, although the other record holds 49 there.
    EXPECT_EQ(sum.job, 2);
    ASSERT_GT(other.wins, 0);
    EXPECT_EQ(sum.wins, 65535) << "a full counter stays full instead of wrapping";
    EXPECT_EQ(sum.points, other.points);
}
