// The movement step inside the simulated station: platform stops, holding signals, dispatch, the end of
// a train on its platform track and leaving onto a line.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/interlocking/TrackOccupancy.h"
#include "simulator/interlocking/TrainRoutes.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/network/EventQueues.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainSignals.h"
#include "simulator/traffic/TrainStep.h"

#include <algorithm>
#include <cmath>

namespace {

inline const QString MissingDispatchText = QStringLiteral(
    "Není Akce vypravení vlaku - prosím informujte autora o této hlášce. Připojte exportovaný GVD "
    "a popis situace.");

double seconds(int n) {
    return n * OneSecond;
}

bool arrived(const TTimetableEntry& e) {
    return e.ActualArrival != NoTime;
}

bool hasQueued(const TStation& station, StationEventCode code, int param1) {
    for (int k = 1; k <= station.Events.count(); ++k)
        if (station.Events[k].Code == code && station.Events[k].Param1 == param1)
            return true;
    return false;
}

void markRow(SimState& state, int station, TTimetableEntry& e, TRowState rowState) {
    if (station == state.CurrentStation && e.RowState != rowState) {
        e.RowState = rowState;
        state.TimetableChanged = true;
    }
}

void changedWhenShown(SimState& state, int station) {
    if (station == state.CurrentStation)
        state.TimetableChanged = true;
}

// Whether `section` is one of the tracks of the entry's track group.
bool inTrackGroup(const TStation& station, const TTimetableEntry& e, int section) {
    if (e.TrackGroup < 1 || e.TrackGroup > station.TrackGroupCount || e.TrackGroup > TrackGroupCapacity)
        return false;
    const TrackGroupRow& row = station.TrackGroups[e.TrackGroup];
    for (int j = 1; j <= TrackGroupRowLength && row[std::size_t(j)] != 0; ++j)
        if (row[std::size_t(j)] == section)
            return true;
    return false;
}

// The row of a train that has left or ended stays as departed while a notice is pending, else leaves
// the timetable list.
void keepOrRemoveRow(TrainStep& step, int S, int k, TTimetableEntry& e, bool pending) {
    if (S != step.state.CurrentStation)
        return;
    if (pending) {
        e.RowState = TRowState::Departed;
        step.state.TimetableChanged = true;
    } else {
        step.host.RemoveListRows(k);
    }
}

// A terminating row waits for its arrival notice unless the line behind has a line block.
bool arrivalNoticePending(const SimState& state, int S, const TTimetableEntry& e) {
    if (e.ArrivalNoticeGiven != NoTime)
        return false;
    const TStation& station = state.StationRecords[S];
    const int x = e.FromStation != 0 ? ExitTowards(station, e.FromStation) : 0;
    const int line = x != 0 ? station.ExitLine[std::size_t(x)] : 0;
    return !state.LineRecords.valid(line) || state.LineRecords[line].BlockKind != TBlockKind::LineBlock;
}

// The train ends on its platform track with its rear in the head's section: it is taken out later
// (TakeOutEndedTrain), or its continuation takes over the track.
void endOnPlatform(TrainStep& step, int S, int k, TTimetableEntry& e) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const int c = ContinuationWaitingAt(state, t, S);
    if (c == 0) {
        keepOrRemoveRow(step, S, k, e, arrivalNoticePending(state, S, e));
        // A train without a cancel time is taken out as soon as any other.
        const double earliest = state.SimTime + 8 * OneMinute;
        const double due = t.CancelTime != NoTime ? std::max(t.CancelTime, earliest) : earliest;
        AddStationEvent(state, StationEventCode::TakeOutEndedTrain, step.train, k, S, due);
        return;
    }
    TTrain& next = state.LiveTrains[c];
    next.HeadSection = t.HeadSection;
    next.RearSection = t.RearSection;
    next.PlaceTime = 0;
    next.HeadStation = S;
    next.RearStation = S;
    if (const int kc = EntryIndexAt(state, c, S); kc != 0) {
        TTimetableEntry& ec = state.StationRecords[S].Entries[kc];
        TakeOverLateness(state, next, ec);
        AddStationEvent(state, StationEventCode::DispatchFromPlatform, kc, 0, S,
                        ec.PlanDeparture + ec.DelayMinutes * OneMinute);
    }
    t.HeadSection = 0;
    t.RearSection = 0;
    t.Active = 0;
    e.Finished = 1;
    keepOrRemoveRow(step, S, k, e, arrivalNoticePending(state, S, e));
    step.host.RepaintTimetableLists();
    step.ended = true;
}

