// A write run under a file-size limit: every write past the limit fails as on a full disk, whoever runs the test.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace rkv_test {

// Runs `write` with writes past `limit` bytes refused (the signal the limit raises is ignored meanwhile) and gives
// its answer; the limit and the signal's handler are put back afterwards.
inline bool writeUnderSizeLimit(rlim_t limit, const std::function<bool()>& write)
{
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "no file-size limit to set";
        return true;
    }
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = limit;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

}  // namespace rkv_test
