// The movement step of a train on the lines and at the neighbour stations; inside the simulated station
// the step goes on in StationMovement.cpp.

#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/network/EventQueues.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TrainSignals.h"
#include "simulator/traffic/TrainStep.h"

#include <algorithm>
#include <cmath>

namespace {

TStation* stationAt(SimState& state, int station) {
    return state.StationRecords.valid(station) ? &state.StationRecords[station] : nullptr;
}

TLine* lineAt(SimState& state, int line) {
    return state.LineRecords.valid(line) ? &state.LineRecords[line] : nullptr;
}

double seconds(int n) {
    return n * OneSecond;
}

// The head runs over its line: held at a post whose signal is at stop, into the station at the end.
void headOnLine(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    TLine* line = lineAt(state, t.HeadLine);
    if (line == nullptr) {
        step.ended = true;
        return;
    }
    t.HeadLinePos += step.d;
    if (t.HeadNextPostPos >= 0 && t.HeadNextPostPos <= t.HeadLinePos) {
        const bool stop = !state.BlockPostRecords.valid(t.HeadNextPost) ||
                          state.BlockPostRecords[t.HeadNextPost].SignalClear[t.HeadDir] == 0;
        if (stop) {
            step.d -= t.HeadLinePos - t.HeadNextPostPos;
            t.HeadLinePos = t.HeadNextPostPos;
        } else {
            NextPostAfter(state, t.HeadLine, t.HeadDir, t.HeadNextPostPos, t.HeadNextPost, t.HeadNextPostPos);
        }
    }
    if (t.HeadLinePos <= line->Length)
        return;
    const int L = t.HeadLine;
    const int S = line->EndStation[t.HeadDir];
    TStation* station = stationAt(state, S);
    if (station == nullptr) {
        step.ended = true;
        return;
    }
    step.crossed = true;
    if (station->StationKind != TStationKind::Simulated) {
        t.HeadPos = t.HeadLinePos - line->Length;
        t.HeadStation = S;
        t.HeadLine = 0;
        t.HeadLinePos = 0;
        if (EntryAt(state, step.train, S) == nullptr)
            StopTrainWithoutEntry(step, S);
        return;
    }
    // Into the simulated station's track, at 40 km/h.
    const int entrySection = line->EntrySection[t.HeadDir];
    t.HeadPos = t.HeadLinePos - line->Length;
    t.HeadStation = S;
    t.Speed = 40;
    t.HeadLinePos = 0;
    t.HeadSwitch = 0;
    t.HeadSection = entrySection;
    t.HeadLine = 0;
    TTimetableEntry* e = EntryAt(state, step.train, S);
    if (e == nullptr || !state.TrackSections.valid(entrySection)) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    if (S == state.CurrentStation && e->RowState != TRowState::Moving) {
        e->RowState = TRowState::Moving;
        state.TimetableChanged = true;
    }
    TTrackSection& section = state.TrackSections[entrySection];
    t.HeadDir = section.Line[0] == L ? 1 : 0;
    FindHoldingSignal(state, t, entrySection);
    if (HasHoldingSignal(state, t) && !HoldingSignalShowsProceed(state, t)) {
        const int stopPoint = section.Length - HoldingSignalStopDistance(state, t);
        if (stopPoint < t.HeadPos) {
            step.d -= t.HeadPos - stopPoint;
            t.HeadPos = stopPoint;
            t.Standing = 1;
            if (S == state.CurrentStation && e->RowState != TRowState::Standing) {
                e->RowState = TRowState::Standing;
                state.TimetableChanged = true;
            }
        }
    }
    section.Occupied = 1;
    SetShownSectionIndication(state, section.IndicationSection, IndicationState::Occupied);
}

// The head at a neighbour: it runs in while the rear is still on the line, waits for its departure and
// then runs out onto the line towards the next station.
void headAtNeighbour(TrainStep& step, int S) {
    SimState& state = step.state;
    TTrain& t = step.t();
    TStation& station = state.StationRecords[S];
    TTimetableEntry* e = EntryAt(state, step.train, S);
    if (e == nullptr) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    if (e->DepartureAllowed == 0 && t.RearLine == 0) {
        step.ended = true;
        return;
    }
    t.HeadPos += step.d;
    if (t.HeadPos <= station.Length)
        return;
    const int x = e->ToStation != 0 ? ExitTowards(station, e->ToStation) : 0;
    if (x == 0 || lineAt(state, station.ExitLine[std::size_t(x)]) == nullptr) {
        // Nowhere to go on (the train ends here, or no exit leads to its next station): the head stays at
        // the station's far end while the rear comes in.
        t.HeadPos = station.Length;
        return;
    }
    step.crossed = true;
    const int L = station.ExitLine[std::size_t(x)];
    AddStationEvent(state, StationEventCode::GiveDepartureNotice, L, step.train, S,
                    state.SimTime + seconds(step.ports.random.Random(30) + 5));
    t.HeadLine = L;
    t.HeadLinePos = t.HeadPos - station.Length;
    t.HeadStation = 0;
    t.HeadPos = 0;
    t.HeadDir = station.ExitSide[std::size_t(x)];
    t.OnPlannedTrack = 0;
    FirstPostAhead(state, L, t.HeadDir, t.HeadNextPost, t.HeadNextPostPos);
    station.ExitSignalClear[std::size_t(x)] = 0;
    e->ActualDeparture = state.SimTime;
}

// The train ends at neighbour S; its continuation, if any, takes over there at once.
void endAtNeighbour(TrainStep& step, int S, TTimetableEntry& e) {
    SimState& state = step.state;
    TTrain& t = step.t();
    if (const int c = ContinuationWaitingAt(state, t, S); c != 0) {
        TTrain& next = state.LiveTrains[c];
        next.HeadStation = S;
        next.RearStation = S;
        if (TTimetableEntry* kc = EntryAt(state, c, S))
            TakeOverLateness(state, next, *kc);
        next.Active = 1;
    }
    if (state.LiveTrains.valid(e.Train))
        state.LiveTrains[e.Train].Active = 0;
    e.Accepted = 0;
    e.Finished = 1;
    step.ended = true;
}

void rearArrivesAtNeighbour(TrainStep& step, int S, int L) {
    SimState& state = step.state;
    TTrain& t = step.t();
    TStation& station = state.StationRecords[S];
    const TLine& line = state.LineRecords[L];
    TTimetableEntry* e = EntryAt(state, step.train, S);
    if (e == nullptr) {
        StopTrainWithoutEntry(step, S);
        return;
    }
    const bool passesDispatched = e->DepartureAllowed != 0 && (e->PassThrough != 0 || e->StopHere == 0);
    if (!passesDispatched) {
        e->ActualArrival = state.SimTime;
        if (e->ToStation != 0 && e->AcceptanceReceived != NoTime) {
            double due = state.SimTime + seconds(e->DwellSeconds);
            if (IsStoppingKind(t.Kind) && e->PlanDeparture > due)
                due = e->PlanDeparture;
            AddStationEvent(state, StationEventCode::AllowOnwardDeparture, EntryIndexAt(state, step.train, S),
                            ExitTowards(station, e->ToStation), S, due);
        }
    }
    t.RearPos = t.RearLinePos - line.Length;
    t.RearStation = S;
    t.RearLine = 0;
    t.RearLinePos = 0;
    if (line.BlockKind == TBlockKind::LineBlock)
        AddStationEvent(state, StationEventCode::ReportArrivalByLineBlock, L, t.RearDir, S,
                        state.SimTime + seconds(step.ports.random.Random(10) + 5));
    else if (line.BlockKind == TBlockKind::TelephoneOnly)
        AddStationEvent(state, StationEventCode::GiveArrivalNoticeByPhone, L, step.train, S,
                        state.SimTime + seconds(step.ports.random.Random(10) + 5));
    if (e->ToStation == 0)
        endAtNeighbour(step, S, *e);
}

void rearOnLine(TrainStep& step) {
    SimState& state = step.state;
    TTrain& t = step.t();
    TLine* line = lineAt(state, t.RearLine);
    if (line == nullptr) {
        step.ended = true;
        return;
    }
    t.RearLinePos += step.d;
    if (t.RearNextPostPos >= 0 && t.RearNextPostPos <= t.RearLinePos) {
        if (state.BlockPostRecords.valid(t.RearNextPost)) {
            state.BlockPostRecords[t.RearNextPost].SignalClear[t.RearDir] = 0;
            AddBlockPostEvent(state, BlockPostEventCode::ReportPassedTrain,
                              line->EndStation[std::size_t(1 - t.RearDir)], step.train, t.RearNextPost,
                              state.SimTime + seconds(step.ports.random.Random(15) + 2));
        }
        NextPostAfter(state, t.RearLine, t.RearDir, t.RearNextPostPos, t.RearNextPost, t.RearNextPostPos);
    }
    if (t.RearLinePos <= line->Length)
        return;
    const int L = t.RearLine;
    const int S = line->EndStation[t.RearDir];
    TStation* station = stationAt(state, S);
    if (station == nullptr) {
        step.ended = true;
        return;
    }
    step.crossed = true;
    if (station->StationKind != TStationKind::Simulated) {
        rearArrivesAtNeighbour(step, S, L);
        return;
    }
    const int entrySection = line->EntrySection[t.RearDir];
    t.RearPos = t.RearLinePos - line->Length;
    t.RearStation = S;
    t.RearLine = 0;
    t.RearLinePos = 0;
    t.RearSwitch = 0;
    t.RearSection = entrySection;
    t.RearDir = state.TrackSections[entrySection].Line[0] == L ? 1 : 0;
}

// The rear at a neighbour: it follows once the train may depart and leaves onto the line.
void rearAtNeighbour(TrainStep& step, int S) {
    SimState& state = step.state;
    TTrain& t = step.t();
    TStation& station = state.StationRecords[S];
    TTimetableEntry* e = EntryAt(state, step.train, S);
    if (e == nullptr || e->DepartureAllowed == 0) {
        step.ended = true;
        return;
    }
    t.RearPos += step.d;
    if (t.RearPos <= station.Length)
        return;
    const int x = e->ToStation != 0 ? ExitTowards(station, e->ToStation) : 0;
    if (x == 0 || lineAt(state, station.ExitLine[std::size_t(x)]) == nullptr) {
        t.RearPos = station.Length;
        return;
    }
    step.crossed = true;
    t.RearLine = station.ExitLine[std::size_t(x)];
    t.RearLinePos = t.RearPos - station.Length;
    t.RearStation = 0;
    t.RearPos = 0;
    t.RearDir = station.ExitSide[std::size_t(x)];
    FirstPostAhead(state, t.RearLine, t.RearDir, t.RearNextPost, t.RearNextPostPos);
    ApplyDepartureSpeed(t, *e, state.SimTime);
    e->Accepted = 0;
    e->Finished = 1;
}

void moveHead(TrainStep& step) {
    TTrain& t = step.t();
    if (t.HeadStation == 0 && t.HeadLine != 0) {
        headOnLine(step);
        return;
    }
    TStation* station = stationAt(step.state, t.HeadStation);
    if (station == nullptr)
        step.ended = true;
    else if (station->StationKind != TStationKind::Simulated)
        headAtNeighbour(step, t.HeadStation);
    else
        MoveHeadInStation(step);
}

void moveRear(TrainStep& step) {
    TTrain& t = step.t();
    if (t.RearStation == 0 && t.RearLine != 0) {
        rearOnLine(step);
        return;
    }
    TStation* station = stationAt(step.state, t.RearStation);
    if (station == nullptr)
        step.ended = true;
    else if (station->StationKind != TStationKind::Simulated)
        rearAtNeighbour(step, t.RearStation);
    else
        MoveRearInStation(step);
}

bool rearInSimulatedStation(TrainStep& step) {
    TTrain& t = step.t();
    const TStation* station = stationAt(step.state, t.RearStation);
    return station != nullptr && station->StationKind == TStationKind::Simulated &&
           (t.RearSection != 0 || t.RearSwitch != 0);
}

} // namespace

