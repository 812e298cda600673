// Test entry: every test binary runs with a private HOME, XDG folders and program folders under a temporary folder.
#include "platform/durable_files.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object and no folders.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Saves go through every step, but no test waits for the disk to confirm a sync.
    platform::setDiskSyncsWait(false);
    ::testing::AddGlobalTestEnvironment(new rkv_test::ProgramEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
