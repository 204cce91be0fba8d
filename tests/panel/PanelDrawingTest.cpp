/*
 * These tests check how the dispatcher panel is drawn, mostly by reading single pixel colours. The
 * fixture builds the dispatcher panel's state and installs test button images. RepaintActivePanel
 * then draws the whole picture into view.PanelBitmap, and each Draw* call redraws one element over
 * it. Every fixture test repaints first, because the drawers leave the bitmap untouched until a
 * panel image exists. The PanelLines tests draw into a separate QImage through PanelCanvas, with
 * no panel state at all.
 */
#include "panel/PanelTestSupport.h"
#include "simulator/panel/PanelButtons.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelIndications.h"
#include "simulator/panel/PanelRepaint.h"

#include <gtest/gtest.h>

namespace {

// The button images are those from InstallTestButtonImages, so a pixel's colour names the image
// set, lit flag and press variant that put it there, through TestButtonColour.
struct DrawnPanel : testing::Test {
    SimState state;
    PanelView view;
    void SetUp() override {
        BuildDispatcherPanelState(state);
        InstallTestButtonImages(view);
    }
    // Reads the shown panel picture, which is still null until RepaintActivePanel has run.
    QColor at(int x, int y) const { return view.PanelBitmap.pixelColor(x, y); }
    // The expected colour for an image: in these tests set 0 is route start, 1 route end, 2 group
    // cancel and 3 block end; variant is the press variant's number.
    QColor button(int set, int lit, int variant) const { return QColor(TestButtonColour(set, lit, variant)); }
};

} // namespace

TEST_F(DrawnPanel, BackgroundIsCapturedBeforeAnyButtonIsDrawn) {
    RepaintActivePanel(view, state);
    ASSERT_FALSE(view.DispatcherBackground.isNull());
    // Button 9, end button 40 and block end 1 are sampled three rows above their anchor point, a
    // row that the geometry test shows lies inside the drawn image.
    const TRouteStartButton& start = state.RouteStartButtons[9];
    const TRouteEndButton& end = state.RouteEndButtons[40];
    const TBlockEnd& block = state.BlockEnds[1];
    for (const QPoint p :
         {QPoint(start.X, start.Y - 3), QPoint(end.X, end.Y - 3), QPoint(block.GrantX, block.GrantY)}) {
        const QColor under = view.DispatcherBackground.pixelColor(p);
        // If no button colour of sets 0 to 3 shows under these points, the background was saved
        // before any button was painted onto the panel.
        for (int set = 0; set <= 3; ++set)
            EXPECT_NE(under, button(set, 0, 0)) << p.x() << "," << p.y();
    }
    // The same points on the panel itself show the unlit, unpressed image of the matching set, so
    // the buttons were drawn after the capture.
    EXPECT_EQ(at(start.X, start.Y - 3), button(0, 0, 0));
    EXPECT_EQ(at(end.X, end.Y - 3), button(1, 0, 0));
    EXPECT_EQ(at(block.GrantX, block.GrantY), button(3, 0, 0));
    // A second full repaint draws the buttons in its main pass and keeps the first background.
    const QImage first = view.DispatcherBackground;
    RepaintActivePanel(view, state);
    EXPECT_EQ(view.DispatcherBackground, first);
    EXPECT_EQ(at(start.X, start.Y - 3), button(0, 0, 0));
}

// The image spans x from X-4 to X+4 and y from Y-9 to Y+2, which is nine columns by twelve rows.
// For example, Y+2 is its last row and Y+3 already lies outside it.
TEST_F(DrawnPanel, ButtonImageLeftEdgeAtXMinus4AndBottomAtYPlus3) {
    RepaintActivePanel(view, state);
    const TRouteStartButton& b = state.RouteStartButtons[9];
    const QColor cap = button(0, 0, 0);
    EXPECT_EQ(at(b.X - 4, b.Y - 5), cap);
    EXPECT_EQ(at(b.X + 4, b.Y - 5), cap);
    EXPECT_NE(at(b.X + 5, b.Y - 5), cap);
    EXPECT_NE(at(b.X - 5, b.Y - 5), cap);
    EXPECT_EQ(at(b.X, b.Y + 2), cap);
    EXPECT_NE(at(b.X, b.Y + 3), cap);
    EXPECT_EQ(at(b.X, b.Y - 9), cap);
    EXPECT_NE(at(b.X, b.Y - 10), cap);
}

