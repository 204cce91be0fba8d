#pragma once

#include "grafikon/model/CommandsGuard.h"

#include <QString>
#include <optional>

namespace grafikon {

// Reads "hh:mm" or, with seconds, "hh:mm:ss": the fields at characters 1-2, 4-5 and 7-8, each a decimal
// integer with leading blanks allowed; the separators are not looked at. No value when a field is not an
// integer or the values make no time of day.
std::optional<double> TextToTime(const QString& s, bool withSeconds);

// The editor's time fields take "h:mm" or "hh:mm" typed. What such a field shows (blank places as
// `blank`) becomes the text the field gives: the hour's missing digits stand as leading blanks, so that
// "7:30" typed gives " 7:30", the form TimeToText writes and TextToTime reads; the other parts keep each
// blank in its place, so that a minute with a digit missing ("18:3_" gives "18:3 ") is no time.
QString MaskedTimeText(const QString& shown, QChar blank);

} // namespace grafikon
