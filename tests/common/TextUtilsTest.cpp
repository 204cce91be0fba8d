/*
 * Table tests for the text helpers: Czech upper-casing, formatting a fraction of a day as a clock
 * time, taking one field out of a separated line, and recognising digits.
 */
#include "common/TextUtils.h"
#include "common/TimeOfDay.h"

#include <gtest/gtest.h>
#include <limits>

TEST(UpperCaseCz, MapsCzechLettersAndLeavesTheRest) {
    EXPECT_EQ(UpperCaseCz(QStringLiteral("žluťoučký kůň")), QStringLiteral("ŽLUŤOUČKÝ KŮŇ"));
    EXPECT_EQ(UpperCaseCz(QStringLiteral("ďěňřšáéíóúůýţâăäćęëîđńôőöűü")),
              QStringLiteral("ĎĚŇŘŠÁÉÍÓÚŮÝŢÂĂÄĆĘËÎĐŃÔŐÖŰÜ"));
    // Letters of the code page that the table leaves lower case, digits and punctuation stay.
    EXPECT_EQ(UpperCaseCz(QStringLiteral("ľŕçśźłąşż 12:30, -!")), QStringLiteral("ľŕçśźłąşż 12:30, -!"));
    // An empty string stays empty rather than failing.
    EXPECT_EQ(UpperCaseCz(QString()), QString());
}

TEST(TimeToText, FormatsTimeOfDay) {
    struct Case {
        double time;
        bool seconds;
        const char* text;
    };
    // The time is a fraction of a day: 0.5 is noon, whole days are dropped (1 + 1/24 shows 1:00),
    // and hours below ten are padded with a space. The value is rounded to the nearest millisecond
    // before it is split. So 11:00 less 0.4 ms becomes 11:00:00.000, while 10:15:59 plus 0.6 ms
    // becomes .001 and still shows 59 seconds.
    const Case cases[] = {
        {0.5, false, "12:00"},
        {9.0 / 24 + 5.0 / 1440, true, " 9:05:00"},
        {HoursMinutesSeconds(4, 16, 0), false, " 4:16"},
        {HoursMinutesSeconds(4, 16, 0), true, " 4:16:00"},
        {HoursMinutesSeconds(16, 5, 9), true, "16:05:09"},
        {0.0, false, " 0:00"},
        {1.0 + 1.0 / 24, false, " 1:00"},                                  // past midnight
        {HoursMinutesSeconds(11, 0, 0) - 0.0004 / 86400, false, "11:00"},  // rounds to the next ms
        {HoursMinutesSeconds(10, 15, 59) + 0.6 / 86400, true, "10:15:59"}, // milliseconds dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeToText(c.seconds, c.time), QString::fromUtf8(c.text)) << c.time;
}

TEST(TimeToText, AnyDoubleGivesATimeOfDay) {
    // Values a damaged file or a runaway clock could hold; the sanitizer watches the conversions.
    struct Case {
        double time;
        const char* text;
    };
    // NaN, both infinities, ±max and denorm_min all read as midnight. Negative values wrap back
    // through the day: -0.25 gives 18:00 and -1 - 1/24 gives 23:00. For 1e9 + 0.5 the whole days
    // drop, leaving noon.
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), " 0:00:00"},
        {std::numeric_limits<double>::infinity(), " 0:00:00"},
        {-std::numeric_limits<double>::infinity(), " 0:00:00"},
        {-0.25, "18:00:00"},
        {-1.0 - 1.0 / 24, "23:00:00"},
        {1e9 + 0.5, "12:00:00"},
        {std::numeric_limits<double>::max(), " 0:00:00"},
        {-std::numeric_limits<double>::max(), " 0:00:00"},
        {std::numeric_limits<double>::denorm_min(), " 0:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeToText(true, c.time), QString::fromUtf8(c.text)) << c.time;
    // For these large magnitudes only the hh:mm:ss shape is required, not a particular time.
    for (const double huge : {1e17, 3.3e300, -7.7e290}) {
        const QString text = TimeToText(true, huge);
        EXPECT_EQ(text.size(), 8) << huge;
        EXPECT_EQ(text[2], u':') << huge;
    }
}

TEST(GetField, SplitsTrimsAndUnquotes) {
    struct Case {
        int n;
        const char* text;
        const char* field;
    };
    // n counts from 1, and fields are trimmed of whitespace. A field that starts with a quote
    // loses its first and last characters, so "'abc" gives "ab" and "'" gives "". Quotes do not
    // shield the separator: field 2 of "a;'b;c'" is "'b", which becomes "". Field 0, a missing
    // field or an empty one gives "".
    const Case cases[] = {
        {2, "x; 'bc' ;y", "bc"},
        {1, "x; 'bc' ;y", "x"},
        {3, "x; 'bc' ;y", "y"},
        {4, "x;y", ""},
        {2, "a;;b", ""},
        {3, "a;;b", "b"},
        {1, "'", ""},
        {1, "'abc'", "abc"},
        {1, "'abc", "ab"},
        {0, "a;b", ""},
        {1, "", ""},
        {2, "a;'b;c'", ""},
        {1, "\t a b \n", "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetField(c.n, QString::fromUtf8(c.text), u';'), QString::fromUtf8(c.field))
            << c.n << " " << c.text;
}

TEST(IsDigitChar, OnlyAsciiDigits) {
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(IsDigitChar(QChar(c)));
    // '/' and ':' sit just below '0' and just above '9' in ASCII. The superscript two and the
    // Arabic-Indic three are digits in Unicode but must still be rejected.
    for (QChar c : QStringLiteral("a/:²٣ "))
        EXPECT_FALSE(IsDigitChar(c));
}
