#include "simulator/network/LineEntrySections.h"

#include "simulator/network/NetworkModel.h"
#include "simulator/station/TrackModel.h"

#include <algorithm>
#include <cstddef>

namespace {

// The first of the station's track sections that leads onto line k, or 0. A station whose track link
// resolved to nothing has none.
int entrySectionOf(const TStation& station, int k) {
    if (station.TrackSections == nullptr)
        return 0;
    const RecordArray<TTrackSection>& sections = *station.TrackSections;
    const int count = std::min(station.TrackSectionCount, sections.count());
    for (int t = 1; t <= count; ++t)
        if (sections[t].Line[0] == k || sections[t].Line[1] == k)
            return t;
    return 0;
}

} // namespace

void FindLineEntrySections(NetworkModel& network) {
    for (int k = 1; k <= network.LineCount(); ++k) {
        TLine& line = network.LineRecords[k];
        for (std::size_t e = 0; e < 2; ++e) {
            const int s = line.EndStation[e];
            if (!network.StationRecords.valid(s) ||
                network.StationRecords[s].StationKind != TStationKind::Simulated)
                continue;
            // An end that no section names keeps the value read from the file.
            if (const int section = entrySectionOf(network.StationRecords[s], k); section != 0)
                line.EntrySection[e] = section;
        }
    }
}
