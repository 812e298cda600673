// Tests of a run of work shared among threads: every item worked once, in as many shares as the counts allow.
#include "platform/thread_shares.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(ThreadShares, EveryItemIsWorkedOnceInAsManySharesAsTheCountsAllow)
{
    const struct {
        size_t count;
        size_t perThread;
        size_t mostThreads;
        size_t shares;  // shares that hold items
    } cases[] = {
        {0, 4, 3, 0},          // nothing to share
        {5, 4, 3, 1},          // fewer than two threads' worth: all on the calling thread
        {8, 4, 3, 2},          // two threads' worth exactly
        {13, 4, 3, 3},         // more than the threads allowed: the shares grow instead
        {12289, 4096, 3, 3},   // a long career's games
        {10, 0, 2, 2},         // no least share: the threads allowed
        {10, 1, 0, 1},         // no threads allowed: the calling one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, " + std::to_string(c.perThread) + " a thread, at most " +
                     std::to_string(c.mostThreads));
        std::vector<std::atomic<int>> worked(c.count);
        std::mutex guard;
        std::set<std::thread::id> threads;
        size_t shares = 0;
        platform::shareAmongThreads(c.count, c.perThread, c.mostThreads, [&](size_t from, size_t to) {
            ASSERT_LE(from, to);
            ASSERT_LE(to, c.count);
            for (size_t i = from; i < to; ++i)
                ++worked[i];
            const std::lock_guard<std::mutex> lock(guard);
            if (from < to) {
                ++shares;
                threads.insert(std::this_thread::get_id());
            }
        });
        for (size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(worked[i].load(), 1) << i;
        EXPECT_EQ(shares, c.shares);
        EXPECT_EQ(threads.size(), c.shares);
    }
}

}  // namespace
