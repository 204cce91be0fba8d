#pragma once

#include <QByteArray>
#include <QString>

struct SimState;
struct Ports;

// What happened to the running day's trains as tab-separated text in code page 1250, one block per
// train closed by a line of 36 "-"; every line ends with CR LF. Empty when no train qualifies.
// GraphExport: actual arrival and departure at each station with the difference from the plan.
QByteArray GraphExport(const SimState& state);
// AcceptanceExport: the acceptance given and the arrival notice received at each station.
QByteArray AcceptanceExport(const SimState& state);

// An export's text written in full to path (a temporary file renamed over it); false when it failed and
// the file is unchanged.
bool WriteExportFile(const QString& path, const QByteArray& bytes);

// The two menu commands: the save dialog, then the file, its text made once the dialog has closed; an
// error box with Help when it cannot be written.
void ExportGraph(const SimState& state, Ports& ports);
void ExportAcceptance(const SimState& state, Ports& ports);
