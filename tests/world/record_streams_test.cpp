// Stream tests of the small world records: round trip, every cut-short stream and the stored layouts.
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/injury_type.h"
#include "world/leagues/league_event.h"
#include "world/save_slot_index.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <type_traits>

namespace {

// Streams six kinds of world record through QDataStream and checks what comes back. The tests
// named RecordStreamTest run the same four bodies for each record type, with RecordStreamsKind
// supplying the filled record, the comparison and the expectations for an empty stream. The
// RecordLayout tests instead write the stored items by hand, so they pin the order and width of
// each item independently of Save. Both groups share a fixture that fills the global challenge
// list, because game settings refer to a challenge by its id. A change to a record's stored form
// has to be made in its Save, its Load and its layout test together.
template <class T>
QByteArray savedRecordStreams(const T& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(record.Save(out));
    return bytes;
}

// Reads the bytes into the record and gives the stream's status afterwards.
template <class T>
QDataStream::Status load(T& record, const QByteArray& bytes, bool* atEnd = nullptr)
{
    QDataStream in(bytes);
    // Load is expected to return true even for an empty or cut stream. A shortage of bytes shows
    // only in the stream's status, which is why the callers check the returned status.
    EXPECT_TRUE(record.Load(in));
    if (atEnd)
        *atEnd = in.atEnd();
    return in.status();
}

// Per record kind: a record with every field away from its default, a field-by-field comparison and what
// a record read from an empty stream holds.
template <class T>
struct RecordStreamsKind;

// Each specialisation offers the same three static functions, which the typed tests call by name.
// A new stored field belongs in fill with a value other than its default, and in expectEqual;
// otherwise the round trip can pass although Load never sets it.
template <>
struct RecordStreamsKind<InjuryType> {
    static void fill(InjuryType& r)
    {
        // The weights become 10 to 15, all different, so a reader that shifts or repeats an
        // element fails at the index named in the message.
        for (int i = 0; i < 6; ++i)
            r.occasion_weights[i] = uint16_t(10 + i);
        r.injury_class = 5;
        r.id = 42;
        r.name = QStringLiteral("Broken wrist");
        r.text = QStringLiteral("wrist");
        r.body_part = 1;
        r.min_days = 20;
        r.max_days = 45;
        r.flag = true;
    }
    static void expectEqual(const InjuryType& a, const InjuryType& b)
    {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(a.occasion_weights[i], b.occasion_weights[i]) << "weight " << i;
        EXPECT_EQ(a.injury_class, b.injury_class);
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.body_part, b.body_part);
        EXPECT_EQ(a.min_days, b.min_days);
        EXPECT_EQ(a.max_days, b.max_days);
        EXPECT_EQ(a.flag, b.flag);
    }
    // The record was filled before the empty stream was loaded, so these zeros must come from Load
    // itself. An id still at 42, for example, would mean that Load left the field alone when the
    // stream ran out.
    static void expectEmpty(const InjuryType& r)
    {
        EXPECT_EQ(r.id, 0);
        EXPECT_TRUE(r.name.isEmpty());
        EXPECT_EQ(r.body_part, 0);
        EXPECT_EQ(r.max_days, 0);
        EXPECT_FALSE(r.flag);
        // The last weight held 15 before loading. Checking index 5 shows that the whole array is
        // overwritten, not just the items before the first failed read.
        EXPECT_EQ(r.occasion_weights[5], 0);
    }
};

