// The main heap found in a listing of the process's mappings, and the requests to gather it into large pages, at
// once or beside the program's own work.
#include "foundation/free_memory.h"
#include "foundation/routine_clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(HeapPages, TheMainHeapsWritableMappingsAreFoundAndNothingElse)
{
    const std::string maps =
        "555555554000-555555556000 r--p 00000000 08:01 1234   /usr/bin/rinkvale\n"
        "555555600000-555555628000 rw-p 00000000 00:00 0\n"
        "555556000000-555558000000 rw-p 00000000 00:00 0                          [heap]\n"
        "555558000000-555558400000 rw-p 00000000 00:00 0                          [heap]\n"
        "555558400000-555558401000 ---p 00000000 00:00 0                          [heap]\n"
        "7f0004000000-7f0004400000 rw-p 00000000 00:00 0 \n"
        "7f0004400000-7f0008000000 ---p 00000000 00:00 0 \n"
        "nonsense [heap]\n"
        "7fff00000000-7fff00021000 rw-p 00000000 00:00 0                          [stack]";
    const std::vector<AddressRange> ranges = mainHeapRanges(maps);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].from, uintptr_t(0x555556000000));
    EXPECT_EQ(ranges[0].to, uintptr_t(0x555558000000));
    EXPECT_EQ(ranges[1].from, uintptr_t(0x555558000000));
    EXPECT_EQ(ranges[1].to, uintptr_t(0x555558400000));
    EXPECT_TRUE(mainHeapRanges(std::string()).empty());
    EXPECT_TRUE(mainHeapRanges("garbage\n\n-\n[heap]").empty());
}

TEST(HeapPages, GatheringLeavesTheHeapsContentsAsTheyWereWhateverTheSystemAnswers)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.emplace_back(new char[64 * 1024]);
        std::fill_n(blocks.back().get(), 64 * 1024, char(i));
    }
    // None where the system has no large pages, or under a sanitizer's own allocator; whole large pages otherwise.
    EXPECT_EQ(gatherMainHeapIntoLargePages() % (size_t(2) << 20), 0u);
    EXPECT_EQ(gatherMainHeapIntoLargePages() % (size_t(2) << 20), 0u) << "asking again is harmless";
    for (int i = 0; i < 64; ++i)
        for (int at : {0, 4095, 65535})
            EXPECT_EQ(blocks[size_t(i)][size_t(at)], char(i));
    auto more = std::make_unique<char[]>(1 << 20);
    more[(1 << 20) - 1] = 7;
    EXPECT_EQ(more[(1 << 20) - 1], 7);
}

// Blocks made on threads of their own (which take arenas of their own) and on this one keep their contents through
// a gathering beside them, while this thread writes and reads its own blocks; the gathering is timed once it ends.
TEST(HeapPages, GatheringBesideTheProgramsWorkLeavesEveryBlockAsItWasAndIsTimedWhenWaitedFor)
{
    constexpr int kThreads = 4;
    constexpr int kBlocks = 32;
    constexpr size_t kBytes = 48 * 1024;
    std::vector<std::vector<std::unique_ptr<char[]>>> blocks(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&blocks, t] {
            for (int i = 0; i < kBlocks; ++i) {
                blocks[size_t(t)].emplace_back(new char[kBytes]);
                std::memset(blocks[size_t(t)].back().get(), t * kBlocks + i, kBytes);
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    waitForLargePageGathering();
    routine_clock::clear();
    const auto calls = [] {
        for (const routine_clock::Routine& routine : routine_clock::routines())
            if (routine.name && std::strcmp(routine.name, "beside the days: gatherHeapsIntoLargePages") == 0)
                return routine.calls;
        return int64_t(0);
    };
    startGatheringHeapsIntoLargePages();
    startGatheringHeapsIntoLargePages();  // the first is waited for before the second starts
    std::vector<std::unique_ptr<char[]>> own;
    for (int i = 0; i < kBlocks; ++i) {
        own.emplace_back(new char[kBytes]);
        std::memset(own.back().get(), 100 + i, kBytes);
    }
    const size_t gathered = waitForLargePageGathering();
    EXPECT_EQ(gathered % (size_t(2) << 20), 0u);
    EXPECT_EQ(calls(), 2) << "both gatherings ran and were timed";
    EXPECT_EQ(waitForLargePageGathering(), 0u) << "nothing runs once it has been waited for";
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kBlocks; ++i)
            for (size_t at : {size_t(0), size_t(4095), kBytes - 1})
                ASSERT_EQ(blocks[size_t(t)][size_t(i)][at], char(t * kBlocks + i));
    for (int i = 0; i < kBlocks; ++i)
        EXPECT_EQ(own[size_t(i)][kBytes - 1], char(100 + i));
}

}  // namespace
