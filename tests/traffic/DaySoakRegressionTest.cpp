// Days of the day's soak (fuzz/DaySoak.cpp) that once broke its rules, replayed from their inputs
// (kept in fuzz/corpus/day/, where the soak replays them whole) to well past the moment they broke.

#include "day/SoakedDay.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

QByteArray defaultTimetable() {
    QFile file(QStringLiteral(SIM_RUN_DIRECTORY) + u'/' + DefaultTimetableName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Seed 923926401 at 50x, an emergency cancel now and then: an exit route was cancelled while the train's
// head ran on it, another route turned a switch in front of the train, and the section the train had
// come from stayed occupied from 6:11 on.
TEST(DaySoakRegression, ARouteIsNotCancelledUnderATrainThatRunsOnIt) {
    const std::vector<std::uint8_t> input{0x37, 0x11, 0xff, 0x81, 0x05, 0xc8, 0x36, 0x91, 0xff, 0xc2, 0xfa};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    const std::string broken = day.runUntil(HoursMinutesSeconds(7, 0, 0));
    EXPECT_EQ(broken, "") << day.where();
    EXPECT_GE(day.s.SimTime, HoursMinutesSeconds(7, 0, 0));
}

} // namespace
