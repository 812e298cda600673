// The int lists of the trade records: an int32 count, then the ints.
#pragma once

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <cstdint>

template <class IntList>
void writeTradeIntList(QDataStream& out, const IntList& list)
{
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}

// Replaces the list by the one in the stream (or a record reader of it); a count that the stream cannot hold marks
// it damaged.
template <class In, class IntList>
void readTradeIntList(In& in, IntList& list)
{
    list.clear();
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        list.append(value);
    }
}
