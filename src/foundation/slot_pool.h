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
    // A large-page pool's chunk: one large page of the processor, on a multiple of its size.
    static constexpr size_t kLargeChunkBytes = size_t(2) << 20;

    // The chunks are cut from regions of this many chunks, each taken from the system at once: a load that fills a
    // hundred chunks on a dozen threads then changes the program's memory map a few times, not four times a chunk
    // (each change waits for every page fault in flight, and stops the new ones meanwhile). A chunk given back
    // returns its pages to the system and keeps its place in the region for the pool's next chunk.
    static constexpr size_t kChunksInRegion = 32;

    // Ordinary chunks, or chunks the system is asked to back with large pages: records read every day by the
    // thousand (the players' records) then cost one entry of the processor's address cache per chunk instead of
    // one per 4 KiB page. Where the system has no large pages the request fails and the chunk stays ordinary.
    enum class Pages { Ordinary, Large };
    // How a large-page pool's region is asked for its pages, once, before any of its chunks is used: true when the
    // system took the request.
    using PageAdvice = bool (*)(void* region, size_t bytes);
    static bool adviseLargePages(void* chunk, size_t bytes) noexcept;

    // While one is held on a thread, the records the thread takes from a large-page pool come from chunks of their
    // own on the system's ordinary pages: records kept for good that no day reads (a load's retired players and
    // their season lines), which large pages do not speed up and whose first touch of each large page makes the
    // load wait while the system gathers it. An ordinary pool is not changed by it.
    class KeptRecordsHere
    {
    public:
        KeptRecordsHere();
        ~KeptRecordsHere();
        KeptRecordsHere(const KeptRecordsHere&) = delete;
        KeptRecordsHere& operator=(const KeptRecordsHere&) = delete;
        // Whether one is held on the calling thread.
        static bool held();
    };

    explicit SlotPool(size_t slotBytes, Pages pages = Pages::Ordinary, PageAdvice advice = &SlotPool::adviseLargePages);
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Room for one record of the pool's size; throws std::bad_alloc when the system gives no memory.
    void* allocate();
    // Room for `count` records at once, into places[0..count): one turn of the lock for all of them, for the loads
    // that read records by the hundred thousand on several threads. Throws std::bad_alloc (nothing taken) when the
    // system gives no memory.
    void allocate(void** places, size_t count);
    // Gives back a place allocate() handed out (null is ignored).
    void release(void* slot) noexcept;

    size_t slotBytes() const { return m_slotBytes; }
    size_t chunkBytes() const { return m_chunkBytes; }
    // The records handed out and not yet given back, and the bytes the pool holds from the system.
    size_t liveSlots() const;
    size_t heldBytes() const;
    // The chunks held whose large pages the system agreed to (0 for an ordinary pool).
    size_t largePageChunks() const;
    // Whether a place lies in one of the pool's chunks (a walk over them: for checks, not for the day's work).
    bool holds(const void* place) const;
    // Whether a place the pool handed out lies in a chunk taken under KeptRecordsHere (for checks).
    bool inKeptChunk(const void* place) const;

private:
    struct Chunk;
    struct Supply;
    // A chunk's memory made ready (taken, advised, its header written): the first touch of a large page clears two
    // megabytes, which is done outside the lock so that the other threads taking records do not wait on it. A kept
    // chunk comes from regions never advised.
    Chunk* makeChunk(bool kept) const;
    // Whether the calling thread takes its records from the kept chunks: under KeptRecordsHere, in a large-page pool.
    bool takesKept() const;
    // A chunk's pages back to the system, and its place to the supply (a chunk given back, or one made that the pool
    // never held).
    void giveChunkMemory(Chunk* chunk) const noexcept;
    // Takes a made chunk into the pool's lists; under the lock.
    void holdChunk(Chunk* chunk);
    void unlinkPartial(Chunk* chunk);
    void linkPartial(Chunk* chunk);
    void giveBack(Chunk* chunk) noexcept;

    size_t m_slotBytes;
    size_t m_chunkBytes;
    Pages m_pages;
    PageAdvice m_advice;
    uint32_t m_slotsPerChunk;
    size_t m_firstSlotOffset;
    Supply* m_supply;  // the regions and the places of the chunks given back; under a lock of its own
    mutable std::mutex m_mutex;
    Chunk* m_partial[2] = {};    // chunks with a free place, the one to fill first at the head; [1] the kept ones
    Chunk* m_all = nullptr;      // every chunk held
    size_t m_chunks = 0;
    size_t m_largePageChunks = 0;
    size_t m_live = 0;
};
