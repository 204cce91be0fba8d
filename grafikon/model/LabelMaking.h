#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PathLabels.h"

namespace grafikon {

// The minute digits of every train made anew from its stops.
void BuildTimeLabels(DiagramDocument& doc);
// One label per train with stops; a train whose first segment has no time extent, or reaches a point
// off the diagram, gets none.
void CreateTrainLabels(DiagramDocument& doc, const LabelMetrics& metrics);
// Gives a label to every train with stops that has none (matched by the label's text) and refreshes the
// colour of the labels that trains have.
void CreateLabelsForNewTrains(DiagramDocument& doc, const LabelMetrics& metrics);

} // namespace grafikon