template <>
struct RecordStreamsKind<CHistChallenges> {
    static void fill(CHistChallenges& r)
    {
        r.id = 7;
        r.completed_count = 3;
        r.title = QStringLiteral("Win the Crown Cup in 1995-96");
        r.description = QStringLiteral("A loaded roster in a new city.");
        // The two seasons differ, so a reader that takes them in the wrong order gives 1996 and
        // 1995 and fails the comparison.
        r.first_season = 1995;
        r.last_season = 1996;
        r.team_abbreviation = QStringLiteral("COL");
    }
    static void expectEqual(const CHistChallenges& a, const CHistChallenges& b)
    {
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.completed_count, b.completed_count);
        EXPECT_EQ(a.title, b.title);
        EXPECT_EQ(a.description, b.description);
        EXPECT_EQ(a.first_season, b.first_season);
        EXPECT_EQ(a.last_season, b.last_season);
        EXPECT_EQ(a.team_abbreviation, b.team_abbreviation);
    }
    static void expectEmpty(const CHistChallenges& r)
    {
        EXPECT_EQ(r.id, 0);
        EXPECT_EQ(r.completed_count, 0);
        EXPECT_TRUE(r.title.isEmpty());
        EXPECT_EQ(r.last_season, 0);
        EXPECT_TRUE(r.team_abbreviation.isEmpty());
    }
};

template <>
struct RecordStreamsKind<LeagueEvent> {
    static void fill(LeagueEvent& r)
    {
        r.league = 3;
        r.date = QDate(2018, 2, 26);
        r.type = 5;
        r.flag_a = true;
        r.done = true;
        r.text = QStringLiteral("Trading Deadline");
        r.value_b = 11;
        r.fixed = true;
        r.parameter = 17;
    }
    static void expectEqual(const LeagueEvent& a, const LeagueEvent& b)
    {
        EXPECT_EQ(a.league, b.league);
        EXPECT_EQ(a.date, b.date);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.flag_a, b.flag_a);
        EXPECT_EQ(a.done, b.done);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.value_b, b.value_b);
        EXPECT_EQ(a.fixed, b.fixed);
        EXPECT_EQ(a.parameter, b.parameter);
    }
    static void expectEmpty(const LeagueEvent& r)
    {
        EXPECT_EQ(r.league, 0);
        // Three numbers read from an exhausted stream are 0, 0, 0. There is no month 0, so the
        // date has to end up invalid and the filled 2018 date must not remain.
        EXPECT_FALSE(r.date.isValid());
        EXPECT_EQ(r.type, 0);
        EXPECT_FALSE(r.done);
        EXPECT_TRUE(r.text.isEmpty());
        EXPECT_EQ(r.parameter, 0);
    }
};

template <>
struct RecordStreamsKind<SaveSlotEntry> {
    static void fill(SaveSlotEntry& r)
    {
        r.league_name = QStringLiteral("NCHL");
        r.text_b = QStringLiteral("b");
        r.text_c = QStringLiteral("c");
        r.game_name = QStringLiteral("Career");
        r.folder_name = QStringLiteral("Career.lg");
        r.folder_path = QStringLiteral("/games/Career.lg");
        r.text_d = QStringLiteral("d");
        r.game_date = QDate(2019, 1, 5);
        r.flag_a = true;
        r.deleted = true;
        r.flag_b = true;
        r.date_b = QDate(2001, 2, 3);
        r.date_c = QDate(2002, 3, 4);
        r.date_d = QDate(2003, 4, 5);
        r.flag_c = true;
        r.number = 99;
    }
    static void expectEqual(const SaveSlotEntry& a, const SaveSlotEntry& b)
    {
        EXPECT_EQ(a.league_name, b.league_name);
        EXPECT_EQ(a.text_b, b.text_b);
        EXPECT_EQ(a.text_c, b.text_c);
        EXPECT_EQ(a.game_name, b.game_name);
        EXPECT_EQ(a.folder_name, b.folder_name);
        EXPECT_EQ(a.folder_path, b.folder_path);
        EXPECT_EQ(a.text_d, b.text_d);
        EXPECT_EQ(a.game_date, b.game_date);
        EXPECT_EQ(a.flag_a, b.flag_a);
        EXPECT_EQ(a.deleted, b.deleted);
        EXPECT_EQ(a.flag_b, b.flag_b);
        EXPECT_EQ(a.date_b, b.date_b);
        EXPECT_EQ(a.date_c, b.date_c);
        EXPECT_EQ(a.date_d, b.date_d);
        EXPECT_EQ(a.flag_c, b.flag_c);
        EXPECT_EQ(a.number, b.number);
    }
    // The slot member is not touched by fill, so -1 is expected here although the other numbers
    // read from an empty stream become 0.
    static void expectEmpty(const SaveSlotEntry& r)
    {
        EXPECT_TRUE(r.game_name.isEmpty());
        EXPECT_FALSE(r.game_date.isValid());
        EXPECT_FALSE(r.date_c.isValid());
        EXPECT_FALSE(r.deleted);
        EXPECT_EQ(r.number, 0);
        EXPECT_EQ(r.slot, -1);  // not stored
    }
};

