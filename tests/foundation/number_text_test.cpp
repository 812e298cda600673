// Tests of the money, count, decimal, proportion and star-rating texts and CHelper's table helpers.
#include "foundation/chelper.h"
#include "foundation/number_text.h"
#include "foundation/settings.h"

#include "support/scoped_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
// Built from the code point, so the expected texts don't depend on how this source file is
// encoded.
const QString kEuro = QString(QChar(0x20AC));

// Each test runs with a fresh settings object in g_CSettings.
class NumberTextTest : public ::testing::Test
{
protected:
    // m_scoped must stay declared before m_settings, since members are initialised in order of
    // declaration and the reference binds to the settings inside it.
    rkv_test::ScopedSettings m_scoped;
    CSettings& m_settings = m_scoped.settings;
};

// Currencies 1 and 2 convert the amount and cut off the fraction: the rows fit factors of 0.94 and
// 0.69, so 1234567 gives 1160492.98 and is shown as $1,160,492. Currency 2 groups with points and
// puts its sign last; an unknown currency gives an empty text. The limit for grouping counts the
// minus: -12345678 has nine characters and is grouped, -123456789 has ten and stays plain.
TEST_F(NumberTextTest, MoneyByCurrencyAndAmount)
{
    struct Case {
        uint16_t currency;
        int32_t amount;
        QString expected;
    };
    const std::vector<Case> cases = {
        {0, 0, "$0"},
        {0, 999, "$999"},
        {0, 1000, "$1,000"},
        {0, 12345, "$12,345"},
        {0, 1234567, "$1,234,567"},
        {0, 123456789, "$123,456,789"},
        {0, 1234567890, "$1234567890"},  // ten characters stay plain
        {0, -123, "$-123"},              // never a separator right after the minus
        {0, -1500, "$-1,500"},
        {0, -123456, "$-123,456"},
        {0, -1234567, "$-1,234,567"},
        {0, -12345678, "$-12,345,678"},
        {0, -123456789, "$-123456789"},
        {0, kMax32, "$2147483647"},
        {0, kMin32, "$-2147483648"},
        {1, 500, "$470"},
        {1, 1234567, "$1,160,492"},
        {1, -1000, "$-940"},
        {1, kMin32, "$-2018634629"},
        {2, 300, "206" + kEuro},  // the product lies just below 207 and is truncated
        {2, 1000, "690" + kEuro},
        {2, 1500, "1.035" + kEuro},
        {2, 1234567, "851.851" + kEuro},
        {2, -1500, "-1.035" + kEuro},
        {2, kMax32, "1481763716" + kEuro},
        {3, 1000, ""},
        {65535, 0, ""},
    };
    for (const Case& c : cases) {
        // The currency is read at each call, so one settings object serves all the rows.
        m_settings.currency = c.currency;
        EXPECT_EQ(moneyToString(c.amount), c.expected) << "currency " << c.currency << " amount " << c.amount;
    }
}

TEST_F(NumberTextTest, CurrencyPrefixFollowsSetting)
{
    // The prefix for currency 2 stands in front with a space, although moneyToString puts that
    // sign behind the amount.
    const std::vector<std::pair<uint16_t, QString>> cases = {
        {0, "US$ "}, {1, "C$ "}, {2, kEuro + " "}, {3, ""}};
    for (const auto& c : cases) {
        m_settings.currency = c.first;
        EXPECT_EQ(currencyPrefix(), c.second) << "currency " << c.first;
    }
}

// A plain TEST, because the fixture would install a settings object and this case needs the
// pointer to be null.
TEST(NumberTextWithoutSettings, UsesUsDollars)
{
    // The global is put back by hand at the end. The checks are EXPECT, not ASSERT, so that a
    // mismatch can't leave the test before the pointer is restored.
    CSettings* previous = g_CSettings;
    g_CSettings = nullptr;
    EXPECT_EQ(moneyToString(1234567), "$1,234,567");
    EXPECT_EQ(currencyPrefix(), "US$ ");
    g_CSettings = previous;
}