TEST_F(DrawnPanel, ButtonRectangleIsRestoredFromTheBackground) {
    RepaintActivePanel(view, state);
    const TRouteStartButton& b = state.RouteStartButtons[9];
    // A shorter image leaves the restored background above it.
    QImage shortImage = TestButtonImage(qRgb(1, 2, 3)).copy(0, 6, 9, 6);
    view.Images.GreenButtonImages[0][0] = shortImage;
    DrawRouteStartButton(view, state, 9);
    EXPECT_EQ(at(b.X, b.Y - 8), view.DispatcherBackground.pixelColor(b.X, b.Y - 8));
    EXPECT_EQ(at(b.X, b.Y), QColor(qRgb(1, 2, 3)));
}

TEST_F(DrawnPanel, LitAndPressedImageChoice) {
    RepaintActivePanel(view, state);
    // The states as the records store them: a group cancel button blinks at 1 and shows 2 steadily lit.
    struct Case {
        int kind; // 0 start, 1 end, 2 group cancel
        int buttonState, phase, pressed;
        int lit;
    };
    // For start and end buttons, state 1 shows lit in every phase tried and state 2 only in phase
    // 1, so {0, 2, 0, 0, 0} expects the unlit image. Group cancel swaps the two states. The press
    // variant picks the image variant whether the button is lit or not.
    const std::vector<Case> cases{
        {0, 0, 1, 0, 0}, {0, 1, 0, 0, 1}, {0, 2, 1, 0, 1}, {0, 2, 0, 0, 0}, {0, 1, 0, 2, 1},
        {0, 0, 0, 1, 0}, {1, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 2, 1, 0, 1}, {1, 2, 0, 1, 0},
        {2, 0, 1, 0, 0}, {2, 1, 1, 0, 1}, {2, 1, 0, 0, 0}, {2, 2, 0, 0, 1}, {2, 2, 1, 1, 1},
    };
    // Element 1 of each array is reused, and each draw goes straight over the last one without a
    // repaint. The kind also serves as the image set index in button().
    for (const Case& c : cases) {
        state.BlinkPhase = std::uint8_t(c.phase);
        QPoint p;
        if (c.kind == 0) {
            auto& b = state.RouteStartButtons[1];
            b.State = ButtonState(c.buttonState);
            b.Pressed = PressVariant(c.pressed);
            DrawRouteStartButton(view, state, 1);
            p = QPoint(b.X, b.Y - 3);
        } else if (c.kind == 1) {
            auto& b = state.RouteEndButtons[1];
            b.State = ButtonState(c.buttonState);
            b.Pressed = PressVariant(c.pressed);
            DrawRouteEndButton(view, state, 1);
            p = QPoint(b.X, b.Y - 3);
        } else {
            auto& b = state.GroupCancelButtons[1];
            b.State = GroupCancelState(c.buttonState);
            b.Pressed = PressVariant(c.pressed);
            DrawGroupCancelButton(view, state, 1);
            p = QPoint(b.X, b.Y - 3);
        }
        EXPECT_EQ(at(p.x(), p.y()), button(c.kind, c.lit, c.pressed))
            << "kind " << c.kind << " state " << c.buttonState << " phase " << c.phase << " pressed "
            << c.pressed;
    }
}

