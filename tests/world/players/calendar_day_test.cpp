// The date parts the players' daily routines read: the same as the date's own, whichever date was asked before.
#include "world/players/calendar_day.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDayTest, PartsAreTheDatesOwnWhateverWasAskedBefore)
{
    const QDate dates[] = {QDate(2026, 12, 28), QDate(2027, 2, 28), QDate(2028, 2, 28), QDate(2028, 2, 29),
                           QDate(2027, 6, 30),  QDate(2027, 1, 1),  QDate(2026, 9, 30), QDate(2026, 9, 15),
                           QDate(2026, 12, 28), QDate(2026, 12, 31)};
    for (const QDate& date : dates) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const CalendarDay day = calendarDayOf(date);
        EXPECT_TRUE(day.valid);
        EXPECT_EQ(day.month, date.month());
        EXPECT_EQ(day.dayOfMonth, date.day());
        EXPECT_EQ(day.dayOfWeek, date.dayOfWeek());
        EXPECT_EQ(day.daysInYear, date.daysInYear());
        EXPECT_EQ(day.monthEnd, date.day() == date.daysInMonth());
        // Asked again, the memory answers the same.
        EXPECT_EQ(calendarDayOf(date).dayOfMonth, date.day());
    }
}

TEST(CalendarDayTest, AnInvalidDateHasNoParts)
{
    calendarDayOf(QDate(2027, 3, 31));
    const CalendarDay day = calendarDayOf(QDate());
    EXPECT_FALSE(day.valid);
    EXPECT_EQ(day.month, 0);
    EXPECT_EQ(day.dayOfMonth, 0);
    EXPECT_EQ(day.daysInYear, 0);
    EXPECT_FALSE(day.monthEnd);
}

}  // namespace
