#pragma once

#include <QDialog>

// The occupied-track question ("Dotaz"); its content comes with its own area.
class OccupiedTrackQuestion : public QDialog {
    Q_OBJECT

public:
    explicit OccupiedTrackQuestion(QWidget* parent = nullptr);
};