template <>
struct RecordStreamsKind<GameSettings> {
    static void fill(GameSettings& r)
    {
        // Every bool flipped and every number changed, so a swapped pair of items shows.
        r.achievements_enabled = false;
        r.spare_flag_a = false;
        r.blind_mode = true;
        r.spare_flag_b = true;
        r.ignore_games = true;
        r.day_by_day = true;
        r.autosave_frequency = 4;
        r.challenge_mode = true;
        r.sim_break = 3;
        r.offseason_sim_break = 5;
        r.stop_season_end = false;
        r.stop_challenge_end = false;
        r.hide_strategy_button = false;
        r.goalie_start = true;
        r.injury_frequency = 0.5;
        r.injury_frequency_training = 1.75;
        r.enable_injuries = false;
        r.player_peak_age = 27;
        r.aging_speed = 30;
        r.physical_peak_age = 25;
        r.enable_development = false;
        r.hist_development = 2;
        r.spare_flag_c = true;
        r.hist_expansion_draft = true;
        r.hist_auto_expand = true;
        r.hist_draft_rookies = false;
        r.hist_draft_classes = true;
        // The fixture's last challenge has id 3, so the stored id differs from the 0 that a failed
        // read gives. With an empty list the setting is simply null.
        r.hist_challenge = g_HistChallengeList.isEmpty() ? nullptr : g_HistChallengeList.last();
        r.allow_beards = false;
        r.no_beard_percent = 40;
        r.use_facegen = false;
    }
    static void expectEqual(const GameSettings& a, const GameSettings& b)
    {
        EXPECT_EQ(a.achievements_enabled, b.achievements_enabled);
        EXPECT_EQ(a.spare_flag_a, b.spare_flag_a);
        EXPECT_EQ(a.blind_mode, b.blind_mode);
        EXPECT_EQ(a.spare_flag_b, b.spare_flag_b);
        EXPECT_EQ(a.ignore_games, b.ignore_games);
        EXPECT_EQ(a.day_by_day, b.day_by_day);
        EXPECT_EQ(a.autosave_frequency, b.autosave_frequency);
        EXPECT_EQ(a.challenge_mode, b.challenge_mode);
        EXPECT_EQ(a.sim_break, b.sim_break);
        EXPECT_EQ(a.offseason_sim_break, b.offseason_sim_break);
        EXPECT_EQ(a.stop_season_end, b.stop_season_end);
        EXPECT_EQ(a.stop_challenge_end, b.stop_challenge_end);
        EXPECT_EQ(a.hide_strategy_button, b.hide_strategy_button);
        EXPECT_EQ(a.goalie_start, b.goalie_start);
        // Exact comparison of doubles is right here: the stream stores the full 64-bit value, and
        // 0.5 and 1.75 have exact binary forms.
        EXPECT_EQ(a.injury_frequency, b.injury_frequency);
        EXPECT_EQ(a.injury_frequency_training, b.injury_frequency_training);
        EXPECT_EQ(a.enable_injuries, b.enable_injuries);
        EXPECT_EQ(a.player_peak_age, b.player_peak_age);
        EXPECT_EQ(a.aging_speed, b.aging_speed);
        EXPECT_EQ(a.physical_peak_age, b.physical_peak_age);
        EXPECT_EQ(a.enable_development, b.enable_development);
        EXPECT_EQ(a.hist_development, b.hist_development);
        EXPECT_EQ(a.spare_flag_c, b.spare_flag_c);
        EXPECT_EQ(a.hist_expansion_draft, b.hist_expansion_draft);
        EXPECT_EQ(a.hist_auto_expand, b.hist_auto_expand);
        EXPECT_EQ(a.hist_draft_rookies, b.hist_draft_rookies);
        EXPECT_EQ(a.hist_draft_classes, b.hist_draft_classes);
        // This compares addresses, not contents. Load has to turn the stored id back into the very
        // object in g_HistChallengeList, so the list must stay unchanged between saving and
        // loading.
        EXPECT_EQ(a.hist_challenge, b.hist_challenge);
        EXPECT_EQ(a.allow_beards, b.allow_beards);
        EXPECT_EQ(a.no_beard_percent, b.no_beard_percent);
        EXPECT_EQ(a.use_facegen, b.use_facegen);
    }
    static void expectEmpty(const GameSettings& r)
    {
        EXPECT_FALSE(r.achievements_enabled);
        EXPECT_EQ(r.autosave_frequency, 0);
        EXPECT_EQ(r.injury_frequency, 0.0);
        EXPECT_EQ(r.player_peak_age, 0);
        // An exhausted stream gives 0 for an integer, and the fixture really has a challenge with
        // id 0. The value alone therefore cannot tell a missing id from a stored one.
        EXPECT_EQ(r.hist_challenge, nullptr);  // an id read past the end must not pick challenge 0
        EXPECT_FALSE(r.stop_challenge_end);
    }
};

