#include "simulator/panel/PanelIndications.h"

#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/SignalBoxDrawing.h"
#include "simulator/station/SectionIndication.h"

namespace {

RecordArray<TIndicationElement>* shownElements(SimState& state) {
    if (state.ActivePanel == StationPanel::Dispatcher)
        return &state.DispatcherElements;
    if (state.ActivePanel == StationPanel::SignalBox)
        return SignalBoxElementArray(state);
    return nullptr;
}

bool shownLit(IndicationState elementState, int blinkPhase) {
    if (elementState == IndicationState::Blinking)
        return blinkPhase == 1;
    return elementState != IndicationState::Off;
}

QColor strokeColour(IndicationState elementState, int blinkPhase) {
    switch (elementState) {
    case IndicationState::Route:
        return PanelColour::White;
    case IndicationState::Blinking:
        return blinkPhase == 1 ? PanelColour::Red : PanelColour::Silver;
    case IndicationState::Occupied:
        return PanelColour::Red;
    default:
        return PanelColour::Silver;
    }
}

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

void drawElementRecord(SimState& state, const TIndicationElement& element) {
    PanelCanvas canvas(state);
    if (!canvas.active())
        return;
    if (element.LampKind == ElementKind::TrackStroke) {
        canvas.setPenColor(strokeColour(element.State, state.BlinkPhase));
        canvas.moveTo(element.X1, element.Y1);
        canvas.lineTo(element.X2, element.Y2);
        return;
    }
    const int width = canvas.state().PenWidth;
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    canvas.setBrushColor(lampColour(element.LampKind, shownLit(element.State, state.BlinkPhase)));
    canvas.ellipse(element.X1 - 3, element.Y1 - 3, element.X1 + 3, element.Y1 + 3);
    canvas.setPenWidth(width);
}

} // namespace

void DrawIndicationElement(SimState& state, int element) {
    RecordArray<TIndicationElement>* elements = shownElements(state);
    if (elements == nullptr || !elements->valid(element))
        return;
    drawElementRecord(state, (*elements)[element]);
}

void SetSectionIndication(SimState& state, int section, IndicationState newState, bool redraw,
                          RecordArray<TIndicationSection>& sections,
                          RecordArray<TIndicationElement>& elements) {
    if (!sections.valid(section))
        return;
    TIndicationSection& group = sections[section];
    if (redraw)
        state.Canvas.PenWidth = 2;
    const int count = std::min(group.ElementCount, IndicationSectionElementCapacity);
    for (int k = 1; k <= count; ++k) {
        const int index = group.Elements[std::size_t(k)];
        if (!elements.valid(index))
            continue;
        TIndicationElement& element = elements[index];
        element.State = MemberIndicationState(element.LampKind, newState, element.State);
        if (redraw)
            drawElementRecord(state, element);
    }
    if (group.ElementCount > 0)
        group.State = newState;
    if (redraw) {
        state.Canvas.PenWidth = 1;
        state.Canvas.PenColor = PanelColour::Gray;
    }
}

namespace {

// Body, head, inner and outer lamp of a symbol, each from its first corner to its excluded second corner.
bool symbolBoxes(const TPanelSignalLamp& lamp, QRect boxes[4]) {
    const int X = lamp.X;
    const int Y = lamp.Y;
    auto box = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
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

void DrawPanelSignalLamp(SimState& state, int lamp) {
    if (state.ActivePanel != StationPanel::Dispatcher || !state.PanelSignalLamps.valid(lamp))
        return;
    const TPanelSignalLamp& symbol = state.PanelSignalLamps[lamp];
    QRect boxes[4];
    if (!symbolBoxes(symbol, boxes))
        return;
    PanelCanvas canvas(state);
    if (!canvas.active())
        return;
    canvas.setBrushColor(PanelColour::Gray);
    rectangleOf(canvas, boxes[0]);
    ellipseOf(canvas, boxes[1]);
    if (symbol.Lit == 0 || symbol.Lit == 1) {
        canvas.setBrushColor(PanelColour::Silver);
        ellipseOf(canvas, boxes[2]);
        canvas.setBrushColor(symbol.Lit == 1 ? PanelColour::Lime : PanelColour::Green);
        ellipseOf(canvas, boxes[3]);
    }
}

void DrawPanelSignalLamps(SimState& state) {
    if (state.ActivePanel != StationPanel::Dispatcher)
        return;
    state.Canvas.PenColor = PanelColour::Gray;
    state.Canvas.PenWidth = 1;
    state.Canvas.BrushClear = false;
    for (int lamp = 1; lamp <= state.PanelSignalLamps.count(); ++lamp)
        DrawPanelSignalLamp(state, lamp);
}

bool AnyGroupCancelBlinking(const SimState& state) {
    for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
        if (state.GroupCancelButtons[i].State == GroupCancelState::Blinking)
            return true;
    return false;
}

void RefreshBlinkingElements(SimState& state) {
    if (state.ActivePanel == StationPanel::Dispatcher) {
        for (int i = 1; i <= state.RouteEndButtons.count(); ++i)
            if (state.RouteEndButtons[i].State == ButtonState::Blinking)
                DrawRouteEndButton(state, i);
        for (int i = 1; i <= state.RouteStartButtons.count(); ++i)
            if (state.RouteStartButtons[i].State == ButtonState::Blinking)
                DrawRouteStartButton(state, i);
        for (int i = 1; i <= state.GroupCancelButtons.count(); ++i)
            if (state.GroupCancelButtons[i].State == GroupCancelState::Blinking)
                DrawGroupCancelButton(state, i);
        // The cancellation sound loops while a group cancel button blinks.
        const bool playing = state.RouteCancelSound && state.RouteCancelSound->isPlaying();
        const bool blinking = AnyGroupCancelBlinking(state);
        if (blinking && !playing)
            StartLoopedSound(state, state.RouteCancelSound);
        else if (!blinking && playing)
            StopAndRewindSound(state, state.RouteCancelSound);
    }
    state.Canvas.PenWidth = 2;
    if (RecordArray<TIndicationElement>* elements = shownElements(state)) {
        for (int i = 1; i <= elements->count(); ++i)
            if ((*elements)[i].State == IndicationState::Blinking)
                DrawIndicationElement(state, i);
    }
    state.Canvas.PenWidth = 1;
    state.Canvas.PenColor = PanelColour::Gray;
    if (state.ActivePanel == StationPanel::SignalBox)
        RefreshBlinkingSignalBoxLevers(state);
    ShowPanel(state);
}
