#pragma once

#include "grafikon/model/CommandsGuard.h"

#include <QString>
#include <optional>

namespace grafikon {

// What one version of the diagram file stores; the sections follow each other as: header, stations,
// trains, list A, list B, kind records, labels.
struct GvdLayout {
    int version;
    bool trains;        // train section present
    int numberCapacity; // train number text capacity
    bool trainFlags;    // Cancelling and OnDemand after StartTime
    bool startDelay;    // StartDelay after OnDemand
    bool stopDelay;     // stops of 16 bytes instead of 12
    bool listA;         // old list of traffic-point station numbers
    bool listB;         // old second station list
    bool kinds;         // station kind records
    bool labels;        // train labels
    int labelKmSize;    // 6 (old real) or 8 bytes
    int labelAngleSize; // 0 (not stored), 6 or 8 bytes
};

inline constexpr int CurrentGvdVersion = 10;

const GvdLayout& LayoutOfVersion(int version); // 1..10

inline constexpr int GvdHeaderCapacity = 13;
inline const QString CurrentGvdHeader = QStringLiteral("Dediroze 0.10");

// The version a header announces: nullopt for a file that is no diagram, 0 for a header of the
// versioned form whose number cannot be read (a read failure).
std::optional<int> VersionOfHeader(const QString& header);

// The angle of a label of a version that stores none.
inline constexpr double DefaultAscendingAngle = -0.7853981635;
inline constexpr double DefaultDescendingAngle = 0.7853981635;

} // namespace grafikon
