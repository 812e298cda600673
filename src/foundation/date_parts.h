// The year of a date without the calendar call behind QDate::year(), for the checks that read birth years often.
#pragma once

#include <QtCore/QDate>

namespace date_parts {

// The Julian days whose year is worked out here (about the years 763 to 3227); any other day, an invalid date
// among them, is left to QDate::year(). Every day of the span is checked against QDate::year() by the tests.
constexpr qint64 kFirstQuickDay = 2000000;
constexpr qint64 kLastQuickDay = 2900000;

// QDate::year(): the Gregorian year of the Julian day, by the day-number arithmetic the calendar uses (every term
// is positive over the span, so the integer divisions round down as the arithmetic needs).
inline int yearOf(const QDate& date)
{
    const qint64 jd = date.toJulianDay();
    if (jd < kFirstQuickDay || jd > kLastQuickDay)
        return date.year();
    const qint64 a = jd + 32044;
    const qint64 b = (4 * a + 3) / 146097;
    const qint64 c = a - 146097 * b / 4;
    const qint64 d = (4 * c + 3) / 1461;
    const qint64 e = c - 1461 * d / 4;
    const qint64 m = (5 * e + 2) / 153;
    return int(100 * b + d - 4800 + m / 10);
}

}  // namespace date_parts
