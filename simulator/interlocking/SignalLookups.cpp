/*
 * Looks up signals and switch settings by track element. A lookup scans the signal table in order,
 * matching the direction key together with the section or the switch. The switch checks compare
 * the branch that the current position selects against the element a walk came from.
 */
#include "simulator/interlocking/SignalLookups.h"

#include "simulator/app/SimState.h"

int FindSignalAtElement(const SimState& state, int section, int sw, int direction) {
    for (int k = 1; k <= state.Signals.count(); ++k) {
        const TSignal& signal = state.Signals[k];
        if (signal.Direction != direction)
            continue;
        if ((section != 0 && signal.Section == section) || (sw != 0 && signal.Switch == sw))
            return k;
    }
    return 0;
}

bool HasSignalAtElement(const SimState& state, int section, int sw, int d) {
    if (section != 0 && state.TrackSections[section].HasSignal != 0)
        return FindSignalAtElement(state, section, 0, d) != 0;
    if (sw != 0 && state.Switches[sw].HasSignal != 0) {
        // Direction 0 keeps key 0. For any other direction, position 0 gives key 1 and every other
        // position gives key 2.
        const int key = d == 0 ? 0 : (state.Switches[sw].Position == 0 ? 1 : 2);
        return FindSignalAtElement(state, 0, sw, key) != 0;
    }
    return false;
}

bool SwitchNotSetFromSection(const SimState& state, int fromSection, int sw) {
    const TSwitch& w = state.Switches[sw];
    return w.BranchSection[w.Position == 0 ? 0 : 1] != fromSection;
}

bool SwitchNotSetFromSwitch(const SimState& state, int fromSwitch, int sw) {
    const TSwitch& w = state.Switches[sw];
    return w.BranchSwitch[w.Position == 0 ? 0 : 1] != fromSwitch;
}
