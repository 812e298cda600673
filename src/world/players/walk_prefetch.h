// Read-ahead hints for the day's walks: the records a few entries ahead, and where a list's block and its entries lie.
#pragma once

#include <QtCore/QArrayData>
#include <QtCore/QList>

#include <cstddef>
#include <cstring>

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

// Where a Qt container's shared block lies, read from the container's own bytes (one pointer) without reading the
// block, so that a hint for the block need not wait for it.
template <typename Container>
inline const char* blockOf(const Container& container)
{
    static_assert(sizeof(Container) == sizeof(void*), "the container holds one pointer to its shared block");
    const char* block = nullptr;
    std::memcpy(&block, &container, sizeof block);
    return block;
}

// Where entry `index` of a vector's block lies, without reading the block: a hint past the list's end is harmless.
template <typename Vector>
inline const char* entryInBlock(const Vector& vector, int index)
{
    return blockOf(vector) + sizeof(QArrayData) + size_t(index) * sizeof(typename Vector::value_type);
}

// A walk over a list of boards that sorts the ones left unsorted, at entry i: the board two stages ahead, and of a
// nearer one left unsorted the block of its places, so that neither the test of its mark nor its sort waits on them.
template <typename Board>
inline void unsortedBoardsAhead(const QList<Board*>& list, int i)
{
    constexpr int kStage = 8;
    const int count = list.size();
    if (i + 2 * kStage < count)
        __builtin_prefetch(list.at(i + 2 * kStage));
    if (i + kStage < count)
        if (const Board* near = list.at(i + kStage); near && !near->sorted) {
            const char* block = blockOf(near->holders);
            __builtin_prefetch(block);
            __builtin_prefetch(block + 64);
        }
}

}  // namespace walk_prefetch
