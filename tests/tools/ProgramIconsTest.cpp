// The two programs' icons that the build draws beside the run directory.

#include "common/ProgramIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QString runDirectory() {
    return qEnvironmentVariable("SIM_RUN_DIR");
}

TEST(ProgramIcons, EverySizeOfBothProgramsIsDrawnOnATransparentGround) {
    for (const QString& program : {SimulatorDesktopId, EditorDesktopId}) {
        for (const int size : ProgramIconSizes) {
            const QString file = ProgramIconFile(runDirectory(), program, size);
            SCOPED_TRACE(file.toStdString());
            const QImage image(file);
            ASSERT_EQ(image.size(), QSize(size, size));
            EXPECT_TRUE(image.hasAlphaChannel());
            // Only the edge of the rounded ground's smoothing may reach the corner.
            EXPECT_LT(qAlpha(image.pixel(0, 0)), 16) << "the corners stay transparent";
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "the middle is drawn";
        }
    }
}

TEST(ProgramIcons, TheTwoProgramsLookDifferent) {
    const QImage simulator(ProgramIconFile(runDirectory(), SimulatorDesktopId, 48));
    const QImage editor(ProgramIconFile(runDirectory(), EditorDesktopId, 48));
    ASSERT_FALSE(simulator.isNull());
    EXPECT_NE(simulator, editor);
}

} // namespace
