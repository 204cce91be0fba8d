/*
 * Maps a diagram file's header to its version, and a version to the layout of its sections.
 * Layouts holds one row per version in ascending order, so version v is row v - 1. VersionOfHeader
 * yields the current version, a version from 2 up to it, 1, 0 or nullopt; the reader turns away 0
 * and nullopt before it asks for a layout.
 */
#include "grafikon/model/DiagramFileLayouts.h"

#include <array>

namespace grafikon {

namespace {

// clang-format off
constexpr std::array<GvdLayout, 10> Layouts = {{
    // ver trains num flags delay stopDly listA  listB  kinds  labels km angle
    {1,  false, 10, false, false, false, false, false, false, false, 8, 0},
    {2,  true,  10, false, false, false, false, false, false, false, 8, 0},
    {3,  true,  10, false, false, false, true,  false, false, false, 8, 0},
    {4,  true,  10, true,  false, false, true,  false, false, false, 8, 0},
    {5,  true,  10, true,  false, false, true,  true,  false, false, 8, 0},
    {6,  true,  10, true,  false, false, true,  true,  false, true,  6, 0},
    {7,  true,  10, true,  false, false, false, false, true,  true,  6, 0},
    {8,  true,  10, true,  false, false, false, false, true,  true,  6, 6},
    {9,  true,  10, true,  false, false, false, false, true,  true,  8, 8},
    {10, true,  20, true,  true,  true,  false, false, true,  true,  8, 8},
}};
// clang-format on

} // namespace

const GvdLayout& LayoutOfVersion(int version) {
    // at() throws std::out_of_range for a version outside 1..10. For 0, version - 1 wraps to the
    // largest size_t, so it throws too.
    return Layouts.at(size_t(version - 1));
}

std::optional<int> VersionOfHeader(const QString& h) {
    if (h == CurrentGvdHeader)
        return CurrentGvdVersion;
    if (h.startsWith(QStringLiteral("Dediroze")) && h.endsWith(u'!')) {
        // Characters from position 12 up to the one before the last, plus 100 times the digit at 10.
        const QString number = h.size() > 12 ? h.mid(11, h.size() - 12) : QString();
        bool ok = false;
        const int low = number.toInt(&ok);
        if (!ok || h.size() < 10 || h[9].unicode() < u'0' || h[9].unicode() > u'9')
            return 0;
        // For "Dediroze 0.5!" the number is "5" and the digit at index 9 is '0', which gives
        // version 5. A result below 2 or above the current version falls through to the checks
        // below.
        const int version = low + 100 * (h[9].unicode() - u'0');
        if (version >= 2 && version <= CurrentGvdVersion)
            return version;
    }
    if (h == QStringLiteral("Dediroze 0.1!"))
        return 1;
    return std::nullopt;
}

} // namespace grafikon
