#pragma once

#include <QString>

struct SimState;

// The state of a line as the top bar shows it: the two end stations, their exit signals towards the line, the
// direction locks and every block post with its segments and signals, e.g. "Ta|XX|S|Mn".
QString LineLabelCaption(const SimState& state, int line);

// The state of a station as the top bar keeps it, hidden: the telephone state of the station and of its first
// neighbour, for diagnosis.
QString StationLabelCaption(const SimState& state, int station);
