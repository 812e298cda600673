// The slot pool: places handed out and given back, reuse before a fresh chunk, a chunk's return once it empties, the
// large-page kind and its fallback, the kept records' chunks apart from it, and the sanitizer's marks on places not
// handed out.
#include "foundation/slot_pool.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define RKV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RKV_TEST_ASAN 1
#endif
#endif
#if defined(RKV_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

struct PooledRecord {
    double value = 0.0;
    uint16_t counters[30] = {};
};

uintptr_t chunkOfSlot(const void* slot)
{
    return reinterpret_cast<uintptr_t>(slot) & ~uintptr_t(SlotPool::kChunkBytes - 1);
}

TEST(SlotPool, HandsOutDistinctAlignedPlacesOfTheRecordsSize)
{
    SlotPool pool(sizeof(PooledRecord));
    EXPECT_EQ(pool.slotBytes() % 8, 0u);
    EXPECT_GE(pool.slotBytes(), sizeof(PooledRecord));
    std::set<void*> seen;
    std::vector<void*> handed;
    for (int i = 0; i < 100; ++i) {
        void* slot = pool.allocate();
        ASSERT_EQ(reinterpret_cast<uintptr_t>(slot) % alignof(PooledRecord), 0u);
        // Each place is written whole: a place that overlapped another would spoil it.
        std::memset(slot, i, sizeof(PooledRecord));
        EXPECT_TRUE(seen.insert(slot).second);
        handed.push_back(slot);
    }
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(handed[size_t(i)])[sizeof(PooledRecord) - 1], static_cast<unsigned char>(i));
    EXPECT_EQ(pool.liveSlots(), 100u);
    EXPECT_EQ(pool.heldBytes(), SlotPool::kChunkBytes);
    for (void* slot : handed)
        pool.release(slot);
    EXPECT_EQ(pool.liveSlots(), 0u);
}

TEST(SlotPool, AGivenBackPlaceIsHandedOutAgainBeforeAFreshOne)
{
    SlotPool pool(sizeof(PooledRecord));
    void* keep = pool.allocate();
    void* first = pool.allocate();
    void* second = pool.allocate();
    pool.release(first);
    EXPECT_EQ(pool.allocate(), first);
    pool.release(second);
    pool.release(first);
    pool.release(keep);
    pool.release(nullptr);  // ignored
    EXPECT_EQ(pool.liveSlots(), 0u);
}

TEST(SlotPool, AChunkGoesBackWholeWhenItsLastRecordGoesAndAFullOneIsRefilledFirst)
{
    SlotPool pool(sizeof(PooledRecord));
    const size_t perChunk = SlotPool::kChunkBytes / pool.slotBytes();
    std::vector<void*> handed;
    // Two chunks and some: the first two fill before a third is taken.
    while (pool.heldBytes() < 3 * SlotPool::kChunkBytes)
        handed.push_back(pool.allocate());
    ASSERT_GT(handed.size(), 2 * (perChunk - 1));
    const uintptr_t firstChunk = chunkOfSlot(handed.front());
    const uintptr_t thirdChunk = chunkOfSlot(handed.back());
    ASSERT_NE(firstChunk, thirdChunk);

    // A place freed in the full first chunk is taken again before the third chunk's fresh room.
    void* freed = handed[5];
    pool.release(freed);
    EXPECT_EQ(pool.allocate(), freed);

    // Every record of the first chunk freed: the chunk goes, the others stay.
    std::vector<void*> rest;
    for (void* slot : handed)
        if (chunkOfSlot(slot) == firstChunk)
            pool.release(slot);
        else
            rest.push_back(slot);
    EXPECT_EQ(pool.heldBytes(), 2 * SlotPool::kChunkBytes);
    EXPECT_EQ(pool.liveSlots(), rest.size());
    for (void* slot : rest)
        pool.release(slot);
    EXPECT_EQ(pool.heldBytes(), 0u);
    EXPECT_EQ(pool.liveSlots(), 0u);
}

