#include "simulator/traffic/SwitchThrows.h"

#include "simulator/app/SimState.h"
#include "simulator/interlocking/HeldLevers.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"

namespace {

void setElementState(SimState& state, int element, IndicationState value) {
    if (element != 0 && state.SignalBoxElements.valid(element))
        state.SignalBoxElements[element].State = value;
}

// The signal box shows the switch's new position: its legs redrawn, lit while the lamp test is held.
void showThrownSwitch(SimState& state, const TSwitch& sw) {
    state.Canvas.PenWidth = 2;
    if (state.LampTestButton.Pressed != PressVariant::Released) {
        const int leg = sw.Position;
        setElementState(state, sw.LegElementCopy[std::size_t(leg)], IndicationState::Route);
        if (const int section = sw.IndicationSectionCopy[std::size_t(leg + 1)]; section != 0)
            SetSectionIndication(state, section, IndicationState::Route, true, state.SignalBoxSections,
                                 state.SignalBoxElements);
    }
    state.Canvas.PenColor = PanelColour::White;
    state.Canvas.PenWidth = 2;
    for (const int element : sw.LegElementCopy)
        if (element != 0 && state.SignalBoxElements.valid(element))
            DrawIndicationElement(state, element);
    if (state.HeldSignalLever != 0)
        ClearSignalByLever(state, state.HeldSignalLever);
    if (state.HeldRouteLockLever != 0)
        LockRouteByLever(state, state.HeldRouteLockLever);
    state.Canvas.PenWidth = 1;
    ShowPanel(state);
}

} // namespace

void CompleteSwitchThrows(SimState& state) {
    for (int k = 1; k <= state.Switches.count(); ++k) {
        TSwitch& sw = state.Switches[k];
        if (!ThrowDue(sw, state.SimTime))
            continue;
        --state.MovingSwitchCount;
        sw.Position = sw.Position == 0 ? 1 : 0;
        setElementState(state, sw.LegElement[0], IndicationState::Off);
        setElementState(state, sw.LegElement[1], IndicationState::Off);
        sw.ThrowDoneTime.reset();
        if (state.ActivePanel == StationPanel::SignalBox)
            showThrownSwitch(state, sw);
    }
}
