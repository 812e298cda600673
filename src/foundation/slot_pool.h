// A pool of fixed-size records in chunks of their own, apart from the general heap, each chunk going back to the
// system whole once its last record is freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

// Records that a season makes by the hundred thousand and frees all at once at its end (a game's box-score lines)
// would, one by one from the general heap, lie between the records the same days add for good (season lines,
// transactions, messages), and their freed places would stay resident as holes among those. Kept here, the
// history packs densely and the season's records leave nothing behind. Safe to use from several threads at once.
class SlotPool
{
public:
    // Each chunk's bytes: a power of two, and its place in memory a multiple of it.
    static constexpr size_t kChunkBytes = size_t(1) << 20;

    explicit SlotPool(size_t slotBytes);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Room for one record of the pool's size; throws std::bad_alloc when the system gives no memory.
    void* allocate();
    // Gives back a place allocate() handed out (null is ignored).
    void release(void* slot) noexcept;

    size_t slotBytes() const { return m_slotBytes; }
    // The records handed out and not yet given back, and the bytes the pool holds from the system.
    size_t liveSlots() const;
    size_t heldBytes() const;

private:
    struct Chunk;
    Chunk* newChunk();
    void unlinkPartial(Chunk* chunk);
    void linkPartial(Chunk* chunk);

    size_t m_slotBytes;
    uint32_t m_slotsPerChunk;
    size_t m_firstSlotOffset;
    mutable std::mutex m_mutex;
    Chunk* m_partial = nullptr;  // chunks with a free place, the one to fill first at the head
    size_t m_chunks = 0;
    size_t m_live = 0;
};
