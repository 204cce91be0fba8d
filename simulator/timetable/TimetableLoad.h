#pragma once

#include <QString>

struct SimState;
struct Ports;

inline const QString DefaultTimetableName = QStringLiteral("GVD 2000-2001.sgv");

// The default timetable's place: always the start directory, whatever the current directory is now.
QString DefaultTimetablePath(const SimState& state);

// "Načíst JŘ". With a sender the file is chosen in the open dialog (nothing happens on cancel); without
// one the default timetable is read. Reports every failure in an error box and keeps what was loaded.
// Returns true when a timetable was read.
bool NastJ1Click(SimState& state, Ports& ports, bool withSender);

// BaseCaption - TimetableName - speed text.
QString MainCaption(const SimState& state);
QString SpeedText(int speedFactor);
