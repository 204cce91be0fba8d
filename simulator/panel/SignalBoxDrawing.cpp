#include "simulator/panel/SignalBoxDrawing.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/SignalBoxLevers.h"
#include "simulator/panel/StationSignals.h"

namespace {

template <typename Draw> void each(int count, SimState& state, Draw draw) {
    for (int i = 1; i <= count; ++i)
        draw(state, i);
}

} // namespace

RecordArray<TIndicationElement>* SignalBoxElementArray(SimState& state) {
    return &state.SignalBoxElements;
}

const PanelLineList& SignalBoxLineList(const SimState& state) {
    return state.SignalBoxLines;
}

void DrawSignalBoxPanelElements(SimState& state, bool withButtons) {
    PanelCanvas canvas(state);
    canvas.setPenWidth(2);
    each(state.SignalBoxElements.count(), state, DrawIndicationElement);
    canvas.setPenWidth(1);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    if (withButtons) {
        each(state.SignalLevers.count(), state, DrawSignalLever);
        each(state.SignalClearLevers.count(), state, DrawSignalClearLever);
    }
    each(state.PanelDots.count(), state, DrawPanelDot);
    each(state.Signals.count(), state, DrawSignal);
    canvas.setPenColor(PanelColour::Gray);
    if (withButtons)
        each(state.RouteLockLevers.count(), state, DrawRouteLockLever);
    canvas.setBrushColor(PanelColour::Silver);
    each(state.SwitchLevers.count(), state, DrawSwitchLever);
    canvas.setPenColor(PanelColour::Gray);
    canvas.setBrushColor(PanelColour::Gray);
    DrawLampTestButton(state);
    if (withButtons) {
        each(state.ReleaseLevers.count(), state, DrawReleaseLever);
        each(state.RouteSetLevers.count(), state, DrawRouteSetLever);
    }
    each(state.ReleaseLampPairs.count(), state, DrawReleaseLampPair);
    canvas.setBrushClear();
    canvas.setFontColor(PanelColour::Black);
    canvas.setFontName(QStringLiteral("Arial CE"));
    each(state.SignalBoxLabels.count(), state, DrawSignalBoxLabel);
    // The brush is solid again in the colour it had.
    state.Canvas.BrushClear = false;
}

void DrawSignalBoxButtons(SimState& state) {
    each(state.ReleaseLevers.count(), state, DrawReleaseLever);
    each(state.RouteLockLevers.count(), state, DrawRouteLockLever);
    each(state.RouteSetLevers.count(), state, DrawRouteSetLever);
    each(state.SignalLevers.count(), state, DrawSignalLever);
    each(state.SignalClearLevers.count(), state, DrawSignalClearLever);
}

void RefreshBlinkingSignalBoxLevers(SimState& state) {
    if (state.ActivePanel != StationPanel::SignalBox)
        return;
    for (int i = 1; i <= state.ReleaseLevers.count(); ++i)
        if (state.ReleaseLevers[i].State == ButtonState::Blinking)
            DrawReleaseLever(state, i);
    for (int i = 1; i <= state.RouteLockLevers.count(); ++i)
        if (state.RouteLockLevers[i].State == ButtonState::Blinking)
            DrawRouteLockLever(state, i);
}
