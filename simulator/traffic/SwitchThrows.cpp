#include "simulator/traffic/SwitchThrows.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/interlocking/ShownIndications.h"

namespace {

// The signal box shows the switch's new position, lit while the lamp test is held; a lever held over the
// switch acts now that it has come to rest.
void showThrownSwitch(SimState& state, const TSwitch& sw) {
    if (state.LampTestButton.Pressed != PressVariant::Released) {
        const int leg = sw.Position;
        SetSignalBoxElement(state, sw.LegElementCopy[std::size_t(leg)], IndicationState::Route);
        SetSignalBoxSection(state, sw.IndicationSectionCopy[std::size_t(leg + 1)], IndicationState::Route);
    }
    if (state.HeldSignalLever != 0)
        ClearSignalByLever(state, state.HeldSignalLever);
    if (state.HeldRouteLockLever != 0)
        LockRouteByLever(state, state.HeldRouteLockLever);
}

} // namespace

void CompleteSwitchThrows(SimState& state) {
    for (int k = 1; k <= state.Switches.count(); ++k) {
        TSwitch& sw = state.Switches[k];
        if (!ThrowDue(sw, state.SimTime))
            continue;
        --state.MovingSwitchCount;
        sw.Position = sw.Position == 0 ? 1 : 0;
        SetSignalBoxElement(state, sw.LegElement[0], IndicationState::Off);
        SetSignalBoxElement(state, sw.LegElement[1], IndicationState::Off);
        sw.ThrowDoneTime.reset();
        if (state.ActivePanel == StationPanel::SignalBox)
            showThrownSwitch(state, sw);
    }
}