template <>
struct RecordStreamsKind<WorldState> {
    static void fill(WorldState& r)
    {
        r.online_league = true;
        r.current_year = 1988;
        r.start_year = 1985;
        r.game_mode = 2;
        // The list needs signed 32-bit storage: -3 would lose its sign in an unsigned type, and
        // 70000 is above the 16-bit limit of 65535.
        r.season_score_list = {5, -3, 70000};
        r.season_score_value = 12;
        r.jersey_pool_goalies = {1, 30};
        // The 4 appears twice and the numbers are unsorted, so a reader or writer that sorts the
        // pool or drops duplicates fails the comparison. The three pools also have different
        // lengths, 2, 3 and 1, which exposes a mixed-up count.
        r.jersey_pool_defence = {4, 2, 4};
        r.jersey_pool_forwards = {99};
        r.current_date = QDate(1988, 10, 1);
    }
    static void expectEqual(const WorldState& a, const WorldState& b)
    {
        EXPECT_EQ(a.online_league, b.online_league);
        EXPECT_EQ(a.current_year, b.current_year);
        EXPECT_EQ(a.start_year, b.start_year);
        EXPECT_EQ(a.game_mode, b.game_mode);
        EXPECT_EQ(a.season_score_list, b.season_score_list);
        EXPECT_EQ(a.season_score_value, b.season_score_value);
        EXPECT_EQ(a.jersey_pool_goalies, b.jersey_pool_goalies);
        EXPECT_EQ(a.jersey_pool_defence, b.jersey_pool_defence);
        EXPECT_EQ(a.jersey_pool_forwards, b.jersey_pool_forwards);
        EXPECT_EQ(a.current_date, b.current_date);
    }
    static void expectEmpty(const WorldState& r)
    {
        EXPECT_FALSE(r.current_date.isValid());
        EXPECT_EQ(r.current_year, 0);
        // The pools and the score list held numbers before loading, so Load must empty them first
        // instead of appending to what is there.
        EXPECT_TRUE(r.jersey_pool_goalies.isEmpty());
        EXPECT_TRUE(r.season_score_list.isEmpty());
        EXPECT_EQ(r.start_year, 0);
    }
};

