#pragma once

#include <QString>
#include <optional>

namespace grafikon {

// Reads "hh:mm" or, with seconds, "hh:mm:ss": the fields at characters 1-2, 4-5 and 7-8, each a decimal
// integer with leading blanks allowed; the separators are not looked at. No value when a field is not an
// integer or the values make no time of day.
std::optional<double> TextToTime(const QString& s, bool withSeconds);

} // namespace grafikon
