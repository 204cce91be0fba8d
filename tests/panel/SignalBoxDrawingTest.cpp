/*
 * Tests the signal-box drawers one at a time: switch levers with their wedges and kept squares,
 * signals with their lamps in each orientation, the button levers, the release lamp pairs, the
 * first full repaint and the blinking between frames. The fixture builds the built-in station,
 * shows the signal-box panel and paints the image and its background copy white, so any pixel that
 * is not white was painted by the drawer under test. With the test button images installed, the
 * pixel three above a button's point tells its image set, lit state and press variant through
 * TestButtonColour.
 */
#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/SignalBoxLevers.h"
#include "simulator/panel/StationSignals.h"
#include "simulator/station/StationBuild.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The built signal box shown on a plain white image, so that everything a drawer paints shows.
struct SignalBoxDrawing : testing::Test {
    SimState state;
    PanelView view;
    void SetUp() override {
        BuildBuiltinStation(state);
        InstallTestButtonImages(view);
        state.ActivePanel = StationPanel::SignalBox;
        view.PanelBitmap = QImage(PanelImageWidth, PanelImageHeight, QImage::Format_RGB32);
        view.PanelBitmap.fill(Qt::white);
        // The background is a white copy, so whatever a drawer takes from the background is white
        // as well.
        view.SignalBoxBackground = view.PanelBitmap.copy();
    }
    QColor at(int x, int y) const { return view.PanelBitmap.pixelColor(x, y); }
    QColor at(QPoint p) const { return view.PanelBitmap.pixelColor(p); }
    // The image sets seen in these tests are 0 for release levers, 1 for route-lock levers and 3
    // for signal and signal-clear levers.
    QColor button(int set, int lit, int variant) const { return QColor(TestButtonColour(set, lit, variant)); }

    // Switch lever 1 moved to (50, 50) with the given setting, drawn with the full repaint's canvas.
    TSwitchLever& drawLever(std::uint8_t base, std::uint8_t sense, std::uint8_t turned,
                            std::uint8_t twoEnded) {
        TSwitchLever& lever = state.SwitchLevers[1];
        lever.X = 50;
        lever.Y = 50;
        lever.BaseDirection = base;
        lever.TurnSense = sense;
        lever.Turned = turned;
        lever.TwoEnded = twoEnded;
        // With no elements listed, the lever redraws no stroke over its wedge.
        lever.Elements = {};
        view.Canvas.BrushColor = PanelColour::Silver;
        view.Canvas.BrushClear = false;
        view.Canvas.PenColor = PanelColour::Gray;
        DrawSwitchLever(view, state, 1);
        return lever;
    }
    // The directions whose wedge shows on the image around the lever.
    std::set<int> pointedDirections() const {
        // One sample per direction at the wedge's FillPoint; a pixel that is not white there means
        // a wedge was drawn in that direction.
        std::set<int> shown;
        for (int d = 0; d < 8; ++d)
            if (at(SwitchLeverWedge(d, 50, 50).FillPoint) != QColor(Qt::white))
                shown.insert(d);
        return shown;
    }
};

} // namespace

TEST_F(SignalBoxDrawing, LeverPointsFromItsBaseDirectionInItsTurnSense) {
    struct Case {
        std::uint8_t base, sense, turned, twoEnded;
        std::set<int> pointed;
    };
    // A turned lever points one step from its base: back one for sense 1 (anticlockwise) and
    // forward one for sense 0, modulo 8; base 2 with sense 1 gives 1. A two-ended lever also
    // points 4 steps further: 1 and 5.
    const std::vector<Case> cases{
        {0, 1, 0, 0, {0}},    // lever 1 normal: up
        {0, 1, 1, 0, {7}},    // turned anticlockwise past up: -1 wraps to 7
        {7, 0, 1, 0, {0}},    // turned clockwise past up-left: 8 wraps to 0
        {5, 0, 1, 0, {6}},    // down-left turned clockwise: left
        {2, 1, 1, 0, {1}},    // right turned anticlockwise: up-right
        {6, 1, 0, 0, {6}},    // normal levers ignore their sense
        {0, 0, 1, 1, {1, 5}}, // two-ended: the second wedge opposite the first
        {2, 0, 0, 1, {2, 6}}, {3, 0, 0, 1, {3, 7}},
    };
    for (const Case& c : cases) {
        view.PanelBitmap.fill(Qt::white);
        TSwitchLever& lever = state.SwitchLevers[1];
        // Emptying the kept squares makes each case the lever's first drawing, so its square is
        // taken from the freshly whitened image.
        view.SwitchLeverSquares.clear();
        drawLever(c.base, c.sense, c.turned, c.twoEnded);
        EXPECT_EQ(pointedDirections(), c.pointed)
            << int(c.base) << " " << int(c.sense) << " " << int(c.turned) << " " << int(c.twoEnded);
        // The lever's reported direction must match the lowest direction found on the image, which
        // in every case is the first end's wedge.
        EXPECT_EQ(SwitchLeverDirection(lever), *c.pointed.begin() == 5 ? 1 : *c.pointed.begin());
    }
}

