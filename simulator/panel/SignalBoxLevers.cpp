/*
 * Draws the signal box's levers, dots, lamps and labels onto the panel image, and gives each
 * drawable a look number. The button levers copy a picture from the button sets over
 * SignalBoxBackground. A switch lever keeps the square under it from its first drawing and puts it
 * back before every later one, redrawing its crossing indication elements before the knob and
 * pointers. Each look function packs into 32 bits the same inputs its drawer uses to pick what it
 * draws.
 */
#include "simulator/panel/SignalBoxLevers.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/SignalBoxDrawing.h"

namespace {

// Half the side of the square a switch lever keeps of the picture under it.
constexpr int LeverSquareHalf = 10;
constexpr int KnobRadius = 4;
constexpr int LampRadius = 4;

// The button levers are drawn only while the signal box is the active panel and the bitmap exists,
// that is after the first paint.
bool signalBoxShown(const PanelView& view, const SimState& state) {
    return state.ActivePanel == StationPanel::SignalBox && !view.PanelBitmap.isNull();
}

// The row is 1 when ButtonLit says lit and 0 otherwise, and the column is the press variant,
// matching the [Lit][Variant] layout of the sets.
const QImage& litImage(const std::array<std::array<QImage, 3>, 2>& set, ButtonState buttonState,
                       int blinkPhase, PressVariant pressed) {
    return set[ButtonLit(buttonState, blinkPhase) ? 1 : 0][ImageVariant(pressed)];
}

void circle(PanelCanvas& canvas, int x, int y, int radius) {
    canvas.ellipse(x - radius, y - radius, x + radius, y + radius);
}

// The outline goes from the first corner through the rest, then the fill starts at FillPoint, with
// the lever's square passed to floodFill as its area.
void drawWedge(PanelCanvas& canvas, const LeverWedge& wedge, const QRect& square) {
    canvas.moveTo(wedge.Corners[0].x(), wedge.Corners[0].y());
    for (std::size_t k = 1; k < wedge.Corners.size(); ++k)
        canvas.lineTo(wedge.Corners[k].x(), wedge.Corners[k].y());
    canvas.floodFill(wedge.FillPoint.x(), wedge.FillPoint.y(), square);
}

} // namespace

void DrawReleaseLever(PanelView& view, const SimState& state, int lever) {
    // An index the record array does not hold draws nothing.
    if (!signalBoxShown(view, state) || !state.ReleaseLevers.valid(lever))
        return;
    const TReleaseLever& l = state.ReleaseLevers[lever];
    DrawButtonImage(view, view.SignalBoxBackground, l.X, l.Y,
                    litImage(view.Images.GreenButtonImages, l.State, state.BlinkPhase, l.Pressed));
}

void DrawRouteSetLever(PanelView& view, const SimState& state, int lever) {
    if (!signalBoxShown(view, state) || !state.RouteSetLevers.valid(lever))
        return;
    const TRouteSetLever& l = state.RouteSetLevers[lever];
    DrawButtonImage(view, view.SignalBoxBackground, l.X, l.Y,
                    litImage(view.Images.WhiteButtonImages, l.State, state.BlinkPhase, l.Pressed));
}

void DrawRouteLockLever(PanelView& view, const SimState& state, int lever) {
    if (!signalBoxShown(view, state) || !state.RouteLockLevers.valid(lever))
        return;
    const TRouteLockLever& l = state.RouteLockLevers[lever];
    DrawButtonImage(view, view.SignalBoxBackground, l.X, l.Y,
                    litImage(view.Images.WhiteButtonImages, l.State, state.BlinkPhase, l.Pressed));
}

void DrawSignalLever(PanelView& view, const SimState& state, int lever) {
    if (!signalBoxShown(view, state) || !state.SignalLevers.valid(lever))
        return;
    const TSignalLever& l = state.SignalLevers[lever];
    // Signal levers are never lit, so only the press variant picks the plain image.
    DrawButtonImage(view, view.SignalBoxBackground, l.X, l.Y,
                    view.Images.PlainButtonImages[ImageVariant(l.Pressed)]);
}

void DrawSignalClearLever(PanelView& view, const SimState& state, int lever) {
    if (!signalBoxShown(view, state) || !state.SignalClearLevers.valid(lever))
        return;
    const TSignalClearLever& l = state.SignalClearLevers[lever];
    DrawButtonImage(view, view.SignalBoxBackground, l.X, l.Y,
                    view.Images.PlainButtonImages[ImageVariant(l.Pressed)]);
}

