// Tests of PlayerTemplate: position tests, group ratings and the "template.dat" stream.
#include "world/players/player_template.h"

#include "world/players/roles_rules_test_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <vector>

using rkv_test::streamBytes;
using rkv_test::TraceModeOn;

namespace {

// Every field depends on the seed, so mixed-up records or fields show in a comparison: seed 1
// gives number 3 and values 101 to 152, seed 2 gives number 6 and values 201 to 252. The text
// holds a character outside ASCII to exercise the string encoding.
PlayerTemplate filledTemplate(int seed)
{
    PlayerTemplate t;
    t.name = QStringLiteral("TecOffPla Centre %1").arg(seed);
    t.text = QStringLiteral("Caption \u00fc %1").arg(seed);
    t.number = uint16_t(seed * 3);
    // The values are numbered from 1 to 52, not from 0, and the loops in these tests keep to that
    // range.
    for (int n = 1; n <= 52; ++n)
        t.SetValue(n, uint16_t(seed * 100 + n));
    return t;
}

// Compares what the stream carries. The flag is left out on purpose, because a template read back
// does not have it; the round trip test checks it separately.
void expectSameTemplate(const PlayerTemplate& a, const PlayerTemplate& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.number, b.number);
    for (int n = 1; n <= 52; ++n)
        EXPECT_EQ(a.GetValue(n), b.GetValue(n)) << "value " << n;
}

// Builds a header with no records behind it: the version, then the count, as 32-bit integers. The
// count can therefore promise records that do not follow.
QByteArray fileOfPlayerTemplate(int32_t version, int32_t count)
{
    return streamBytes([&](QDataStream& out) { out << version << count; });
}

TEST(PlayerTemplate, FileRoundTripInTheFixedOrder)
{
    QList<PlayerTemplate*> templates{new PlayerTemplate(filledTemplate(1)), new PlayerTemplate(filledTemplate(2)),
                                     new PlayerTemplate};
    templates[0]->flag = true;  // not stored
    // A failed ASSERT inside the lambda leaves the lambda, not the test, so the checks below would
    // still run on whatever bytes were written.
    const QByteArray bytes =
        streamBytes([&](QDataStream& out) { ASSERT_TRUE(writePlayerTemplatesFile(out, templates)); });

    // Version 1, count, then name, the 52 values, number and text.
    QDataStream raw(bytes);
    int32_t version = 0, count = 0;
    QString name;
    // The first record is read by hand, because a writer and a reader that shared the same wrong
    // order would still agree with each other.
    raw >> version >> count >> name;
    EXPECT_EQ(version, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(name, templates[0]->name);
    uint16_t value = 0;
    for (int n = 1; n <= 52; ++n) {
        raw >> value;
        EXPECT_EQ(value, templates[0]->GetValue(n));
    }
    uint16_t number = 0;
    QString text;
    raw >> number >> text;
    EXPECT_EQ(number, templates[0]->number);
    EXPECT_EQ(text, templates[0]->text);

    QDataStream in(bytes);
    QList<PlayerTemplate*> read;
    ASSERT_TRUE(readPlayerTemplatesFile(in, read));
    // Nothing may be left over: a reader that skipped the last field of the last record would
    // return its templates but stop short here.
    EXPECT_TRUE(in.atEnd());
    // This has to be an ASSERT, since the loop below indexes three entries.
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < 3; ++i)
        expectSameTemplate(*read[i], *templates[i]);
    EXPECT_FALSE(read[0]->flag);
    // The reader hands over newly allocated templates, so the test deletes both lists itself.
    qDeleteAll(templates);
    qDeleteAll(read);
}

// The three answers are independent flags, not one choice: a name holding both words counts as
// defence and as goalie. In these cases forward is what remains when neither word is found.
struct PositionCase {
    const char* name;
    bool forward;
    bool defence;
    bool goalie;
};

class PlayerTemplatePosition : public ::testing::TestWithParam<PositionCase>
{
};

TEST_P(PlayerTemplatePosition, NameWordsDecideThePosition)
{
    PlayerTemplate t;
    // The names are UTF-8 bytes; the last case relies on this to become one character, U+0147,
    // instead of two.
    t.name = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(t.IsForward(), GetParam().forward);
    EXPECT_EQ(t.IsDefence(), GetParam().defence);
    EXPECT_EQ(t.IsGoalie(), GetParam().goalie);
}

