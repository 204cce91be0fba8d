/*
 * Lookups that the neighbour dispatchers share: from a station and an exit to its line, from a
 * station and a train to its timetable entry, and from a station to a block end of its dispatcher
 * panel. It also tells whether a station is in a call and pulls waiting timetable rows forward.
 * Each lookup checks every index it follows and answers nullptr rather than reading past a record.
 */
#include "simulator/traffic/NeighbourSupport.h"

#include "simulator/app/SimState.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelTables.h"

TLine* ExitLineOf(SimState& state, int S, int k) {
    if (!state.StationRecords.valid(S))
        return nullptr;
    const TStation& station = state.StationRecords[S];
    // Exits count from 1. A k above either ExitCount or the fixed ExitCapacity gives no line, so
    // ExitLine is never read beyond its array.
    if (k < 1 || k > station.ExitCount || k > ExitCapacity)
        return nullptr;
    const int L = station.ExitLine[std::size_t(k)];
    return state.LineRecords.valid(L) ? &state.LineRecords[L] : nullptr;
}

void ReexamineWaitingRows(TStation& station, double simTime) {
    for (int k = 1; k <= station.EntryCount(); ++k) {
        TTimetableEntry& e = station.Entries[k];
        // Only rows already scheduled for a later check are pulled to now. Rows whose
        // NextCheckTime is NoTime stay unscheduled, and rows holding an acceptance are left as
        // they are.
        if (e.NextCheckTime != NoTime && e.AcceptanceReceived == NoTime)
            e.NextCheckTime = simTime;
    }
}

TBlockEnd* StationBlockEnd(SimState& state, int station, int index) {
    // Index 0 stands for no block end and is refused before the panel is looked at.
    if (!state.StationRecords.valid(station) || index == 0)
        return nullptr;
    const TDispatcherPanel* panel = state.StationRecords[station].DispatcherPanel;
    if (panel == nullptr || panel->BlockEnds == nullptr || !panel->BlockEnds->valid(index))
        return nullptr;
    return &(*panel->BlockEnds)[index];
}

TTimetableEntry* EntryOfTrain(SimState& state, int S, int train) {
    if (!state.StationRecords.valid(S))
        return nullptr;
    TStation& station = state.StationRecords[S];
    const int k = FindEntryOfTrain(train, station.EntryCount(), station.Entries);
    // FindEntryOfTrain's 0 for a train the station does not hold becomes nullptr here.
    return k != 0 ? &station.Entries[k] : nullptr;
}

bool InCall(const TStation& station) {
    // Either link counts: ActiveLink for a station call answered or placed, ActivePostLink for a
    // call with a block post.
    return station.ActiveLink != 0 || station.ActivePostLink != 0;
}
