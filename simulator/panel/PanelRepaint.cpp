#include "simulator/panel/PanelRepaint.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/NetworkView.h"
#include "simulator/panel/PanelButtons.h"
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
constexpr int CounterFontSize = 7;

// Draws an element as the full repaint does and notes in the frame how: with which canvas settings,
// over which pixels, showing what.
void drawNoted(SimState& state, DrawableKind kind, int index) {
    PanelFrame& frame = state.Frame;
    if (frame.Settings.empty() || !SameCanvasSettings(frame.Settings.back(), state.Canvas))
        frame.Settings.push_back(state.Canvas);
    frame.Footprints.emplace_back();
    state.Canvas.Footprint = &frame.Footprints.back();
    const std::uint32_t look = DrawableLook(state, kind, index);
    DrawKeptElement(state, kind, index, look);
    state.Canvas.Footprint = nullptr;
    frame.Drawn.push_back({kind, index, look, int(frame.Settings.size()) - 1});
}

// A switch lever keeps the square under it at its first drawing, which draws it differently.
bool anySwitchLeverFirstDrawn(const SimState& state) {
    for (int i = 1; i <= state.SwitchLevers.count(); ++i)
        if (state.SwitchLevers[i].SavedBackground.isNull())
            return true;
    return false;
}

// Every element of a kind, 1 to count, in ascending order.
void drawEvery(SimState& state, DrawableKind kind, int count) {
    for (int i = 1; i <= count; ++i)
        drawNoted(state, kind, i);
}

void drawDispatcherButtons(SimState& state) {
    drawEvery(state, DrawableKind::RouteEndButton, state.RouteEndButtons.count());
    drawEvery(state, DrawableKind::RouteStartButton, state.RouteStartButtons.count());
    drawEvery(state, DrawableKind::GroupCancelButton, state.GroupCancelButtons.count());
}

void drawDispatcherSignalLamps(SimState& state) {
    if (state.ActivePanel != StationPanel::Dispatcher)
        return;
    PanelCanvas canvas(state);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    state.Canvas.BrushClear = false;
    drawEvery(state, DrawableKind::DispatcherSignalLamp, state.PanelSignalLamps.count());
}

void drawDispatcherPanel(SimState& state) {
    const bool withButtons = !state.DispatcherBackground.isNull();
    if (withButtons)
        drawDispatcherButtons(state);
    PanelCanvas canvas(state);
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    drawEvery(state, DrawableKind::SealedButton, state.SealedButtons.count());
    drawEvery(state, DrawableKind::EmergencyCancelButton, state.EmergencyCancelButtons.count());
    if (withButtons)
        drawEvery(state, DrawableKind::BlockEnd, state.BlockEnds.count());
    canvas.setPenWidth(2);
    drawEvery(state, DrawableKind::IndicationElement, state.DispatcherElements.count());
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    drawEvery(state, DrawableKind::DispatcherLabel, state.DispatcherLabels.count());
    canvas.setBrushColor(PanelColour::Black);
    canvas.setFontColor(PanelColour::White);
    canvas.setFontSize(CounterFontSize);
    drawEvery(state, DrawableKind::CancelCounter, state.CancelCounters.count());
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
}

void drawSignalBoxPanel(SimState& state) {
    const bool withButtons = !state.SignalBoxBackground.isNull();
    PanelCanvas canvas(state);
    canvas.setPenWidth(2);
    drawEvery(state, DrawableKind::IndicationElement, state.SignalBoxElements.count());
    canvas.setPenWidth(1);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    if (withButtons) {
        drawEvery(state, DrawableKind::SignalLever, state.SignalLevers.count());
        drawEvery(state, DrawableKind::SignalClearLever, state.SignalClearLevers.count());
    }
    drawEvery(state, DrawableKind::PanelDot, state.PanelDots.count());
    drawEvery(state, DrawableKind::StationSignal, state.Signals.count());
    canvas.setPenColor(PanelColour::Gray);
    if (withButtons)
        drawEvery(state, DrawableKind::RouteLockLever, state.RouteLockLevers.count());
    canvas.setBrushColor(PanelColour::Silver);
    drawEvery(state, DrawableKind::SwitchLever, state.SwitchLevers.count());
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    drawNoted(state, DrawableKind::LampTestButton, 1);
    if (withButtons) {
        drawEvery(state, DrawableKind::ReleaseLever, state.ReleaseLevers.count());
        drawEvery(state, DrawableKind::RouteSetLever, state.RouteSetLevers.count());
    }
    drawEvery(state, DrawableKind::ReleaseLampPair, state.ReleaseLampPairs.count());
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    drawEvery(state, DrawableKind::SignalBoxLabel, state.SignalBoxLabels.count());
    // The brush is solid again in the colour it had.
    state.Canvas.BrushClear = false;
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
    PanelFrame& frame = state.Frame;
    frame.Drawn.clear();
    frame.Footprints.clear();
    frame.Settings.clear();
    frame.Valid = false;
    canvas.setBrushColor(PanelColour::Silver);
    canvas.setPenColor(PanelColour::Silver);
    if (state.EditorMode) {
        canvas.rectangle(0, 0, state.PanelBitmap.width(), state.PanelBitmap.height());
        DrawNetworkView(state);
        return;
    }

    const bool dispatcher = state.ActivePanel == StationPanel::Dispatcher;
    const bool signalBox = state.ActivePanel == StationPanel::SignalBox;
    const bool leversFirstDrawn = signalBox && anySwitchLeverFirstDrawn(state);
    drawTrackLayer(state, canvas, dispatcher ? state.DispatcherLines : SignalBoxLineList(state),
                   dispatcher ? DispatcherDiagonalWidth : SignalBoxDiagonalWidth);
    drawDispatcherSignalLamps(state);
    if (dispatcher)
        drawDispatcherPanel(state);
    else if (signalBox)
        drawSignalBoxPanel(state);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);

    // The first repaint of a panel keeps its picture without buttons as the background the buttons are
    // restored from, and each switch lever the square under it, then draws the panel again as every
    // later repaint does: the buttons in their place in the order, under what follows them, and each
    // lever over its square restored, with the strokes that cross it. So the image never depends on
    // whether it was the first.
    bool again = leversFirstDrawn;
    if (dispatcher && state.DispatcherBackground.isNull()) {
        state.DispatcherBackground = state.PanelBitmap.copy();
        again = true;
    }
    if (signalBox && state.CurrentSignalBox == 1 && state.SignalBoxBackground.isNull()) {
        state.SignalBoxBackground = state.PanelBitmap.copy();
        again = true;
    }
    if (again) {
        RepaintActivePanel(state);
        return;
    }
    if (dispatcher || signalBox) {
        frame.Valid = true;
        frame.Panel = state.ActivePanel;
    }
}