// The words match with exact case and anywhere in the name: "DefDefencemanX" is a defenceman,
// while "GOALTENDER" and the one letter shorter "Goaltende" fall back to forward, as does an empty
// name.
INSTANTIATE_TEST_SUITE_P(Names, PlayerTemplatePosition,
                         ::testing::Values(PositionCase{"BalDef Defenceman", false, true, false},
                                           PositionCase{"HybPuc Goaltender", false, false, true},
                                           PositionCase{"TecOffPla Centre", true, false, false},
                                           PositionCase{"Enf Winger", true, false, false},
                                           PositionCase{"BalDef defenceman", true, false, false},
                                           PositionCase{"GOALTENDER", true, false, false},
                                           PositionCase{"", true, false, false},
                                           PositionCase{"Goaltender", false, false, true},
                                           PositionCase{"Goaltende", true, false, false},
                                           PositionCase{"DefDefencemanX", false, true, false},
                                           PositionCase{"Defenceman Goaltender", false, true, true},
                                           // U+0147 shares its low byte with 'G': the whole character is compared.
                                           PositionCase{"\xc5\x87oaltender", true, false, false}),
                         [](const ::testing::TestParamInfo<PositionCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the template name with its spaces.
                             return "Name" + std::to_string(info.index);
                         });

// Each case sets the listed value numbers to one amount and calls the rating through a member
// pointer, so one test body serves the different groups.
struct RatingCase {
    const char* what;
    std::vector<int> numbers;
    uint16_t each;
    uint16_t (PlayerTemplate::*rating)() const;
    uint16_t expected;
};

class PlayerTemplateRating : public ::testing::TestWithParam<RatingCase>
{
};

// A rating is the group's sum over its maximum of 20 per value, scaled to 1000 and truncated. Five
// of the seven mental values at 20 give 100 / 140 x 1000 = 714.3, so 714.
TEST_P(PlayerTemplateRating, GroupSumOnItsScale)
{
    const RatingCase& c = GetParam();
    PlayerTemplate t;
    // A new template is not all zero: value 27 starts at 10 and belongs to the mental groups.
    // Without this reset the case expecting 714 would get 110 / 140, which is 785.
    for (int n = 1; n <= 52; ++n)
        t.SetValue(n, 0);
    for (int n : c.numbers)
        t.SetValue(n, c.each);
    EXPECT_EQ((t.*c.rating)(), c.expected) << c.what;
}

const std::vector<int> kTemplateSkaterMental{7, 12, 13, 14, 15, 16, 27};
// Shares 7, 13, 15, 16 and 27 with the skater list, but has 26 and 51 in place of 12 and 14. The
// case that sets just 12 and 14 must therefore rate 0.
const std::vector<int> kGoalieMental{7, 13, 15, 16, 26, 27, 51};
// Eleven values, so the full sum is 220 and not 140: at 10 each the sum is 110 and the rating 500.
const std::vector<int> kTemplateGoalie{25, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52};
const std::vector<int> kGroupTwo{18, 19, 20, 21, 22, 23, 24};
const std::vector<int> kGroupThree{35, 36, 37, 38, 39, 40, 41};
const std::vector<int> kGroupFour{28, 29, 30, 31, 32, 33, 34};
// Every value outside the groups, so none of the groups may count them.
const std::vector<int> kOutsideGroups{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 17};

INSTANTIATE_TEST_SUITE_P(
    Groups, PlayerTemplateRating,
    ::testing::Values(RatingCase{"skater mental full", kTemplateSkaterMental, 20, &PlayerTemplate::GetMentalRating, 1000},
                      RatingCase{"skater mental empty", kTemplateSkaterMental, 0, &PlayerTemplate::GetMentalRating, 0},
                      RatingCase{"skater mental 100", {7, 12, 13, 14, 15}, 20, &PlayerTemplate::GetMentalRating, 714},
                      RatingCase{"goalie mental full", kGoalieMental, 20, &PlayerTemplate::GetGoalieMentalRating,
                                 1000},
                      RatingCase{"goalie mental ignores 12", {12, 14}, 20, &PlayerTemplate::GetGoalieMentalRating, 0},
                      RatingCase{"goalie full", kTemplateGoalie, 20, &PlayerTemplate::GetGoalieRating, 1000},
                      RatingCase{"goalie half", kTemplateGoalie, 10, &PlayerTemplate::GetGoalieRating, 500},
                      RatingCase{"group two", kGroupTwo, 10, &PlayerTemplate::GetGroupTwoRating, 500},
                      RatingCase{"group three", kGroupThree, 20, &PlayerTemplate::GetGroupThreeRating, 1000},
                      RatingCase{"group four", kGroupFour, 1, &PlayerTemplate::GetGroupFourRating, 50},
                      RatingCase{"outside every group", kOutsideGroups, 20, &PlayerTemplate::GetGroupTwoRating, 0},
                      RatingCase{"outside skater mental", kOutsideGroups, 20, &PlayerTemplate::GetMentalRating, 0},
                      RatingCase{"outside goalie", kOutsideGroups, 20, &PlayerTemplate::GetGoalieRating, 0}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return "Case" + std::to_string(info.index); });

