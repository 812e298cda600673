// The event loop's run between the steps of long work: at most once in its interval, on the application's thread.
#include "foundation/progress_sink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ProgressPump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgressPumpClock([this] { return now; });
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();  // nothing posted here is left to the tests after
        setProgressPumpClock(nullptr);
    }
    // Posts an event to the loop and says whether a pump delivered it.
    bool pumpDelivers()
    {
        bool delivered = false;
        QTimer::singleShot(0, [&delivered] { delivered = true; });
        pumpProgressEvents();
        const bool result = delivered;
        QCoreApplication::processEvents();  // delivered or not, it goes before `delivered` does
        return result;
    }
    int64_t now = 1000;
};

}  // namespace

TEST_F(ProgressPump, RunsTheLoopAtMostOnceInItsInterval)
{
    EXPECT_TRUE(pumpDelivers()) << "the first step's progress shows at once";
    now += kProgressPumpMilliseconds - 1;
    EXPECT_FALSE(pumpDelivers()) << "a step soon after waits for a later run";
    now += 1;
    EXPECT_TRUE(pumpDelivers());
    EXPECT_FALSE(pumpDelivers());
    // A new clock starts afresh: the next step shows at once.
    setProgressPumpClock([this] { return now; });
    EXPECT_TRUE(pumpDelivers());
}

TEST_F(ProgressPump, LeavesTheLoopAloneOffTheApplicationsThread)
{
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    std::thread worker([] { pumpProgressEvents(); });
    worker.join();
    EXPECT_FALSE(delivered);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}