TEST(SlotPool, ThreadsAllocatingAndGivingBackAtOnceKeepTheCountsExact)
{
    SlotPool pool(sizeof(PooledRecord));
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &kept, t] {
            for (int i = 0; i < kEach; ++i) {
                void* slot = pool.allocate();
                static_cast<PooledRecord*>(slot)->value = t;
                if (i % 3 == 0)
                    pool.release(slot);
                else
                    kept[size_t(t)].push_back(slot);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<void*> distinct;
    size_t total = 0;
    for (int t = 0; t < kThreads; ++t)
        for (void* slot : kept[size_t(t)]) {
            EXPECT_EQ(static_cast<PooledRecord*>(slot)->value, double(t));
            distinct.insert(slot);
            ++total;
        }
    EXPECT_EQ(distinct.size(), total);
    EXPECT_EQ(pool.liveSlots(), total);
    for (const std::vector<void*>& list : kept)
        for (void* slot : list)
            pool.release(slot);
    EXPECT_EQ(pool.heldBytes(), 0u);
}

// Room for many records at once: given-back places first, then the chunk's fresh end, then new chunks, each place
// distinct and counted, and every chunk back once all are given back.
TEST(SlotPool, ManyPlacesAtOnceFillGivenBackPlacesAndNewChunksInTurn)
{
    SlotPool pool(sizeof(PooledRecord));
    void* first = pool.allocate();
    void* second = pool.allocate();
    pool.release(first);
    const size_t perChunk = (SlotPool::kChunkBytes - 128) / pool.slotBytes();
    std::vector<void*> places(perChunk * 2 + 7);
    pool.allocate(places.data(), places.size());
    EXPECT_EQ(places.front(), first);
    std::set<void*> distinct(places.begin(), places.end());
    distinct.insert(second);
    EXPECT_EQ(distinct.size(), places.size() + 1);
    EXPECT_EQ(pool.liveSlots(), places.size() + 1);
    EXPECT_EQ(pool.heldBytes(), 3 * SlotPool::kChunkBytes);
    std::set<uintptr_t> chunks;
    for (void* place : places)
        chunks.insert(chunkOfSlot(place));
    EXPECT_EQ(chunks.size(), 3u);
    for (void* place : places)
        pool.release(place);
    pool.release(second);
    EXPECT_EQ(pool.liveSlots(), 0u);
    EXPECT_EQ(pool.heldBytes(), 0u);
}

// Threads taking places one and many at a time while others give theirs back, each new chunk made outside the lock:
// no place is handed out twice and the counts stay exact.
TEST(SlotPool, ThreadsTakingManyPlacesAtOnceKeepThePlacesDistinctAndTheCountsExact)
{
    SlotPool pool(sizeof(PooledRecord), SlotPool::Pages::Large);
    constexpr int kThreads = 6;
    constexpr int kRounds = 3000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &kept, t] {
            void* room[32];
            for (int round = 0; round < kRounds; ++round) {
                const size_t count = size_t(1 + (round * 7 + t) % 32);
                pool.allocate(room, count);
                for (size_t i = 0; i < count; ++i) {
                    static_cast<PooledRecord*>(room[i])->value = t;
                    if ((round + int(i)) % 4 == 0)
                        pool.release(room[i]);
                    else
                        kept[size_t(t)].push_back(room[i]);
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<void*> distinct;
    size_t total = 0;
    for (int t = 0; t < kThreads; ++t)
        for (void* slot : kept[size_t(t)]) {
            EXPECT_EQ(static_cast<PooledRecord*>(slot)->value, double(t));
            distinct.insert(slot);
            ++total;
        }
    EXPECT_EQ(distinct.size(), total);
    EXPECT_EQ(pool.liveSlots(), total);
    for (const std::vector<void*>& list : kept)
        for (void* slot : list)
            pool.release(slot);
    EXPECT_EQ(pool.liveSlots(), 0u);
    EXPECT_EQ(pool.heldBytes(), 0u);
}

// Threads that find the pool without room at the same moment each make a chunk outside the lock, and all but the
// first to come back give theirs back: a few records take one chunk, not one a thread.
TEST(SlotPool, ThreadsFindingNoRoomAtOnceLeaveOneChunk)
{
    SlotPool pool(sizeof(PooledRecord), SlotPool::Pages::Large);
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::vector<void*> taken(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&pool, &ready, &taken, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            taken[size_t(t)] = pool.allocate();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(pool.liveSlots(), size_t(kThreads));
    EXPECT_EQ(pool.heldBytes(), pool.chunkBytes());
    for (void* slot : taken)
        pool.release(slot);
    EXPECT_EQ(pool.heldBytes(), 0u);
}

// Advice stand-ins: the chunks they were asked for, and whether the system is said to agree.
struct AdviceLog {
    static inline std::vector<std::pair<uintptr_t, size_t>> asked;
    static bool agree(void* chunk, size_t bytes)
    {
        asked.emplace_back(reinterpret_cast<uintptr_t>(chunk), bytes);
        return true;
    }
    static bool refuse(void* chunk, size_t bytes)
    {
        asked.emplace_back(reinterpret_cast<uintptr_t>(chunk), bytes);
        return false;
    }
};

struct BigRecord {
    unsigned char bytes[1936];
};

TEST(SlotPool, ALargePagePoolTakesChunksOfALargePageOnItsOwnMultipleAndAsksForThemBeforeUse)
{
    AdviceLog::asked.clear();
    SlotPool pool(sizeof(BigRecord), SlotPool::Pages::Large, &AdviceLog::agree);
    EXPECT_EQ(pool.chunkBytes(), SlotPool::kLargeChunkBytes);
    const size_t perChunk = (SlotPool::kLargeChunkBytes - 64) / pool.slotBytes();
    std::vector<void*> handed;
    for (size_t i = 0; i < perChunk + 1; ++i) {
        void* slot = pool.allocate();
        std::memset(slot, int(i & 0xff), sizeof(BigRecord));
        handed.push_back(slot);
    }
    ASSERT_EQ(pool.heldBytes(), 2 * SlotPool::kLargeChunkBytes) << "a chunk holds " << perChunk << " records";
    ASSERT_EQ(AdviceLog::asked.size(), 1u) << "the region both chunks lie in is asked for once";
    const uintptr_t region = AdviceLog::asked[0].first;
    const size_t regionBytes = AdviceLog::asked[0].second;
    EXPECT_EQ(region % SlotPool::kLargeChunkBytes, 0u);
    EXPECT_EQ(regionBytes, SlotPool::kChunksInRegion * SlotPool::kLargeChunkBytes);
    EXPECT_EQ(pool.largePageChunks(), 2u);
    std::set<uintptr_t> chunks;
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_TRUE(pool.holds(handed[i]));
        EXPECT_EQ(static_cast<unsigned char*>(handed[i])[sizeof(BigRecord) - 1], static_cast<unsigned char>(i & 0xff));
        const uintptr_t chunk = reinterpret_cast<uintptr_t>(handed[i]) & ~uintptr_t(SlotPool::kLargeChunkBytes - 1);
        EXPECT_TRUE(chunk >= region && chunk + SlotPool::kLargeChunkBytes <= region + regionBytes);
        chunks.insert(chunk);
    }
    EXPECT_EQ(chunks.size(), 2u);
    BigRecord elsewhere{};
    EXPECT_FALSE(pool.holds(&elsewhere));

    // The last record of the second chunk freed: that chunk goes back whole, and a freed place in the first is
    // taken again before a fresh chunk is asked for.
    pool.release(handed.back());
    handed.pop_back();
    EXPECT_EQ(pool.heldBytes(), SlotPool::kLargeChunkBytes);
    EXPECT_EQ(pool.largePageChunks(), 1u);
    pool.release(handed[7]);
    EXPECT_EQ(pool.allocate(), handed[7]);
    EXPECT_EQ(AdviceLog::asked.size(), 1u);
    for (void* slot : handed)
        pool.release(slot);
    EXPECT_EQ(pool.heldBytes(), 0u);
    EXPECT_EQ(pool.largePageChunks(), 0u);
}

TEST(SlotPool, ALargePagePoolWhoseAdviceIsRefusedWorksOnOrdinaryPages)
{
    AdviceLog::asked.clear();
    SlotPool pool(sizeof(BigRecord), SlotPool::Pages::Large, &AdviceLog::refuse);
    std::vector<void*> handed;
    while (pool.heldBytes() < 2 * SlotPool::kLargeChunkBytes) {
        void* slot = pool.allocate();
        std::memset(slot, 0x5a, sizeof(BigRecord));
        handed.push_back(slot);
    }
    EXPECT_EQ(AdviceLog::asked.size(), 1u);
    EXPECT_EQ(pool.largePageChunks(), 0u) << "no chunk counts as backed by large pages";
    EXPECT_EQ(pool.liveSlots(), handed.size());
    for (void* slot : handed) {
        EXPECT_TRUE(pool.holds(slot));
        EXPECT_EQ(static_cast<unsigned char*>(slot)[100], 0x5a);
        pool.release(slot);
    }
    EXPECT_EQ(pool.heldBytes(), 0u);
}

#if defined(__linux__)
// Whether any page of [at, at + bytes) is in memory.
bool anyPageResident(const void* at, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    if (mincore(const_cast<void*>(at), bytes, resident.data()) != 0)
        return true;
    return std::any_of(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; });
}
#endif

// More chunks than a region holds: each region is asked for once, before its first chunk is used. A chunk given back
// has its pages back with the system, and its place is the next chunk's, which is whole and asked for nothing more.
TEST(SlotPool, ChunksAreCutFromRegionsAndAChunkGivenBackLeavesItsPlaceForTheNext)
{
    AdviceLog::asked.clear();
    SlotPool pool(sizeof(BigRecord), SlotPool::Pages::Large, &AdviceLog::agree);
    const size_t perChunk = (SlotPool::kLargeChunkBytes - 64) / pool.slotBytes();
    std::vector<std::vector<void*>> byChunk;
    // A chunk's records taken at once, one chunk after another.
    const auto fillChunk = [&] {
        std::vector<void*> places(perChunk);
        pool.allocate(places.data(), places.size());
        for (void* place : places)
            std::memset(place, 0x33, sizeof(BigRecord));
        return places;
    };
    for (size_t i = 0; i < SlotPool::kChunksInRegion + 1; ++i)
        byChunk.push_back(fillChunk());
    ASSERT_EQ(pool.heldBytes(), (SlotPool::kChunksInRegion + 1) * SlotPool::kLargeChunkBytes);
    ASSERT_EQ(AdviceLog::asked.size(), 2u) << "a region for the first chunks, a second for the last";
    const uintptr_t second = AdviceLog::asked[1].first;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(byChunk.back().front()) & ~uintptr_t(SlotPool::kLargeChunkBytes - 1), second);

    // The fifth chunk emptied: its pages go back, and the next chunk made takes its place.
    std::vector<void*>& fifth = byChunk[4];
    const uintptr_t place = reinterpret_cast<uintptr_t>(fifth.front()) & ~uintptr_t(SlotPool::kLargeChunkBytes - 1);
    for (void* slot : fifth)
        pool.release(slot);
    fifth.clear();
    EXPECT_EQ(pool.heldBytes(), SlotPool::kChunksInRegion * SlotPool::kLargeChunkBytes);
#if defined(__linux__)
    EXPECT_FALSE(anyPageResident(reinterpret_cast<void*>(place), SlotPool::kLargeChunkBytes))
        << "the emptied chunk's pages are back with the system";
#endif
    fifth = fillChunk();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(fifth.front()) & ~uintptr_t(SlotPool::kLargeChunkBytes - 1), place);
    EXPECT_EQ(pool.largePageChunks(), SlotPool::kChunksInRegion + 1);
    EXPECT_EQ(AdviceLog::asked.size(), 2u);
    for (const std::vector<void*>& places : byChunk)
        for (void* slot : places) {
            EXPECT_EQ(static_cast<unsigned char*>(slot)[sizeof(BigRecord) - 1], 0x33);
            pool.release(slot);
        }
    EXPECT_EQ(pool.heldBytes(), 0u);
    EXPECT_EQ(pool.liveSlots(), 0u);
}