// SetValue keeps amounts far above 20, so a sum can pass 65535. Seven times 10000 is 70000, which
// wraps to 70000 - 65536 = 4464, and the rating is then worked out from the wrapped sum.
TEST(PlayerTemplate, GroupSumsWrapAtSixteenBits)
{
    PlayerTemplate t;
    for (int n = 18; n <= 24; ++n)
        t.SetValue(n, 10000);
    EXPECT_EQ(t.GetGroupTwoSum(), uint16_t(70000));
    // 4464 / 140 x 1000 = 31885.7, truncated.
    EXPECT_EQ(t.GetGroupTwoRating(), 31885);
    // Of the two default values (17 and 27) only 27 belongs to the skater mental group.
    EXPECT_EQ(t.GetMentalSum(true), 10);
}

// Cuts the file at every length below its full size. Even when the first record was complete and
// the cut falls in the second, the list must stay empty, and each failure writes exactly one trace
// line.
TEST(PlayerTemplate, EveryCutShortFileFailsAndAddsNothing)
{
    QList<PlayerTemplate*> templates{new PlayerTemplate(filledTemplate(1)), new PlayerTemplate(filledTemplate(2))};
    const QByteArray bytes = streamBytes([&](QDataStream& out) { writePlayerTemplatesFile(out, templates); });
    qDeleteAll(templates);
    for (int length = 0; length < bytes.size(); ++length) {
        QDataStream in(bytes.left(length));
        // Created anew in each pass, so that the count checked below belongs to this length alone.
        TraceModeOn trace;
        QList<PlayerTemplate*> read;
        EXPECT_FALSE(readPlayerTemplatesFile(in, read)) << "length " << length;
        EXPECT_TRUE(read.isEmpty());
        EXPECT_EQ(trace.newLines(), 1);
    }
}

// Load reports the failure but still goes through the fields: what was present is kept, and what
// is missing reads as zero or empty.
TEST(PlayerTemplate, RecordCutShortGivesZeroAndEmptyItems)
{
    const QByteArray bytes = streamBytes([](QDataStream& out) { out << QStringLiteral("Enf Winger") << uint16_t(5); });
    PlayerTemplate t;
    QDataStream in(bytes);
    EXPECT_FALSE(t.Load(in));
    EXPECT_EQ(t.name, "Enf Winger");
    EXPECT_EQ(t.GetValue(1), 5);
    // Value 17 has a default of its own, so a zero here shows that the failed read replaced it.
    EXPECT_EQ(t.GetValue(17), 0);
    EXPECT_EQ(t.number, 0);
    EXPECT_TRUE(t.text.isEmpty());
}

TEST(PlayerTemplate, DamagedOrFutureFilesFailWithATraceLine)
{
    // In turn: a huge count with no records, a negative count, a version above and one below the
    // accepted 0 and 1, and no header at all. The two bad versions have count 0, so no missing
    // record can be the cause of their failure.
    const QByteArray files[] = {fileOfPlayerTemplate(1, 2000000000), fileOfPlayerTemplate(1, -5), fileOfPlayerTemplate(2, 0), fileOfPlayerTemplate(-1, 0), QByteArray()};
    for (const QByteArray& bytes : files) {
        QDataStream in(bytes);
        QList<PlayerTemplate*> read;
        TraceModeOn trace;
        EXPECT_FALSE(readPlayerTemplatesFile(in, read));
        EXPECT_TRUE(read.isEmpty());
        EXPECT_EQ(trace.newLines(), 1);
    }
}

// A null string is stored as just its 4-byte length marker, so a record takes 4 + 104 + 2 + 4 =
// 114 bytes. A check of the count against the file size must not demand more than that per record.
TEST(PlayerTemplate, VersionZeroFileOfSmallestRecordsReads)
{
    const QByteArray bytes = streamBytes([](QDataStream& out) {
        out << int32_t(0) << int32_t(4);
        for (int i = 0; i < 4; ++i) {
            out << QString();
            for (int n = 0; n < 52; ++n)
                out << uint16_t(i);
            out << uint16_t(i) << QString();
        }
    });
    QDataStream in(bytes);
    QList<PlayerTemplate*> read;
    // Starts at a value the file does not hold, so that 0 afterwards proves the reader filled it
    // in.
    int32_t version = -1;
    ASSERT_TRUE(readPlayerTemplatesFile(in, read, &version));
    EXPECT_EQ(version, 0);
    ASSERT_EQ(read.size(), 4);
    EXPECT_EQ(read[3]->GetValue(52), 3);
    EXPECT_EQ(read[3]->number, 3);
    qDeleteAll(read);
}

}  // namespace
