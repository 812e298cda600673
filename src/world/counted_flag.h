// CountedFlag: a yes/no field that counts its changes, so that a list kept by it knows when to take itself again.
#pragma once

#include "world/person.h"

#include <QtCore/QDataStream>
#include <cstdint>

// A flag that reads and compares as the bool it holds; each change (and each flag made or copied set) adds one to
// *Changes.
template <uint64_t* Changes>
class CountedFlag
{
public:
    CountedFlag(bool value = false) : m_value(value)  // NOLINT: reads and is written as a plain bool
    {
        if (m_value)
            countRecordChange(*Changes);
    }
    CountedFlag(const CountedFlag& other) : CountedFlag(other.m_value) {}
    CountedFlag& operator=(bool value)
    {
        if (value != m_value) {
            m_value = value;
            countRecordChange(*Changes);
        }
        return *this;
    }
    CountedFlag& operator=(const CountedFlag& other) { return *this = other.m_value; }
    operator bool() const { return m_value; }

private:
    bool m_value;
};

// Stored as the bool it holds.
template <uint64_t* Changes>
QDataStream& operator>>(QDataStream& in, CountedFlag<Changes>& flag)
{
    bool value = false;
    in >> value;
    flag = value;
    return in;
}
template <uint64_t* Changes>
QDataStream& operator<<(QDataStream& out, const CountedFlag<Changes>& flag)
{
    return out << bool(flag);
}
