// Guards for reading world files: counts that cannot exceed what the stream still holds.
#pragma once

#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QIODevice>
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

// Reads a date; a read past the end comes out invalid (the stream alone would give day 0 of the
// Julian calendar, which is a valid date).
inline QDate readDate(QDataStream& in)
{
    QDate date;
    in >> date;
    return streamOk(in) ? date : QDate();
}
