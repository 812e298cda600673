// The date choice of the sim-to-date dialog without widgets: the years, months and days it offers and how a
// choice moves the target date, which is never before tomorrow nor after 31 December a hundred years on.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>

class SimDateChoice
{
public:
    // Starts at tomorrow (today plus one day).
    explicit SimDateChoice(const QDate& today);

    QDate today() const { return m_today; }
    QDate tomorrow() const { return m_today.addDays(1); }
    QDate latest() const { return QDate(m_today.year() + 100, 12, 31); }
    QDate target() const { return m_target; }

    // From tomorrow's year up to the current year plus 100.
    QList<int> years() const;
    // Tomorrow's month to December in tomorrow's year, else January to December.
    QList<int> months() const;
    // Tomorrow's day to the month's end in tomorrow's month, else 1 to the month's end.
    QList<int> days() const;

    // The day keeps year and month; a day outside the month's list is ignored.
    void chooseDay(int day);
    // Tomorrow's month in tomorrow's year gives tomorrow; otherwise the day is kept, clamped to the month.
    void chooseMonth(int month);
    // Tomorrow's year gives tomorrow; otherwise month and day are kept, the day clamped to the month.
    void chooseYear(int year);

    // Whether the date may be the target: from tomorrow up to the latest date.
    bool accepts(const QDate& date) const;
    // Takes the date when it is accepted; false, leaving the target as it was, otherwise.
    bool setTarget(const QDate& date);

private:
    QDate m_today;
    QDate m_target;
};
