/*
 * Lists the timetable's placed trains that start at the simulated station, one row each, joining
 * the train's record with the station's plan entry for it and the station's track names. Trains
 * are scanned in timetable index order, so a row's before list can only name rows already built.
 */
#include "PlacedTrainTable.h"

#include "SimulatedStationOf.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/station/StationState.h"

std::vector<PlacedTrainRow> PlacedTrainRows(const StationState& station, const NetworkModel& timetable) {
    std::vector<PlacedTrainRow> rows;
    const int S = SimulatedStationOf(timetable);
    // With no simulated station the table is empty, and station record 0 is never read.
    if (S == 0)
        return rows;
    const TStation& st = timetable.StationRecords[S];
    for (int k = 1; k <= timetable.TimetableTrainCount(); ++k) {
        const TTrain& t = timetable.TimetableTrains[k];
        if (t.CreationType != TCreationType::Placed || t.StartStation != S)
            continue;
        PlacedTrainRow row;
        row.train = k;
        // A kind beyond the name table leaves only a space and the number, such as " 6502".
        row.name = (t.Kind <= TrainKindCount ? TrainKindNames[t.Kind] : QString()) + u' ' +
                   QString::number(t.TrainNumber);
        row.section = t.HeadSection;
        // A section that is not a valid track section is shown by its number instead of a name.
        row.track = station.TrackSections.valid(t.HeadSection) ? station.TrackSections[t.HeadSection].Name
                                                               : QString::number(t.HeadSection);
        row.placeTime = t.PlaceTime;
        row.departure = NoTime;
        // The first plan entry naming the train gives the departure and destination; without one,
        // departure stays NoTime and the destination stays empty.
        for (int e = 1; e <= st.PlanEntryCount(); ++e)
            if (st.PlanEntries[e].Train == k) {
                row.departure = st.PlanEntries[e].PlanDeparture;
                if (timetable.StationRecords.valid(st.PlanEntries[e].ToStation))
                    row.to = timetable.StationRecords[st.PlanEntries[e].ToStation].Zkratka;
                break;
            }
        // Only trains that run on demand carry a probability; every other train gets 0.
        row.probability = t.RunsOnDemand != 0 ? t.Probability : 0;
        // Rows for sections 5, 7, 5 give the third row a before list holding the first row's name.
        for (const PlacedTrainRow& above : rows)
            if (above.section == row.section)
                row.before << above.name;
        rows.push_back(row);
    }
    return rows;
}