TTrain& TrainStep::t() {
    return state.LiveTrains[train];
}

int TrainDistanceStep(SimState& state, int train) {
    TTrain& t = state.LiveTrains[train];
    if (t.LastMoveTime == NoTime)
        t.LastMoveTime = state.SimTime;
    const double x = (state.SimTime - t.LastMoveTime) * t.Speed * 24000.0 + t.MetreRemainder;
    const double n = std::nearbyint(x);
    t.MetreRemainder = x - n;
    t.LastMoveTime = state.SimTime;
    return static_cast<int>(n);
}

void MoveTrain(SimState& state, Ports& ports, TickHost& host, int train) {
    TrainStep step{state, ports, host, train};
    step.d = TrainDistanceStep(state, train);
    // Each further pass follows a crossed boundary; no train crosses more elements than the track and a
    // line hold.
    const int passes = 2 * (state.TrackSections.count() + state.Switches.count()) + 16;
    for (int pass = 0; pass < passes; ++pass) {
        ++state.TrainSteps;
        step.crossed = false;
        step.headWaits = false;
        moveHead(step);
        if (step.ended)
            return;
        // A waiting head has not moved, but the rear still crosses what it ran past before the head
        // stopped: a train left with its rear behind its track would never end, and the element and
        // route behind it would stay taken.
        if (step.headWaits)
            step.d = 0;
        // A pass without distance still lets the rear cross the elements its position has run past, so
        // that over a run of short switches it keeps up with the head; otherwise a train that then stops
        // would leave its rear standing behind its track.
        if (step.d > 0 || rearInSimulatedStation(step)) {
            moveRear(step);
            if (step.ended)
                return;
        }
        if (!step.crossed)
            return;
        step.d = 0;
    }
}
