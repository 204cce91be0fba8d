// Station events about trains and the signals behind them: onward departure from a neighbour, signals
// back to stop, a standing train starting, dispatch from a platform track, a terminated train taken out.

#include "common/TimeOfDay.h"
#include "simulator/app/DispatcherLookups.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/interlocking/TrackOccupancy.h"
#include "simulator/traffic/StationEventHandlers.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainStep.h"

namespace {

// Returns nullptr for an index outside the station's entry list, so each handler can drop an event
// whose parameter names no entry.
TTimetableEntry* entryAt(SimState& state, int station, int k) {
    EntryList& entries = state.StationRecords[station].Entries;
    return entries.valid(k) ? &entries[k] : nullptr;
}

// Row state of an entry of the displayed station, with the timetable list repainted on a change.
void showRow(StationEventCall& call, TTimetableEntry& e, TRowState rowState) {
    // Nothing happens for a station that is not displayed or a row already in that state, which
    // avoids a needless repaint.
    if (!StationShown(call.state, call.station) || e.RowState == rowState)
        return;
    e.RowState = rowState;
    call.host.RepaintTimetableLists();
}

// Signal `signal` of signal box `box` of the station, or nullptr.
TSignal* boxSignal(SimState& state, int station, int box, int signal) {
    const TStation& s = state.StationRecords[station];
    // Box numbers start at 1 and must fit both the station's own box count and the fixed panel
    // array.
    if (box < 1 || box > s.SignalBoxCount || box > SignalBoxCapacity)
        return nullptr;
    const TSignalBoxPanel* panel = s.SignalBoxPanels[std::size_t(box)];
    if (panel == nullptr || panel->Signals == nullptr || !panel->Signals->valid(signal))
        return nullptr;
    return &(*panel->Signals)[signal];
}

// Whether the signal holding the train at the station lets it go; a train held by none goes.
bool holdingSignalCleared(SimState& state, int station, const TTrain& t) {
    // A nonzero StopSignal means a signal-box signal holds the train; otherwise its panel lamp is
    // tried. A signal or lamp that cannot be found counts as cleared.
    if (t.StopSignal != 0) {
        const TSignal* signal = boxSignal(state, station, t.StopSignalBox, t.StopSignal);
        return signal == nullptr || SignalShowsProceed(*signal);
    }
    const TPanelSignalLamp* lamp = PanelSignalLampAt(state, t.StopLamp);
    return lamp == nullptr || lamp->Lit != 0;
}

} // namespace

// Param1 is the entry index and Param2 the exit number (1-based). The event polls every 10
// seconds, showing the row as Standing, until that exit's signal clears. It then sets
// DepartureAllowed and shows the row as Moving.
EventOutcome AllowOnwardDeparture(StationEventCall& call) {
    SimState& state = call.state;
    TStation& S = state.StationRecords[call.station];
    TTimetableEntry* e = entryAt(state, call.station, call.event.Param1);
    const int k = call.event.Param2;
    // Without an exit towards the next station no signal can ever clear for the train.
    if (e == nullptr || k < 1 || k > S.ExitCount || k > ExitCapacity)
        return EventOutcome::remove();
    if (S.ExitSignalClear[std::size_t(k)] == 0) {
        if (StationShown(state, call.station)) {
            e->RowState = TRowState::Standing;
            call.host.RepaintTimetableLists();
        }
        return EventOutcome::waitSeconds(10);
    }
    e->DepartureAllowed = 1;
    if (StationShown(state, call.station)) {
        e->RowState = TRowState::Moving;
        call.host.RepaintTimetableLists();
    }
    return EventOutcome::remove();
}

// Param1 is the box and Param2 the signal. Yellow and green go dark and red is lit, each only if
// in the opposite state. The panel lamp mirroring the signal is put out too, and the event is
// always removed.
EventOutcome BoxSignalBackToStop(StationEventCall& call) {
    SimState& state = call.state;
    TSignal* signal = boxSignal(state, call.station, call.event.Param1, call.event.Param2);
    if (signal == nullptr)
        return EventOutcome::remove();
    if (signal->YellowLamp == SignalLampState::Lit)
        signal->YellowLamp = SignalLampState::Dark;
    if (signal->GreenLamp == SignalLampState::Lit)
        signal->GreenLamp = SignalLampState::Dark;
    if (signal->RedLamp == SignalLampState::Dark)
        signal->RedLamp = SignalLampState::Lit;
    if (TPanelSignalLamp* lamp = PanelSignalLampAt(state, signal->PanelLamp))
        lamp->Lit = 0;
    return EventOutcome::remove();
}

