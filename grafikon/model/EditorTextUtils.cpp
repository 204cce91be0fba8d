/*
 * Parses fixed-position time text and turns a masked time field's display into that fixed form;
 * TextToTime checks each two-character field through FieldValue before its range checks.
 */
#include "grafikon/model/EditorTextUtils.h"

#include "common/TimeOfDay.h"

#include <QStringList>

namespace grafikon {

namespace {

// A whole decimal number with optional leading blanks and sign, as the old conversion accepted.
std::optional<int> FieldValue(const QString& s, int position, int length) {
    // Positions are 1-based; a field past the end of the text comes out short or empty.
    const QString field = s.mid(position - 1, length);
    qsizetype i = 0;
    while (i < field.size() && field[i] == u' ')
        ++i;
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-'))
        ++i;
    // Blanks or a sign with no digit after them give no value, as with '+' or two blanks.
    if (i == field.size())
        return std::nullopt;
    // Trailing blanks fail: '7 ' is refused, while ' 7' reads as 7.
    for (qsizetype j = i; j < field.size(); ++j)
        if (field[j] < u'0' || field[j] > u'9')
            return std::nullopt;
    return field.trimmed().toInt();
}

} // namespace

std::optional<double> TextToTime(const QString& s, bool withSeconds) {
    int seconds = 0;
    if (withSeconds) {
        const auto value = FieldValue(s, 7, 2);
        if (!value)
            return std::nullopt;
        seconds = *value;
    }
    const auto minutes = FieldValue(s, 4, 2);
    const auto hours = FieldValue(s, 1, 2);
    if (!minutes || !hours)
        return std::nullopt;
    // A negative field such as '-1' passes the digit check and is refused here.
    if (*hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return HoursMinutesSeconds(*hours, *minutes, seconds);
}

QString MaskedTimeText(const QString& shown, QChar blank) {
    QStringList parts = shown.split(u':');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString& part = parts[i];
        if (i == 0) {
            // Blanks anywhere in the hour are dropped and the digits pushed right: '1_' gives '
            // 1', and '__' gives two blanks, which TextToTime refuses.
            const QString digits = QString(part).remove(blank);
            part = digits.rightJustified(part.size(), u' ');
        } else {
            part.replace(blank, u' ');
        }
    }
    return parts.join(u':');
}

} // namespace grafikon
