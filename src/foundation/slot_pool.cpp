// The slot pool: chunks taken from the system on their own, a free list in each, and the chunk's return when it empties.
#include "foundation/slot_pool.h"

#include "platform/memory_pages.h"

#include <new>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#define RKV_SLOT_POOL_MAPS 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RKV_SLOT_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RKV_SLOT_POOL_ASAN 1
#endif
#endif

#if defined(RKV_SLOT_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A place not handed out is marked unreadable for the address sanitizer, so that a record used after its release is
// caught as it would be on the general heap.
inline void markFree(void* at, size_t bytes)
{
#if defined(RKV_SLOT_POOL_ASAN)
    ASAN_POISON_MEMORY_REGION(at, bytes);
#else
    (void)at;
    (void)bytes;
#endif
}

inline void markInUse(void* at, size_t bytes)
{
#if defined(RKV_SLOT_POOL_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#else
    (void)at;
    (void)bytes;
#endif
}


}  // namespace

struct SlotPool::Supply {
    struct Region {
        char* at = nullptr;
        size_t bytes = 0;
    };
    struct Given {
        void* at = nullptr;
        bool largePages = false;
    };
    // The chunks of the pool's own kind, and the kept ones apart: a region advised for large pages keeps the
    // advice for every chunk cut from it.
    struct Side {
        std::vector<Given> given;  // chunks given back, their pages with the system: the next chunks taken
        char* next = nullptr;      // the newest region's first chunk not yet taken
        char* end = nullptr;
        bool largePages = false;   // the newest region's pages
    };
    std::mutex mutex;
    std::vector<Region> regions;
    Side sides[2];
};

struct SlotPool::Chunk {
    Chunk* previous = nullptr;
    Chunk* next = nullptr;
    void* freeList = nullptr;  // given-back places, each holding the next one's address
    uint32_t live = 0;         // places handed out
    Chunk* previousHeld = nullptr;
    Chunk* nextHeld = nullptr;
    uint32_t used = 0;         // places ever handed out from the chunk's fresh end
    bool partial = false;      // on the list of chunks with a free place
    bool largePages = false;   // the system agreed to back it with large pages
    bool kept = false;         // taken under KeptRecordsHere
};

namespace {
thread_local int t_keptRecordScopes = 0;
}  // namespace

SlotPool::KeptRecordsHere::KeptRecordsHere()
{
    ++t_keptRecordScopes;
}

SlotPool::KeptRecordsHere::~KeptRecordsHere()
{
    --t_keptRecordScopes;
}

bool SlotPool::KeptRecordsHere::held()
{
    return t_keptRecordScopes > 0;
}

bool SlotPool::adviseLargePages(void* chunk, size_t bytes) noexcept
{
    return memory_pages::adviseLarge(chunk, bytes);
}

SlotPool::SlotPool(size_t slotBytes, Pages pages, PageAdvice advice)
    : m_chunkBytes(pages == Pages::Large ? kLargeChunkBytes : kChunkBytes),
      m_pages(pages),
      m_advice(advice),
      m_supply(new Supply)
{
    // Every place holds at least the free list's link and is aligned for the records a class keeps here.
    const size_t align = alignof(std::max_align_t) < 8 ? alignof(std::max_align_t) : 8;
    m_slotBytes = ((slotBytes < sizeof(void*) ? sizeof(void*) : slotBytes) + align - 1) / align * align;
    m_firstSlotOffset = (sizeof(Chunk) + 63) / 64 * 64;
    m_slotsPerChunk = uint32_t((m_chunkBytes - m_firstSlotOffset) / m_slotBytes);
}

SlotPool::~SlotPool()
{
    // Pools live as long as the program; one freed with records still out keeps their chunks.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Chunk*& partial : m_partial)
            while (partial) {
                Chunk* chunk = partial;
                unlinkPartial(chunk);
                if (chunk->live == 0)
                    giveBack(chunk);
            }
#if defined(RKV_SLOT_POOL_MAPS)
        if (m_chunks == 0)
            for (const Supply::Region& region : m_supply->regions)
                memory_pages::release(region.at, region.bytes);
#endif
    }
    delete m_supply;
}