TEST_F(SignalBoxDrawing, KnobIsFilledWithTheBrushAndTheWedgeStaysInItsSquare) {
    drawLever(0, 1, 0, 0);
    // The knob is silver in the middle with its gray outline 4 pixels up; above that lies the
    // silver wedge, its tip ending at y 41.
    EXPECT_EQ(at(50, 50), PanelColour::Silver);
    EXPECT_EQ(at(50, 46), PanelColour::Gray); // the knob's outline
    EXPECT_EQ(at(50, 44), PanelColour::Silver);
    EXPECT_EQ(at(50, 41), PanelColour::Gray); // the wedge's tip
    // The square runs from 40 to 59 on both axes; the row just above it, the column just left of
    // it and a column right of it stay white.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(at(35 + i, 39), QColor(Qt::white));
        EXPECT_EQ(at(39, 35 + i), QColor(Qt::white));
        EXPECT_EQ(at(61, 35 + i), QColor(Qt::white));
    }
}

TEST_F(SignalBoxDrawing, LeverKeepsTheSquareUnderItAndRestoresItBeforeEachDrawing) {
    // A dark fill stands in for the panel under the lever, so the square kept at the first drawing
    // can be told from the white fill that comes later.
    view.PanelBitmap.fill(QColor(10, 20, 30));
    TSwitchLever& lever = drawLever(0, 1, 0, 0);
    // The squares are indexed by lever number, so slot 0 is unused and lever 1 needs at least two
    // entries.
    ASSERT_GT(view.SwitchLeverSquares.size(), 1U);
    ASSERT_EQ(view.SwitchLeverSquares[1].size(), QSize(20, 20));
    EXPECT_EQ(view.SwitchLeverSquares[1].pixelColor(0, 0), QColor(10, 20, 30));
    // Whatever lies there later, the next drawing starts from the kept square: the old wedge is gone.
    view.PanelBitmap.fill(Qt::white);
    lever.Turned = 1;
    DrawSwitchLever(view, state, 1);
    // The redraw first restored the kept dark square, so the old upright wedge is gone and only
    // the new wedge in direction 7 differs from it.
    EXPECT_EQ(at(SwitchLeverWedge(0, 50, 50).FillPoint), QColor(10, 20, 30));
    EXPECT_NE(at(SwitchLeverWedge(7, 50, 50).FillPoint), QColor(10, 20, 30));
    EXPECT_EQ(at(40, 40), QColor(10, 20, 30));
    // The corner (40, 40) lies inside the square and is restored; (39, 39) lies outside it and
    // keeps the white fill.
    EXPECT_EQ(at(39, 39), QColor(Qt::white));
}

TEST_F(SignalBoxDrawing, LeverRedrawsTheStrokesThatCrossItsSquare) {
    TSwitchLever& lever = drawLever(0, 1, 0, 0);
    TIndicationElement& stroke = state.SignalBoxElements[3];
    // Stroke 3 crosses the lever's square at y 55 with the Occupied state.
    stroke = TIndicationElement{41, 55, 45, 55, IndicationState::Occupied, ElementKind::TrackStroke, 0, 0};
    // Listing element 3 makes the lever redraw the stroke after restoring its square, so the
    // stroke shows red at (42, 55) and the pen is put back to width 1.
    lever.Elements = {0, 3, 0, 0};
    DrawSwitchLever(view, state, 1);
    EXPECT_EQ(at(42, 55), PanelColour::Red);
    EXPECT_EQ(view.Canvas.PenWidth, 1);
}

