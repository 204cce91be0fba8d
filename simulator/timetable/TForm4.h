#pragma once

#include <QWidget>

// The traffic-log window ("Dopravní deník"); its content comes with its own area.
class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};