SlotPool::Chunk* SlotPool::makeChunk(bool kept) const
{
    void* memory = nullptr;
    bool largePages = false;
    const bool advised = !kept && m_pages == Pages::Large && m_advice;
#if defined(RKV_SLOT_POOL_MAPS)
    {
        std::lock_guard<std::mutex> lock(m_supply->mutex);
        Supply::Side& side = m_supply->sides[kept ? 1 : 0];
        if (!side.given.empty()) {
            memory = side.given.back().at;
            largePages = side.given.back().largePages;
            side.given.pop_back();
        } else {
            if (side.next == side.end) {
                const size_t bytes = kChunksInRegion * m_chunkBytes;
                char* region = static_cast<char*>(memory_pages::reserveAligned(bytes, m_chunkBytes));
                m_supply->regions.push_back({region, bytes});
                side.next = region;
                side.end = region + bytes;
                // Asked before any chunk of the region is first written, so that its first touch already takes a
                // large page. A refusal (no large pages on this system, or none left) leaves ordinary chunks that
                // work the same.
                side.largePages = advised && m_advice(region, bytes);
            }
            memory = side.next;
            largePages = side.largePages;
            side.next += m_chunkBytes;
        }
    }
#else
    memory = ::operator new(m_chunkBytes, std::align_val_t(m_chunkBytes));
    largePages = advised && m_advice(memory, m_chunkBytes);
#endif
    auto* chunk = new (memory) Chunk;
    chunk->largePages = largePages;
    chunk->kept = kept;
    markFree(static_cast<char*>(memory) + m_firstSlotOffset, m_chunkBytes - m_firstSlotOffset);
    return chunk;
}

void SlotPool::giveChunkMemory(Chunk* chunk) const noexcept
{
    const bool largePages = chunk->largePages;
    const bool kept = chunk->kept;
    markInUse(reinterpret_cast<char*>(chunk) + m_firstSlotOffset, m_chunkBytes - m_firstSlotOffset);
    chunk->~Chunk();
#if defined(RKV_SLOT_POOL_MAPS)
    // The pages go back to the system now; the place stays the pool's, for its next chunk of the same side.
    memory_pages::dropContents(chunk, m_chunkBytes);
    try {
        std::lock_guard<std::mutex> lock(m_supply->mutex);
        m_supply->sides[kept ? 1 : 0].given.push_back({chunk, largePages});
    } catch (...) {
        // No room to note the place: it stays unused, its pages already with the system.
    }
#else
    (void)largePages;
    (void)kept;
    ::operator delete(chunk, std::align_val_t(m_chunkBytes));
#endif
}

void SlotPool::holdChunk(Chunk* chunk)
{
    chunk->nextHeld = m_all;
    if (m_all)
        m_all->previousHeld = chunk;
    m_all = chunk;
    ++m_chunks;
    if (chunk->largePages)
        ++m_largePageChunks;
    linkPartial(chunk);
}

void SlotPool::giveBack(Chunk* chunk) noexcept
{
    if (chunk->previousHeld)
        chunk->previousHeld->nextHeld = chunk->nextHeld;
    else
        m_all = chunk->nextHeld;
    if (chunk->nextHeld)
        chunk->nextHeld->previousHeld = chunk->previousHeld;
    if (chunk->largePages)
        --m_largePageChunks;
    --m_chunks;
    giveChunkMemory(chunk);
}

void SlotPool::linkPartial(Chunk* chunk)
{
    Chunk*& partial = m_partial[chunk->kept ? 1 : 0];
    chunk->previous = nullptr;
    chunk->next = partial;
    if (partial)
        partial->previous = chunk;
    partial = chunk;
    chunk->partial = true;
}

