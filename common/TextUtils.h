#pragma once

#include <QChar>
#include <QString>

// Czech upper-casing as the code page 1250 letters are mapped: plain a..z and the 31 accented small
// letters listed in the .cpp get their capitals; every other character stays as it is.
QString UpperCaseCz(const QString& s);
QChar UpperCaseCz(QChar c);

// Time of day as " 4:16" or " 4:16:00": hour without a leading zero (padded with a blank), milliseconds
// dropped, values past midnight or before it shown as their time of day. Safe for any double: NaN and the
// infinities show 0:00.
QString TimeToText(bool withSeconds, double time);

bool IsDigitChar(QChar c);

// The n-th (1-based) field of s separated by sep, trimmed of blanks and control characters; a field
// starting with a single quote loses its first and last character.
QString GetField(int n, const QString& s, QChar sep);
