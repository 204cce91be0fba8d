/*
 * Draws a station signal symbol on the signal-box panel and packs its lamp states into one look
 * number. DrawSignal counts the present lamps and draws a gray body sized to that count through
 * drawBody. It then places the green stripe (diagonal symbols only) and each present lamp in turn
 * through drawStripe and drawLamp, numbering them outward from the signal's point. Straight
 * symbols step 5 pixels per lamp; diagonal ones step 4 pixels along each axis.
 */
#include "simulator/panel/StationSignals.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"

#include <vector>

namespace {

struct Lamp {
    SignalLampState State;
    QColor Dark;
    QColor Lit;
};

// Every present lamp, the green stripe included, is counted for every orientation; this count sets
// the body's length.
int lampCount(const TSignal& s) {
    int n = 0;
    for (SignalLampState lamp : {s.YellowLamp, s.GreenLamp, s.RedLamp, s.WhiteLamp, s.GreenStripe})
        if (lamp != SignalLampState::Absent)
            ++n;
    return n;
}

// Only the Lit state takes the lit colour; every other state, Absent included, gives the dark one.
QColor lampColour(const Lamp& lamp) {
    return lamp.State == SignalLampState::Lit ? lamp.Lit : lamp.Dark;
}

bool diagonal(SignalBoxOrientation orientation) {
    return orientation == SignalBoxOrientation::DownRight || orientation == SignalBoxOrientation::DownLeft;
}

// Body and head of the symbol.
void drawBody(PanelCanvas& canvas, const TSignal& s, int n) {
    const int X = s.X;
    const int Y = s.Y;
    // m is the diagonal body's reach, 4 pixels per lamp on each axis less one. Straight bodies are
    // 5 pixels per lamp long, with a 7-pixel head over their end: for n = 2 facing right, the
    // rectangle spans X..X+9 and the head X+7..X+14.
    const int m = 4 * n - 1;
    switch (s.Orientation) {
    case SignalBoxOrientation::Right:
        canvas.rectangle(X, Y - 1, X + 5 * n - 1, Y + 6);
        canvas.ellipse(X + 5 * n - 3, Y - 1, X + 5 * n + 4, Y + 6);
        break;
    case SignalBoxOrientation::DownRight:
        canvas.polygon(QPolygon{QPoint(X, Y - 1), QPoint(X + m, Y + m - 1), QPoint(X + m - 5, Y + m + 4),
                                QPoint(X - 5, Y + 4)});
        canvas.ellipse(X + m - 5, Y + m - 1, X + m + 2, Y + m + 6);
        break;
    case SignalBoxOrientation::Down:
        canvas.rectangle(X - 6, Y, X + 1, Y + 5 * n - 1);
        canvas.ellipse(X - 6, Y + 5 * n - 3, X + 1, Y + 5 * n + 4);
        break;
    case SignalBoxOrientation::DownLeft:
        canvas.polygon(QPolygon{QPoint(X, Y - 1), QPoint(X - m, Y + m - 1), QPoint(X - m + 5, Y + m + 4),
                                QPoint(X + 5, Y + 4)});
        canvas.ellipse(X - m - 1, Y + m - 1, X - m + 6, Y + m + 6);
        break;
    default:
        canvas.rectangle(X + 1 - 5 * n, Y - 6, X, Y + 1);
        canvas.ellipse(X - 5 * n - 4, Y - 6, X - 5 * n + 3, Y + 1);
        break;
    }
}

// Lamp number k, counted from the signal's point over the lamps drawn.
void drawLamp(PanelCanvas& canvas, const TSignal& s, int k) {
    const int X = s.X;
    const int Y = s.Y;
    switch (s.Orientation) {
    case SignalBoxOrientation::Right:
        // Facing right, lamp 0 spans X+2..X+7 and lamp 1 spans X+7..X+12: each lamp sits 5 pixels
        // farther out, matching the body's 5 per lamp.
        canvas.ellipse(X + 5 * k + 2, Y, X + 5 * k + 7, Y + 5);
        break;
    case SignalBoxOrientation::DownRight:
        canvas.ellipse(X + 4 * k - 2, Y + 4 * k + 2, X + 4 * k + 3, Y + 4 * k + 7);
        break;
    case SignalBoxOrientation::Down:
        canvas.ellipse(X - 5, Y + 5 * k + 2, X, Y + 5 * k + 7);
        break;
    case SignalBoxOrientation::DownLeft:
        canvas.ellipse(X - 4 * k - 2, Y + 4 * k + 2, X - 4 * k + 3, Y + 4 * k + 7);
        break;
    default:
        canvas.ellipse(X - 7 - 5 * k, Y - 5, X - 2 - 5 * k, Y);
        break;
    }
}

// The green stripe of a diagonal symbol, a line 2 pixels wide in the place of lamp k.
void drawStripe(PanelCanvas& canvas, const TSignal& s, int k, const QColor& colour) {
    const int X = s.X;
    const int Y = s.Y;
    // The stripe is drawn with its own pen, then the gray 1-wide pen that the body and lamps use
    // is put back.
    canvas.setPenColor(colour);
    canvas.setPenWidth(2);
    if (s.Orientation == SignalBoxOrientation::DownRight) {
        canvas.moveTo(X + 4 * k - 1, Y + 4 * k + 6);
        canvas.lineTo(X + 4 * k + 2, Y + 4 * k + 3);
    } else {
        canvas.moveTo(X - 4 * k + 1, Y + 4 * k + 6);
        canvas.lineTo(X - 4 * k - 1, Y + 4 * k + 4);
    }
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
}

} // namespace