// The minus counts as a character but never gets a separator after it: -123456 becomes -123,456,
// not -,123,456.
TEST(GroupedNumberText, GroupsUpToNineCharacters)
{
    const std::vector<std::pair<int32_t, QString>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1000000, "1,000,000"},
        {123456789, "123,456,789"},
        {1234567890, "1234567890"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {-1234567, "-1,234,567"},
        {kMin32, "-2147483648"},
        {kMax32, "2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupedNumberText(c.first), c.second) << c.first;
}

// Only exactly 1 is singular; -1 and 11 take the plural.
TEST(CountText, OneTakesTheSingularEveryOtherCountThePlural)
{
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {{1, "1 goal"}, {0, "0 goals"}, {2, "2 goals"}, {-1, "-1 goals"}, {11, "11 goals"}};
    for (const auto& c : cases)
        EXPECT_EQ(countText(c.n, QStringLiteral("goal"), QStringLiteral("goals")), QString::fromLatin1(c.text)) << c.n;
}

// The value is rounded here, not cut off as in the money texts: -0.26 with one decimal gives -0.3.
// Comparing texts also lets the NaN row be checked, as NaN never equals itself.
TEST(NumberText, FixedPointWithBoundedDecimals)
{
    struct Case {
        int32_t decimals;
        double value;
        QString expected;
    };
    const std::vector<Case> cases = {
        {2, 3.14159, "3.14"},
        {0, 7.25, "7"},
        {3, 1.0, "1.000"},
        {1, -0.26, "-0.3"},
        {-3, 2.4, "2"},  // a negative count means none, not the library's default of six
        {2, -1e20, "-100000000000000000000.00"},
        {2, std::nan(""), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;

    // A wrong decimal count cannot ask for a text of gigabytes.
    EXPECT_EQ(numberText(kMax32, 0.5).size(), 2 + kMaxNumberTextDecimals);
    // The largest doubles are written in full, without a crash.
    const QString huge = numberText(2, 1e300);
    // 301 digits before the point, the point itself and two decimals make 304 characters.
    EXPECT_EQ(huge.size(), 304);
    // Not a 1 followed by zeros: the text shows the exact value of the double nearest to 1e300.
    EXPECT_TRUE(huge.startsWith("1000000000000000052504760255204420248704468581108159"));
    EXPECT_TRUE(huge.endsWith(".00"));
}

TEST(FractionText, ThousandthsWithoutLeadingZero)
{
    const std::vector<std::pair<double, QString>> cases = {
        {0.0, ".000"},
        {0.9, ".900"},
        {0.915, ".915"},
        {0.05, ".050"},
        {0.005, ".005"},
        {1.0, "1.000"},
        {1.25, "1.250"},
        // Rounded before the form is chosen: always three digits after the point.
        {0.9996, "1.000"},
        {0.0996, ".100"},
        {0.00996, ".010"},
        {0.0004, ".000"},
        {0.9994, ".999"},
        {-0.05, "-.050"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fractionText(c.first), c.second) << c.first;
}

// The rows fit rounding down to a half and taking off 4.5, held between 0.5 and 5.0: 7.3 goes to
// 7.0 and gives 2.5, 9.4 goes to 9.0 and gives 4.5. NaN lands on the lowest rating.
TEST(StarRatingText, StarsInHalves)
{
    const std::vector<std::pair<double, QString>> cases = {
        {7.3, "2.5"}, {6.9, "2.0"}, {7.0, "2.5"}, {5.0, "0.5"}, {-100.0, "0.5"}, {5.6, "1.0"},
        {9.5, "5.0"}, {9.4, "4.5"}, {1e300, "5.0"}, {std::nan(""), "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starRatingText(c.first, kStarRatingNoTeam), c.second) << c.first;
}

// The same 7.3 in each row leaves only the letter to vary. It runs from e without a report to a at
// 4; from 5 upwards, and with no team, there is none.
TEST(StarRatingText, LetterByScoutingReport)
{
    const std::vector<std::pair<int32_t, QString>> cases = {
        {kStarRatingNoTeam, "2.5"}, {kStarRatingNoReport, "2.5e"}, {0, "2.5d"}, {1, "2.5d"},
        {2, "2.5c"}, {3, "2.5b"}, {4, "2.5a"}, {5, "2.5"}, {65535, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starRatingText(7.3, c.first), c.second) << c.first;
}

// The step grows with the amount: 100 for 9950, 500 for 12345, 5000 for 999999 and 10000 for
// 1000001. Negative amounts use 100 in these rows, even the smallest integer. Down means towards
// the lower number, not towards zero, so -150 goes to -200, and an exact multiple stays as it is.
TEST(RoundMoney, StepsBySizeAndDirection)
{
    struct Case {
        int32_t amount;
        bool up;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {12345, false, 12000},
        {12345, true, 12500},
        {1000001, true, 1010000},
        {1000001, false, 1000000},
        {9950, true, 10000},  // the step comes from the amount as given
        {9999, false, 9900},
        {10000, true, 10000},
        {99999, true, 100000},
        {999999, true, 1000000},
        {999999, false, 995000},
        {0, true, 0},
        {1, true, 100},
        {1, false, 0},
        {-150, true, -100},
        {-150, false, -200},
        {-200, false, -200},
        // The multiple beyond the 32-bit range gives way to the nearest one inside it.
        {kMax32, true, 2147480000},
        {kMax32, false, 2147480000},
        {kMin32, false, -2147483600},
        {kMin32, true, -2147483600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundMoney(c.amount, c.up), c.expected) << c.amount << (c.up ? " up" : " down");
}

TEST(CHelperTexts, PairTextJoinsCounts)
{
    EXPECT_EQ(CHelper::GetPairText(4, 2), "4-2");
    EXPECT_EQ(CHelper::GetPairText(0, 65535), "0-65535");
}

// Seen as unsigned 16-bit, -1 is 65535 and so above the limit: negative ratings end at 21, not at
// 0.
TEST(CHelperTexts, ClampRatingComparesUnsigned)
{
    const std::vector<std::pair<int16_t, int16_t>> cases = {
        {0, 0}, {10, 10}, {21, 21}, {22, 21}, {25, 21}, {-1, 21}, {std::numeric_limits<int16_t>::min(), 21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHelper::ClampRating(c.first), c.second) << c.first;
}

// The value is first cut to a whole number and then halved: 7.8 becomes 7 and gives 3.5. NaN and
// both infinities give 0, whereas starRatingText never goes below 0.5.
TEST(HalfStars, HalfTheValueDownToHalves)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, double>> cases = {
        {7.0, 3.5}, {6.9, 3.0}, {0.0, 0.0}, {10.0, 5.0}, {9.99, 4.5}, {1.0, 0.5}, {0.99, 0.0},
        {7.8, 3.5}, {8.0, 4.0}, {5.5, 2.5}, {2.0, 1.0}, {nan, 0.0}, {inf, 0.0}, {-inf, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(halfStars(c.first), c.second) << "value " << c.first;
}

// The number is held between 0 and 20 and padded to two digits. The top is 20 here, so a rating of
// 21, which ClampRating lets through, shares the last bar.
TEST(RatingBarName, TwoDigitsCappedAtTwenty)
{
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {0, "rating_bar_00"}, {7, "rating_bar_07"}, {9, "rating_bar_09"}, {10, "rating_bar_10"},
        {20, "rating_bar_20"}, {21, "rating_bar_20"}, {25, "rating_bar_20"}, {-3, "rating_bar_00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ratingBarName(c.first), QLatin1String(c.second)) << c.first;
}

}  // namespace