// Records kept for good that no day reads (a load's retired players) take chunks of their own in a large-page pool,
// cut from regions never advised; the records taken outside stay on the advised chunks, and neither side's free
// places serve the other.
TEST(SlotPool, KeptRecordsTakeChunksOfTheirOwnThatAreNeverAskedForLargePages)
{
    AdviceLog::asked.clear();
    SlotPool pool(sizeof(BigRecord), SlotPool::Pages::Large, &AdviceLog::agree);
    const auto chunkOf = [](const void* place) {
        return reinterpret_cast<uintptr_t>(place) & ~uintptr_t(SlotPool::kLargeChunkBytes - 1);
    };
    void* walked = pool.allocate();
    ASSERT_EQ(AdviceLog::asked.size(), 1u);
    const uintptr_t advised = AdviceLog::asked[0].first;
    const size_t advisedBytes = AdviceLog::asked[0].second;
    std::vector<void*> kept;
    {
        const SlotPool::KeptRecordsHere scope;
        EXPECT_TRUE(SlotPool::KeptRecordsHere::held());
        for (int i = 0; i < 3; ++i) {
            kept.push_back(pool.allocate());
            std::memset(kept.back(), 0x33, sizeof(BigRecord));
        }
        void* many[4] = {};
        pool.allocate(many, 4);
        kept.insert(kept.end(), std::begin(many), std::end(many));
        // The thread beside holds no scope: its record is a walked one.
        void* besides = nullptr;
        std::thread([&pool, &besides] { besides = pool.allocate(); }).join();
        EXPECT_FALSE(pool.inKeptChunk(besides));
        EXPECT_EQ(chunkOf(besides), chunkOf(walked));
        pool.release(besides);
    }
    EXPECT_FALSE(SlotPool::KeptRecordsHere::held());
    EXPECT_EQ(AdviceLog::asked.size(), 1u) << "the kept chunks' region is never advised";
    EXPECT_EQ(pool.heldBytes(), 2 * SlotPool::kLargeChunkBytes);
    EXPECT_EQ(pool.largePageChunks(), 1u);
    EXPECT_EQ(pool.liveSlots(), 8u);
    EXPECT_FALSE(pool.inKeptChunk(walked));
    for (void* place : kept) {
        EXPECT_TRUE(pool.holds(place));
        EXPECT_TRUE(pool.inKeptChunk(place));
        EXPECT_EQ(chunkOf(place), chunkOf(kept.front()));
        EXPECT_FALSE(chunkOf(place) >= advised && chunkOf(place) < advised + advisedBytes);
    }
    EXPECT_NE(chunkOf(kept.front()), chunkOf(walked));

    // A kept place given back is taken again only under the scope; a walked record goes to the walked chunk.
    pool.release(kept[2]);
    void* next = pool.allocate();
    EXPECT_NE(next, kept[2]);
    EXPECT_EQ(chunkOf(next), chunkOf(walked));
    {
        const SlotPool::KeptRecordsHere scope;
        EXPECT_EQ(pool.allocate(), kept[2]);
    }
    // Every kept record gone: the kept chunk goes back whole, and a later kept one takes its place again.
    for (void* place : kept)
        pool.release(place);
    EXPECT_EQ(pool.heldBytes(), SlotPool::kLargeChunkBytes);
    {
        const SlotPool::KeptRecordsHere scope;
        void* again = pool.allocate();
        EXPECT_EQ(chunkOf(again), chunkOf(kept.front()));
        EXPECT_TRUE(pool.inKeptChunk(again));
        pool.release(again);
    }
    pool.release(next);
    pool.release(walked);
    EXPECT_EQ(pool.heldBytes(), 0u);
    EXPECT_EQ(pool.liveSlots(), 0u);
    EXPECT_EQ(AdviceLog::asked.size(), 1u);

    // An ordinary pool is the same under the scope.
    SlotPool ordinary(sizeof(BigRecord));
    const SlotPool::KeptRecordsHere scope;
    void* place = ordinary.allocate();
    EXPECT_FALSE(ordinary.inKeptChunk(place));
    ordinary.release(place);
}

