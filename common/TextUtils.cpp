#include "common/TextUtils.h"

#include <cmath>
#include <cstdint>

namespace {

struct CaseRow {
    char16_t small;
    char16_t capital;
};

// The accented letters of code page 1250 that have a capital there; ŕ, ç, ľ, ś, ź, ł, ą, ş and ż are
// deliberately absent and stay lower case.
constexpr CaseRow CzechCaseTable[] = {
    {u'á', u'Á'}, {u'č', u'Č'}, {u'ď', u'Ď'}, {u'é', u'É'}, {u'ě', u'Ě'}, {u'í', u'Í'}, {u'ĺ', u'Ĺ'},
    {u'ň', u'Ň'}, {u'ó', u'Ó'}, {u'ř', u'Ř'}, {u'š', u'Š'}, {u'ť', u'Ť'}, {u'ý', u'Ý'}, {u'ž', u'Ž'},
    {u'ţ', u'Ţ'}, {u'ú', u'Ú'}, {u'ů', u'Ů'}, {u'â', u'Â'}, {u'ă', u'Ă'}, {u'ä', u'Ä'}, {u'ć', u'Ć'},
    {u'ę', u'Ę'}, {u'ë', u'Ë'}, {u'î', u'Î'}, {u'đ', u'Đ'}, {u'ń', u'Ń'}, {u'ô', u'Ô'}, {u'ő', u'Ő'},
    {u'ö', u'Ö'}, {u'ű', u'Ű'}, {u'ü', u'Ü'},
};

QChar upperCaseCzChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 32));
    for (const CaseRow& row : CzechCaseTable)
        if (row.small == u)
            return QChar(row.capital);
    return c;
}

bool isBlankOrControl(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

QChar UpperCaseCz(QChar c) {
    return upperCaseCzChar(c);
}

QString UpperCaseCz(const QString& s) {
    QString result = s;
    for (QChar& c : result)
        c = upperCaseCzChar(c);
    return result;
}

QString TimeToText(bool withSeconds, double time) {
    constexpr double msPerDay = 86'400'000;
    // Reduced to one day while still a double, so that no value (NaN, an infinity, a negative or huge
    // time) reaches the conversion to an integer out of its range; what has no time of day shows 0:00.
    double ms = std::fmod(std::nearbyint(time * msPerDay), msPerDay);
    if (!std::isfinite(ms))
        ms = 0;
    if (ms < 0)
        ms += msPerDay;
    const auto day = static_cast<std::int64_t>(ms) % static_cast<std::int64_t>(msPerDay);
    const int hour = int(day / 3'600'000);
    const int minute = int((day / 60'000) % 60);
    const int second = int((day % 60'000) / 1000);
    QString text = QString::number(hour).rightJustified(2, u' ');
    text += u':' + QString::number(minute).rightJustified(2, u'0');
    if (withSeconds)
        text += u':' + QString::number(second).rightJustified(2, u'0');
    return text;
}

bool IsDigitChar(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QString GetField(int n, const QString& s, QChar sep) {
    if (n < 1 || s.isEmpty())
        return {};
    QString field;
    int separators = 0;
    for (QChar c : s) {
        if (c == sep) {
            if (++separators == n)
                break;
        } else if (separators == n - 1) {
            field += c;
        }
    }
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isBlankOrControl(field[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(field[end - 1]))
        --end;
    field = field.mid(begin, end - begin);
    if (!field.isEmpty() && field.front() == u'\'')
        field = field.mid(1, field.size() - 2);
    return field;
}
