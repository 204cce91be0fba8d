// Test program of the windows: one application object for all tests, the program's own, so that the
// windows' handlers run under the same net.

#include "common/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
