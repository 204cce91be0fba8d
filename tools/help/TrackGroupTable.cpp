/*
 * Builds the track-group table of the simulated station. It first makes one row per track group,
 * with its section numbers and track names. It then takes the station's plan entries sorted by
 * their time there and adds each to its group's row, in a bucket of trains with the same kind,
 * from, to and call. Buckets come in the order of their first train's time, and the numbers in a
 * bucket keep time order.
 */
#include "TrackGroupTable.h"

#include "SimulatedStationOf.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/station/StationState.h"

#include <algorithm>

namespace {

StationCall CallOf(const TTimetableEntry& e) {
    // The checks run in order, so an entry with neither a from nor a to station counts as Starts.
    if (e.FromStation == 0)
        return StationCall::Starts;
    if (e.ToStation == 0)
        return StationCall::Ends;
    return e.StopHere != 0 ? StationCall::Stops : StationCall::Passes;
}

// The time a train is at the station: its arrival, or its departure when it starts there.
double TimeAt(const TTimetableEntry& e) {
    // An arrival of NoTime falls back on the departure.
    return e.PlanArrival != NoTime ? e.PlanArrival : e.PlanDeparture;
}

QString AbbreviationOf(const NetworkModel& timetable, int station) {
    return timetable.StationRecords.valid(station) ? timetable.StationRecords[station].Zkratka : QString();
}

} // namespace

std::vector<TrackGroupTableRow> TrackGroupTableRows(const StationState& station,
                                                    const NetworkModel& timetable) {
    std::vector<TrackGroupTableRow> rows;
    const int S = SimulatedStationOf(timetable);
    if (S == 0)
        return rows;
    const TStation& st = timetable.StationRecords[S];
    // Groups beyond TrackGroupCapacity are dropped. Row g-1 holds group g, which the lookup by
    // e.TrackGroup below relies on.
    for (int g = 1; g <= st.TrackGroupCount && g <= TrackGroupCapacity; ++g) {
        TrackGroupTableRow row;
        row.group = g;
        const TrackGroupRow& tracks = st.TrackGroups[std::size_t(g)];
        // A group's tracks end at its first 0 or at TrackGroupRowLength.
        for (int j = 1; j <= TrackGroupRowLength && tracks[std::size_t(j)] != 0; ++j) {
            row.sections.push_back(tracks[std::size_t(j)]);
            row.tracks << (station.TrackSections.valid(tracks[std::size_t(j)])
                               ? station.TrackSections[tracks[std::size_t(j)]].Name
                               : QString::number(tracks[std::size_t(j)]));
        }
        rows.push_back(row);
    }
    std::vector<int> entries;
    for (int k = 1; k <= st.PlanEntryCount(); ++k)
        entries.push_back(k);
    // The stable sort keeps plan order among entries with equal times.
    std::stable_sort(entries.begin(), entries.end(),
                     [&st](int a, int b) { return TimeAt(st.PlanEntries[a]) < TimeAt(st.PlanEntries[b]); });
    for (const int k : entries) {
        const TTimetableEntry& e = st.PlanEntries[k];
        // Entries naming group 0, a group without a row, or an invalid train are left out.
        if (e.TrackGroup < 1 || std::size_t(e.TrackGroup) > rows.size() ||
            !timetable.TimetableTrains.valid(e.Train))
            continue;
        const TTrain& train = timetable.TimetableTrains[e.Train];
        TrackGroupTrains use;
        use.kind = train.Kind <= TrainKindCount ? TrainKindNames[train.Kind] : QString();
        use.from = AbbreviationOf(timetable, e.FromStation);
        use.to = AbbreviationOf(timetable, e.ToStation);
        use.call = CallOf(e);
        std::vector<TrackGroupTrains>& uses = rows[std::size_t(e.TrackGroup - 1)].trains;
        auto same = std::find_if(uses.begin(), uses.end(), [&use](const TrackGroupTrains& u) {
            return u.kind == use.kind && u.from == use.from && u.to == use.to && u.call == use.call;
        });
        // Inserting at the end returns an iterator to the new bucket, so the lines below fill it
        // directly.
        if (same == uses.end())
            same = uses.insert(uses.end(), use);
        same->numbers << QString::number(e.TrainNumber);
        // Adding a number and an index together keeps numbers and trains parallel.
        same->trains.push_back(e.Train);
    }
    return rows;
}