// Whether a train that ends here has been ended already (its removal is queued).
bool endedOnPlatform(const SimState& state, int S, int train) {
    return hasQueued(state.StationRecords[S], StationEventCode::TakeOutEndedTrain, train);
}

// The head has stopped on the platform track.
void handleArrival(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const int S = t.HeadStation;
    const int k = EntryIndexAt(state, step.train, S);
    TTimetableEntry& e = state.StationRecords[S].Entries[k];
    e.ActualArrival = state.SimTime;
    LogEntryRow(state, step.host, S, k);
    if (e.PlanDeparture == NoTime) {
        if (t.HeadSection == t.RearSection)
            endOnPlatform(step, S, k, e);
        return;
    }
    double due = e.PlanDeparture + e.DelayMinutes / 1440.0;
    if (!SimTimeBefore(state.SimTime, 0, -30, 0, due))
        due = state.SimTime + seconds(30);
    AddStationEvent(state, StationEventCode::DispatchFromPlatform, k, 0, S, due);
}

// Puts the head back to `at` (never forward), shortening the pass.
void holdHeadAt(TrainStep& step, int at) {
    TTrain& t = step.t();
    if (t.HeadPos > at) {
        step.d -= t.HeadPos - at;
        t.HeadPos = at;
    }
}

// Where a train that stops here halts: passenger kinds centred on the track, others at its end.
int platformStopPoint(const TTrain& t, const TTrackSection& s) {
    if (!IsStoppingKind(t.Kind))
        return s.Length;
    const int m = (s.Length - t.TrainLength) / 2;
    return std::min(m + t.TrainLength, s.Length);
}

// A train on its platform waits for its dispatch; the first thing a station pass looks at.
bool waitsForDispatch(TrainStep& step, int S, int k, TTimetableEntry& e) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const bool stopsHere = t.OnPlannedTrack != 0 && e.StopHere != 0 &&
                           (arrived(e) || e.PlanArrival == NoTime) && e.DepartureAllowed == 0;
    if (!stopsHere)
        return false;
    step.headWaits = true;
    // The rear may have come onto the platform track after the arrival: a terminating train ends now.
    if (e.PlanDeparture == NoTime && arrived(e) && t.HeadSection != 0 && t.HeadSection == t.RearSection &&
        !endedOnPlatform(state, S, step.train)) {
        step.ended = true;
        endOnPlatform(step, S, k, e);
        return true;
    }
    const int delay = e.FromStation == 0 ? t.Delay : 0;
    if (e.PlanDeparture != NoTime && TimeAfter(state.SimTime, e.PlanDeparture + delay / 1440.0) &&
        !hasQueued(state.StationRecords[S], StationEventCode::DispatchFromPlatform, k)) {
        LeaveMessageBox(state, MissingDispatchText);
        AddStationEvent(state, StationEventCode::DispatchFromPlatform, k, 0, S, state.SimTime);
    }
    return true;
}

// A train standing at a signal starts (StartStandingTrain) once its signal shows proceed. A train that stops
// here and was held at the signal of its own track before it reached its stop, with its rear still behind
// the track, has arrived once its rear is on the track too: it would otherwise stand there for ever.
bool standsAtSignal(TrainStep& step, int S, TTimetableEntry& e) {
    SimState& state = step.state;
    TTrain& t = step.t();
    if (t.Standing == 0)
        return false;
    step.headWaits = true;
    if (!arrived(e) && e.StopHere != 0 && t.OnPlannedTrack != 0 && e.DepartureAllowed == 0 &&
        t.HeadSection != 0 &&
        (t.RearSection == t.HeadSection || state.TrackSections[t.HeadSection].Length < t.TrainLength)) {
        handleArrival(step);
        return true;
    }
    if (t.StartPending == 0 && HoldingSignalShowsProceed(state, t)) {
        t.StartPending = 1;
        AddStationEvent(state, StationEventCode::StartStandingTrain, step.train, 0, S,
                        state.SimTime + seconds(step.ports.random.Random(15) + 5));
    }
    return true;
}

bool dispatchedOnPlannedTrack(const TTrain& t, const TTimetableEntry& e) {
    return t.OnPlannedTrack != 0 && arrived(e) && e.DepartureAllowed != 0;
}

