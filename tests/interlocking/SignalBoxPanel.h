#pragma once

#include "interlocking/OperatedPanel.h"

// The built-in station with the signal-box panel shown and drawn, operated by clicks at its levers.
class SignalBoxPanel : public OperatedPanel {
protected:
    void SetUp() override;

    // Lets the simulated clock run on by `seconds` and completes the throws that are due, as the tick does.
    void runSeconds(double seconds);
    void clickSwitchLever(int k);
    // Shows the panel as the panel switch does, without its files.
    void showPanel(StationPanel panel);
    // The first switch lever working two switches, or one switch when `two` is false; 0 when none.
    int switchLeverWith(bool two) const;
};
