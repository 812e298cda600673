// The sim-to-date dialog's date choice without widgets: the lists from tomorrow on and the moves of the target.
#include "app/dialogs/sim_to_date_choice.h"

#include <gtest/gtest.h>

namespace {

// Both ends are included, as in the lists the dialog offers: range(8, 12) gives five months.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}

}  // namespace

TEST(SimDateChoice, ListsStartAtTomorrowWhereTomorrowsYearOrMonthIsShown)
{
    struct Case
    {
        QDate today;
        QDate tomorrow;
        // The last year is today's year plus 100, but the first is tomorrow's. From 15 August 2020
        // that is 2020 to 2120, 101 years; on 31 December tomorrow is already in 2021 and 100 are
        // left.
        int years;
        QList<int> months;
        QList<int> days;
    };
    // The later cases put tomorrow into a new year or month, where the days start at 1 again.
    // February ends at 28 in 2021 and at 29 in 2020.
    const Case cases[] = {
        {QDate(2020, 8, 15), QDate(2020, 8, 16), 101, range(8, 12), range(16, 31)},
        {QDate(2020, 12, 31), QDate(2021, 1, 1), 100, range(1, 12), range(1, 31)},
        {QDate(2021, 1, 31), QDate(2021, 2, 1), 101, range(2, 12), range(1, 28)},
        {QDate(2020, 1, 31), QDate(2020, 2, 1), 101, range(2, 12), range(1, 29)},
    };
    for (const Case& c : cases) {
        const SimDateChoice choice(c.today);
        EXPECT_EQ(choice.target(), c.tomorrow);
        EXPECT_EQ(choice.years().size(), c.years);
        EXPECT_EQ(choice.years().first(), c.tomorrow.year());
        EXPECT_EQ(choice.years().last(), c.today.year() + 100);
        EXPECT_EQ(choice.months(), c.months);
        EXPECT_EQ(choice.days(), c.days);
    }
}

TEST(SimDateChoice, ChoicesClampTheDayAndGoingBackToTomorrowsYearOrMonthGivesTomorrow)
{
    SimDateChoice choice(QDate(2020, 8, 15));
    choice.chooseMonth(10);
    EXPECT_EQ(choice.target(), QDate(2020, 10, 16));  // a later month keeps the day
    // October is not tomorrow's month, so its days start at 1 and not at 16.
    EXPECT_EQ(choice.days(), range(1, 31));
    choice.chooseDay(31);
    choice.chooseMonth(11);
    EXPECT_EQ(choice.target(), QDate(2020, 11, 30));  // 31 becomes 30
    choice.chooseMonth(8);
    EXPECT_EQ(choice.target(), QDate(2020, 8, 16));  // tomorrow's month: tomorrow

    // 2024 is a leap year, so 29 February can be chosen there before the move to 2025 has to
    // shorten it.
    choice.chooseYear(2024);
    choice.chooseMonth(2);
    choice.chooseDay(29);
    EXPECT_EQ(choice.target(), QDate(2024, 2, 29));
    choice.chooseYear(2025);
    EXPECT_EQ(choice.target(), QDate(2025, 2, 28));  // not a leap year
    EXPECT_EQ(choice.months(), range(1, 12));
    choice.chooseYear(2020);
    EXPECT_EQ(choice.target(), QDate(2020, 8, 16));  // tomorrow's year: tomorrow

    // Values no list offers change nothing.
    choice.chooseDay(3);
    choice.chooseMonth(2);
    choice.chooseYear(2019);
    choice.chooseYear(2121);
    // The lists now offer the days 16 to 31, the months 8 to 12 and the years 2020 to 2120, so
    // each of the four values lies outside.
    EXPECT_EQ(choice.target(), QDate(2020, 8, 16));
}

TEST(SimDateChoice, OnlyDatesFromTomorrowToTheLastYearAreTargets)
{
    SimDateChoice choice(QDate(2020, 8, 15));
    // Today, yesterday, the first day after the last year and an invalid date: each is refused and
    // the target stays at tomorrow.
    for (const QDate& date : {QDate(2020, 8, 15), QDate(2020, 8, 14), QDate(2121, 1, 1), QDate()}) {
        EXPECT_FALSE(choice.setTarget(date)) << date.toString().toStdString();
        EXPECT_EQ(choice.target(), QDate(2020, 8, 16));
    }
    // Both ends of the allowed span are accepted: the last day of the year 100 years on, and
    // tomorrow itself.
    EXPECT_TRUE(choice.setTarget(QDate(2120, 12, 31)));
    EXPECT_EQ(choice.target(), QDate(2120, 12, 31));
    EXPECT_TRUE(choice.setTarget(QDate(2020, 8, 16)));
}
