#pragma once

#include <QString>

// The names of the signal box's levers on the help's lever map and in its tables: a letter of their kind
// and their number.
QString SwitchLeverName(int lever);      // "V3"
QString RouteLockLeverName(int lever);   // "Z3"
QString RouteSetLeverName(int lever);    // "S3"
QString SignalClearLeverName(int lever); // "P3"
QString ReleaseLeverName(int lever);     // "U3"
