/*
 * Checks how the editor's time cells turn text into times. TextToTime reads the hour, minute and
 * optional seconds fields by their positions. MaskedTimeText turns the text a mask shows, with its
 * blank character, into text TextToTime can read.
 */
#include "grafikon/model/EditorTextUtils.h"
#include "common/TimeOfDay.h"

#include <gtest/gtest.h>

using namespace grafikon;

// The separator is never checked ("09x05" reads as 9:05). An hour of 24, a minute of 60, a seconds
// field asked for but missing, and blanks or letters all give no time.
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

// The hour may be typed with one digit; a minute with a digit missing stays so, and is no time.
TEST(MaskedTimeText, TheHoursMissingDigitsBecomeLeadingBlanksTheMinutesStayInPlace) {
    const struct {
        const char* shown;
        const char* text;
    } cases[] = {
        {"7_:30", " 7:30"}, {"07:30", "07:30"}, {"7_:__", " 7:  "}, {"__:__", "  :  "},
        {"12:3_", "12:3 "}, {"_9:45", " 9:45"}, {"18:_5", "18: 5"},
    };
    // "7_:30" becomes " 7:30": the lone hour digit moves right behind a blank, while "12:3_" stays
    // "12:3 ".
    for (const auto& c : cases)
        EXPECT_EQ(MaskedTimeText(QString::fromLatin1(c.shown), u'_'), QString::fromLatin1(c.text)) << c.shown;
    EXPECT_EQ(TextToTime(MaskedTimeText(QStringLiteral("7_:30"), u'_'), false),
              HoursMinutesSeconds(7, 30, 0));
    // "07:3_" becomes "07:3 ", whose blank minute digit TextToTime refuses.
    for (const char* halfTyped : {"07:3_", "18:3_", "7_:3_"})
        EXPECT_FALSE(TextToTime(MaskedTimeText(QString::fromLatin1(halfTyped), u'_'), false)) << halfTyped;
}