// Four challenges exist so the game settings can refer to one.
class RecordStreamTestBase : public ::testing::Test
{
protected:
    // Ids run from 0 to 3 and match the positions in the list, which the settings layout test
    // relies on when it expects stored id 3 to give at(3). This holds only if the global list is
    // empty when a test starts.
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            auto* c = new CHistChallenges;
            c->id = i;
            g_HistChallengeList.append(c);
        }
    }
    void TearDown() override
    {
        // qDeleteAll frees the objects but leaves their pointers in the list, so the clear must
        // follow. Without it the next test would append behind four dangling pointers. Settings
        // local to a test body are gone by now, so none of them still points at a challenge.
        qDeleteAll(g_HistChallengeList);
        g_HistChallengeList.clear();
    }
};

// Typed tests need a class template as their fixture. The work stays in the plain base class,
// which the layout tests use directly.
template <class T>
class RecordStreamTest : public RecordStreamTestBase
{
};

using RecordKinds = ::testing::Types<InjuryType, CHistChallenges, LeagueEvent, SaveSlotEntry, GameSettings, WorldState>;
// This line must stand before the first TYPED_TEST. Each type in the list needs its own
// RecordStreamsKind, since the general template is only declared; a type added without one fails
// to compile instead of going untested.
TYPED_TEST_SUITE(RecordStreamTest, RecordKinds);

TYPED_TEST(RecordStreamTest, RoundTripKeepsEveryStoredField)
{
    TypeParam original;
    RecordStreamsKind<TypeParam>::fill(original);
    const QByteArray bytes = savedRecordStreams(original);
    TypeParam copy;
    bool atEnd = false;
    EXPECT_EQ(load(copy, bytes, &atEnd), QDataStream::Ok);
    // The status alone is not enough: it is also Ok when bytes are left over, and anything stored
    // behind the record would then be read from the wrong position.
    EXPECT_TRUE(atEnd) << "the reader must consume exactly what the writer wrote";
    RecordStreamsKind<TypeParam>::expectEqual(original, copy);
    // Saving the copy again compares the full stored form, so a written item that expectEqual does
    // not look at still has to survive loading.
    EXPECT_EQ(savedRecordStreams(copy), bytes);
}

TYPED_TEST(RecordStreamTest, EmptyStreamReadsZeroFalseOrEmpty)
{
    TypeParam record;
    // Filling first gives the fields values that Load must replace. A freshly constructed record
    // could already hold the expected zeros and would prove nothing.
    RecordStreamsKind<TypeParam>::fill(record);
    EXPECT_NE(load(record, QByteArray()), QDataStream::Ok);
    RecordStreamsKind<TypeParam>::expectEmpty(record);
}

TYPED_TEST(RecordStreamTest, EveryCutShortStreamReportsReadPastEnd)
{
    TypeParam original;
    RecordStreamsKind<TypeParam>::fill(original);
    const QByteArray bytes = savedRecordStreams(original);
    // The loop tries each length below the full size, so cuts fall between items and also inside
    // them. The filled injury type takes 67 bytes, for example: at length 66 just half of the last
    // 16-bit weight is missing, and that must still be reported. The full length is left out
    // because it reads as Ok.
    for (int length = 0; length < bytes.size(); ++length) {
        TypeParam record;
        EXPECT_NE(load(record, bytes.left(length)), QDataStream::Ok) << "cut at " << length;
    }
}

// Read as a 32-bit number the bytes give 2139062143, and as a 16-bit count 32639, both far beyond
// the 301 bytes of the longest sample. The check is for any status but Ok, since a text length
// that is odd can be reported as corrupt data instead of a read past the end.
TYPED_TEST(RecordStreamTest, GarbageIsRejectedByTheStreamNotByACrash)
{
    // Bytes of 0x7F make every count and text length huge; the readers must stop at the end.
    for (int length : {1, 7, 64, 301}) {
        TypeParam record;
        const QByteArray garbage(length, char(0x7F));
        QDataStream in(garbage);
        EXPECT_TRUE(record.Load(in));
        // The choice is made at compile time, because the other record types have no
        // hist_challenge member and an ordinary if would not compile for them. The settings take
        // 56 bytes, so lengths 64 and 301 read completely while 1 and 7 run out; the challenge
        // must be null in both situations.
        if constexpr (std::is_same_v<TypeParam, GameSettings>) {
            // The settings have no count or text: long garbage reads whole, and its challenge id is no index.
            EXPECT_EQ(record.hist_challenge, nullptr);
        } else {
            EXPECT_NE(in.status(), QDataStream::Ok) << length;
        }
    }
}

