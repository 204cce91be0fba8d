/*
 * Local time of day over 86400000 ms: noon gives 0.5.
 */
#include "simulator/app/SystemClock.h"

#include <QTime>

double SystemClock::timeOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}
