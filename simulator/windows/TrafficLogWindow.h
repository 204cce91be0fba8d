#pragma once

#include "simulator/windows/StationRowsWindow.h"

class QHeaderView;

// The traffic-log window ("Dopravní deník"): every live entry of the chosen station, in list order,
// drawn as the main window's log draws its rows, also while the simulation is paused.
class TrafficLogWindow : public StationRowsWindow {
    Q_OBJECT

public:
    explicit TrafficLogWindow(QWidget* parent = nullptr);
    QListWidget* logList = nullptr;

protected:
    int& shownStation(SimState& state) override;
};
