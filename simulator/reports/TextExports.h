#pragma once

#include "common/SafeSave.h"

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

// An export is never written over: nothing in a text makes its reader refuse it, so a cut would leave a
// shorter export that reads as a whole one. Where no new file can take the old one's place, the old file
// is kept untouched.
inline constexpr WritingOver ExportWritingOver{WritingOver::Way::Never};

// An export's text written in full to path (a new file that takes the old one's place); the file is
// unchanged unless the result is Saved.
SafeSaveResult WriteExportFile(const QString& path, const QByteArray& bytes);

// The two menu commands: the save dialog, then the file, its text made once the dialog has closed; an
// error box with Help when it cannot be written, which after the export's own text says why the file was
// kept untouched where no new file could take its place.
void ExportGraph(const SimState& state, Ports& ports);
void ExportAcceptance(const SimState& state, Ports& ports);
