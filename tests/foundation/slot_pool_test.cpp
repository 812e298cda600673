// The slot pool: places handed out and given back, reuse before a fresh chunk, and a chunk's return once it empties.
#include "foundation/slot_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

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

}  // namespace
