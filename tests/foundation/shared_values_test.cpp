// The kept copies of equal values: one for each value however many threads ask at once, and the copies no record
// holds let go as the set grows.
#include "foundation/shared_values.h"

#include <QtCore/QVector>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QVector<int> tableOf(int value) { return {value, value * 3, value % 17}; }

// Threads asking for the same values in different orders, each through a memo of its own as a load's threads do,
// all get one copy of each value: the same data, whichever shard the value lies in.
TEST(SharedValues, ThreadsAskingAtOnceGetOneKeptCopyOfEachValue)
{
    SharedValues<QVector<int>> values(0);
    constexpr int kThreads = 6;
    constexpr int kValues = 3000;
    std::vector<std::vector<QVector<int>>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&values, &got, t] {
            SharedValuesNearby<QVector<int>> nearby(values);
            std::vector<QVector<int>>& mine = got[size_t(t)];
            mine.resize(kValues);
            for (int i = 0; i < kValues; ++i) {
                const int value = (t % 2 == 0) ? i : kValues - 1 - i;
                mine[size_t(value)] = nearby.share(tableOf(value));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(values.size(), kValues);
    for (int value = 0; value < kValues; ++value) {
        const QVector<int>& first = got[0][size_t(value)];
        EXPECT_EQ(first, tableOf(value));
        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(got[size_t(t)][size_t(value)].constData(), first.constData()) << value;
    }
    // A value asked again alone is the same kept copy.
    EXPECT_EQ(values.share(tableOf(42)).constData(), got[3][42].constData());
}

// With pruning, the copies nobody holds any more are let go as new values come; those still held stay the kept ones.
TEST(SharedValues, CopiesNoRecordHoldsAreLetGoAsTheSetGrows)
{
    SharedValues<QVector<int>> values(64);
    std::vector<QVector<int>> held;
    for (int value = 0; value < 200; ++value) {
        const QVector<int> kept = values.share(tableOf(value));
        if (value % 10 == 0)
            held.push_back(kept);
    }
    for (int value = 1000; value < 1400; ++value)
        values.share(tableOf(value));
    EXPECT_LT(values.size(), 400) << "the unheld copies were let go along the way";
    for (const QVector<int>& kept : held)
        EXPECT_EQ(values.share(kept).constData(), kept.constData());
}

}  // namespace
