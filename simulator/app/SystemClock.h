#pragma once

#include "simulator/app/Ports.h"

#include <QElapsedTimer>

// The real clock of the machine.
class SystemClock : public RealClockPort {
public:
    SystemClock() { started_.start(); }
    double timeOfDay() override;
    qint64 elapsedMs() override { return started_.elapsed(); }

private:
    QElapsedTimer started_;
};
