#include "simulator/panel/PanelCanvas.h"

#include <gtest/gtest.h>

TEST(PanelCanvas, Placeholder) {
    EXPECT_EQ(FontPixelSize(7), 9);
}