// Gives a direction from 0 to 7. Turning adds or takes one, and the double modulo wraps negatives:
// base 0 turned with a nonzero TurnSense gives -1, then (-1 % 8 + 8) % 8 = 7, and base 7 turned
// the other way gives 0.
int SwitchLeverDirection(const TSwitchLever& lever) {
    int d = lever.BaseDirection;
    if (lever.Turned == 1)
        d += lever.TurnSense != 0 ? -1 : 1;
    return (d % 8 + 8) % 8;
}

// The corners are offsets from the knob centre: 0 points up, 2 right, 4 down and 6 left, and the
// odd values point between them, with 1 up-right, 3 down-right, 5 down-left and 7 up-left.
// FillPoint lies inside each pointer.
LeverWedge SwitchLeverWedge(int d, int x, int y) {
    auto p = [&](int dx, int dy) { return QPoint(x + dx, y + dy); };
    switch (d) {
    case 0:
        return {{p(-4, 0), p(-1, -9), p(1, -9), p(4, 0)}, p(0, -6)};
    case 1:
        return {{p(-3, -3), p(5, -7), p(7, -6), p(2, 3)}, p(6, -6)};
    case 2:
        return {{p(0, -4), p(9, -1), p(9, 1), p(0, 4)}, p(6, 0)};
    case 3:
        return {{p(-3, 3), p(5, 7), p(7, 6), p(2, -3)}, p(5, 5)};
    case 4:
        return {{p(-4, 0), p(-1, 9), p(1, 9), p(4, 0)}, p(0, 6)};
    case 5:
        return {{p(3, 3), p(-5, 7), p(-7, 6), p(-2, -3)}, p(-5, 5)};
    case 6:
        return {{p(-1, 3), p(-10, 1), p(-10, -1), p(-1, -4)}, p(-6, 0)};
    default:
        return {{p(3, -3), p(-6, -7), p(-7, -5), p(-2, 3)}, p(-5, -5)};
    }
}

void DrawSwitchLever(PanelView& view, const SimState& state, int lever) {
    PanelCanvas canvas(view);
    if (!canvas.active() || !state.SwitchLevers.valid(lever))
        return;
    const TSwitchLever& l = state.SwitchLevers[lever];
    // The square is 20 x 20 with its top-left at (X - 10, Y - 10), so the knob centre is at its
    // middle.
    const QRect square(l.X - LeverSquareHalf, l.Y - LeverSquareHalf, 2 * LeverSquareHalf,
                       2 * LeverSquareHalf);
    // Grows the list so this lever has a slot. New slots are null, so the lever's first drawing
    // saves instead of restoring.
    if (view.SwitchLeverSquares.size() <= std::size_t(lever))
        view.SwitchLeverSquares.resize(std::size_t(lever) + 1);
    QImage& saved = view.SwitchLeverSquares[std::size_t(lever)];
    if (saved.isNull()) {
        // Taken before the knob is drawn, so the square holds the picture without the lever. A
        // later drawing restores it to wipe the old pointer.
        saved = view.PanelBitmap.copy(square);
    } else {
        canvas.drawImage(square.left(), square.top(), saved);
        // A lamp among the crossing elements would leave its colour in the brush the knob is filled with.
        const QColor brush = canvas.state().BrushColor;
        canvas.setPenWidth(2);
        // Element 0 is skipped and a zero entry means no element, the same entries SwitchLeverLook
        // encodes.
        for (std::size_t k = 1; k < l.Elements.size(); ++k)
            if (l.Elements[k] != 0)
                DrawIndicationElement(view, state, l.Elements[k]);
        canvas.setPenWidth(1);
        canvas.setPenColor(PanelColour::Gray);
        canvas.setBrushColor(brush);
    }
    // The knob and pointers come after the restore and the crossing elements, so they are drawn on
    // top of them.
    circle(canvas, l.X, l.Y, KnobRadius);
    const int d = SwitchLeverDirection(l);
    drawWedge(canvas, SwitchLeverWedge(d, l.X, l.Y), square);
    if (l.TwoEnded == 1) {
        // The second pointer points the opposite way: direction 3 gives 7.
        LeverWedge opposite = SwitchLeverWedge((d + 4) % 8, l.X, l.Y);
        // The second pointer of a lever pointing right starts one pixel lower.
        if (d == 2)
            opposite.Corners[0] = QPoint(l.X - 1, l.Y + 4);
        drawWedge(canvas, opposite, square);
    }
}

