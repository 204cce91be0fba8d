/*
 * Test helpers that show the built-in station's signal-box panel and work it by clicks. SetUp
 * switches to and repaints that panel. runSeconds advances the clock and completes any due throws.
 * The lever helpers click a switch lever or find one by how many switches it works.
 */
#include "interlocking/SignalBoxPanel.h"

#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/station/Derivations.h"
#include "simulator/traffic/SwitchThrows.h"

void SignalBoxPanel::SetUp() {
    OperatedPanel::SetUp();
    showPanel(StationPanel::SignalBox);
    state.SimTime = 0.5;
}

void SignalBoxPanel::showPanel(StationPanel panel) {
    ChangeShownPanel(state, panel);
    RepaintActivePanel(view, state);
}

void SignalBoxPanel::runSeconds(double seconds) {
    // SimTime counts in days, so a second is 1/86400 of a unit; runSeconds(2.5) adds about
    // 0.0000289.
    state.SimTime += seconds / 86400.0;
    if (state.MovingSwitchCount != 0)
        CompleteSwitchThrows(state);
}

void SignalBoxPanel::clickSwitchLever(int k) {
    leftClick(state.SwitchLevers[k].X, state.SwitchLevers[k].Y);
}

int SignalBoxPanel::switchLeverWith(bool two) const {
    for (int k = 1; k <= state.SwitchLevers.count(); ++k) {
        const TSwitchLever& lever = state.SwitchLevers[k];
        // A lever qualifies only if it is in use and has a first switch. `two` then demands a
        // second switch, and false demands none.
        if (lever.OutOfUse == 0 && lever.SwitchA != 0 && (lever.SwitchB != 0) == two)
            return k;
    }
    return 0;
}