namespace {

// The centre pixel of lamp k of a signal at (x, y).
QPoint lampCentre(SignalBoxOrientation orientation, int x, int y, int k) {
    // Lamps are 5 pixels apart on the straight orientations and 4 on the diagonals, counted from
    // the signal's point; lamp 2 of a Right signal at (300, 150) is at (314, 152).
    switch (orientation) {
    case SignalBoxOrientation::Right:
        return {x + 5 * k + 4, y + 2};
    case SignalBoxOrientation::DownRight:
        return {x + 4 * k, y + 4 * k + 4};
    case SignalBoxOrientation::Down:
        return {x - 3, y + 5 * k + 4};
    case SignalBoxOrientation::DownLeft:
        return {x - 4 * k, y + 4 * k + 4};
    default:
        return {x - 5 - 5 * k, y - 3};
    }
}

} // namespace

TEST_F(SignalBoxDrawing, SignalLampsInOrderStripeWhiteRedGreenYellowInEveryOrientation) {
    using enum SignalBoxOrientation;
    for (SignalBoxOrientation orientation : {Right, DownRight, Down, DownLeft, Left}) {
        view.PanelBitmap.fill(Qt::white);
        TSignal& s = state.Signals[1];
        s.X = 300;
        s.Y = 150;
        s.Orientation = orientation;
        s.WhiteLamp = SignalLampState::Lit;
        s.RedLamp = SignalLampState::Dark;
        s.GreenLamp = SignalLampState::Lit;
        s.YellowLamp = SignalLampState::Dark;
        s.GreenStripe = SignalLampState::Lit;
        DrawSignal(view, state, 1);
        // The stripe takes the first place only where it is drawn, on the diagonal symbols.
        const bool diagonal = orientation == DownRight || orientation == DownLeft;
        const int first = diagonal ? 1 : 0;
        // Each lamp's colour follows its state: white lit gives White, red dark gives DarkRed,
        // green lit gives Lime and yellow dark gives DarkYellow.
        const std::vector<QColor> order{PanelColour::White, PanelColour::DarkRed, PanelColour::Lime,
                                        PanelColour::DarkYellow};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(at(lampCentre(orientation, 300, 150, first + k)), order[std::size_t(k)])
                << int(CodeValue(orientation)) << " lamp " << k;
        if (diagonal) {
            // The green stripe itself, a pixel beside the signal's point on the side it leans
            // towards.
            EXPECT_EQ(at(orientation == DownRight ? QPoint(301, 154) : QPoint(299, 154)), PanelColour::Lime);
        }
        // The head closes the body beyond the last lamp, gray; on a diagonal it overlaps the last lamp.
        const int m = 4 * 5 - 1;
        const QPoint head = orientation == DownRight  ? QPoint(300 + m, 150 + m + 3)
                            : orientation == DownLeft ? QPoint(300 - m, 150 + m + 3)
                                                      : lampCentre(orientation, 300, 150, 4);
        EXPECT_EQ(at(head), PanelColour::Gray) << int(CodeValue(orientation));
        EXPECT_EQ(view.Canvas.PenWidth, 1);
        EXPECT_EQ(view.Canvas.PenColor, PanelColour::Gray);
    }
}

