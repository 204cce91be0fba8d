/*
 * Draws the active panel's indication elements (track strokes and lamps) and the dispatcher's
 * signal symbols, and turns an element's state and the blink phase into a shade and a colour.
 * IndicationShade is the one source of both: IndicationColour maps the shade to a colour and
 * IndicationElementLook reports it as the look, so two drawings of an element with the same shade
 * give the same colour. The drawing functions take their records from the panel shown and return
 * without drawing for a panel they do not know, a number outside the records or a canvas that is
 * not active.
 */
#include "simulator/panel/PanelIndications.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/SignalBoxDrawing.h"

namespace {

// Gives null for any panel other than the dispatcher and the signal box, which makes
// DrawIndicationElement draw nothing.
const RecordArray<TIndicationElement>* shownElements(const SimState& state) {
    if (state.ActivePanel == StationPanel::Dispatcher)
        return &state.DispatcherElements;
    if (state.ActivePanel == StationPanel::SignalBox)
        return &SignalBoxElementArray(state);
    return nullptr;
}

// A blinking element is lit only in phase 1; every state other than Off and Blinking counts as
// lit.
bool shownLit(IndicationState elementState, int blinkPhase) {
    if (elementState == IndicationState::Blinking)
        return blinkPhase == 1;
    return elementState != IndicationState::Off;
}

// A stroke's three colours, by the shade IndicationShade gives.
QColor strokeColour(int shade) {
    // Any shade other than 1 or 2, 0 included, gives silver.
    switch (shade) {
    case 1:
        return PanelColour::White;
    case 2:
        return PanelColour::Red;
    default:
        return PanelColour::Silver;
    }
}

// Red and green lamps have their own lit and dark pair; every other kind is white when lit and
// silver when dark.
QColor lampColour(ElementKind lampKind, bool lit) {
    switch (lampKind) {
    case ElementKind::RedLamp:
        return lit ? PanelColour::Red : PanelColour::DarkRed;
    case ElementKind::GreenLamp:
        return lit ? PanelColour::Lime : PanelColour::Green;
    default:
        return lit ? PanelColour::White : PanelColour::Silver;
    }
}

// A stroke uses whatever pen width the canvas has; a lamp is outlined one pixel wide in gray and
// the width is then put back, so strokes drawn after it keep theirs. The pen colour is not
// restored.
void drawElementRecord(PanelView& view, const SimState& state, const TIndicationElement& element) {
    PanelCanvas canvas(view);
    if (!canvas.active())
        return;
    if (element.LampKind == ElementKind::TrackStroke) {
        canvas.setPenColor(IndicationColour(element, state.BlinkPhase));
        canvas.moveTo(element.X1, element.Y1);
        canvas.lineTo(element.X2, element.Y2);
        return;
    }
    const int width = canvas.state().PenWidth;
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    canvas.setBrushColor(IndicationColour(element, state.BlinkPhase));
    // Radius 3 around the centre: X1 = 10, Y1 = 20 gives the box 7..13 by 17..23.
    canvas.ellipse(element.X1 - 3, element.Y1 - 3, element.X1 + 3, element.Y1 + 3);
    canvas.setPenWidth(width);
}

} // namespace

// Strokes: Route gives 1 (white), Occupied 2 (red), Blinking 2 in phase 1 and 0 (silver) in phase
// 0, anything else 0. Lamps give only 0 or 1.
int IndicationShade(const TIndicationElement& element, int blinkPhase) {
    if (element.LampKind != ElementKind::TrackStroke)
        return shownLit(element.State, blinkPhase) ? 1 : 0;
    switch (element.State) {
    case IndicationState::Route:
        return 1;
    case IndicationState::Blinking:
        return blinkPhase == 1 ? 2 : 0;
    case IndicationState::Occupied:
        return 2;
    default:
        return 0;
    }
}

QColor IndicationColour(const TIndicationElement& element, int blinkPhase) {
    const int shade = IndicationShade(element, blinkPhase);
    if (element.LampKind == ElementKind::TrackStroke)
        return strokeColour(shade);
    return lampColour(element.LampKind, shade == 1);
}

void DrawIndicationElement(PanelView& view, const SimState& state, int element) {
    const RecordArray<TIndicationElement>* elements = shownElements(state);
    if (elements == nullptr || !elements->valid(element))
        return;
    drawElementRecord(view, state, (*elements)[element]);
}

