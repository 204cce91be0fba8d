#pragma once

#include "grafikon/model/DiagramDocument.h"

#include <array>
#include <vector>

// Each label's image in each size of the paint-box font, as a key that changes when the image is made
// anew; 0 where the label has none.
using LabelImageKeys = std::vector<std::array<qint64, grafikon::PaintBoxFontClasses>>;
LabelImageKeys KeysOfLabelImages(const grafikon::DiagramDocument& doc);

// How many labels have their image in the font size.
int LabelImagesInSize(const grafikon::DiagramDocument& doc, int fontClass);

// Every image a label has shows the label's text, colour and angle in its font size.
void ExpectLabelImagesShowTheirLabels(const grafikon::DiagramDocument& doc);
