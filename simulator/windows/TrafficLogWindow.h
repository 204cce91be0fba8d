#pragma once

#include <QWidget>

// The traffic-log window ("Dopravní deník"); its content comes with its own area.
class TrafficLogWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrafficLogWindow(QWidget* parent = nullptr);
};
