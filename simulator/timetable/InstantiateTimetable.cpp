#include "simulator/timetable/InstantiateTimetable.h"

#include "simulator/app/BoxTexts.h"
#include "simulator/app/MainCaption.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/EventQueues.h"
#include "simulator/network/LineEntrySections.h"
#include "simulator/network/TrainCreation.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/Rest.h"
#include "simulator/timetable/SimulatedStation.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// Whether each timetable train holds a plan entry at its own start station: a placed train with one
// queues its dispatch there when it is made.
std::vector<bool> entriesAtStart(const NetworkModel& network) {
    std::vector<bool> found(std::size_t(network.TimetableTrainCount()) + 1, false);
    for (int s = 1; s <= network.StationCount(); ++s) {
        const TStation& station = network.StationRecords[s];
        for (int k = 1; k <= station.PlanEntryCount(); ++k) {
            const int train = station.PlanEntries[k].Train;
            if (network.TimetableTrains.valid(train) && network.TimetableTrains[train].StartStation == s)
                found[std::size_t(train)] = true;
        }
    }
    return found;
}

// A placed train stands on a track of the simulated station it starts at, and its dispatch has room in
// that station's event queue (`queued` counts the dispatches of the trains placed before it).
bool canBePlaced(const NetworkModel& network, const TTrain& t, bool dispatches, std::vector<int>& queued) {
    if (!network.StationRecords.valid(t.StartStation))
        return false;
    const TStation& start = network.StationRecords[t.StartStation];
    if (start.StationKind != TStationKind::Simulated || start.TrackSections == nullptr || t.HeadSection < 1 ||
        t.HeadSection > std::min(start.TrackSectionCount, start.TrackSections->count()))
        return false;
    int& count = queued[std::size_t(t.StartStation)];
    if (dispatches && count >= StationEventCapacity)
        return false;
    if (dispatches)
        ++count;
    return true;
}

// Who runs today, with live numbers in timetable order. Every on-demand train is drawn for, in order;
// a train too long for the track it ends on and a placed train that cannot be placed do not run and are
// listed. Live numbers travel in one byte: a day with more running trains than that is refused whole.
std::vector<int> decideWhoRuns(NetworkModel& network, RandomPort& random) {
    const int count = network.TimetableTrainCount();
    network.LiveTrainIndex.allocate(MaxTimetableTrains);
    network.LiveTrainIndex.setCount(count);
    const std::vector<bool> dispatches = entriesAtStart(network);
    std::vector<int> queued(std::size_t(network.StationCount()) + 1, 0);
    // Without its simulated station the day has nobody to run its trains through the track.
    const bool simulatedStation = SimulatedStationKindProblem(network).isEmpty();
    std::vector<int> notPlaced;
    int running = 0;
    for (int k = 1; k <= count; ++k) {
        TTrain& t = network.TimetableTrains[k];
        bool runs = simulatedStation;
        if (runs && t.RunsOnDemand)
            runs = random.Random(t.Probability) == 0;
        if (runs && (EndTrackTooShort(network, k, t.TrainLength) != 0 ||
                     (t.CreationType == TCreationType::Placed &&
                      !canBePlaced(network, t, dispatches[std::size_t(k)], queued)))) {
            runs = false;
            notPlaced.push_back(k);
        }
        t.RunsToday = runs ? 1 : 0;
        network.LiveTrainIndex[k] = runs ? ++running : 0;
    }
    if (running > MaxLiveTrains)
        throw TooManyLiveTrains(running);
    return notPlaced;
}

// Entry sections are found anew from the track; an end that none leads to keeps its stored one only
// when that names a section of the end station's track.
void dropStrayEntrySections(NetworkModel& network) {
    for (int k = 1; k <= network.LineCount(); ++k) {
        TLine& line = network.LineRecords[k];
        for (std::size_t e = 0; e < 2; ++e) {
            const TStation& end = network.StationRecords[line.EndStation[e]];
            const int sections = end.TrackSections != nullptr
                                     ? std::min(end.TrackSectionCount, end.TrackSections->count())
                                     : 0;
            if (line.EntrySection[e] < 0 || line.EntrySection[e] > sections)
                line.EntrySection[e] = 0;
        }
    }
}

