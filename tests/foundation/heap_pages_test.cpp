// The main heap found in a listing of the process's mappings, and the request to gather it into large pages.
#include "foundation/free_memory.h"

#include <gtest/gtest.h>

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

}  // namespace
