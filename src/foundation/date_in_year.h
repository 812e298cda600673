// A date moved into another year with its month and day kept.
#pragma once

#include <QtCore/QDate>

#include <algorithm>

// The same month and day in `year`; 29 February becomes the 28th in a year without it, so the date is kept
// rather than lost as an invalid one. An invalid date stays invalid.
inline QDate dateInYear(const QDate& date, int year)
{
    if (!date.isValid())
        return date;
    return QDate(year, date.month(), std::min(date.day(), QDate(year, date.month(), 1).daysInMonth()));
}