TEST_F(SignalBoxDrawing, AbsentLampsTakeNoRoomAndOtherOrientationsDrawNothing) {
    TSignal& s = state.Signals[1];
    // Starting from a default TSignal leaves only the red and white lamps present, so they fill
    // the first two places.
    s = TSignal{};
    s.X = 300;
    s.Y = 150;
    s.Orientation = SignalBoxOrientation::Right;
    s.RedLamp = SignalLampState::Lit;
    s.WhiteLamp = SignalLampState::Dark;
    DrawSignal(view, state, 1);
    // The white lamp is dark and shows silver in the first place; the lit red lamp sits in the
    // second.
    EXPECT_EQ(at(lampCentre(SignalBoxOrientation::Right, 300, 150, 0)), PanelColour::Silver);
    EXPECT_EQ(at(lampCentre(SignalBoxOrientation::Right, 300, 150, 1)), PanelColour::Red);
    // A body of two lamps is 9 pixels long.
    EXPECT_EQ(at(300, 149), PanelColour::Gray);
    EXPECT_EQ(at(308, 149), PanelColour::Gray);
    view.PanelBitmap.fill(Qt::white);
    // Orientation codes 0, 1 and 7 are none of the five drawn shapes; the white pixels checked at
    // the end show that they drew nothing.
    for (std::uint8_t orientation : {0, 1, 7}) {
        s.Orientation = SignalBoxOrientation(orientation);
        DrawSignal(view, state, 1);
    }
    // With the dispatcher panel active the signal is not drawn either, so the image stays white
    // where a Right signal would lie.
    state.ActivePanel = StationPanel::Dispatcher;
    s.Orientation = SignalBoxOrientation::Right;
    DrawSignal(view, state, 1);
    EXPECT_EQ(view.PanelBitmap.pixelColor(304, 152), QColor(Qt::white));
    EXPECT_EQ(view.PanelBitmap.pixelColor(300, 149), QColor(Qt::white));
}

TEST_F(SignalBoxDrawing, ButtonLeversByImageSetStateAndBlinkPhase) {
    TReleaseLever& release = state.ReleaseLevers[1];
    TRouteLockLever& lock = state.RouteLockLevers[10];
    TSignalLever& signal = state.SignalLevers[3];
    using enum ButtonState;
    using enum PressVariant;
    struct Case {
        ButtonState state;
        std::uint8_t blinkPhase;
        PressVariant pressed;
        int lit;
    };
    // A lever is lit when Steady, or when Blinking in blink phase 1; Dark stays unlit in phase 1.
    // The press variant picks the image's variant whatever the state.
    for (const Case& c : {Case{Dark, 1, Released, 0}, Case{Steady, 0, Released, 1},
                          Case{Blinking, 0, Released, 0}, Case{Blinking, 1, Right, 1}}) {
        state.BlinkPhase = c.blinkPhase;
        release.State = c.state;
        release.Pressed = c.pressed;
        lock.State = c.state;
        lock.Pressed = c.pressed;
        signal.Pressed = c.pressed;
        DrawReleaseLever(view, state, 1);
        DrawRouteLockLever(view, state, 10);
        DrawSignalLever(view, state, 3);
        const int variant = CodeValue(c.pressed);
        EXPECT_EQ(at(release.X, release.Y - 3), button(0, c.lit, variant)) << int(CodeValue(c.state));
        EXPECT_EQ(at(lock.X, lock.Y - 3), button(1, c.lit, variant)) << int(CodeValue(c.state));
        // The signal lever ignores State and blink phase and is always drawn unlit, from set 3.
        EXPECT_EQ(at(signal.X, signal.Y - 3), button(3, 0, variant)) << int(CodeValue(c.state));
    }
    // Not drawn while the dispatcher panel is shown.
    view.PanelBitmap.fill(Qt::white);
    // On the dispatcher panel none of these drawers paints, so the points where they would draw
    // stay white.
    state.ActivePanel = StationPanel::Dispatcher;
    DrawReleaseLever(view, state, 1);
    DrawRouteSetLever(view, state, 1);
    DrawSignalClearLever(view, state, 1);
    DrawLampTestButton(view, state);
    EXPECT_EQ(at(release.X, release.Y - 3), QColor(Qt::white));
    EXPECT_EQ(at(state.RouteSetLevers[1].X, state.RouteSetLevers[1].Y - 3), QColor(Qt::white));
    EXPECT_EQ(at(state.SignalClearLevers[1].X, state.SignalClearLevers[1].Y - 3), QColor(Qt::white));
    EXPECT_EQ(at(state.LampTestButton.X, state.LampTestButton.Y), QColor(Qt::white));
}