// Copies the plan entries of running trains into the station's live list, which is made once, with room
// for all of them: nothing is added to it until the next load. A connection to an entry
// that was not copied is dropped; the others point at the copied entry's live position.
void makeLiveEntries(const NetworkModel& network, TStation& station) {
    const int planCount = station.PlanEntryCount();
    std::vector<int> livePosition(std::size_t(planCount) + 1, 0);
    for (int k = 1; k <= planCount; ++k) {
        const TTimetableEntry& plan = station.PlanEntries[k];
        const int live = network.LiveTrainIndex[plan.Train];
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

void createLiveTrains(NetworkModel& network, RandomPort& random, bool delays) {
    for (int k = 1; k <= network.TimetableTrainCount(); ++k) {
        if (network.LiveTrainIndex[k] == 0)
            continue;
        const TTrain& t = network.TimetableTrains[k];
        const NewTrain a{t.TrainNumber,  t.BaseSpeed,
                         t.HeadDir,      t.TrainLength,
                         t.Kind,         t.ContinuesAs != 0 ? network.LiveTrainIndex[t.ContinuesAs] : 0,
                         t.StartStation, t.EndStation};
        switch (t.CreationType) {
        case TCreationType::Normal:
            CreateTrainNormal(network, random, delays, a, t.CancelTime);
            break;
        case TCreationType::Placed:
            CreateTrainPlaced(network, random, delays, a, t.HeadSection, t.PlaceTime);
            break;
        case TCreationType::Continuing:
            CreateTrainContinuing(network, random, delays, a, t.CancelTime, t.PrepTime);
            break;
        default:
            break; // the reader admits no other type
        }
    }
}

} // namespace

TooManyLiveTrains::TooManyLiveTrains(int running)
    : std::runtime_error(TooManyTrainsText.arg(running).arg(MaxLiveTrains).toStdString()) {}

std::vector<int> MakeLiveDay(NetworkModel& network, RandomPort& random, bool initialDelays) {
    network.LiveTrains.release();
    if (network.TimetableTrainCount() > 0)
        network.LiveTrains.allocate(MaxLiveTrains);
    std::vector<int> notPlaced = decideWhoRuns(network, random);
    for (int s = 1; s <= network.StationCount(); ++s) {
        TStation& station = network.StationRecords[s];
        station.Entries.release();
        makeLiveEntries(network, station);
    }
    createLiveTrains(network, random, initialDelays);

    for (int k = 1; k <= network.LineCount(); ++k) {
        TLine& line = network.LineRecords[k];
        if (line.BlockPostCount == 0)
            continue;
        line.AcceptedTrain = FindLastTrainTowards(network, line.EndStation[0], line.EndStation[1]);
        line.LastTrain[0] = std::uint8_t(line.AcceptedTrain);
        line.LastTrain[1] = std::uint8_t(line.AcceptedTrain);
    }
    CopyNeighbourEntryTimes(network);
    dropStrayEntrySections(network);
    return notPlaced;
}

int EndTrackTooShort(const NetworkModel& network, int train, int length) {
    const TTrain& t = network.TimetableTrains[train];
    if (!network.StationRecords.valid(t.EndStation))
        return 0;
    const TStation& end = network.StationRecords[t.EndStation];
    if (end.StationKind != TStationKind::Simulated || end.TrackSections == nullptr)
        return 0;
    const RecordArray<TTrackSection>& tracks = *end.TrackSections;
    for (int k = 1; k <= end.PlanEntryCount(); ++k) {
        const TTimetableEntry& e = end.PlanEntries[k];
        if (e.Train != train || e.ToStation != 0 || e.TrackGroup < 1 || e.TrackGroup > end.TrackGroupCount ||
            e.TrackGroup > TrackGroupCapacity)
            continue;
        const TrackGroupRow& row = end.TrackGroups[std::size_t(e.TrackGroup)];
        const QString designated = QString::number(e.DesignatedTrack);
        int longest = 0;
        for (int j = 1; j <= TrackGroupRowLength && row[std::size_t(j)] != 0; ++j) {
            const int track = row[std::size_t(j)];
            if (!tracks.valid(track))
                continue;
            // Its designated track, where the timetable ends it, decides alone.
            if (e.DesignatedTrack != 0 && tracks[track].Name == designated)
                return tracks[track].Length > length ? 0 : track;
            if (longest == 0 || tracks[track].Length > tracks[longest].Length)
                longest = track;
        }
        if (longest != 0 && tracks[longest].Length <= length)
            return longest;
    }
    return 0;
}

QString LeftOutMessage(const NetworkModel& network, const std::vector<int>& trains) {
    QStringList notPlaced;
    QStringList tooLong;
    for (const int k : trains) {
        const TTrain& t = network.TimetableTrains[k];
        QStringList& list = EndTrackTooShort(network, k, t.TrainLength) != 0 ? tooLong : notPlaced;
        list << TrainKindNames[t.Kind] + u' ' + QString::number(t.TrainNumber);
    }
    QStringList sentences;
    if (!notPlaced.isEmpty())
        sentences << NotPlacedTrainsText.arg(notPlaced.join(QStringLiteral(", ")));
    if (!tooLong.isEmpty())
        sentences << TooLongTrainsText.arg(tooLong.join(QStringLiteral(", ")));
    return sentences.join(u' ');
}

void StartLiveDay(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host) {
    TimetableWindowsHost none;
    TimetableWindowsHost& windows = host != nullptr ? *host : none;

    ResetTrackToRest(state);
    ResetDispatcherPanelToRest(state);
    ResetSignalBoxToRest(state);

    state.FilterGuard = false;
    windows.RefillDirectionFilter(state);
    RefreshSectionIndications(state);
    SetSwitchesFromLevers(state);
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

void InstantiateTimetable(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host) {
    MakeLiveDay(state, ports.random, state.Settings.InitialDelays);
    StartLiveDay(state, ports, interactive, host);
}

int FindLastTrainTowards(const NetworkModel& network, int station, int other) {
    if (!network.StationRecords.valid(station))
        return 0;
    const TStation& s = network.StationRecords[station];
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
