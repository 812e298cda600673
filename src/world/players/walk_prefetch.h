// Read-ahead hints for the day's walks over lists of pointers whose every entry is read once.
#pragma once

#include <QtCore/QList>

// A walk over a long list of pointers to records spread over the heap (the staff, a draft pool, the players) waits
// for each record in turn: the next address is known only once the list is read, and the processor does not
// guess it. These ask for the records a few entries ahead instead, so that several reads are under way at once.
// Hints only: nothing is written, an entry that moves or goes is simply read as before.
namespace walk_prefetch {

// How many entries ahead a walk asks: far enough to cover a read from memory at a few nanoseconds an entry.
constexpr int kAhead = 8;

// Asks for the given members (pointers to data members of the record or of its base) of the record kAhead entries
// past `place`, when there is one.
template <typename T, typename... Fields>
inline void members(const QList<T*>& list, int place, Fields... fields)
{
    const int at = place + kAhead;
    if (at >= list.size())
        return;
    if (const T* record = list.at(at))
        (__builtin_prefetch(&(record->*fields)), ...);
}

}  // namespace walk_prefetch