// The stored layouts, built item by item, so that a swapped pair of items in reader and writer alike
// cannot pass the round trip.
using RecordLayout = RecordStreamTestBase;

TEST_F(RecordLayout, InjuryTypeItemsInStoredOrder)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The casts fix the stored width. A bare 2 would be written as a 4-byte int, and the items
    // after it would be read from the wrong place. Texts are stored as a 4-byte length in bytes
    // followed by UTF-16 units.
    out << int32_t(9) << uint16_t(2) << QStringLiteral("Concussion") << QStringLiteral("head") << uint16_t(4)
        << uint16_t(7) << uint16_t(21) << true;
    // The loop variable's type matters: uint16_t stores the six weights in 12 bytes, while auto
    // would deduce int and store 24.
    for (uint16_t w : {1, 2, 3, 4, 5, 6})
        out << w;
    InjuryType r;
    EXPECT_EQ(load(r, bytes), QDataStream::Ok);
    EXPECT_EQ(r.id, 9);
    EXPECT_EQ(r.injury_class, 2);
    EXPECT_EQ(r.name, QStringLiteral("Concussion"));
    EXPECT_EQ(r.GetName(), QStringLiteral("Concussion"));
    EXPECT_EQ(r.text, QStringLiteral("head"));
    EXPECT_EQ(r.body_part, 4);
    EXPECT_EQ(r.min_days, 7);
    EXPECT_EQ(r.max_days, 21);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.occasion_weights[0], 1);
    EXPECT_EQ(r.occasion_weights[5], 6);
    EXPECT_EQ(savedRecordStreams(r), bytes);
}

TEST_F(RecordLayout, HistChallengeItemsInStoredOrder)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // These items make 32 bytes: 4 for the id, 2 for the count, 6 for each one-letter text, 2 for
    // each season and 10 for the three letters of the team.
    out << int32_t(2) << uint16_t(1) << QStringLiteral("T") << QStringLiteral("D") << uint16_t(1969)
        << uint16_t(1978) << QStringLiteral("BOS");
    CHistChallenges r;
    EXPECT_EQ(load(r, bytes), QDataStream::Ok);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.completed_count, 1);
    EXPECT_EQ(r.title, QStringLiteral("T"));
    EXPECT_EQ(r.description, QStringLiteral("D"));
    EXPECT_EQ(r.first_season, 1969);
    EXPECT_EQ(r.last_season, 1978);
    EXPECT_EQ(r.team_abbreviation, QStringLiteral("BOS"));
}

