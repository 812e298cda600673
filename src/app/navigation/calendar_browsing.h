// The calendar panel's third row: which later day the user browses to with the two day buttons, and what the row
// then shows.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

// The offset of the browsed day: days after yesterday, so 2 is tomorrow, the first day the row shows.
constexpr int kFirstBrowsedOffset = 2;
// The furthest offset the row reaches (the bar keeps it in 16 bits); the next-day button stops there.
constexpr int kLastBrowsedOffset = 0xFFFF;

// The offset after the next-day button (one more, up to the last) and after the previous-day button (one less,
// not below tomorrow's).
int nextBrowsedOffset(int offset);
int previousBrowsedOffset(int offset);

// What the row shows for an offset: the date (today + offset - 1), its caption ("Tomorrow" for tomorrow, else the
// date as numbers) and whether the previous-day button can be pressed (not on tomorrow).
struct BrowsedDay
{
    QDate date;
    QString caption;
    bool previousEnabled = false;
};
BrowsedDay browsedDay(int offset, const QDate& today);
