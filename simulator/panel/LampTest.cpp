/*
 * Lights or darkens the position leg of each switch that is free and at rest, for the lamp test.
 * Each such leg's indication element and section get the new state, and the panel is repainted
 * once at the end. Start and end differ only in the test button's press state and the indication
 * state they apply.
 */
#include "simulator/panel/LampTest.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"

namespace {

bool freeAndAtRest(const TSwitch& w) {
    return w.Occupied == 0 && w.RouteLocked == 0 && w.LeverLocked == 0 && SwitchAtRest(w);
}

// Every free switch at rest shows (Route) or hides (Off) the leg of its position.
void showPositions(SimState& state, IndicationState newState) {
    for (int k = 1; k <= state.Switches.count(); ++k) {
        const TSwitch& w = state.Switches[k];
        if (!freeAndAtRest(w))
            continue;
        // Position 0 uses leg 0 and any other position uses leg 1; the section copy is indexed one
        // higher than the element copy.
        const std::size_t leg = w.Position == 0 ? 0 : 1;
        if (const int element = w.LegElementCopy[leg]; state.SignalBoxElements.valid(element)) {
            state.SignalBoxElements[element].State = newState;
            state.Canvas.PenWidth = 2;
            DrawIndicationElement(state, element);
        }
        if (const int section = w.IndicationSectionCopy[leg + 1]; section != 0)
            SetSectionIndication(state, section, newState, true, state.SignalBoxSections,
                                 state.SignalBoxElements);
    }
    // Pen width and colour go back to 1 and gray before the single repaint of the whole panel.
    state.Canvas.PenWidth = 1;
    state.Canvas.PenColor = PanelColour::Gray;
    ShowPanel(state);
}

} // namespace

void StartLampTest(SimState& state) {
    state.LampTestButton.Pressed = PressVariant::Left;
    showPositions(state, IndicationState::Route);
}

void EndLampTest(SimState& state) {
    state.LampTestButton.Pressed = PressVariant::Released;
    showPositions(state, IndicationState::Off);
}