// The head has stopped at a signal showing stop: a train that does not stop here but has passed a proceed
// signal before arrives now; the train stands until its signal clears.
void standAtSignal(TrainStep& step, int S, TTimetableEntry& e) {
    SimState& state = step.state;
    TTrain& t = step.t();
    if (!dispatchedOnPlannedTrack(t, e) && e.StopHere == 0 && !arrived(e) && e.PassThrough == 0 &&
        e.DepartureAllowed == 0 && e.SignalPassTime != NoTime) {
        e.ActualArrival = state.SimTime;
        LogEntryRow(state, step.host, S, EntryIndexAt(state, step.train, S));
    }
    t.Standing = 1;
    markRow(state, S, e, TRowState::Standing);
}

// The head reached a signal showing stop at the end of its section. A dispatched train on its platform
// is only kept there until the signal clears.
void holdAtSignal(TrainStep& step, int S, TTimetableEntry& e, int stopPoint) {
    holdHeadAt(step, stopPoint);
    if (!dispatchedOnPlannedTrack(step.t(), e))
        standAtSignal(step, S, e);
}

// The head reaches the holding signal at the end of its section: passes it when it shows proceed, else
// stops short of it.
void passOrHoldAtSignal(TrainStep& step, int S, TTimetableEntry& e, const TTrackSection& s) {
    SimState& state = step.state;
    TTrain& t = step.t();
    if (t.StopSignal == 0 && t.StopLamp == 0)
        return;
    if (!HasHoldingSignal(state, t))
        return;
    const int stopPoint = s.Length - HoldingSignalStopDistance(state, t);
    if (t.HeadPos <= stopPoint)
        return;
    if (!HoldingSignalShowsProceed(state, t)) {
        holdAtSignal(step, S, e, stopPoint);
        return;
    }
    AttachTrainToRoute(state, step.train);
    if (t.StopSignal == 0)
        AddStationEvent(state, StationEventCode::PanelSignalBackToStop, t.StopLamp, 0, S,
                        state.SimTime + seconds(3));
    else
        AddStationEvent(state, StationEventCode::BoxSignalBackToStop, t.StopSignalBox, t.StopSignal, S,
                        state.SimTime + seconds(3));
    if ((e.PassThrough != 0 || e.PlanArrival != NoTime) && !arrived(e))
        e.SignalPassTime = state.SimTime;
    t.StopLamp = 0;
    t.StopSignal = 0;
    t.StopSignalBox = 0;
}

// Whether the head may run from the element it is on onto switch `sw` ahead of it. A switch trailed from
// the branch it does not lie to is run through when it is free: it turns to the train's branch, so that it
// lies as the train came and the rear frees the track behind it, and it stays there against its lever
// (RunThrough) until the dispatcher turns that lever. One that a route or lever locks, another
// train occupies or a throw moves stops the head short of it. A switch in the circuit the head is in
// was marked occupied by this train as it entered the circuit: that occupancy holds no one back.
bool mayRunOntoSwitch(SimState& state, const TTrain& t, int sw) {
    TSwitch& w = state.Switches[sw];
    if (w.FacingDirection == t.HeadDir)
        return true;
    int from = 0;
    for (std::size_t way = 1; way <= 2; ++way)
        if ((t.HeadSection != 0 && w.WaySection[way] == t.HeadSection) ||
            (t.HeadSection == 0 && t.HeadSwitch != 0 && w.WaySwitch[way] == t.HeadSwitch))
            from = int(way);
    if (from == 0 || from == 1 + w.Position)
        return true;
    const auto unlocked = [](const TSwitch& x) {
        return x.RouteLocked == 0 && x.LeverLocked == 0 && SwitchAtRest(x);
    };
    const int c = w.CoupledSwitch;
    if (!unlocked(w) || SwitchAheadTakenByAnotherTrain(state, t, sw) ||
        (state.Switches.valid(c) && (!unlocked(state.Switches[c]) || state.Switches[c].Occupied != 0)))
        return false;
    w.Position = std::uint8_t(from - 1);
    w.RunThrough = 1;
    if (state.Switches.valid(c)) { // its coupled switch goes over with it
        state.Switches[c].Position = std::uint8_t(w.CoupledInverted != 0 ? 1 - w.Position : w.Position);
        state.Switches[c].RunThrough = 1;
    }
    return true;
}