void SlotPool::unlinkPartial(Chunk* chunk)
{
    if (chunk->previous)
        chunk->previous->next = chunk->next;
    else
        m_partial[chunk->kept ? 1 : 0] = chunk->next;
    if (chunk->next)
        chunk->next->previous = chunk->previous;
    chunk->previous = chunk->next = nullptr;
    chunk->partial = false;
}

void* SlotPool::allocate()
{
    void* slot = nullptr;
    allocate(&slot, 1);
    return slot;
}

bool SlotPool::takesKept() const
{
    return m_pages == Pages::Large && KeptRecordsHere::held();
}

void SlotPool::allocate(void** places, size_t count)
{
    size_t taken = 0;
    const bool kept = takesKept();
    Chunk*& partial = m_partial[kept ? 1 : 0];
    std::unique_lock<std::mutex> lock(m_mutex);
    while (taken < count) {
        Chunk* chunk = partial;
        if (!chunk) {
            // Made with the lock let go, so that the threads taking places from the other chunks meanwhile do not
            // wait on its first touch.
            lock.unlock();
            Chunk* made = nullptr;
            try {
                made = makeChunk(kept);
            } catch (...) {
                for (size_t i = 0; i < taken; ++i)
                    release(places[i]);
                throw;
            }
            lock.lock();
            if (partial) {
                // Another thread's chunk (or a place given back) came meanwhile: this one goes back, so that threads
                // that found the pool full at once leave no chunks behind them holding a few records each.
                lock.unlock();
                giveChunkMemory(made);  // a made chunk the pool never held
                lock.lock();
                continue;
            }
            holdChunk(made);
            continue;
        }
        while (taken < count && chunk->live < m_slotsPerChunk) {
            void* slot;
            if (chunk->freeList) {
                slot = chunk->freeList;
                markInUse(slot, m_slotBytes);
                chunk->freeList = *static_cast<void**>(slot);
            } else {
                slot = reinterpret_cast<char*>(chunk) + m_firstSlotOffset + size_t(chunk->used) * m_slotBytes;
                ++chunk->used;
                markInUse(slot, m_slotBytes);
            }
            ++chunk->live;
            ++m_live;
            places[taken++] = slot;
        }
        if (chunk->live == m_slotsPerChunk)
            unlinkPartial(chunk);
    }
}

void SlotPool::release(void* slot) noexcept
{
    if (!slot)
        return;
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(slot) & ~uintptr_t(m_chunkBytes - 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool wasFull = chunk->live == m_slotsPerChunk;
    --chunk->live;
    --m_live;
    if (chunk->live == 0) {
        // The last record of the chunk: it goes back whole, so a season's freed records leave no holes.
        if (chunk->partial)
            unlinkPartial(chunk);
        giveBack(chunk);
        return;
    }
    *static_cast<void**>(slot) = chunk->freeList;
    chunk->freeList = slot;
    markFree(slot, m_slotBytes);
    // A chunk that had no room is filled again before a fresh one is taken.
    if (wasFull)
        linkPartial(chunk);
}

size_t SlotPool::liveSlots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_live;
}

size_t SlotPool::heldBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_chunks * m_chunkBytes;
}

size_t SlotPool::largePageChunks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_largePageChunks;
}

bool SlotPool::inKeptChunk(const void* place) const
{
    const auto* chunk =
        reinterpret_cast<const Chunk*>(reinterpret_cast<uintptr_t>(place) & ~uintptr_t(m_chunkBytes - 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    return chunk->kept;
}

bool SlotPool::holds(const void* place) const
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(place);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Chunk* chunk = m_all; chunk; chunk = chunk->nextHeld) {
        const uintptr_t from = reinterpret_cast<uintptr_t>(chunk);
        if (at >= from + m_firstSlotOffset && at < from + m_chunkBytes)
            return true;
    }
    return false;
}
