#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelElements.h"

#include <QColor>
#include <cstdint>

struct SimState;
struct PanelView;

// Element number element of the panel shown: a track stroke from (X1, Y1) to (X2, Y2) at the current pen
// width, or a lamp of radius 3 around (X1, Y1), in the colour of its state and the blink phase.
void DrawIndicationElement(PanelView& view, const SimState& state, int element);
// The colour element is drawn in: a stroke's pen, a lamp's fill.
QColor IndicationColour(const TIndicationElement& element, int blinkPhase);
// Which of its colours that is: a stroke's 0 silver, 1 white, 2 red; a lamp's 0 dark, 1 lit.
int IndicationShade(const TIndicationElement& element, int blinkPhase);

// A signal symbol of the dispatcher panel, with the caller's pen; nothing while another panel is shown or
// for a number that names no symbol.
void DrawPanelSignalLamp(PanelView& view, const SimState& state, int lamp);

// What they show (see PanelDrawables.h): an element's shade in the blink phase; a symbol's lamp.
std::uint32_t IndicationElementLook(const SimState& state, const TIndicationElement& element);
std::uint32_t PanelSignalLampLook(const SimState& state, const TPanelSignalLamp& lamp);
// The indication elements of the panel shown, which DrawIndicationElement draws.
const RecordArray<TIndicationElement>& ShownIndicationElements(const SimState& state);
