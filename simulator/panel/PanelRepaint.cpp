#include "simulator/panel/PanelRepaint.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/NetworkView.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelSprites.h"
#include "simulator/panel/SignalBoxDrawing.h"

#include <algorithm>

namespace {

constexpr int DispatcherDiagonalWidth = 2;
constexpr int SignalBoxDiagonalWidth = 3;
constexpr int TrackLineWidth = 4;

// Draws an element as the full repaint does and notes in the frame what it shows.
void drawNoted(PanelView& view, const SimState& state, DrawableKind kind, int index) {
    const std::uint32_t look = DrawableLook(state, kind, index);
    DrawKeptElement(view, state, kind, index, look);
    view.Frame.Drawn.push_back({kind, index, look, 0});
}

// A switch lever keeps the square under it at its first drawing, which draws it differently.
bool anySwitchLeverFirstDrawn(const PanelView& view, const SimState& state) {
    for (int i = 1; i <= state.SwitchLevers.count(); ++i)
        if (std::size_t(i) >= view.SwitchLeverSquares.size() ||
            view.SwitchLeverSquares[std::size_t(i)].isNull())
            return true;
    return false;
}

// Every element of the panel shown, kind by kind in the panel's order, each kind from 1 up.
void drawElements(PanelView& view, const SimState& state) {
    for (const DrawableKind kind : PanelDrawingOrder(state.ActivePanel)) {
        const int count = DrawableCount(view, state, kind);
        for (int i = 1; i <= count; ++i)
            drawNoted(view, state, kind, i);
    }
}

bool sameLines(const PanelLineList& a, const PanelLineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TPanelLine& x, const TPanelLine& y) {
        return x.Kind == y.Kind && x.X1 == y.X1 && x.Y1 == y.Y1 && x.X2 == y.X2 && x.Y2 == y.Y2;
    });
}

void drawBackgroundAndLines(PanelCanvas& canvas, const QImage& image, const PanelLineList& lines,
                            int diagonalWidth) {
    canvas.rectangle(0, 0, image.width(), image.height());
    DrawPanelLines(canvas, lines, diagonalWidth);
}

// The background with the track lines. The stroked wide lines are the dearest part of a repaint and never
// change, so a panel keeps the picture of them from its last repaint.
void drawTrackLayer(PanelView& view, const SimState& state, PanelCanvas& canvas, const PanelLineList& lines,
                    int diagonalWidth) {
    const bool known =
        state.ActivePanel == StationPanel::Dispatcher || state.ActivePanel == StationPanel::SignalBox;
    if (!known) {
        drawBackgroundAndLines(canvas, view.PanelBitmap, lines, diagonalWidth);
        return;
    }
    PanelTrackLayer& layer = view.TrackLayers[std::size_t(CodeValue(state.ActivePanel) - 1)];
    if (layer.Image.size() == view.PanelBitmap.size() && layer.DiagonalWidth == diagonalWidth &&
        sameLines(layer.Lines, lines)) {
        canvas.copyFrom(layer.Image, layer.Image.rect());
        return;
    }
    drawBackgroundAndLines(canvas, view.PanelBitmap, lines, diagonalWidth);
    layer.Image = view.PanelBitmap.copy();
    layer.Lines = lines;
    layer.DiagonalWidth = diagonalWidth;
}

void repaint(PanelView& view, const SimState& state) {
    if (view.PanelBitmap.isNull())
        view.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
    const PanelPainting painting(view);
    PanelCanvas canvas(view);
    PanelFrame& frame = view.Frame;
    frame.Drawn.clear();
    frame.DrawnAloneCount = 0;
    frame.Valid = false;
    canvas.setBrushColor(PanelColour::Silver);
    canvas.setPenColor(PanelColour::Silver);
    if (state.EditorMode) {
        canvas.rectangle(0, 0, view.PanelBitmap.width(), view.PanelBitmap.height());
        DrawNetworkView(view, state);
        return;
    }

    const bool dispatcher = state.ActivePanel == StationPanel::Dispatcher;
    const bool signalBox = state.ActivePanel == StationPanel::SignalBox;
    const bool leversFirstDrawn = signalBox && anySwitchLeverFirstDrawn(view, state);
    drawTrackLayer(view, state, canvas, dispatcher ? state.DispatcherLines : SignalBoxLineList(state),
                   dispatcher ? DispatcherDiagonalWidth : SignalBoxDiagonalWidth);
    drawElements(view, state);

    // The first repaint of a panel keeps its picture without buttons as the background the buttons are
    // restored from, and each switch lever the square under it, then draws the panel again as every
    // later repaint does: the buttons in their place in the order, under what follows them, and each
    // lever over its square restored, with the strokes that cross it. So the image never depends on
    // whether it was the first.
    bool again = leversFirstDrawn;
    if (dispatcher && view.DispatcherBackground.isNull()) {
        view.DispatcherBackground = view.PanelBitmap.copy();
        again = true;
    }
    if (signalBox && state.CurrentSignalBox == 1 && view.SignalBoxBackground.isNull()) {
        view.SignalBoxBackground = view.PanelBitmap.copy();
        again = true;
    }
    if (again) {
        repaint(view, state);
        return;
    }
    if (dispatcher || signalBox) {
        frame.Valid = true;
        frame.Panel = state.ActivePanel;
    }
}

} // namespace

void DrawPanelLines(PanelCanvas& canvas, const PanelLineList& lines, int diagonalWidth) {
    canvas.setPenColor(PanelColour::Black);
    canvas.setPenWidth(TrackLineWidth);
    for (const TPanelLine& line : lines) {
        if (line.Kind == PanelLineKind::Line) {
            const bool diagonal = line.X1 != line.X2 && line.Y1 != line.Y2;
            if (diagonal)
                canvas.setPenWidth(diagonalWidth);
            canvas.moveTo(line.X1, line.Y1);
            canvas.lineTo(line.X2, line.Y2);
            if (diagonal)
                canvas.setPenWidth(TrackLineWidth);
        } else if (line.Kind == PanelLineKind::Continuation) {
            canvas.lineTo(line.X1, line.Y1);
        }
    }
}

void EnsurePanelBitmap(PanelView& view, const SimState& state) {
    if (view.PanelBitmap.isNull())
        RepaintActivePanel(view, state);
}

void RepaintActivePanel(PanelView& view, const SimState& state) {
    const PanelCanvasSettings found = view.Canvas;
    repaint(view, state);
    static_cast<PanelCanvasSettings&>(view.Canvas) = found;
}