TEST(SlotPool, AnOrdinaryPoolNeverAsksForLargePagesAndTheSystemsAnswerIsHarmless)
{
    AdviceLog::asked.clear();
    SlotPool ordinary(sizeof(BigRecord), SlotPool::Pages::Ordinary, &AdviceLog::agree);
    void* slot = ordinary.allocate();
    EXPECT_TRUE(AdviceLog::asked.empty());
    EXPECT_EQ(ordinary.chunkBytes(), SlotPool::kChunkBytes);
    EXPECT_EQ(ordinary.largePageChunks(), 0u);
    ordinary.release(slot);

    // The system's own answer, whatever it is here (large pages on request, always, or none at all).
    SlotPool large(sizeof(BigRecord), SlotPool::Pages::Large);
    std::vector<void*> handed;
    for (int i = 0; i < 2000; ++i) {
        handed.push_back(large.allocate());
        std::memset(handed.back(), i & 0xff, sizeof(BigRecord));
    }
    EXPECT_LE(large.largePageChunks(), large.heldBytes() / SlotPool::kLargeChunkBytes);
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(handed[size_t(i)])[0], static_cast<unsigned char>(i & 0xff));
    for (void* place : handed)
        large.release(place);
    EXPECT_EQ(large.heldBytes(), 0u);
}

