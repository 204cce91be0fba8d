// Test program of the windows on the smallest screen they must fit: Qt's off-screen platform with one
// screen of 1024 x 768 pixels, whatever platform was asked for. One application object for all tests,
// the programs' own.

#include "common/GuardedApplication.h"
#include "fakes/OffscreenScreen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!UseOffscreenScreen(dir, QSize(1024, 768)))
        return 1;
    GuardedApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
