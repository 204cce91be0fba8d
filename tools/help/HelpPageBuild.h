#pragma once

#include <QString>

struct SimState;

// Builds the station and both panels as start-up does, with the button images of runDirectory/BMP, and
// paints the signal-box panel; false with `error` set when the images cannot be read.
bool BuildStationForHelp(SimState& state, const QString& runDirectory, QString& error);

// The help page: the template with the lever map and the route table of the station in `state`.
QString HelpPageFromTemplate(const SimState& state, const QString& templateText);
