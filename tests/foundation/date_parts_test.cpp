// Tests for the quick year of a date: the same year as QDate::year() on every day.
#include "foundation/date_parts.h"

#include <gtest/gtest.h>

// Compares yearOf with QDate::year() for each Julian day from 800 before the first quick day to
// 800 after the last, so both bounds of the quick span are crossed.
TEST(DateParts, TheYearOfEveryDayOfTheQuickSpanAndAroundItIsTheCalendarsYear)
{
    int mismatches = 0;
    for (qint64 jd = date_parts::kFirstQuickDay - 800; jd <= date_parts::kLastQuickDay + 800; ++jd) {
        const QDate date = QDate::fromJulianDay(jd);
        // The right side of && runs just when the years differ: each mismatch is counted, but from
        // the sixth on nothing is printed.
        if (date_parts::yearOf(date) != date.year() && ++mismatches <= 5)
            ADD_FAILURE() << "Julian day " << jd << ": " << date_parts::yearOf(date) << " against " << date.year();
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DateParts, DaysOutsideTheSpanAndInvalidDatesAnswerAsTheCalendar)
{
    // QDate() is invalid, and Qt gives year 0 for it.
    for (const QDate& date : {QDate(), QDate(-44, 3, 15), QDate(1, 1, 1), QDate(762, 12, 31), QDate(3300, 2, 28),
                              QDate(9999, 12, 31), QDate(1600, 2, 29), QDate(2000, 2, 29), QDate(1999, 12, 31),
                              QDate(2017, 9, 15)})
        EXPECT_EQ(date_parts::yearOf(date), date.year()) << date.toString(Qt::ISODate).toStdString();
}
