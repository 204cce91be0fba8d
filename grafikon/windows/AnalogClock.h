#pragma once

#include <QTimer>
#include <QWidget>

namespace grafikon {

// The small clock of the tool bar: the current time with navy hour and minute hands.
class AnalogClock : public QWidget {
public:
    explicit AnalogClock(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
};

} // namespace grafikon
