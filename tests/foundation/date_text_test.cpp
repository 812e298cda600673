// Tests of the date, clock, ice-time, span and season texts.
#include "foundation/date_text.h"
#include "foundation/settings.h"

#include "support/scoped_globals.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Each test runs with a fresh settings object in g_CSettings.
class DateTextTest : public ::testing::Test
{
protected:
    // Declared before m_settings because members are built in declaration order: the settings
    // object exists by the time the reference below is bound to it.
    rkv_test::ScopedSettings m_scoped;
    // Tests set date_format through this reference before they call a text function. GoogleTest
    // builds a new fixture for each test, so a format set in one doesn't reach the next.
    CSettings& m_settings = m_scoped.settings;
};

// The day-first forms name the month as the operating system does; the tests ask it the same.
QString systemLongMonth(int month)
{
    return QLocale::system().monthName(month, QLocale::LongFormat);
}
QString systemShortMonth(int month)
{
    // Whether a short name ends in a point depends on the locale, so the day-first expectations
    // are put together at run time instead of being written out.
    return QLocale::system().monthName(month, QLocale::ShortFormat);
}

TEST(MonthNames, LongAndShortNames)
{
    const char* const longNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    // "May" has no point because nothing is cut off; the date tests below depend on the same
    // exception.
    const char* const shortNames[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                      "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    // Months count from 1 and the arrays from 0, so month 3 is compared with longNames[2],
    // "March".
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(monthName(m), longNames[m - 1]) << m;
        EXPECT_EQ(shortMonthName(m), shortNames[m - 1]) << m;
    }
    // Numbers that are no month give an empty text. The two extremes also catch an index worked
    // out before the range check: the minimum less 1 would overflow.
    for (int m : {0, 13, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_TRUE(monthName(m).isEmpty()) << m;
        EXPECT_TRUE(shortMonthName(m).isEmpty()) << m;
    }
}

TEST(OrdinalText, EnglishSuffixes)
{
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
    // 121 ends in 21 and takes "st". Zero and the negative case take "th" as well.
    const std::vector<std::pair<int32_t, QString>> cases = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {0, "0th"},     {-1, "-1th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {20, "20th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {24, "24th"},   {101, "101st"}, {102, "102nd"}, {111, "111th"}, {112, "112th"},
        {113, "113th"}, {121, "121st"}, {2147483647, "2147483647th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ordinalText(c.first), c.second) << c.first;
}

TEST_F(DateTextTest, DatesByFormat)
{
    // One format and date with the four texts expected for them; longText and longOrdinal are both
    // from dateText, with its second argument false and true.
    struct Case {
        uint16_t format;
        QDate date;
        QString longText;
        QString longOrdinal;
        QString shortText;
        QString numeric;
    };
    const QDate march(2014, 3, 4);
    const QDate christmas(2014, 12, 25);
    const QDate may(1999, 5, 22);
    // Format 0 puts the month first and 1 the day; the other formats listed give empty texts. With
    // the day first the ordinal flag changes nothing, so both long texts are equal. Numeric dates
    // have no leading zeros: March 4 is 3/4/2014 in format 0 and 4/3/2014 in format 1.
    const std::vector<Case> cases = {
        {0, march, "March 4, 2014", "March 4th, 2014", "Mar. 4th, 2014", "3/4/2014"},
        {0, christmas, "December 25, 2014", "December 25th, 2014", "Dec. 25th, 2014", "12/25/2014"},
        {0, may, "May 22, 1999", "May 22nd, 1999", "May 22nd, 1999", "5/22/1999"},
        {1, march, "4. " + systemLongMonth(3) + ", 2014", "4. " + systemLongMonth(3) + ", 2014",
         "4. " + systemShortMonth(3) + ", 2014", "4/3/2014"},
        {1, christmas, "25. " + systemLongMonth(12) + ", 2014", "25. " + systemLongMonth(12) + ", 2014",
         "25. " + systemShortMonth(12) + ", 2014", "25/12/2014"},
        {2, march, "", "", "", ""},
        {65535, march, "", "", "", ""},
        // A null date (an unset date field) shows nothing rather than "0".
        {0, QDate(), "", "", "", ""},
        {1, QDate(), "", "", "", ""},
    };
    for (const Case& c : cases) {
        // The format has to be set before the calls, as the text functions take the date alone and
        // find the format in the settings.
        m_settings.date_format = c.format;
        const QString where = QStringLiteral("format %1 date %2").arg(c.format).arg(c.date.toString(Qt::ISODate));
        EXPECT_EQ(dateText(c.date, false), c.longText) << qPrintable(where);
        EXPECT_EQ(dateText(c.date, true), c.longOrdinal) << qPrintable(where);
        EXPECT_EQ(shortDateText(c.date), c.shortText) << qPrintable(where);
        EXPECT_EQ(numericDateText(c.date), c.numeric) << qPrintable(where);
    }
}

TEST_F(DateTextTest, DayFirstOnAnEnglishSystem)
{
    // The expectations below are fixed English words, so they hold just where the system locale
    // names months in English; Qt's C locale does so too. Elsewhere the test is skipped, and
    // DatesByFormat still covers the day-first form with the locale's own names.
    const QLocale::Language language = QLocale::system().language();
    if (language != QLocale::English && language != QLocale::C)
        GTEST_SKIP() << "the system locale is not English";
    m_settings.date_format = 1;
    EXPECT_EQ(dateText(QDate(2014, 3, 4), true), "4. March, 2014");
    // "Mar" has no point here because the name comes from the system locale, not from
    // shortMonthName, which would give "Mar.".
    EXPECT_EQ(shortDateText(QDate(2014, 3, 4)), "4. Mar, 2014");
}

TEST_F(DateTextTest, ShortDayMonthByDateOrder)
{
    struct Case {
        // Signed, so that -1 can be listed next to 2 as a format that gives an empty text.
        int format;
        QDate date;
        QString expected;
    };
    // Month first takes the ordinal suffix, with 11 as "11th" but 22 as "22nd"; day first has a
    // point after the number and no suffix. A null date is empty in both orders.
    const std::vector<Case> cases = {
        // May is written without a point in the short form.
        {0, QDate(2014, 5, 1), "May 1st"},
        {0, QDate(2014, 3, 4), "Mar. 4th"},
        {0, QDate(2020, 6, 22), "Jun. 22nd"},
        {0, QDate(2020, 8, 23), "Aug. 23rd"},
        {0, QDate(2021, 12, 31), "Dec. 31st"},
        {0, QDate(2021, 2, 11), "Feb. 11th"},
        {1, QDate(2014, 3, 4), "4. " + systemShortMonth(3)},
        {1, QDate(2021, 12, 31), "31. " + systemShortMonth(12)},
        {2, QDate(2014, 3, 4), ""},
        {-1, QDate(2014, 3, 4), ""},
        {0, QDate(), ""},
        {1, QDate(), ""},
    };
    for (const Case& c : cases) {
        m_settings.date_format = c.format;
        EXPECT_EQ(dayMonthText(c.date), c.expected)
            << "format " << c.format << " date " << qPrintable(c.date.toString(Qt::ISODate));
    }
    // Without a settings object the text is month first.
    CSettings* previous = g_CSettings;
    // The check in between is an EXPECT, which lets the test go on after a failure, so the pointer
    // is put back either way. An ASSERT here would return early and leave it null.
    g_CSettings = nullptr;
    EXPECT_EQ(dayMonthText(QDate(2014, 3, 4)), "Mar. 4th");
    g_CSettings = previous;
}

TEST(DateTextWithoutSettings, WritesMonthFirst)
{
    // g_CSettings is shared by the whole test program, so the old pointer is kept and put back for
    // the tests that run later.
    CSettings* previous = g_CSettings;
    g_CSettings = nullptr;
    EXPECT_EQ(dateText(QDate(2014, 3, 4), true), "March 4th, 2014");
    EXPECT_EQ(shortDateText(QDate(2014, 3, 4)), "Mar. 4th, 2014");
    EXPECT_EQ(numericDateText(QDate(2014, 12, 25)), "12/25/2014");
    g_CSettings = previous;
}

TEST(YearTexts, TwoDigitYearsAndSeasons)
{
    // The expected texts fit taking 2000 off from 2000 on, 1900 off from 1900 to 1999 and nothing
    // below that, then filling up to two digits: 2105 gives "105", 5 gives "05" and 1899 stays
    // whole.
    const std::vector<std::pair<uint16_t, QString>> years = {
        {2014, "14"}, {2005, "05"}, {2000, "00"}, {1995, "95"}, {1900, "00"},
        {1899, "1899"}, {2105, "105"}, {5, "05"}, {0, "00"},
    };
    for (const auto& c : years)
        EXPECT_EQ(twoDigitYear(c.first), c.second) << c.first;

    // A season is named by its first year, followed by the last two digits of the next: 1999 + 1 =
    // 2000 gives "1999/00", and 2008 keeps the zero in "2008/09".
    const std::vector<std::pair<uint16_t, QString>> seasons = {
        {2009, "2009/10"}, {2016, "2016/17"}, {1999, "1999/00"}, {1899, "1899/00"}, {2008, "2008/09"},
    };
    for (const auto& c : seasons)
        EXPECT_EQ(seasonText(c.first), c.second) << c.first;
}

TEST(ClockTexts, GameClock)
{
    struct Case {
        int32_t seconds;
        bool minutesOnly;
        QString expected;
    };
    // Minutes run on past the hour: 3900 / 60 = 65 gives "65:00". With minutesOnly the number
    // isn't padded and seconds are dropped, so 300 gives "5" and 59 gives "0", yet a negative
    // value still gives the full "00:00". The largest value is 35791394 * 60 + 7.
    const std::vector<Case> cases = {
        {-1, false, "00:00"}, {-1, true, "00:00"},  {0, false, "00:00"},    {7, false, "00:07"},
        {307, false, "05:07"}, {599, false, "09:59"}, {600, false, "10:00"}, {1200, false, "20:00"},
        {3900, false, "65:00"}, {1200, true, "20"},   {300, true, "5"},      {59, true, "0"},
        // Other negative values show no time rather than a garbled one.
        {-61, false, "00:00"}, {std::numeric_limits<int32_t>::min(), true, "00:00"},
        {std::numeric_limits<int32_t>::max(), false, "35791394:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clockText(c.seconds, c.minutesOnly), c.expected) << c.seconds << " " << c.minutesOnly;
}

TEST(ClockTexts, TimeOnIce)
{
    // Unlike the game clock, minutes aren't padded here: 65 is "1:05", where clockText would write
    // "01:05". 1122 is 18 * 60 + 42. Negative values count as no time.
    const std::vector<std::pair<int32_t, QString>> cases = {
        {-5, "0:00"},   {0, "0:00"},      {9, "0:09"},
        {59, "0:59"},   {65, "1:05"},     {1122, "18:42"},
        {3600, "60:00"}, {std::numeric_limits<int32_t>::min(), "0:00"},
        {std::numeric_limits<int32_t>::max(), "35791394:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeOnIceText(c.first), c.second) << c.first;
}

TEST(SpanTexts, DaysWeeksMonthsAndYears)
{
    // Days are shown up to 13, weeks from 14 to 64 and months of 30 days from 65, rounded to the
    // nearest whole: 17 / 7 = 2.43 gives 2 weeks, 18 / 7 = 2.57 gives 3, and 75 / 30 = 2.5 goes up
    // to 3 months. The last case is 65535 / 30 = 2184.5, so 2185.
    const std::vector<std::pair<uint16_t, QString>> spans = {
        {0, "0 days"},     {1, "1 day"},      {2, "2 days"},      {13, "13 days"},
        {14, "2 weeks"},   {17, "2 weeks"},   {18, "3 weeks"},    {64, "9 weeks"},
        {65, "2 months"},  {74, "2 months"},  {75, "3 months"},   {65535, "2185 months"},
    };
    for (const auto& c : spans)
        EXPECT_EQ(durationText(c.first), c.second) << c.first;

    const std::vector<std::pair<uint16_t, QString>> years = {
        {0, "0 years"}, {1, "1 year"}, {2, "2 years"}, {5, "5 years"}, {65535, "65535 years"},
    };
    for (const auto& c : years)
        EXPECT_EQ(yearsText(c.first), c.second) << c.first;
}

// Answers for the context the word lists are looked up in, so a wrong context shows as untranslated.
class GermanWords : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        // A null string tells Qt that this translator has no answer, and the source text is then
        // used, which is how "April" stays English in the test below.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        const QString source = QString::fromLatin1(sourceText);
        if (source == "March")
            return QStringLiteral("März");
        if (source == "Mar.")
            return QStringLiteral("Mrz.");
        if (source == "%1 weeks")
            return QStringLiteral("%1 Wochen");
        if (source == "%1 day")
            return QStringLiteral("%1 Tag");
        // Qt passes the count as n to choose the plural form and puts the number in for %n
        // afterwards, so the mark has to stay in the returned text.
        if (source == "%n years")
            return n == 1 ? QStringLiteral("%n Jahr") : QStringLiteral("%n Jahre");
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one; without this override the ASSERT_TRUE below would fail.
    bool isEmpty() const override { return false; }
};

TEST_F(DateTextTest, WordsPassThroughTranslation)
{
    GermanWords words;
    ASSERT_TRUE(QCoreApplication::installTranslator(&words));
    EXPECT_EQ(monthName(3), QStringLiteral("März"));
    EXPECT_EQ(shortMonthName(3), "Mrz.");
    // No format is set in this test, so this line also expects the fresh settings to put the month
    // first.
    EXPECT_EQ(dateText(QDate(2014, 3, 4), false), QStringLiteral("März 4, 2014"));
    // 21 / 7 = 3 weeks, looked up as "%1 weeks"; the number goes in after the translation. One day
    // has a key of its own, "%1 day".
    EXPECT_EQ(durationText(21), "3 Wochen");
    EXPECT_EQ(durationText(1), "1 Tag");
    EXPECT_EQ(yearsText(7), "7 Jahre");
    EXPECT_EQ(yearsText(1), "1 year");  // the single year is never translated
    EXPECT_EQ(monthName(4), "April");   // words without a translation stay English
    // The translator belongs to the whole application, so it is taken out before words goes out of
    // scope; the last check shows that month names are looked up at each call and not kept.
    QCoreApplication::removeTranslator(&words);
    EXPECT_EQ(monthName(3), "March");
}

}  // namespace
