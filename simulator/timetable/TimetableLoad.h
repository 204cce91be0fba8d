#pragma once

#include <QString>

struct SimState;
struct Ports;
class TimetableWindowsHost;

inline const QString DefaultTimetableName = QStringLiteral("GVD 2000-2001.sgv");

// The default timetable's place: always the start directory, whatever the current directory is now.
QString DefaultTimetablePath(const SimState& state);

// The file dialogs' filters and default suffix for timetable files.
QStringList TimetableFileFilters();

// "Načíst JŘ". With a sender the file is chosen in the open dialog (nothing happens on cancel); without
// one the default timetable is read. The file is read and checked whole before anything loaded is
// replaced, so every failure (reported in an error box) keeps what was loaded. After a successful read
// the day's trains are made and the caption set through `host`. Returns true when a timetable was read.
bool NastJ1Click(SimState& state, Ports& ports, bool withSender, TimetableWindowsHost* host = nullptr);

// BaseCaption - TimetableName - speed text.
QString MainCaption(const SimState& state);
// "Pauza", "Normální rychlost", "<n>x zrychlená" or, while a call holds the speed at 1,
// "<n>x zrychlená (zpomaleno při telefonování)".
QString SpeedText(const SimState& state);
