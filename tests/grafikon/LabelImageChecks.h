#pragma once

#include "grafikon/drawing/DiagramDrawing.h"
#include "grafikon/model/DiagramDocument.h"

#include <array>
#include <vector>

// What the drawing keeps of the document's labels, looked at as the drawing finds it.

// Each label's image in each size of the paint-box font, as a key that changes when the image is made
// anew; 0 where the label has none.
using LabelImageKeys = std::vector<std::array<qint64, grafikon::PaintBoxFontClasses>>;
LabelImageKeys KeysOfLabelImages(grafikon::DiagramDrawing& drawing, const grafikon::DiagramDocument& doc);

// How many labels have their image in the font size.
int LabelImagesInSize(grafikon::DiagramDrawing& drawing, const grafikon::DiagramDocument& doc, int fontClass);

// Every image a label has shows the label's text, colour and angle in its font size.
void ExpectLabelImagesShowTheirLabels(grafikon::DiagramDrawing& drawing,
                                      const grafikon::DiagramDocument& doc);
