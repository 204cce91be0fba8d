#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PathLabels.h"

#include <QImage>

// A small line of three stations (Czech names, one kind each), two trains with arrivals, departures,
// delays and a bare kilometre, and two placed labels.
grafikon::DiagramDocument FixtureDocument();
// What it holds before its minute digits are made, to be changed and made into a document.
grafikon::DiagramContent FixtureContent();

// Label metrics at the start-up zoom, measured in the label font.
grafikon::LabelMetrics StartMetrics();

double At(int hours, int minutes);

// The train labels in the other order: a file reads them back so.
void ReverseTrainLabels(grafikon::DiagramDocument& doc);

// An image of 32-bit pixels, all white, for a canvas to draw on.
QImage WhiteImage(QSize size);
