// Guards for reading world files: counts that cannot exceed what the stream still holds.
#pragma once

#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QIODevice>
#include <algorithm>
#include <cstdint>

// Reads a signed 32-bit count. A negative count, or one larger than the bytes left in the stream could
// hold at minBytesPerItem each, marks the stream as corrupt and yields 0, so a damaged file never makes
// the reader allocate for billions of records. On a sequential device only the sign is checked.
inline int32_t readCount(QDataStream& in, int64_t minBytesPerItem = 1)
{
    int32_t count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return 0;
    if (count < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    QIODevice* device = in.device();
    if (device && !device->isSequential() && minBytesPerItem > 0) {
        const int64_t left = device->bytesAvailable();
        if (int64_t(count) * minBytesPerItem > left) {
            in.setStatus(QDataStream::ReadCorruptData);
            return 0;
        }
    }
    return count;
}

// True while nothing has gone wrong reading or writing the stream.
inline bool streamOk(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

// The years a date read from a file may lie in. A year outside them is brought to the nearer end before
// anything takes differences of years or days (an age, the days to a game), so no such difference can
// overflow, whatever a damaged file holds.
constexpr int kFirstFileYear = 1;
constexpr int kLastFileYear = 9999;

inline int32_t clampedFileYear(int64_t year)
{
    return int32_t(year < kFirstFileYear ? kFirstFileYear : (year > kLastFileYear ? kLastFileYear : year));
}

// A date of the year, month and day a file holds, its year clamped; a month or day that is no date of it
// comes out invalid, as QDate gives it.
inline QDate dateFromFile(int32_t year, int32_t month, int32_t day)
{
    return QDate(clampedFileYear(year), month, day);
}

// A date read whole from a file (a day number), its year clamped as dateFromFile clamps it.
inline QDate clampedFileDate(const QDate& date)
{
    if (!date.isValid())
        return date;
    const int year = date.year();
    if (year >= kFirstFileYear && year <= kLastFileYear)
        return date;
    // The day of the same month and day in the nearer allowed year (29 February goes to the 28th).
    const int clampedYear = clampedFileYear(year);
    const QDate first(clampedYear, date.month(), 1);
    return QDate(clampedYear, date.month(), std::min(date.day(), first.daysInMonth()));
}

// Reads a date; a read past the end comes out invalid (the stream alone would give day 0 of the
// Julian calendar, which is a valid date), a year far out of the calendar is clamped.
inline QDate readDate(QDataStream& in)
{
    QDate date;
    in >> date;
    return streamOk(in) ? clampedFileDate(date) : QDate();
}
