/*
 * Redraws single elements after a panel operation by first setting the shared canvas settings that
 * the element's drawer relies on and then calling it. A section's dispatcher indication is only
 * changed through SetSectionIndication.
 */
#include "simulator/panel/PanelRedraws.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"

namespace {
constexpr int CounterFontSize = 7;
}

void ShowSectionOnDispatcher(SimState& state, int trackSection, IndicationState newState) {
    if (state.ActivePanel != StationPanel::Dispatcher || !state.TrackSections.valid(trackSection))
        return;
    const TTrackSection& section = state.TrackSections[trackSection];
    // No dispatcher indication (0) or an occupied section leaves the indication as it is.
    if (section.IndicationSection == 0 || section.Occupied != 0)
        return;
    SetSectionIndication(state, section.IndicationSection, newState, true, state.DispatcherSections,
                         state.DispatcherElements);
}

void RedrawPanelSignalLamp(SimState& state, int lamp) {
    state.Canvas.PenColor = PanelColour::Gray;
    state.Canvas.PenWidth = 1;
    state.Canvas.BrushClear = false;
    DrawPanelSignalLamp(state, lamp);
}

void RedrawCancelCounter(SimState& state, int counter) {
    state.Canvas.BrushClear = false;
    state.Canvas.BrushColor = PanelColour::Black;
    state.Canvas.FontColor = PanelColour::White;
    state.Canvas.FontSize = CounterFontSize;
    state.Canvas.FontName = QStringLiteral("Arial CE");
    DrawCancelCounter(state, counter);
    // Only the brush colour is put back to gray afterwards; the font settings and the solid brush
    // stay as set here.
    state.Canvas.BrushColor = PanelColour::Gray;
}
