#include "simulator/network/ClockCompare.h"

#include "common/TimeOfDay.h"

#include <gtest/gtest.h>

TEST(ClockCompare, ComparisonsAreStrict) {
    const double now = HoursMinutesSeconds(10, 0, 0);
    EXPECT_FALSE(IsFuture(now, now));
    EXPECT_TRUE(IsFuture(now, now + OneSecond));
    EXPECT_TRUE(SimTimeBefore(now, 0, 0, 1, now));
    EXPECT_FALSE(SimTimeBefore(now, 0, 0, 0, now));
    EXPECT_TRUE(SimTimeBefore(now, 0, -30, 0, now + OneHour));
    EXPECT_FALSE(SimTimeBefore(now, 0, -30, 0, now + OneMinute * 30));
    EXPECT_TRUE(TimeAfter(now + OneSecond, now));
    EXPECT_FALSE(TimeAfter(now, now));
    EXPECT_TRUE(TimePlusAfter(1, 0, 0, now, now + OneMinute));
    EXPECT_FALSE(TimePlusAfter(0, 0, 0, now, now));
}

TEST(ByteInList, FindsWholeValuesOnly) {
    EXPECT_TRUE(ByteInList(16, {1, 2, 16}));
    EXPECT_FALSE(ByteInList(7, {1, 2, 16}));
    EXPECT_FALSE(ByteInList(256 + 16, {16}));
    EXPECT_FALSE(ByteInList(1, {}));
}
