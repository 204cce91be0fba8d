#pragma once

#include <QWidget>

// The train-list window ("Seznam vlaků"); its content comes with its own area.
class TrainListWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrainListWindow(QWidget* parent = nullptr);
};
