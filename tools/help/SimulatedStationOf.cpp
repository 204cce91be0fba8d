/*
 * Returns the first station record, from index 1, whose kind is Simulated, or 0 when none is.
 */
#include "SimulatedStationOf.h"

#include "simulator/network/NetworkModel.h"

int SimulatedStationOf(const NetworkModel& timetable) {
    for (int k = 1; k <= timetable.StationCount(); ++k)
        if (timetable.StationRecords[k].StationKind == TStationKind::Simulated)
            return k;
    return 0;
}
