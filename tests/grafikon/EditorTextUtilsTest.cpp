#include "grafikon/model/EditorTextUtils.h"
#include "common/TimeOfDay.h"

#include <gtest/gtest.h>

using namespace grafikon;

TEST(TextToTime, ReadsFieldsAtTheirPositions) {
    const struct {
        const char* text;
        bool withSeconds;
        std::optional<double> time;
    } cases[] = {
        {"09:05", false, HoursMinutesSeconds(9, 5, 0)},
        {" 9:05", false, HoursMinutesSeconds(9, 5, 0)},
        {"09x05", false, HoursMinutesSeconds(9, 5, 0)},
        {"12:30:15", true, HoursMinutesSeconds(12, 30, 15)},
        {"12:30:15", false, HoursMinutesSeconds(12, 30, 0)},
        {"12:30", true, std::nullopt},
        {"24:00", false, std::nullopt},
        {"23:60", false, std::nullopt},
        {"__:__", false, std::nullopt},
        {"1a:00", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToTime(QString::fromLatin1(c.text), c.withSeconds), c.time) << c.text;
}
