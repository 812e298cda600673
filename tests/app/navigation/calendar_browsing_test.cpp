// Calendar browsing: the browsed day's offset, date, caption and previous-day button.
#include "app/navigation/calendar_browsing.h"

#include "foundation/date_text.h"

#include <gtest/gtest.h>

TEST(CalendarBrowsing, TheRowShowsTomorrowByNameAndLaterDaysAsDates)
{
    const QDate today(2020, 8, 15);
    struct Case
    {
        int offset;
        QDate date;
        bool named;  // "Tomorrow" rather than the date
        bool previousEnabled;
    };
    const Case cases[] = {
        {2, QDate(2020, 8, 16), true, false},
        {3, QDate(2020, 8, 17), false, true},
        {140, QDate(2021, 1, 1), false, true},
        {1, QDate(2020, 8, 16), true, false},  // below tomorrow: held on tomorrow
    };
    for (const Case& c : cases) {
        const BrowsedDay day = browsedDay(c.offset, today);
        EXPECT_EQ(day.date, c.date) << c.offset;
        EXPECT_EQ(day.caption, c.named ? QStringLiteral("Tomorrow") : numericDateText(c.date)) << c.offset;
        EXPECT_EQ(day.previousEnabled, c.previousEnabled) << c.offset;
    }
}

TEST(CalendarBrowsing, ThePreviousDayStopsAtTomorrowAndTheNextDayAtTheLastOffset)
{
    EXPECT_EQ(nextBrowsedOffset(2), 3);
    EXPECT_EQ(nextBrowsedOffset(500), 501);
    EXPECT_EQ(previousBrowsedOffset(3), 2);
    EXPECT_EQ(previousBrowsedOffset(2), 2);
    EXPECT_EQ(previousBrowsedOffset(0), 2);
    // The offset is kept in 16 bits: it stops at the last value instead of wrapping round to yesterday.
    EXPECT_EQ(nextBrowsedOffset(kLastBrowsedOffset), kLastBrowsedOffset);
    EXPECT_EQ(previousBrowsedOffset(kLastBrowsedOffset + 5), kLastBrowsedOffset - 1);
}