TEST(SlotPool, PlacesNotHandedOutAreMarkedUnreadableForTheSanitizer)
{
#if defined(RKV_TEST_ASAN)
    for (SlotPool::Pages pages : {SlotPool::Pages::Ordinary, SlotPool::Pages::Large}) {
        SlotPool pool(sizeof(BigRecord), pages, &AdviceLog::refuse);
        char* first = static_cast<char*>(pool.allocate());
        char* second = static_cast<char*>(pool.allocate());
        EXPECT_EQ(__asan_region_is_poisoned(first, sizeof(BigRecord)), nullptr) << "a place handed out is whole";
        EXPECT_EQ(__asan_region_is_poisoned(second, sizeof(BigRecord)), nullptr);
        EXPECT_TRUE(__asan_address_is_poisoned(second + pool.slotBytes())) << "the fresh room after it is not";
        pool.release(first);
        EXPECT_TRUE(__asan_address_is_poisoned(first)) << "a place given back is unreadable";
        EXPECT_TRUE(__asan_address_is_poisoned(first + sizeof(BigRecord) - 1));
        EXPECT_EQ(static_cast<char*>(pool.allocate()), first);
        EXPECT_EQ(__asan_region_is_poisoned(first, sizeof(BigRecord)), nullptr) << "and whole again when reused";
        pool.release(first);
        pool.release(second);
        EXPECT_EQ(pool.heldBytes(), 0u);
    }
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}

}  // namespace
