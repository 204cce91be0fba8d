#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/interlocking/SignalBoxLeverOperations.h"
#include "simulator/interlocking/SignalLookups.h"
#include "simulator/interlocking/SwitchesFollowLevers.h"

#include <vector>

namespace {

// Enough steps for any walk of the station; a walk longer than that runs in a circle.
constexpr int WalkLimit = 512;

int walkDirection(const SimState& state, const TSignalLever& lever) {
    if (lever.StartSection != 0)
        return lever.Direction;
    const int facing = state.Switches[lever.StartSwitch].FacingDirection;
    return lever.Direction == 1 ? facing : 1 - facing;
}

bool hasStart(const SimState& state, const TSignalLever& lever) {
    return state.TrackSections.valid(lever.StartSection) || state.Switches.valid(lever.StartSwitch);
}

bool switchFree(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0;
}

// Whether the step from `from` to `to` in direction d trails a switch lying for another branch.
bool trailsAgainst(const SimState& state, WalkPosition from, WalkPosition to, int d) {
    if (to.Switch == 0 || WalkFacesSwitch(state, to.Switch, d))
        return false;
    return from.Section != 0 ? SwitchNotSetFromSection(state, from.Section, to.Switch)
                             : SwitchNotSetFromSwitch(state, from.Switch, to.Switch);
}

WalkPosition leverStart(const TSignalLever& lever) {
    return lever.StartSection != 0 ? WalkPosition{lever.StartSection, 0} : WalkPosition{0, lever.StartSwitch};
}

// The elements from the lever's start up to the next signal or the end of the track, when every one of
// them is free, at rest and lies right; empty with ok false otherwise.
struct Stretch {
    bool Ok = false;
    std::vector<WalkPosition> Elements;
};

Stretch checkedStretch(const SimState& state, const TSignalLever& lever, int d) {
    Stretch stretch;
    const WalkPosition start = leverStart(lever);
    if (start.Switch != 0) {
        const TSwitch& w = state.Switches[start.Switch];
        if (!switchFree(w) || !SwitchAtRest(w))
            return stretch;
    }
    WalkPosition at = StepAlongTrack(state, start, d);
    if (trailsAgainst(state, start, at, d))
        return stretch;
    for (int steps = 0; !at.OffTrack(); ++steps) {
        if (steps > WalkLimit)
            return stretch;
        if (at.Switch != 0) {
            const TSwitch& w = state.Switches[at.Switch];
            if (!switchFree(w) || !SwitchAtRest(w))
                return stretch;
        } else {
            const TTrackSection& s = state.TrackSections[at.Section];
            if (s.Occupied != 0 || s.RouteLocked != 0 || s.LeverLocked != 0)
                return stretch;
        }
        stretch.Elements.push_back(at);
        if (HasSignalAtElement(state, at.Section, at.Switch, d))
            break;
        const WalkPosition next = StepAlongTrack(state, at, d);
        if (trailsAgainst(state, at, next, d))
            return stretch;
        at = next;
    }
    stretch.Ok = true;
    return stretch;
}

// Locks (lock set) or unlocks one element of a shunting stretch and shows it on the signal box: locked
// elements lit, unlocked ones dark or, when occupied, shown occupied.
void leverLock(SimState& state, WalkPosition at, bool lock) {
    if (at.Section != 0) {
        TTrackSection& s = state.TrackSections[at.Section];
        s.LeverLocked = lock ? 1 : 0;
        const IndicationState shown =
            lock ? IndicationState::Route
                 : (s.Occupied != 0 ? IndicationState::Occupied : IndicationState::Off);
        SetSignalBoxSection(state, s.IndicationSection, shown);
        return;
    }
    TSwitch& w = state.Switches[at.Switch];
    w.LeverLocked = lock ? 1 : 0;
    const IndicationState shown =
        lock ? IndicationState::Route : (w.Occupied != 0 ? IndicationState::Occupied : IndicationState::Off);
    const std::size_t p = w.Position == 0 ? 0 : 1;
    SetSignalBoxSection(state, w.IndicationSection[0], shown);
    SetSignalBoxSection(state, w.IndicationSection[1 + p], shown);
    SetSignalBoxElement(state, w.LegElement[p], shown);
}

} // namespace

void ClearSignalByLever(SimState& state, std::uint8_t k) {
    state.HeldSignalLever = k;
    if (!state.SignalLevers.valid(k))
        return;
    const TSignalLever& lever = state.SignalLevers[k];
    if (!hasStart(state, lever))
        return;
    const int d = walkDirection(state, lever);
    const Stretch stretch = checkedStretch(state, lever, d);
    if (!stretch.Ok)
        return;
    if (lever.StartSwitch != 0 && lever.Direction == 1)
        leverLock(state, leverStart(lever), true);
    for (const WalkPosition at : stretch.Elements)
        leverLock(state, at, true);
    if (state.Signals.valid(lever.Signal)) {
        TSignal& signal = state.Signals[lever.Signal];
        signal.WhiteLamp = SignalLampState::Lit;
        DarkenIfLit(signal.YellowLamp);
        DarkenIfLit(signal.GreenLamp);
        DarkenIfLit(signal.RedLamp);
        DarkenIfLit(signal.GreenStripe);
    }
}

void StopSignalByLever(SimState& state, RandomPort& random, std::uint8_t k) {
    if (!state.SignalLevers.valid(k))
        return;
    const TSignalLever& lever = state.SignalLevers[k];
    if (!hasStart(state, lever) || !state.Signals.valid(lever.Signal) ||
        state.Signals[lever.Signal].WhiteLamp != SignalLampState::Lit)
        return;
    const int d = walkDirection(state, lever);
    const WalkPosition start = leverStart(lever);
    // The start is unlocked as it was locked; like the clearing walk, the walk looks for the next signal
    // only beyond the start, so the lever's own signal does not end it.
    if (lever.StartSwitch != 0 && lever.Direction == 1)
        leverLock(state, start, false);
    WalkPosition at = StepAlongTrack(state, start, d);
    for (int steps = 0; !at.OffTrack() && steps <= WalkLimit; ++steps) {
        leverLock(state, at, false);
        if (HasSignalAtElement(state, at.Section, at.Switch, d))
            break;
        at = StepAlongTrack(state, at, d);
    }
    TSignal& signal = state.Signals[lever.Signal];
    signal.WhiteLamp = SignalLampState::Dark;
    if (signal.RedLamp == SignalLampState::Dark)
        signal.RedLamp = SignalLampState::Lit;
    SwitchesFollowLevers(state, random);
}