TEST_F(RecordLayout, LeagueEventDateIsThreeNumbersAndImpossibleDatesStayInvalid)
{
    struct Case {
        int32_t year, month, day;
        bool valid;
    };
    // 2016 is a leap year, so 29 February is accepted, while 30 February, month 13 and all zeros
    // are not. An impossible date is no stream error: the status stays Ok, and the items behind
    // the date must still be read correctly.
    for (const Case& c : {Case{2017, 2, 28, true}, Case{2017, 2, 30, false}, Case{2016, 2, 29, true},
                          Case{0, 0, 0, false}, Case{2017, 13, 1, false}}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The date goes out as three 32-bit numbers, not in QDate's own stream form, which the
        // save slot and world state records use. The flags after the type are false and true, so
        // exchanging flag_a and done is noticed.
        out << int32_t(4) << c.year << c.month << c.day << int32_t(14) << false << true
            << QStringLiteral("Regular Season Start") << int32_t(-1) << true << int32_t(8);
        // A new record for each case keeps a valid date of the previous case from being mistaken
        // for a result of this one.
        LeagueEvent r;
        EXPECT_EQ(load(r, bytes), QDataStream::Ok);
        EXPECT_EQ(r.date.isValid(), c.valid) << c.year << "-" << c.month << "-" << c.day;
        if (c.valid) {
            EXPECT_EQ(r.date, QDate(c.year, c.month, c.day));
        }
        EXPECT_EQ(r.league, 4);
        EXPECT_EQ(r.type, 14);
        EXPECT_FALSE(r.flag_a);
        EXPECT_TRUE(r.done);
        EXPECT_EQ(r.text, QStringLiteral("Regular Season Start"));
        EXPECT_EQ(r.value_b, -1);
        EXPECT_TRUE(r.fixed);
        EXPECT_EQ(r.parameter, 8);
    }
    // An event without a date is written as 0, 0, 0 and comes back without one.
    LeagueEvent undated;
    LeagueEvent back;
    load(back, savedRecordStreams(undated));
    EXPECT_FALSE(back.date.isValid());
}

TEST_F(RecordLayout, SaveSlotEntryItemsInStoredOrder)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stored order is not the order used in fill: the game name and folder path come first,
    // and date_d stands before date_c. Their different years, 2004 and 2003, make an exchange of
    // these two visible.
    out << QStringLiteral("Game") << QStringLiteral("/p/Game.lg") << QDate(2020, 1, 2) << QStringLiteral("FHL")
        << QStringLiteral("b") << QStringLiteral("c") << true << false << QStringLiteral("Game.lg") << true
        << QDate(2001, 1, 1) << QStringLiteral("d") << QDate(2004, 4, 4) << QDate(2003, 3, 3) << true
        << int32_t(5);
    SaveSlotEntry r;
    EXPECT_EQ(load(r, bytes), QDataStream::Ok);
    EXPECT_EQ(r.game_name, QStringLiteral("Game"));
    EXPECT_EQ(r.folder_path, QStringLiteral("/p/Game.lg"));
    EXPECT_EQ(r.game_date, QDate(2020, 1, 2));
    EXPECT_EQ(r.league_name, QStringLiteral("FHL"));
    EXPECT_TRUE(r.flag_a);
    EXPECT_FALSE(r.deleted);
    EXPECT_EQ(r.folder_name, QStringLiteral("Game.lg"));
    EXPECT_EQ(r.date_b, QDate(2001, 1, 1));
    EXPECT_EQ(r.text_d, QStringLiteral("d"));
    EXPECT_EQ(r.date_d, QDate(2004, 4, 4));
    EXPECT_EQ(r.date_c, QDate(2003, 3, 3));
    EXPECT_TRUE(r.flag_c);
    EXPECT_EQ(r.number, 5);
    // Items without a check of their own above, such as flag_b, still have to be loaded and
    // written back for the bytes to match.
    EXPECT_EQ(savedRecordStreams(r), bytes);
}

