#include "simulator/timetable/TForm4.h"
#include "simulator/timetable/TForm5.h"
#include "simulator/timetable/TForm6.h"
#include "simulator/timetable/TForm7.h"
#include "simulator/timetable/TForm8.h"
#include "simulator/traffic/TForm2.h"
#include "simulator/traffic/TForm3.h"

#include <gtest/gtest.h>
#include <memory>

TEST(SecondaryWindows, EachHasItsCaption) {
    const std::unique_ptr<QWidget> windows[] = {
        std::make_unique<TForm2>(), std::make_unique<TForm3>(), std::make_unique<TForm4>(),
        std::make_unique<TForm5>(), std::make_unique<TForm6>(), std::make_unique<TForm7>(),
        std::make_unique<TForm8>(),
    };
    const char* captions[] = {"Telefonát z", "Telefonát do", "Dopravní deník", "Seznam vlaků",
                              "Form6",       "Zpoždění",     "Dotaz"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(windows[i]->objectName(), QStringLiteral("Form%1").arg(i + 2));
        EXPECT_EQ(windows[i]->windowTitle(), QString::fromUtf8(captions[i]));
    }
}
