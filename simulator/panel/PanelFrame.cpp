#include "simulator/panel/PanelFrame.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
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

// For each element of the frame, the later elements whose footprints meet its own. Found again only when
// the footprints changed, which they do only with another station or another image.
void findOverlaps(PanelFrame& frame) {
    const std::size_t n = frame.Drawn.size();
    bool same = frame.OverlapFootprints.size() == n && frame.DrawnOverStart.size() == n + 1;
    for (std::size_t i = 0; same && i < n; ++i)
        same = frame.OverlapFootprints[i] == frame.Footprints[i];
    if (same)
        return;
    frame.OverlapFootprints.resize(n);
    frame.DrawnOverStart.assign(n + 1, 0);
    frame.DrawnOver.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const QRect& mine = frame.Footprints[i];
        frame.OverlapFootprints[i] = mine;
        frame.DrawnOverStart[i] = int(frame.DrawnOver.size());
        for (std::size_t j = i + 1; j < n; ++j)
            if (mine.intersects(frame.Footprints[j]))
                frame.DrawnOver.push_back(int(j));
    }
    frame.DrawnOverStart[n] = int(frame.DrawnOver.size());
}

void drawAgain(PanelView& view, const SimState& state, const PanelDrawnElement& drawn,
               const std::optional<QRect>& clip) {
    static_cast<PanelCanvasSettings&>(view.Canvas) = view.Frame.Settings[std::size_t(drawn.Settings)];
    view.Canvas.Clip = clip;
    DrawKeptElement(view, state, drawn.Kind, drawn.Index, drawn.Look);
    view.Canvas.Clip.reset();
}

// Draws again, in the order of the full repaint, every element whose look changed, whole, and every later
// element over it within the changed element's footprint. A switch lever restores the square under it
// before its wedge is flood-filled, so it is always drawn whole and its square counts as changed.
void drawChanged(PanelView& view, const SimState& state, const std::vector<std::size_t>& changed) {
    PanelFrame& frame = view.Frame;
    findOverlaps(frame);
    const PanelCanvasSettings kept = view.Canvas;
    const PanelPainting painting(view);
    const std::size_t n = frame.Drawn.size();
    std::vector<QRect> dirty;
    std::vector<bool> under(n, false);
    auto next = changed.begin();
    for (std::size_t i = changed.front(); i < n; ++i) {
        const PanelDrawnElement& drawn = frame.Drawn[i];
        const QRect& footprint = frame.Footprints[i];
        const bool isChanged = next != changed.end() && *next == i;
        if (isChanged)
            ++next;
        const bool whole = isChanged || (under[i] && drawn.Kind == DrawableKind::SwitchLever);
        if (whole) {
            drawAgain(view, state, drawn, std::nullopt);
            dirty.push_back(footprint);
            for (int k = frame.DrawnOverStart[i]; k < frame.DrawnOverStart[i + 1]; ++k)
                under[std::size_t(frame.DrawnOver[std::size_t(k)])] = true;
            continue;
        }
        if (!under[i])
            continue;
        for (const QRect& area : dirty)
            if (area.intersects(footprint))
                drawAgain(view, state, drawn, area & footprint);
    }
    static_cast<PanelCanvasSettings&>(view.Canvas) = kept;
}

bool drawChangedElements(PanelView& view, const SimState& state) {
    std::vector<std::size_t> changed;
    TakeLooks(state, view.Frame.Drawn, changed);
    if (changed.empty())
        return false;
    drawChanged(view, state, changed);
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