namespace {

// Body, head, inner and outer lamp of a symbol, each from its first corner to its excluded second corner.
bool symbolBoxes(const TPanelSignalLamp& lamp, QRect boxes[4]) {
    const int X = lamp.X;
    const int Y = lamp.Y;
    auto box = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    // With X = 100, Y = 50 facing right, the body covers columns 100..108 and the head 107..113,
    // overlapping by two columns; the inner lamp covers 102..106 and the outer lamp 107..111. The
    // other three orientations place the same parts mirrored or turned.
    switch (lamp.Orientation) {
    case SignalOrientation::Right:
        boxes[0] = box(X, Y - 1, X + 9, Y + 6);
        boxes[1] = box(X + 7, Y - 1, X + 14, Y + 6);
        boxes[2] = box(X + 2, Y, X + 7, Y + 5);
        boxes[3] = box(X + 7, Y, X + 12, Y + 5);
        return true;
    case SignalOrientation::Left:
        boxes[0] = box(X - 11, Y - 6, X, Y + 1);
        boxes[1] = box(X - 14, Y - 6, X - 7, Y + 1);
        boxes[2] = box(X - 7, Y - 5, X - 2, Y);
        boxes[3] = box(X - 12, Y - 5, X - 7, Y);
        return true;
    case SignalOrientation::Up:
        boxes[0] = box(X - 1, Y - 10, X + 6, Y);
        boxes[1] = box(X - 1, Y - 14, X + 6, Y - 7);
        boxes[2] = box(X, Y - 7, X + 5, Y - 2);
        boxes[3] = box(X, Y - 12, X + 5, Y - 7);
        return true;
    case SignalOrientation::Down:
        boxes[0] = box(X - 6, Y - 2, X + 1, Y + 8);
        boxes[1] = box(X - 6, Y + 5, X + 1, Y + 12);
        boxes[2] = box(X - 5, Y, X, Y + 5);
        boxes[3] = box(X - 5, Y + 5, X, Y + 10);
        return true;
    // An unknown orientation gives no boxes, so nothing of the symbol is drawn.
    default:
        return false;
    }
}

// QRect from two corners holds the second corner as its bottom-right pixel; the canvas wants it excluded.
void rectangleOf(PanelCanvas& canvas, const QRect& r) {
    canvas.rectangle(r.left(), r.top(), r.right(), r.bottom());
}
void ellipseOf(PanelCanvas& canvas, const QRect& r) {
    canvas.ellipse(r.left(), r.top(), r.right(), r.bottom());
}

} // namespace

void DrawPanelSignalLamp(PanelView& view, const SimState& state, int lamp) {
    if (state.ActivePanel != StationPanel::Dispatcher || !state.PanelSignalLamps.valid(lamp))
        return;
    const TPanelSignalLamp& symbol = state.PanelSignalLamps[lamp];
    QRect boxes[4];
    if (!symbolBoxes(symbol, boxes))
        return;
    PanelCanvas canvas(view);
    if (!canvas.active())
        return;
    // Body and head are always drawn gray.
    canvas.setBrushColor(PanelColour::Gray);
    rectangleOf(canvas, boxes[0]);
    ellipseOf(canvas, boxes[1]);
    // Only Lit 0 or 1 draws the lamps; any other value leaves the gray body and head alone.
    if (symbol.Lit == 0 || symbol.Lit == 1) {
        canvas.setBrushColor(PanelColour::Silver);
        ellipseOf(canvas, boxes[2]);
        canvas.setBrushColor(symbol.Lit == 1 ? PanelColour::Lime : PanelColour::Green);
        ellipseOf(canvas, boxes[3]);
    }
}

std::uint32_t IndicationElementLook(const SimState& state, const TIndicationElement& element) {
    return std::uint32_t(IndicationShade(element, state.BlinkPhase));
}

// The look is Lit itself, so every change of Lit counts as a change of look.
std::uint32_t PanelSignalLampLook(const SimState&, const TPanelSignalLamp& lamp) {
    return lamp.Lit;
}

// Unlike shownElements, any panel other than the dispatcher falls back to the signal box's
// elements instead of none.
const RecordArray<TIndicationElement>& ShownIndicationElements(const SimState& state) {
    return state.ActivePanel == StationPanel::Dispatcher ? state.DispatcherElements
                                                         : SignalBoxElementArray(state);
}
