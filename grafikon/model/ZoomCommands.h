#pragma once

#include "grafikon/model/DiagramView.h"

#include <QSize>
#include <QString>

namespace grafikon {

// The scroll bars as the zoom commands see and set them.
struct ScrollState {
    int horizontalMax = 0;
    int verticalMax = 0;
    bool verticalVisible = false;
    int graphHeight = 0;
};

// "100 %" at zoom 4.
QString ZoomCaption(int zoomLevel);

// The view and the scroll bars one zoom step (delta +1 in, -1 out) takes them to, keeping the view's
// relative place; the zoom must stay within its range.
void ZoomStep(DiagramView& view, ScrollState& bars, QSize paintBox, int delta);

// One zoom step in or out, keeping the view's relative place; false (nothing changed) at the end of the
// range. The document stays as it is: the drawing sees the new zoom.
bool ZoomIn(DiagramView& view, ScrollState& bars, QSize paintBox);
bool ZoomOut(DiagramView& view, ScrollState& bars, QSize paintBox);

} // namespace grafikon