void DrawSignal(PanelView& view, const SimState& state, int signal) {
    PanelCanvas canvas(view);
    // The canvas is built before the checks. Nothing is drawn unless the panel image exists, the
    // signal-box panel is shown and the index is valid.
    if (!canvas.active() || state.ActivePanel != StationPanel::SignalBox || !state.Signals.valid(signal))
        return;
    const TSignal& s = state.Signals[signal];
    // Only orientations from Right through Left in enum order have a drawing; any other value
    // draws nothing.
    if (s.Orientation < SignalBoxOrientation::Right || s.Orientation > SignalBoxOrientation::Left)
        return;
    canvas.setPenColor(PanelColour::Gray);
    canvas.setPenWidth(1);
    canvas.setBrushColor(PanelColour::Gray);
    drawBody(canvas, s, lampCount(s));

    // k numbers the drawn lamps from the point. The stripe, when drawn, takes place 0 and moves
    // every other lamp out by one.
    int k = 0;
    if (diagonal(s.Orientation) && s.GreenStripe != SignalLampState::Absent) {
        drawStripe(canvas, s, k, lampColour(Lamp{s.GreenStripe, PanelColour::Green, PanelColour::Lime}));
        ++k;
    }
    const std::vector<Lamp> lamps{{s.WhiteLamp, PanelColour::Silver, PanelColour::White},
                                  {s.RedLamp, PanelColour::DarkRed, PanelColour::Red},
                                  {s.GreenLamp, PanelColour::Green, PanelColour::Lime},
                                  {s.YellowLamp, PanelColour::DarkYellow, PanelColour::Yellow}};
    // Absent lamps take no place, so the present ones close up.
    for (const Lamp& lamp : lamps) {
        if (lamp.State == SignalLampState::Absent)
            continue;
        canvas.setBrushColor(lampColour(lamp));
        drawLamp(canvas, s, k);
        ++k;
    }
}

std::uint32_t StationSignalLook(const SimState&, const TSignal& s) {
    std::uint32_t look = 0;
    // Each lamp's code fills two bits, with yellow highest and the stripe in the lowest two, so
    // five lamps give a 10-bit number. A code of 4 or more would spill into the neighbouring
    // lamp's bits.
    for (SignalLampState lamp : {s.YellowLamp, s.GreenLamp, s.RedLamp, s.WhiteLamp, s.GreenStripe})
        look = look << 2 | std::uint32_t(CodeValue(lamp));
    return look;
}
