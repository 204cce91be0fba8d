/*
 * Checks that DrawPanelFromState, the per-frame drawing, shows what has changed on the dispatcher
 * panel since the previous frame: a section's indication, and the elements that blink with
 * BlinkPhase. Each test starts from a full RepaintActivePanel. In these tests DrawPanelFromState
 * returns true when there was something to draw and false when nothing had changed. Every frame is
 * compared with FrameMatchesFullRepaint.
 */
#include "simulator/station/SectionIndication.h"
#include "panel/PanelTestSupport.h"
#include "simulator/interlocking/RouteCancelSound.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"

#include <gtest/gtest.h>

TEST(SectionIndication, TheNextFrameShowsAChangedSectionAndLeavesTheCanvasAsItWas) {
    SimState state;
    PanelView view;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(view);
    RepaintActivePanel(view, state);
    const QImage before = view.PanelBitmap;
    const PanelCanvasSettings canvas = view.Canvas;
    const TIndicationElement& stroke = state.DispatcherElements[20];
    // Nothing has changed since the full repaint, so the frame has nothing to draw.
    EXPECT_FALSE(DrawPanelFromState(view, state, false));
    SetSectionIndicationState(10, IndicationState::Occupied, state.DispatcherSections,
                              state.DispatcherElements);
    // Setting the section's state only changes the state; the image waits for the next frame.
    EXPECT_EQ(view.PanelBitmap, before);
    EXPECT_TRUE(DrawPanelFromState(view, state, false));
    // The midpoint of element 20 on its Y1 row is sampled; setting section 10 occupied is expected
    // to turn it red.
    EXPECT_EQ(view.PanelBitmap.pixelColor((stroke.X1 + stroke.X2) / 2, stroke.Y1), PanelColour::Red);
    // The frame must put back the canvas pen it found, or the later drawing would inherit its
    // width and colour.
    EXPECT_EQ(view.Canvas.PenWidth, canvas.PenWidth);
    EXPECT_EQ(view.Canvas.PenColor, canvas.PenColor);
    EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
}

TEST(BlinkRefresh, EachFrameShowsWhatBlinksInTheNewPhase) {
    SimState state;
    PanelView view;
    BuildDispatcherPanelState(state);
    InstallTestButtonImages(view);
    RepaintActivePanel(view, state);
    state.RouteStartButtons[9].State = ButtonState::Blinking;
    state.GroupCancelButtons[3].State = GroupCancelState::Blinking;
    SetSectionIndicationState(12, IndicationState::Blinking, state.DispatcherSections,
                              state.DispatcherElements);
    const TIndicationElement& stroke = state.DispatcherElements[28];
    const TRouteStartButton& start = state.RouteStartButtons[9];
    const TGroupCancelButton& group = state.GroupCancelButtons[3];
    // Phases 1, 0, 1 change the phase at every frame, so each frame has something to draw; after
    // the loop the phase is unchanged and the frame returns false.
    for (const int phase : {1, 0, 1}) {
        state.BlinkPhase = std::uint8_t(phase);
        EXPECT_TRUE(DrawPanelFromState(view, state, false));
        EXPECT_EQ(view.PanelBitmap.pixelColor((stroke.X1 + stroke.X2) / 2, stroke.Y1),
                  phase ? PanelColour::Red : PanelColour::Silver);
        // TestButtonColour takes the image set (0 for start buttons, 2 for group cancel buttons),
        // the lit flag, here the blink phase, and the press variant.
        EXPECT_EQ(view.PanelBitmap.pixelColor(start.X, start.Y - 3), QColor(TestButtonColour(0, phase, 0)));
        EXPECT_EQ(view.PanelBitmap.pixelColor(group.X, group.Y - 3), QColor(TestButtonColour(2, phase, 0)));
        EXPECT_TRUE(FrameMatchesFullRepaint(view, state));
    }
    EXPECT_FALSE(DrawPanelFromState(view, state, false));
    // Drawing the frames does not stop the group cancel button blinking.
    EXPECT_TRUE(AnyGroupCancelBlinking(state));
}