// The stroke is sampled at the midpoint of X1 and X2 on row Y1. Off is silver in both phases, and
// Blinking shows red only in phase 1, falling back to silver in phase 0.
TEST_F(DrawnPanel, StrokeColoursByStateAndBlinkPhase) {
    RepaintActivePanel(view, state);
    using enum IndicationState;
    struct Case {
        IndicationState elementState;
        int phase;
        QColor colour;
    };
    const std::vector<Case> cases{
        {Off, 0, PanelColour::Silver},   {Off, 1, PanelColour::Silver},      {Route, 0, PanelColour::White},
        {Blinking, 1, PanelColour::Red}, {Blinking, 0, PanelColour::Silver}, {Occupied, 0, PanelColour::Red},
    };
    const TIndicationElement& e = state.DispatcherElements[2];
    for (const Case& c : cases) {
        state.BlinkPhase = std::uint8_t(c.phase);
        state.DispatcherElements[2].State = c.elementState;
        // Each case starts from the same pen width before it draws.
        view.Canvas.PenWidth = 2;
        DrawIndicationElement(view, state, 2);
        EXPECT_EQ(at((e.X1 + e.X2) / 2, e.Y1), c.colour) << int(CodeValue(c.elementState)) << "/" << c.phase;
    }
}

TEST_F(DrawnPanel, LampColoursByKindStateAndBlinkPhase) {
    RepaintActivePanel(view, state);
    using enum IndicationState;
    using enum ElementKind;
    struct Case {
        ElementKind kind;
        IndicationState lampState;
        int phase;
        QColor colour;
    };
    // Each lamp kind has a dim colour when dark: red is DarkRed against Red, green is Green
    // against Lime, and white is Silver against White. A blinking red lamp is lit only in phase 1.
    const std::vector<Case> cases{
        {RedLamp, Off, 1, PanelColour::DarkRed},      {RedLamp, Occupied, 0, PanelColour::Red},
        {RedLamp, Blinking, 0, PanelColour::DarkRed}, {RedLamp, Blinking, 1, PanelColour::Red},
        {GreenLamp, Off, 0, PanelColour::Green},      {GreenLamp, Route, 0, PanelColour::Lime},
        {WhiteLamp, Off, 0, PanelColour::Silver},     {WhiteLamp, Route, 0, PanelColour::White},
    };
    TIndicationElement& lamp = state.DispatcherElements[74];
    for (const Case& c : cases) {
        lamp.LampKind = c.kind;
        lamp.State = c.lampState;
        state.BlinkPhase = std::uint8_t(c.phase);
        DrawIndicationElement(view, state, 74);
        EXPECT_EQ(at(lamp.X1, lamp.Y1), c.colour)
            << int(CodeValue(c.kind)) << "/" << int(CodeValue(c.lampState)) << "/" << c.phase;
        // The point three pixels left of the lamp centre stays gray in every case, so no lamp's
        // drawing reaches that far.
        EXPECT_EQ(at(lamp.X1 - 3, lamp.Y1), PanelColour::Gray);
    }
}

TEST_F(DrawnPanel, SignalSymbolsInTheirFourOrientations) {
    RepaintActivePanel(view, state);
    struct Case {
        SignalOrientation orientation;
        QPoint outerLamp, innerLamp, beyond;
    };
    // Lamp centres relative to the foot point, and a point on the far side of the foot point.
    const std::vector<Case> cases{
        {SignalOrientation::Right, {9, 2}, {4, 2}, {-3, 2}},
        {SignalOrientation::Left, {-10, -3}, {-5, -3}, {3, -3}},
        {SignalOrientation::Up, {2, -10}, {2, -5}, {2, 3}},
        {SignalOrientation::Down, {-3, 7}, {-3, 2}, {-3, -5}},
    };
    TPanelSignalLamp& lamp = state.PanelSignalLamps[39];
    // The foot point is moved to (600, 320) so that every offset in the table falls inside the 570
    // to 630 square that is silvered before each draw.
    lamp.X = 600;
    lamp.Y = 320;
    for (const Case& c : cases) {
        for (const int lit : {0, 1}) {
            // The square is cleared again for each orientation and lit flag, so no pixel left by
            // the previous symbol can pass a check.
            PanelCanvas(view).setBrushColor(PanelColour::Silver);
            PanelCanvas(view).setPenColor(PanelColour::Silver);
            PanelCanvas(view).rectangle(570, 290, 630, 350);
            lamp.Orientation = c.orientation;
            lamp.Lit = std::uint8_t(lit);
            view.Canvas.PenColor = PanelColour::Gray;
            DrawPanelSignalLamp(view, state, 39);
            const QPoint foot(lamp.X, lamp.Y);
            // Only the outer lamp shows the lit flag, as Lime or Green. The inner lamp and the
            // point behind the foot stay silver, which pins the symbol's direction.
            EXPECT_EQ(at((foot + c.outerLamp).x(), (foot + c.outerLamp).y()),
                      lit ? PanelColour::Lime : PanelColour::Green)
                << int(CodeValue(c.orientation));
            EXPECT_EQ(at((foot + c.innerLamp).x(), (foot + c.innerLamp).y()), PanelColour::Silver)
                << int(CodeValue(c.orientation));
            EXPECT_EQ(at((foot + c.beyond).x(), (foot + c.beyond).y()), PanelColour::Silver)
                << int(CodeValue(c.orientation));
        }
    }
}

