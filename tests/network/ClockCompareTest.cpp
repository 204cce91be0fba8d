#include "simulator/network/ClockCompare.h"

#include "common/TimeOfDay.h"

#include <gtest/gtest.h>

TEST(ClockCompare, ComparisonsAreStrict) {
    const double now = HoursMinutesSeconds(10, 0, 0);
    EXPECT_FALSE(IsFuture(now, now));
    EXPECT_TRUE(IsFuture(now, now + OneSecond));
}

// The shifted time is t + h/24 + m/1440 + s/86400, added in that order, and every comparison is strict:
// the clock at a limit is not before it, a second earlier is. At 6:25 as a timetable holds it, plus 11
// minutes, that limit lies a bit below 6:36 added by hand (11 × one minute), and a clock standing
// exactly on it is not before it.
TEST(ClockCompare, ShiftedTimesAreAddedInOneOrderAndComparedStrictly) {
    const double now = HoursMinutesSeconds(10, 0, 0);
    EXPECT_TRUE(SimTimeBefore(now, 0, 0, 1, now));
    EXPECT_FALSE(SimTimeBefore(now, 0, 0, 0, now));
    EXPECT_FALSE(SimTimeBefore(now, 0, -30, 0, now));
    EXPECT_TRUE(SimTimeBefore(now - OneSecond, 0, 0, 0, now));
    EXPECT_TRUE(TimeAfter(now + OneSecond, now));
    EXPECT_FALSE(TimeAfter(now, now));
    EXPECT_TRUE(TimePlusAfter(0, 1, 0, now, now));
    EXPECT_FALSE(TimePlusAfter(0, -1, 0, now, now));
    EXPECT_FALSE(TimePlusAfter(0, 0, 0, now, now));
    EXPECT_EQ(ShiftedTime(1, -2, 3, now), now + 1 / 24.0 + -2 / 1440.0 + 3 / 86400.0);

    const double planned = 6 / 24.0 + 25 / 1440.0;
    const double limit = ShiftedTime(0, 11, 0, planned);
    ASSERT_LT(limit, planned + 11 * OneMinute) << "the two sums part in the last bit here";
    EXPECT_FALSE(SimTimeBefore(limit, 0, 11, 0, planned));
    EXPECT_FALSE(TimePlusAfter(0, 11, 0, planned, limit));
    EXPECT_TRUE(SimTimeBefore(limit - OneSecond, 0, 11, 0, planned));
}