EventOutcome PanelSignalBackToStop(StationEventCall& call) {
    SimState& state = call.state;
    TPanelSignalLamp* lamp = PanelSignalLampAt(state, call.event.Param1);
    if (lamp == nullptr)
        return EventOutcome::remove();
    lamp->Lit = 0;
    return EventOutcome::remove();
}

// Standing and StartPending are cleared even when the train has no entry at this station (k is 0).
EventOutcome StartStandingTrain(StationEventCall& call) {
    SimState& state = call.state;
    const int i = call.event.Param1;
    if (!state.LiveTrains.valid(i))
        return EventOutcome::remove();
    TTrain& t = state.LiveTrains[i];
    t.Standing = 0;
    t.StartPending = 0;
    const int k = EntryIndexAt(state, i, call.station);
    if (k == 0)
        return EventOutcome::remove();
    TTimetableEntry& e = state.StationRecords[call.station].Entries[k];
    if (StationShown(state, call.station)) {
        e.RowState = TRowState::Moving;
        call.host.RepaintTimetableLists();
    }
    // A departure time is written only once, and only for an entry with a planned departure whose
    // signal has already been passed.
    if (e.ActualDeparture == NoTime && e.SignalPassTime != NoTime && e.PlanDeparture != NoTime) {
        e.ActualDeparture = state.SimTime;
        LogEntryRow(state, call.host, call.station, k);
    }
    return EventOutcome::remove();
}

// Param1 is the entry index. The event polls every second while the train is inactive and every 10
// seconds while a holding signal stays at stop.
EventOutcome DispatchFromPlatform(StationEventCall& call) {
    SimState& state = call.state;
    const int k = call.event.Param1;
    TTimetableEntry* e = entryAt(state, call.station, k);
    if (e == nullptr || !state.LiveTrains.valid(e->Train))
        return EventOutcome::remove();
    const TTrain& t = state.LiveTrains[e->Train];
    if (t.Active == 0)
        return EventOutcome::waitSeconds(1);
    if (!holdingSignalCleared(state, call.station, t)) {
        showRow(call, *e, TRowState::Standing);
        return EventOutcome::waitSeconds(10);
    }
    e->DepartureAllowed = 1;
    // Unlike StartStandingTrain, this overwrites any departure time already recorded.
    e->ActualDeparture = state.SimTime;
    showRow(call, *e, TRowState::Moving);
    LogEntryRow(state, call.host, call.station, k);
    return EventOutcome::remove();
}

// Param1 is the live train and Param2 its entry. The train is made inactive and taken off both
// stations, and its entry is marked finished and no longer accepted. Only after that is its head
// section freed.
EventOutcome TakeOutEndedTrain(StationEventCall& call) {
    SimState& state = call.state;
    const int i = call.event.Param1;
    TTimetableEntry* e = entryAt(state, call.station, call.event.Param2);
    if (!state.LiveTrains.valid(i) || e == nullptr)
        return EventOutcome::remove();
    TTrain& t = state.LiveTrains[i];
    t.Active = 0;
    e->Finished = 1;
    e->Accepted = 0;
    t.HeadStation = -1;
    t.RearStation = -1;
    // Without a valid head section there is no track to free.
    if (!state.TrackSections.valid(t.HeadSection)) {
        call.host.RepaintTimetableLists();
        return EventOutcome::remove();
    }
    TTrackSection& H = state.TrackSections[t.HeadSection];
    // The section stays occupied while it is route-locked, lever-locked or reserved at its end,
    // and the event is retried every 60 seconds.
    if (H.RouteLocked != 0 || H.LeverLocked != 0 || H.EndReserved != 0)
        return EventOutcome::waitSeconds(60);
    // A train let onto the same track keeps it occupied.
    if (TrainInCircuitOf(state, t.HeadSection, 0, call.station)) {
        call.host.RepaintTimetableLists();
        return EventOutcome::remove();
    }
    // The section is freed and its indication on the panel is turned off.
    H.Occupied = 0;
    SetShownSectionIndication(state, H.IndicationSection, IndicationState::Off);
    call.host.RepaintTimetableLists();
    return EventOutcome::remove();
}