// The head runs over a switch onto what lies beyond the switch's branch or tip.
void headOnSwitch(TrainStep& step, int S) {
    SimState& state = step.state;
    TTrain& t = step.t();
    if (t.HeadSwitch == 0)
        return;
    const TSwitch& w = state.Switches[t.HeadSwitch];
    const int length = w.BranchLengthCopy[w.Position];
    if (t.HeadPos <= length)
        return;
    const std::size_t way = w.FacingDirection == t.HeadDir ? std::size_t(1 + w.Position) : 0;
    const int section = w.WaySection[way];
    const int sw = w.WaySwitch[way];
    if ((section == 0 && sw == 0) || (section == 0 && !mayRunOntoSwitch(state, t, sw))) {
        holdHeadAt(step, length); // the end of the track, or a switch it cannot run through
        return;
    }
    step.crossed = true;
    t.HeadPos -= length;
    t.HeadSection = section;
    t.HeadSwitch = section != 0 ? 0 : sw;
    if (section != 0) {
        TrainEntersSection(step);
        changedWhenShown(state, S);
    } else {
        OccupyTrackChain(state, 0, sw, t.HeadDir, S);
    }
}

// The head runs off the end of its section: onto the next section or switch, or out onto the line.
void headPastSectionEnd(TrainStep& step, int S, TTimetableEntry& e, int sec) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const TTrackSection& s = state.TrackSections[sec];
    if (t.HeadPos <= s.Length)
        return;
    const std::size_t dir = t.HeadDir;
    const int nextSection = s.NextSection[dir];
    const int nextSwitch = s.NextSwitch[dir];
    const int line = s.Line[dir];
    if ((nextSection == 0 && nextSwitch == 0 && line == 0) ||
        (nextSection == 0 && nextSwitch != 0 && !mayRunOntoSwitch(state, t, nextSwitch))) {
        holdHeadAt(step, s.Length); // a buffer stop, or a switch it cannot run through
        return;
    }
    step.crossed = true;
    t.HeadPos -= s.Length;
    if (nextSection != 0) {
        t.HeadSection = nextSection;
        t.HeadSwitch = 0;
        TrainEntersSection(step);
        changedWhenShown(state, S);
    } else if (nextSwitch != 0) {
        t.HeadSection = 0;
        t.HeadSwitch = nextSwitch;
        OccupyTrackChain(state, 0, nextSwitch, t.HeadDir, S);
    } else {
        if (e.ActualDeparture == NoTime) {
            e.ActualDeparture = e.SignalPassTime;
            LogEntryRow(state, step.host, S, EntryIndexAt(state, step.train, S));
        }
        t.HeadSection = 0;
        t.HeadSwitch = 0;
        t.HeadLine = line;
        t.HeadLinePos = t.HeadPos;
        t.HeadStation = 0;
        t.HeadPos = 0;
        t.HeadDir = LeavingDirection(state, S, line);
        t.OnPlannedTrack = 0;
        FirstPostAhead(state, line, t.HeadDir, t.HeadNextPost, t.HeadNextPostPos);
    }
}

} // namespace

void MoveHeadInStation(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const int S = t.HeadStation;
    const int k = EntryIndexAt(state, step.train, S);
    if (k == 0) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    TTimetableEntry& e = state.StationRecords[S].Entries[k];
    if (waitsForDispatch(step, S, k, e) || standsAtSignal(step, S, e))
        return;
    t.HeadPos += step.d;
    const int sec = t.HeadSection;
    if (sec == 0) {
        headOnSwitch(step, S);
        return;
    }
    const TTrackSection& s = state.TrackSections[sec];
    if (!arrived(e) && e.StopHere != 0 && t.OnPlannedTrack != 0 && e.DepartureAllowed == 0) {
        const int stop = platformStopPoint(t, s);
        const bool reached = IsStoppingKind(t.Kind) ? (t.HeadPos >= stop || t.HeadPos >= s.Length) &&
                                                          (s.Length < t.TrainLength || t.RearSection == sec)
                                                    : t.HeadPos >= s.Length;
        if (reached) {
            if (!IsStoppingKind(t.Kind))
                step.crossed = true;
            holdHeadAt(step, stop);
            handleArrival(step);
            if (step.ended)
                return;
        }
    }
    passOrHoldAtSignal(step, S, e, s);
    headPastSectionEnd(step, S, e, sec);
}

