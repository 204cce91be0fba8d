#include "simulator/timetable/InstantiateTimetable.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/LineEntrySections.h"
#include "simulator/network/TrainCreation.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/Rest.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <vector>

namespace {

// Who runs today, with live numbers in timetable order. Every on-demand train is drawn for, in order;
// one that would be the 256th running train does not run, since live numbers travel in one byte.
void decideWhoRuns(SimState& state, RandomPort& random) {
    const int count = state.TimetableTrainCount();
    state.LiveTrainIndex.allocate(MaxTimetableTrains);
    state.LiveTrainIndex.setCount(count);
    int running = 0;
    for (int k = 1; k <= count; ++k) {
        TTrain& t = state.TimetableTrains[k];
        bool runs = true;
        if (t.RunsOnDemand)
            runs = random.Random(t.Probability) == 0;
        if (running == MaxLiveTrains)
            runs = false;
        t.RunsToday = runs ? 1 : 0;
        state.LiveTrainIndex[k] = runs ? ++running : 0;
    }
}

// Copies the plan entries of running trains into the station's live list, which is made once, with room
// for all of them: nothing is added to it until the next load. A connection to an entry
// that was not copied is dropped; the others point at the copied entry's live position.
void makeLiveEntries(SimState& state, TStation& station) {
    const int planCount = station.PlanEntryCount();
    std::vector<int> livePosition(std::size_t(planCount) + 1, 0);
    for (int k = 1; k <= planCount; ++k) {
        const TTimetableEntry& plan = station.PlanEntries[k];
        const int live = state.LiveTrainIndex[plan.Train];
        if (live == 0)
            continue;
        if (!station.Entries.allocated())
            station.Entries.allocate(planCount);
        livePosition[std::size_t(k)] =
            AddTimetableEntry({plan.FromStation, plan.ToStation, plan.DesignatedTrack, plan.PlanArrival,
                               plan.PlanDeparture, plan.PassThrough, live, plan.TrainNumber, plan.TrackGroup},
                              plan.DwellSeconds, plan.SpeedOnTime, plan.SpeedLate, {}, {}, station.Entries);
    }
    for (int k = 1; k <= planCount; ++k) {
        const int n = livePosition[std::size_t(k)];
        if (n == 0)
            continue;
        const TTimetableEntry& plan = station.PlanEntries[k];
        TTimetableEntry& live = station.Entries[n];
        for (int c = 1; c <= plan.ExtraCount; ++c) {
            TEntryConnection connection = plan.Extras[std::size_t(c)];
            connection.Entry = livePosition[std::size_t(connection.Entry)];
            if (connection.Entry != 0)
                live.Extras[std::size_t(++live.ExtraCount)] = connection;
        }
    }
}

void createLiveTrains(SimState& state, RandomPort& random) {
    const bool delays = state.Settings.InitialDelays;
    for (int k = 1; k <= state.TimetableTrainCount(); ++k) {
        if (state.LiveTrainIndex[k] == 0)
            continue;
        const TTrain& t = state.TimetableTrains[k];
        const NewTrain a{t.TrainNumber,  t.BaseSpeed,
                         t.HeadDir,      t.TrainLength,
                         t.Kind,         t.ContinuesAs != 0 ? state.LiveTrainIndex[t.ContinuesAs] : 0,
                         t.StartStation, t.EndStation};
        switch (t.CreationType) {
        case 0:
            CreateTrainNormal(state, random, delays, a, t.CancelTime);
            break;
        case 1:
            CreateTrainPlaced(state, random, delays, a, t.HeadSection, t.PlaceTime);
            break;
        case 2:
            CreateTrainContinuing(state, random, delays, a, t.CancelTime, t.PrepTime);
            break;
        default:
            break; // the reader admits no other type
        }
    }
}

} // namespace

void InstantiateTimetable(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host) {
    TimetableWindowsHost none;
    TimetableWindowsHost& windows = host != nullptr ? *host : none;

    ResetTrackToRest(state);
    ResetDispatcherPanelToRest(state);
    ResetSignalBoxToRest(state);
    state.LiveTrains.release();
    if (state.TimetableTrainCount() > 0)
        state.LiveTrains.allocate(MaxLiveTrains);
    decideWhoRuns(state, ports.random);
    for (int s = 1; s <= state.StationCount(); ++s) {
        TStation& station = state.StationRecords[s];
        station.Entries.release();
        makeLiveEntries(state, station);
    }
    createLiveTrains(state, ports.random);

    for (int k = 1; k <= state.LineCount(); ++k) {
        TLine& line = state.LineRecords[k];
        if (line.BlockPostCount == 0)
            continue;
        line.AcceptedTrain = FindLastTrainTowards(state, line.EndStation[0], line.EndStation[1]);
        line.LastTrain[0] = std::uint8_t(line.AcceptedTrain);
        line.LastTrain[1] = std::uint8_t(line.AcceptedTrain);
    }

    state.FilterGuard = false;
    windows.RefillDirectionFilter(state);
    RefreshSectionIndications(state);
    SetSwitchesFromLevers(state);
    CopyNeighbourEntryTimes(state);
    FindLineEntrySections(state);
    windows.RefillTimetableRows(state);

    state.SimTime = state.SimStartTime;
    state.SimTenths = 0;
    // The blink rhythm is kept against the counter: rebased with it.
    state.BlinkOffset = 0;
    state.LastRealTime = ports.clock.timeOfDay();
    if (!interactive)
        return;
    state.SelectedStation = 1;
    state.SelectedLine = 1;
    state.SelectedBlockPost = 1;
    windows.RefillEditorLists(state);
    windows.SetCaption(MainCaption(state));
}

int FindLastTrainTowards(const SimState& state, int station, int other) {
    if (!state.StationRecords.valid(station))
        return 0;
    const TStation& s = state.StationRecords[station];
    double best = 0.0;
    int result = 0;
    for (int k = 1; k <= s.EntryCount(); ++k) {
        const TTimetableEntry& e = s.Entries[k];
        double time = 0.0;
        if (e.FromStation == other)
            time = e.PlanArrival;
        else if (e.ToStation == other)
            time = e.PlanDeparture;
        else
            continue;
        if (time > best) {
            best = time;
            result = e.Train;
        }
    }
    return result;
}

void FreeTimetableData(SimState& state) {
    static_cast<NetworkModel&>(state) = NetworkModel{};
}