// With the signal box panel active, the drawers of dispatcher symbols change nothing, even for a
// lamp just lit.
TEST_F(DrawnPanel, SymbolsAreNotDrawnOnTheSignalBoxPanel) {
    RepaintActivePanel(view, state);
    const QImage before = view.PanelBitmap;
    state.ActivePanel = StationPanel::SignalBox;
    state.PanelSignalLamps[1].Lit = 1;
    DrawPanelSignalLamp(view, state, 1);
    DrawRouteStartButton(view, state, 1);
    DrawRouteEndButton(view, state, 1);
    DrawGroupCancelButton(view, state, 1);
    DrawBlockEnd(view, state, 1);
    EXPECT_EQ(view.PanelBitmap, before);
}

TEST(PanelLines, DiagonalIsThinnerThanAStraightLine) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    PanelCanvasState st;
    PanelCanvas canvas(image, st);
    // The last argument 2 leaves the canvas pen four pixels wide, as the final check confirms.
    DrawPanelLines(canvas, {{PanelLineKind::Line, 5, 10, 50, 10}, {PanelLineKind::Line, 10, 20, 40, 50}}, 2);
    auto blackRun = [&](auto pixel) {
        int n = 0;
        for (int i = 0; i < 60; ++i)
            n += pixel(i) == QColor(Qt::black) ? 1 : 0;
        return n;
    };
    // Column 45 crosses the horizontal line from (5, 10) to (50, 10), and row 35 crosses the
    // diagonal from (10, 20) to (40, 50) near x = 25. The diagonal gives a shorter black run.
    const int straight = blackRun([&](int y) { return image.pixelColor(45, y); });
    const int diagonal = blackRun([&](int x) { return image.pixelColor(x, 35); });
    EXPECT_EQ(straight, 4);
    EXPECT_LT(diagonal, straight);
    EXPECT_GE(diagonal, 1);
    EXPECT_EQ(st.PenWidth, 4);
}

TEST(PanelLines, AContinuationGoesOnFromThePenAndOtherKindsDrawNothing) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    PanelCanvasState st;
    PanelCanvas canvas(image, st);
    // The first line leaves the pen at (10, 30). The continuation draws from there to its own
    // first point (40, 30), so (25, 30) turns black. Kind 3 draws nothing at (52, 52).
    DrawPanelLines(canvas,
                   {{PanelLineKind::Line, 10, 10, 10, 30},
                    {PanelLineKind::Continuation, 40, 30, 20, 10},
                    {PanelLineKind{3}, 50, 50, 55, 55}},
                   2);
    EXPECT_EQ(image.pixelColor(25, 30), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(52, 52), QColor(Qt::white));
}

