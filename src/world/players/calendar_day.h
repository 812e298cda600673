// The parts of a date that the players' daily routines read, taken apart once a day rather than per player.
#pragma once

#include <QtCore/QDate>

// The daily pass asks the same few parts of the same date for every player and routine; taking a date apart
// walks the calendar, so the parts of the last date asked are kept and handed out again while it stays the day.
struct CalendarDay {
    qint64 julianDay = 0;
    bool valid = false;
    int month = 0;
    int dayOfMonth = 0;
    int dayOfWeek = 0;
    int daysInYear = 0;
    bool monthEnd = false;  // the last day of its month

    static CalendarDay of(const QDate& date)
    {
        CalendarDay parts;
        parts.julianDay = date.toJulianDay();
        parts.valid = date.isValid();
        if (parts.valid) {
            int year = 0;
            date.getDate(&year, &parts.month, &parts.dayOfMonth);
            parts.dayOfWeek = date.dayOfWeek();
            parts.daysInYear = QDate::isLeapYear(year) ? 366 : 365;
            parts.monthEnd = parts.dayOfMonth == date.daysInMonth();
        }
        return parts;
    }
};

// The parts of the date, from a memory of the last date asked (one for the program: the day advance runs on the
// main thread). The answer stands until another date is asked: a routine that calls others keeps a copy.
inline const CalendarDay& calendarDayOf(const QDate& date)
{
    static CalendarDay memory = CalendarDay::of(QDate());
    if (memory.julianDay != date.toJulianDay())
        memory = CalendarDay::of(date);
    return memory;
}
