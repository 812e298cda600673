// A copy of a few UTF-16 characters made inline: the play-by-play writes its names and short runs by the thousand.
#pragma once

#include <QtCore/QChar>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies count characters (none for 0) to to from from; the two do not overlap. Up to sixteen characters are moved
// in at most two overlapping loads and stores of a fixed size each, which the compiler writes out without a call;
// a longer run goes to memcpy.
inline void copyChars(QChar* to, const QChar* from, int count)
{
    char* const d = reinterpret_cast<char*>(to);
    const char* const s = reinterpret_cast<const char*>(from);
    const size_t bytes = size_t(count) * sizeof(QChar);
    if (bytes >= 16) {
        if (bytes > 32) {
            std::memcpy(d, s, bytes);
            return;
        }
        std::memcpy(d, s, 16);
        std::memcpy(d + bytes - 16, s + bytes - 16, 16);
        return;
    }
    if (bytes >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + bytes - 8, s + bytes - 8, 8);
        return;
    }
    if (bytes >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + bytes - 4, s + bytes - 4, 4);
        return;
    }
    if (bytes != 0)
        std::memcpy(d, s, 2);
}
