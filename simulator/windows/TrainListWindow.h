#pragma once

#include "simulator/windows/StationRowsWindow.h"

// The train-list window ("Seznam vlaků"): every live entry of the chosen station, in list order, in
// the timetable list's columns without its state mark and filter; also drawn while paused.
class TrainListWindow : public StationRowsWindow {
    Q_OBJECT

public:
    explicit TrainListWindow(QWidget* parent = nullptr);
    QListWidget* trainList = nullptr;

protected:
    int& shownStation(SimState& state) override;
};