TEST_F(RecordLayout, GameSettingsItemsInStoredOrder)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << false << true << true << false << true << false;  // achievements .. day_by_day
    out << uint16_t(3) << true << uint16_t(6) << uint16_t(7) << false;  // autosave, challenge, breaks, season end
    out << false << true;                                            // strategy button, goalie start
    // Both factors must be written as doubles, 8 bytes each. A float literal would take 4 and
    // shift the items behind it.
    out << 0.5 << 2.0 << false;                                      // injury factors, injuries
    out << uint16_t(26) << uint16_t(45) << uint16_t(22) << false << uint16_t(1);
    out << true << true << false << false << true;  // spare c, expansion, auto expand, rookies, classes
    out << uint16_t(33) << false << true;           // no beard %, facegen, beards
    // The challenge is stored as its id, not its contents, and the stop flag comes after it at the
    // very end, away from the other stop settings.
    out << int32_t(3) << false;                     // challenge id, stop at challenge end
    GameSettings r;
    bool atEnd = false;
    EXPECT_EQ(load(r, bytes, &atEnd), QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    EXPECT_FALSE(r.achievements_enabled);
    EXPECT_TRUE(r.spare_flag_a);
    EXPECT_TRUE(r.blind_mode);
    EXPECT_FALSE(r.spare_flag_b);
    EXPECT_TRUE(r.ignore_games);
    EXPECT_FALSE(r.day_by_day);
    EXPECT_EQ(r.autosave_frequency, 3);
    EXPECT_TRUE(r.challenge_mode);
    EXPECT_EQ(r.sim_break, 6);
    EXPECT_EQ(r.offseason_sim_break, 7);
    EXPECT_FALSE(r.stop_season_end);
    EXPECT_FALSE(r.hide_strategy_button);
    EXPECT_TRUE(r.goalie_start);
    EXPECT_EQ(r.injury_frequency, 0.5);
    EXPECT_EQ(r.injury_frequency_training, 2.0);
    EXPECT_FALSE(r.enable_injuries);
    EXPECT_EQ(r.player_peak_age, 26);
    EXPECT_EQ(r.aging_speed, 45);
    EXPECT_EQ(r.physical_peak_age, 22);
    EXPECT_FALSE(r.enable_development);
    EXPECT_EQ(r.hist_development, 1);
    EXPECT_TRUE(r.spare_flag_c);
    EXPECT_TRUE(r.hist_expansion_draft);
    EXPECT_FALSE(r.hist_auto_expand);
    EXPECT_FALSE(r.hist_draft_rookies);
    EXPECT_TRUE(r.hist_draft_classes);
    EXPECT_EQ(r.no_beard_percent, 33);
    EXPECT_FALSE(r.use_facegen);
    EXPECT_TRUE(r.allow_beards);
    EXPECT_EQ(r.hist_challenge, g_HistChallengeList.at(3));
    EXPECT_FALSE(r.stop_challenge_end);
    EXPECT_EQ(savedRecordStreams(r), bytes);
}

TEST_F(RecordLayout, WorldStateItemsInWorldFileOrder)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QDate(2030, 7, 1) << true << int32_t(2030) << uint16_t(2);
    // The pools have a 16-bit count followed by 16-bit numbers, so QDataStream's own QList
    // operators, which use a 32-bit count, do not fit this layout. The score list further down
    // uses 32 bits for both its count and its values.
    out << uint16_t(2) << uint16_t(1) << uint16_t(30);  // goalies
    out << uint16_t(1) << uint16_t(4);                  // defence
    // An empty pool is just its count of 0, with the next item directly behind it. A reader that
    // expected at least one number would take the 77 as a jersey number.
    out << uint16_t(0);                                 // forwards
    out << uint16_t(77);                                // season score value
    out << int32_t(2) << int32_t(-5) << int32_t(6);     // season score list
    out << uint16_t(2025);                              // start year
    WorldState r;
    bool atEnd = false;
    EXPECT_EQ(load(r, bytes, &atEnd), QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(r.current_date, QDate(2030, 7, 1));
    EXPECT_TRUE(r.online_league);
    EXPECT_EQ(r.current_year, 2030);
    EXPECT_EQ(r.game_mode, 2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(r.jersey_pool_goalies, (QList<uint16_t>{1, 30}));
    EXPECT_EQ(r.jersey_pool_defence, (QList<uint16_t>{4}));
    EXPECT_TRUE(r.jersey_pool_forwards.isEmpty());
    EXPECT_EQ(r.season_score_value, 77);
    EXPECT_EQ(r.season_score_list, (QList<int32_t>{-5, 6}));
    EXPECT_EQ(r.start_year, 2025);
    EXPECT_EQ(savedRecordStreams(r), bytes);
}

}  // namespace
