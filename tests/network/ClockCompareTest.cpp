#include "simulator/network/ClockCompare.h"

#include "common/TimeOfDay.h"

#include <array>
#include <gtest/gtest.h>

TEST(ClockCompare, ComparisonsAreStrict) {
    const double now = HoursMinutesSeconds(10, 0, 0);
    EXPECT_FALSE(IsFuture(now, now));
    EXPECT_TRUE(IsFuture(now, now + OneSecond));
}

TEST(ByteInList, FindsWholeValuesOnly) {
    constexpr std::array<std::uint8_t, 3> list{1, 2, 16};
    EXPECT_TRUE(ByteInList(16, list));
    EXPECT_FALSE(ByteInList(7, list));
    EXPECT_FALSE(ByteInList(256 + 16, list));
    EXPECT_FALSE(ByteInList(1, {}));
}
