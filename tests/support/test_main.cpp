// Test entry: every test binary runs with a private HOME, XDG folders and program folders under a temporary folder.
#include "support/test_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object and no folders.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    ::testing::AddGlobalTestEnvironment(new rkv_test::ProgramEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
