#include "simulator/panel/PanelFrame.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelSprites.h"
#include "simulator/reports/PlannedOccupancy.h"

#include <cmath>

namespace {

long long wholeMinutes(double time) {
    return static_cast<long long>(std::trunc(time * 1440.0 + 0.0001));
}

bool drawChartIfDue(PanelView& view, const SimState& state) {
    const long long minute = wholeMinutes(state.SimTime);
    if (minute == view.Frame.ChartMinute)
        return false;
    view.Frame.ChartMinute = minute;
    DrawPlannedOccupancy(state, view.Chart, minute % 10 == 0);
    return true;
}

void drawAlone(PanelView& view, const SimState& state, PanelDrawnElement& drawn) {
    DrawKeptElement(view, state, drawn.Kind, drawn.Index, drawn.Look);
    drawn.DrawnAlone = ++view.Frame.DrawnAloneCount;
}

// Each element whose look changed is drawn again alone, on top, as the operation that changed it would
// have drawn it: nothing is drawn again over it. A switch lever turned in the same event as the strokes
// that cross its square is drawn first, so that those strokes lie over it as its turn and the throw that
// follows leave them. The canvas is left with the settings it had.
bool drawChangedElements(PanelView& view, const SimState& state) {
    PanelFrame& frame = view.Frame;
    std::vector<std::size_t> changed;
    TakeLooks(state, frame.Drawn, changed);
    if (changed.empty())
        return false;
    const PanelCanvasSettings kept = view.Canvas;
    const PanelPainting painting(view);
    for (const bool levers : {true, false})
        for (const std::size_t k : changed)
            if ((frame.Drawn[k].Kind == DrawableKind::SwitchLever) == levers)
                drawAlone(view, state, frame.Drawn[k]);
    static_cast<PanelCanvasSettings&>(view.Canvas) = kept;
    return true;
}

} // namespace

bool DrawPanelFromState(PanelView& view, const SimState& state, bool chartShown) {
    if (!state.StationBuilt || view.PanelBitmap.isNull())
        return false;
    const bool chartDrawn = chartShown && drawChartIfDue(view, state);
    const PanelFrame& frame = view.Frame;
    if (state.EditorMode || !frame.Valid || frame.Panel != state.ActivePanel) {
        RepaintActivePanel(view, state);
        return true;
    }
    return drawChangedElements(view, state) || chartDrawn;
}