void TrainEntersSection(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const int sec = t.HeadSection;
    const int S = t.HeadStation;
    const int k = EntryIndexAt(state, step.train, S);
    if (k == 0) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    TStation& station = state.StationRecords[S];
    TTimetableEntry& e = station.Entries[k];
    const TTrackSection& s = state.TrackSections[sec];
    FindHoldingSignal(state, t, sec);
    if (HasHoldingSignal(state, t) && !HoldingSignalShowsProceed(state, t)) {
        const int stopPoint = s.Length - HoldingSignalStopDistance(state, t);
        // A train that enters a section already past its signal at stop stands there, dispatched or not:
        // its row shows it standing and the start event moves it on once the signal clears.
        if (t.HeadPos > stopPoint) {
            holdHeadAt(step, stopPoint);
            standAtSignal(step, S, e);
        }
    }
    t.OnPlannedTrack = inTrackGroup(station, e, sec) ? 1 : 0;
    // A head held at the very start of the section (its signal stands the section's length from its end)
    // has reached no platform stop, but it is on the section all the same.
    if (t.HeadPos != 0 && !arrived(e) && e.StopHere != 0 && t.OnPlannedTrack != 0 &&
        e.DepartureAllowed == 0) {
        const int stop = platformStopPoint(t, s);
        const bool reached = IsStoppingKind(t.Kind) ? t.HeadPos >= stop || t.HeadPos >= s.Length ||
                                                          (t.Standing != 0 && t.RearSection == sec)
                                                    : t.HeadPos >= s.Length;
        if (reached) {
            holdHeadAt(step, stop);
            handleArrival(step);
        }
    }
    OccupyTrackChain(state, sec, 0, t.HeadDir, S);
}

void MoveRearInStation(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    const int S = t.RearStation;
    t.RearPos += step.d;
    if (t.RearSection == 0) {
        if (t.RearSwitch == 0)
            return;
        const TSwitch& w = state.Switches[t.RearSwitch];
        const int length = w.BranchLengthCopy[w.Position];
        if (t.RearPos <= length)
            return;
        const std::size_t way = w.FacingDirection == t.RearDir ? std::size_t(1 + w.Position) : 0;
        const int section = w.WaySection[way];
        const int sw = w.WaySwitch[way];
        if (section == 0 && sw == 0) {
            t.RearPos = length;
            return;
        }
        step.crossed = true;
        t.RearPos -= length;
        t.RearSection = section;
        t.RearSwitch = section != 0 ? 0 : sw;
        ReleaseBehindTrainRear(state, step.train);
        if (section == 0 && t.HeadSection == 0)
            changedWhenShown(state, S);
        return;
    }
    const int sec = t.RearSection;
    const TTrackSection& s = state.TrackSections[sec];
    if (t.RearPos <= s.Length)
        return;
    const std::size_t dir = t.RearDir;
    const int nextSection = s.NextSection[dir];
    const int nextSwitch = s.NextSwitch[dir];
    const int line = s.Line[dir];
    if (nextSection != 0 || nextSwitch != 0) {
        step.crossed = true;
        t.RearPos -= s.Length;
        t.RearSection = nextSection;
        t.RearSwitch = nextSection != 0 ? 0 : nextSwitch;
        ReleaseBehindTrainRear(state, step.train);
        if (nextSection == 0 && t.HeadSection == 0)
            changedWhenShown(state, S);
        return;
    }
    if (line == 0 || t.HeadStation != 0 || t.HeadLine == 0) {
        t.RearPos = s.Length; // stays behind the head at the end of the track
        return;
    }
    // The rear leaves the station onto the line.
    step.crossed = true;
    const int k = EntryIndexAt(state, step.train, S);
    if (k == 0) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    TTimetableEntry& e = state.StationRecords[S].Entries[k];
    e.Finished = 1;
    e.Accepted = 0;
    t.RearPos -= s.Length;
    t.RearSection = 0;
    t.RearSwitch = 0;
    t.RearLine = line;
    t.RearLinePos = t.RearPos;
    t.RearStation = 0;
    t.RearPos = 0;
    t.RearDir = LeavingDirection(state, S, line);
    const TTimetableEntry* next = EntryAt(state, step.train, e.ToStation);
    const bool pending = next == nullptr || next->DepartureNoticeReceived == NoTime ||
                         (e.FromStation != 0 && e.ArrivalNoticeGiven == NoTime);
    keepOrRemoveRow(step, S, k, e, pending);
    ApplyDepartureSpeed(t, e, state.SimTime);
    const TLine& l = state.LineRecords[line];
    const int exitSection = l.EntrySection[std::size_t(1 - t.RearDir)];
    FirstPostAhead(state, line, t.RearDir, t.RearNextPost, t.RearNextPostPos);
    // The exit section stays occupied while a train that followed this one is in it.
    if (!state.TrackSections.valid(exitSection) || TrainInCircuitOf(state, exitSection, 0, S))
        return;
    TTrackSection& exit = state.TrackSections[exitSection];
    exit.Occupied = 0;
    if (S == state.CurrentStation)
        SetShownSectionIndication(state, exit.IndicationSection, FreedSectionIndication(state, exit));
}
