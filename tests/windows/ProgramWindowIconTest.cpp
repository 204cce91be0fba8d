#include "common/ProgramIcon.h"

#include <QIcon>
#include <gtest/gtest.h>

// The icons the build draws beside the run directory.
TEST(ProgramWindowIcon, LeavesOutTheSizeTooLargeForAnX11WindowIcon) {
    const QIcon icon = ProgramWindowIcon(qEnvironmentVariable("SIM_RUN_DIR"), SimulatorDesktopId);
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
}