TEST_F(SignalBoxDrawing, ReleaseLampPairByState) {
    const TReleaseLampPair& pair = state.ReleaseLampPairs[2];
    struct Case {
        ReleaseLampState state;
        QColor red, white;
    };
    // The red lamp is dark red only in the Dark state, and the white lamp shows white only in
    // RedWhite; otherwise it is silver.
    for (const Case& c : {Case{ReleaseLampState::Dark, PanelColour::DarkRed, PanelColour::Silver},
                          Case{ReleaseLampState::Red, PanelColour::Red, PanelColour::Silver},
                          Case{ReleaseLampState::RedWhite, PanelColour::Red, PanelColour::White}}) {
        state.ReleaseLampPairs[2].State = c.state;
        DrawReleaseLampPair(view, state, 2);
        EXPECT_EQ(at(pair.X1, pair.Y1), c.red) << int(CodeValue(c.state));
        EXPECT_EQ(at(pair.X2, pair.Y2), c.white) << int(CodeValue(c.state));
        // The pair's gray outline shows 4 pixels above the red lamp's centre in every state.
        EXPECT_EQ(at(pair.X1, pair.Y1 - 4), PanelColour::Gray);
    }
}

TEST_F(SignalBoxDrawing, FirstRepaintCapturesTheBackgroundBeforeTheLevers) {
    // Null images make the repaint start from nothing, as at start-up.
    view.PanelBitmap = QImage();
    view.SignalBoxBackground = QImage();
    RepaintActivePanel(view, state);
    ASSERT_FALSE(view.SignalBoxBackground.isNull());
    const TReleaseLever& release = state.ReleaseLevers[1];
    const TSignalClearLever& clear = state.SignalClearLevers[1];
    // The background shows silver where the release lever stands, so it was captured before the
    // levers were drawn onto the image.
    EXPECT_EQ(view.SignalBoxBackground.pixelColor(release.X, release.Y - 3), PanelColour::Silver);
    EXPECT_EQ(at(release.X, release.Y - 3), button(0, 0, 0));
    EXPECT_EQ(at(clear.X, clear.Y - 3), button(3, 0, 0));
    // Every switch lever kept the picture under it at its first drawing.
    ASSERT_EQ(view.SwitchLeverSquares.size(), std::size_t(state.SwitchLevers.count() + 1));
    for (int i = 1; i <= state.SwitchLevers.count(); ++i)
        EXPECT_FALSE(view.SwitchLeverSquares[std::size_t(i)].isNull()) << i;
    const QImage first = view.SignalBoxBackground;
    // A second repaint keeps the background captured by the first, and the lever is drawn just as
    // before.
    RepaintActivePanel(view, state);
    EXPECT_EQ(view.SignalBoxBackground, first);
    EXPECT_EQ(at(release.X, release.Y - 3), button(0, 0, 0));
}

// Frame drawing alone redraws the blinking release and route-lock levers, lit in phase 1 and unlit
// in phase 0, and the result matches a full repaint.
TEST_F(SignalBoxDrawing, EachFrameShowsTheBlinkingLeversInTheirPhase) {
    state.ReleaseLevers[4].State = ButtonState::Blinking;
    state.RouteLockLevers[2].State = ButtonState::Blinking;
    state.BlinkPhase = 1;
    EXPECT_TRUE(DrawPanelFromState(view, state, false));
    EXPECT_EQ(at(state.ReleaseLevers[4].X, state.ReleaseLevers[4].Y - 3), button(0, 1, 0));
    EXPECT_EQ(at(state.RouteLockLevers[2].X, state.RouteLockLevers[2].Y - 3), button(1, 1, 0));
    state.BlinkPhase = 0;
    EXPECT_TRUE(DrawPanelFromState(view, state, false));
    EXPECT_EQ(at(state.ReleaseLevers[4].X, state.ReleaseLevers[4].Y - 3), button(0, 0, 0));
    EXPECT_EQ(at(state.RouteLockLevers[2].X, state.RouteLockLevers[2].Y - 3), button(1, 0, 0));
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
}
