#pragma once

#include <QString>

struct SimState;

// Caption of line label "tr<line>": the two end stations, their exit signals towards the line, the
// direction locks and every block post with its segments and signals, e.g. "Ta|XX|S|Mn".
QString LineLabelCaption(const SimState& state, int line);

// Caption of the hidden station label "te<station>": the telephone state of the station and of its first
// neighbour, for diagnosis.
QString StationLabelCaption(const SimState& state, int station);