// No repaint has run, so every drawer returns without creating the bitmap, and DrawPanelFromState
// reports that it drew nothing.
TEST(PanelDrawers, DoNothingBeforeThePanelImageExists) {
    SimState state;
    PanelView view;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(view);
    DrawRouteStartButton(view, state, 1);
    DrawRouteEndButton(view, state, 1);
    DrawGroupCancelButton(view, state, 1);
    DrawBlockEnd(view, state, 1);
    DrawSealedButton(view, state, 1);
    DrawEmergencyCancelButton(view, state, 1);
    DrawCancelCounter(view, state, 1);
    DrawDispatcherLabel(view, state, 1);
    DrawIndicationElement(view, state, 1);
    DrawPanelSignalLamp(view, state, 1);
    EXPECT_FALSE(DrawPanelFromState(view, state, false));
    EXPECT_TRUE(view.PanelBitmap.isNull());
}

TEST(CancelCounters, FourDigitsWithLeadingZeros) {
    // Counts under four digits are padded with zeros, and 12345 keeps all five digits rather than
    // being cut to four.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "0000"}, {7, "0007"}, {12, "0012"}, {12345, "12345"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(CancelCounterText(count), QString::fromLatin1(text));
}

TEST_F(DrawnPanel, EmergencyCoverOpenOrClosed) {
    RepaintActivePanel(view, state);
    TEmergencyCancelButton& b = state.EmergencyCancelButtons[1];
    b.CoverOpen = 0;
    DrawEmergencyCancelButton(view, state, 1);
    // With the cover closed, (X+5, Y) is gray. With it open, that column shows silver one row up,
    // and (X+4, Y+3) stays gray.
    EXPECT_EQ(at(b.X + 5, b.Y), PanelColour::Gray);
    b.CoverOpen = 1;
    DrawEmergencyCancelButton(view, state, 1);
    EXPECT_EQ(at(b.X + 5, b.Y - 1 + 0), PanelColour::Silver);
    EXPECT_EQ(at(b.X + 4, b.Y + 3), PanelColour::Gray);
}

// Its buttons show how they are held; its lamps show the block's state (ShowBlockEndState).
TEST_F(DrawnPanel, BlockEndButtonsShowTheirPress) {
    RepaintActivePanel(view, state);
    TBlockEnd& b = state.BlockEnds[1];
    // An unpressed extra button of the block end shows the unlit image of set 3.
    EXPECT_EQ(at(b.ExtraButtons[0].X, b.ExtraButtons[0].Y), button(3, 0, 0));
    b.Pressed[BlockButton::Notice] = PressVariant::Right;
    DrawBlockEnd(view, state, 1);
    // A right press on the notice button selects image variant 2.
    EXPECT_EQ(at(b.NoticeX, b.NoticeY), button(3, 0, 2));
}

// A repaint starts from the background and track lines its panel kept from the last one: the picture
// and the pen it leaves are those of drawing them, and other lines are drawn anew.
TEST_F(DrawnPanel, RepaintFromTheKeptTrackLinesIsTheSame) {
    RepaintActivePanel(view, state);
    // The first repaint creates the track layer, and the second repaint is the one drawn from that
    // kept layer.
    ASSERT_FALSE(view.TrackLayers[0].Image.isNull());
    RepaintActivePanel(view, state);
    const QImage kept = view.PanelBitmap.copy();
    const PanelCanvasState pen = view.Canvas;
    // An empty layer makes the next repaint draw the track lines anew, and that repaint must match
    // the kept picture and pen exactly.
    view.TrackLayers[0] = PanelTrackLayer();
    RepaintActivePanel(view, state);
    EXPECT_EQ(view.PanelBitmap, kept);
    EXPECT_EQ(view.Canvas.PenPos, pen.PenPos);
    EXPECT_EQ(view.Canvas.PenColor, pen.PenColor);
    EXPECT_EQ(view.Canvas.PenWidth, pen.PenWidth);

    ASSERT_EQ(at(690, 360), PanelColour::Silver);
    // The new line, which is not in the kept layer, must still appear: (690, 360) turns from
    // silver to black.
    state.DispatcherLines.push_back(TPanelLine{PanelLineKind::Line, 680, 360, 699, 360});
    RepaintActivePanel(view, state);
    EXPECT_EQ(at(690, 360), PanelColour::Black);
}