void DrawPanelDot(PanelView& view, const SimState& state, int dot) {
    PanelCanvas canvas(view);
    if (!canvas.active() || !state.PanelDots.valid(dot))
        return;
    // A dot is drawn as a knob-sized circle in the current pen and brush.
    circle(canvas, state.PanelDots[dot].X, state.PanelDots[dot].Y, KnobRadius);
}

void DrawLampTestButton(PanelView& view, const SimState& state) {
    // Unlike the dot and lamp drawers, this checks the active panel and not only whether the
    // canvas is active.
    if (!signalBoxShown(view, state))
        return;
    PanelCanvas canvas(view);
    circle(canvas, state.LampTestButton.X, state.LampTestButton.Y, KnobRadius);
}

void DrawReleaseLampPair(PanelView& view, const SimState& state, int pair) {
    PanelCanvas canvas(view);
    if (!canvas.active() || !state.ReleaseLampPairs.valid(pair))
        return;
    const TReleaseLampPair& p = state.ReleaseLampPairs[pair];
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    // The first lamp is dark red only in the Dark state and red otherwise. The second is white
    // only in RedWhite and silver otherwise.
    canvas.setBrushColor(p.State == ReleaseLampState::Dark ? PanelColour::DarkRed : PanelColour::Red);
    circle(canvas, p.X1, p.Y1, LampRadius);
    canvas.setBrushColor(p.State == ReleaseLampState::RedWhite ? PanelColour::White : PanelColour::Silver);
    circle(canvas, p.X2, p.Y2, LampRadius);
}

// A label is drawn whichever panel is shown, at its own font size.
void DrawSignalBoxLabel(PanelView& view, const SimState& state, int label) {
    if (!state.SignalBoxLabels.valid(label))
        return;
    const TPanelLabel& l = state.SignalBoxLabels[label];
    PanelCanvas canvas(view);
    canvas.setFontSize(l.FontSize);
    canvas.textOut(l.X, l.Y, l.Text);
}

std::uint32_t ReleaseLeverLook(const SimState& state, const TReleaseLever& l) {
    // Built from the same lit state and press variant that litImage uses, so a kept sprite of this
    // look matches what DrawReleaseLever would draw.
    return ButtonImageLook(ButtonLit(l.State, state.BlinkPhase), l.Pressed);
}

std::uint32_t RouteSetLeverLook(const SimState& state, const TRouteSetLever& l) {
    return ButtonImageLook(ButtonLit(l.State, state.BlinkPhase), l.Pressed);
}

std::uint32_t RouteLockLeverLook(const SimState& state, const TRouteLockLever& l) {
    return ButtonImageLook(ButtonLit(l.State, state.BlinkPhase), l.Pressed);
}

std::uint32_t SignalLeverLook(const SimState&, const TSignalLever& l) {
    // Signal levers are never lit, so their look depends on the press alone.
    return ButtonImageLook(false, l.Pressed);
}

std::uint32_t SignalClearLeverLook(const SimState&, const TSignalClearLever& l) {
    return ButtonImageLook(false, l.Pressed);
}

std::uint32_t SwitchLeverLook(const SimState& state, const TSwitchLever& lever) {
    // The direction takes the low bits, and the shade of crossing element k sits at bit 4 + 2k, so
    // element 1 starts at bit 6. For example, direction 5 with element 1 in shade 2 gives 5 | 2 <<
    // 6 = 133. An element the array does not hold counts as shade 0.
    std::uint32_t look = std::uint32_t(SwitchLeverDirection(lever));
    const RecordArray<TIndicationElement>& strokes = SignalBoxElementArray(state);
    for (std::size_t k = 1; k < lever.Elements.size(); ++k) {
        const int element = lever.Elements[k];
        const int shade =
            strokes.valid(element) ? IndicationShade(strokes.data()[element], state.BlinkPhase) : 0;
        look |= std::uint32_t(shade) << (4 + 2 * k);
    }
    return look;
}

std::uint32_t ReleaseLampPairLook(const SimState&, const TReleaseLampPair& p) {
    // The lamp pair's state alone decides both of its colours, so its code value is the whole
    // look.
    return std::uint32_t(CodeValue(p.State));
}
