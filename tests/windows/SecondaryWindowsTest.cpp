/*
 * Builds each secondary window once and checks two things it sets on itself at construction: its
 * object name and its window caption.
 */
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <gtest/gtest.h>
#include <memory>

TEST(SecondaryWindows, EachHasItsCaption) {
    const std::unique_ptr<QWidget> windows[] = {
        std::make_unique<IncomingCallWindow>(),
        std::make_unique<OutgoingCallWindow>(),
        std::make_unique<TrafficLogWindow>(),
        std::make_unique<TrainListWindow>(),
        std::make_unique<AboutBox>(),
        std::make_unique<QuestionWindow>(),
        std::make_unique<OccupiedTrackQuestion>(),
    };
    const char* captions[] = {"Telefonát z", "Telefonát do", "Dopravní deník", "Seznam vlaků",
                              "Form6",       "Zpoždění",     "Dotaz"};
    // The two arrays line up by index, so window i must be named Form(i+2); for example, AboutBox
    // at index 4 must be Form6, the same text as its expected caption.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(windows[i]->objectName(), QStringLiteral("Form%1").arg(i + 2));
        EXPECT_EQ(windows[i]->windowTitle(), QString::fromUtf8(captions[i]));
    }
}
