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
// showing what.
void drawNoted(PanelView& view, const SimState& state, DrawableKind kind, int index) {
    PanelFrame& frame = view.Frame;
    if (frame.Settings.empty() || !SameCanvasSettings(frame.Settings.back(), view.Canvas))
        frame.Settings.push_back(view.Canvas);
    const std::uint32_t look = DrawableLook(state, kind, index);
    DrawKeptElement(view, state, kind, index, look);
    frame.Drawn.push_back({kind, index, look, int(frame.Settings.size()) - 1, 0});
}

// A switch lever keeps the square under it at its first drawing, which draws it differently.
bool anySwitchLeverFirstDrawn(const PanelView& view, const SimState& state) {
    for (int i = 1; i <= state.SwitchLevers.count(); ++i)
        if (std::size_t(i) >= view.SwitchLeverSquares.size() ||
            view.SwitchLeverSquares[std::size_t(i)].isNull())
            return true;
    return false;
}

// Every element of a kind, 1 to count, in ascending order.
void drawEvery(PanelView& view, const SimState& state, DrawableKind kind, int count) {
    for (int i = 1; i <= count; ++i)
        drawNoted(view, state, kind, i);
}

void drawDispatcherButtons(PanelView& view, const SimState& state) {
    drawEvery(view, state, DrawableKind::RouteEndButton, state.RouteEndButtons.count());
    drawEvery(view, state, DrawableKind::RouteStartButton, state.RouteStartButtons.count());
    drawEvery(view, state, DrawableKind::GroupCancelButton, state.GroupCancelButtons.count());
}

void drawDispatcherSignalLamps(PanelView& view, const SimState& state) {
    if (state.ActivePanel != StationPanel::Dispatcher)
        return;
    PanelCanvas canvas(view);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    view.Canvas.BrushClear = false;
    drawEvery(view, state, DrawableKind::DispatcherSignalLamp, state.PanelSignalLamps.count());
}

void drawDispatcherPanel(PanelView& view, const SimState& state) {
    const bool withButtons = !view.DispatcherBackground.isNull();
    if (withButtons)
        drawDispatcherButtons(view, state);
    PanelCanvas canvas(view);
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    drawEvery(view, state, DrawableKind::SealedButton, state.SealedButtons.count());
    drawEvery(view, state, DrawableKind::EmergencyCancelButton, state.EmergencyCancelButtons.count());
    if (withButtons)
        drawEvery(view, state, DrawableKind::BlockEnd, state.BlockEnds.count());
    canvas.setPenWidth(2);
    drawEvery(view, state, DrawableKind::IndicationElement, state.DispatcherElements.count());
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    drawEvery(view, state, DrawableKind::DispatcherLabel, state.DispatcherLabels.count());
    canvas.setBrushColor(PanelColour::Black);
    canvas.setFontColor(PanelColour::White);
    canvas.setFontSize(CounterFontSize);
    drawEvery(view, state, DrawableKind::CancelCounter, state.CancelCounters.count());
    canvas.setBrushColor(PanelColour::Gray);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
}

void drawSignalBoxPanel(PanelView& view, const SimState& state) {
    const bool withButtons = !view.SignalBoxBackground.isNull();
    PanelCanvas canvas(view);
    canvas.setPenWidth(2);
    drawEvery(view, state, DrawableKind::IndicationElement, state.SignalBoxElements.count());
    canvas.setPenWidth(1);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    if (withButtons) {
        drawEvery(view, state, DrawableKind::SignalLever, state.SignalLevers.count());
        drawEvery(view, state, DrawableKind::SignalClearLever, state.SignalClearLevers.count());
    }
    drawEvery(view, state, DrawableKind::PanelDot, state.PanelDots.count());
    drawEvery(view, state, DrawableKind::StationSignal, state.Signals.count());
    canvas.setPenColor(PanelColour::Gray);
    if (withButtons)
        drawEvery(view, state, DrawableKind::RouteLockLever, state.RouteLockLevers.count());
    canvas.setBrushColor(PanelColour::Silver);
    drawEvery(view, state, DrawableKind::SwitchLever, state.SwitchLevers.count());
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    drawNoted(view, state, DrawableKind::LampTestButton, 1);
    if (withButtons) {
        drawEvery(view, state, DrawableKind::ReleaseLever, state.ReleaseLevers.count());
        drawEvery(view, state, DrawableKind::RouteSetLever, state.RouteSetLevers.count());
    }
    drawEvery(view, state, DrawableKind::ReleaseLampPair, state.ReleaseLampPairs.count());
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    drawEvery(view, state, DrawableKind::SignalBoxLabel, state.SignalBoxLabels.count());
    // The brush is solid again in the colour it had.
    view.Canvas.BrushClear = false;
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
        // The pen ends as drawing the lines leaves it; on no image the canvas only moves it.
        QImage none;
        PanelCanvas penOnly(none, view.Canvas);
        DrawPanelLines(penOnly, lines, diagonalWidth);
        return;
    }
    drawBackgroundAndLines(canvas, view.PanelBitmap, lines, diagonalWidth);
    layer.Image = view.PanelBitmap.copy();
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

void EnsurePanelBitmap(PanelView& view, const SimState& state) {
    if (view.PanelBitmap.isNull())
        RepaintActivePanel(view, state);
}

void RepaintActivePanel(PanelView& view, const SimState& state) {
    if (view.PanelBitmap.isNull())
        view.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
    const PanelPainting painting(view);
    PanelCanvas canvas(view);
    PanelFrame& frame = view.Frame;
    frame.Drawn.clear();
    frame.Settings.clear();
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
    drawDispatcherSignalLamps(view, state);
    if (dispatcher)
        drawDispatcherPanel(view, state);
    else if (signalBox)
        drawSignalBoxPanel(view, state);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);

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
        RepaintActivePanel(view, state);
        return;
    }
    if (dispatcher || signalBox) {
        frame.Valid = true;
        frame.Panel = state.ActivePanel;
    }
}
