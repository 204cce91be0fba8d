#include "simulator/panel/PanelRepaint.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/NetworkView.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/SignalBoxDrawing.h"

#include <algorithm>

namespace {

constexpr int DispatcherDiagonalWidth = 2;
constexpr int SignalBoxDiagonalWidth = 3;
constexpr int TrackLineWidth = 4;
constexpr int CounterFontSize = 7;

void drawDispatcherButtons(SimState& state) {
    for (int i = 1; i <= state.RouteEndButtons.count(); ++i)
        DrawRouteEndButton(state, i);
    for (int i = 1; i <= state.RouteStartButtons.count(); ++i)
        DrawRouteStartButton(state, i);
    for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
        DrawGroupCancelButton(state, i);
}

void drawBlockEnds(SimState& state) {
    for (int i = 1; i <= state.BlockEnds.count(); ++i)
        DrawBlockEnd(state, i);
}

void drawDispatcherPanel(SimState& state) {
    const bool withButtons = !state.DispatcherBackground.isNull();
    if (withButtons)
        drawDispatcherButtons(state);
    PanelCanvas canvas(state);
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    for (int i = 1; i <= state.SealedButtons.count(); ++i)
        DrawSealedButton(state, i);
    for (int i = 1; i <= state.EmergencyCancelButtons.count(); ++i)
        DrawEmergencyCancelButton(state, i);
    if (withButtons)
        drawBlockEnds(state);
    canvas.setPenWidth(2);
    for (int i = 1; i <= state.DispatcherElements.count(); ++i)
        DrawIndicationElement(state, i);
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    for (int i = 1; i <= state.DispatcherLabels.count(); ++i)
        DrawDispatcherLabel(state, i);
    canvas.setBrushColor(PanelColour::Black);
    canvas.setFontColor(PanelColour::White);
    canvas.setFontSize(CounterFontSize);
    for (int i = 1; i <= state.CancelCounters.count(); ++i)
        DrawCancelCounter(state, i);
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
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
void drawTrackLayer(SimState& state, PanelCanvas& canvas, const PanelLineList& lines, int diagonalWidth) {
    const bool known =
        state.ActivePanel == StationPanel::Dispatcher || state.ActivePanel == StationPanel::SignalBox;
    if (!known) {
        drawBackgroundAndLines(canvas, state.PanelBitmap, lines, diagonalWidth);
        return;
    }
    PanelTrackLayer& layer = state.TrackLayers[std::size_t(CodeValue(state.ActivePanel) - 1)];
    if (layer.Image.size() == state.PanelBitmap.size() && layer.DiagonalWidth == diagonalWidth &&
        sameLines(layer.Lines, lines)) {
        canvas.copyFrom(layer.Image, layer.Image.rect());
        // The pen ends as drawing the lines leaves it; on no image the canvas only moves it.
        QImage none;
        PanelCanvas penOnly(none, state.Canvas);
        DrawPanelLines(penOnly, lines, diagonalWidth);
        return;
    }
    drawBackgroundAndLines(canvas, state.PanelBitmap, lines, diagonalWidth);
    layer.Image = state.PanelBitmap.copy();
    layer.Lines = lines;
    layer.DiagonalWidth = diagonalWidth;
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

void EnsurePanelBitmap(SimState& state) {
    if (state.PanelBitmap.isNull())
        RepaintActivePanel(state);
}

void RepaintActivePanel(SimState& state) {
    if (state.PanelBitmap.isNull())
        state.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
    const PanelPainting painting(state);
    PanelCanvas canvas(state);
    canvas.setBrushColor(PanelColour::Silver);
    canvas.setPenColor(PanelColour::Silver);
    if (state.EditorMode) {
        canvas.rectangle(0, 0, state.PanelBitmap.width(), state.PanelBitmap.height());
        DrawNetworkView(state);
        return;
    }

    const bool dispatcher = state.ActivePanel == StationPanel::Dispatcher;
    drawTrackLayer(state, canvas, dispatcher ? state.DispatcherLines : SignalBoxLineList(state),
                   dispatcher ? DispatcherDiagonalWidth : SignalBoxDiagonalWidth);
    DrawPanelSignalLamps(state);
    if (dispatcher)
        drawDispatcherPanel(state);
    else if (state.ActivePanel == StationPanel::SignalBox)
        DrawSignalBoxPanelElements(state, !state.SignalBoxBackground.isNull());
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);

    if (dispatcher && state.DispatcherBackground.isNull()) {
        state.DispatcherBackground = state.PanelBitmap.copy();
        for (int i = 1; i <= state.RouteStartButtons.count(); ++i)
            DrawRouteStartButton(state, i);
        for (int i = 1; i <= state.RouteEndButtons.count(); ++i)
            DrawRouteEndButton(state, i);
        for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
            DrawGroupCancelButton(state, i);
        drawBlockEnds(state);
    } else if (state.ActivePanel == StationPanel::SignalBox && state.CurrentSignalBox == 1 &&
               state.SignalBoxBackground.isNull()) {
        state.SignalBoxBackground = state.PanelBitmap.copy();
        DrawSignalBoxButtons(state);
    }
}

void ShowPanel(SimState& state) {
    if (state.Display.ShowPanel)
        state.Display.ShowPanel();
}
