#include "MainWindowFixture.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QMouseEvent>

namespace {

// The main window started as a user starts it, its first tick done (the dispatcher panel shown), driven
// with mouse events sent to its paint box.
class PanelMouseWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        f.Timer1Timer();
        QCoreApplication::processEvents();
        ASSERT_EQ(state.ActivePanel, 1);
    }

    void press(Qt::MouseButton button, QPoint at) {
        QWidget* box = form->PaintBox1;
        QMouseEvent down(QEvent::MouseButtonPress, at, box->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(box, &up);
        QCoreApplication::processEvents();
    }

    // What the paint box shows at a point of the panel image.
    QColor shown(QPoint at) const { return form->PaintBox1->grab().toImage().pixelColor(at); }

    // A pixel inside a button's image, and the colour the lit, released image has there.
    static QPoint buttonPixel(int x, int y) { return {x, y - 2}; }
    QColor litGreen() const {
        const QImage& image = state.Images.GreenButtonImages[1][0];
        return image.pixelColor(4, image.height() - 5);
    }
    QColor darkGreen() const {
        const QImage& image = state.Images.GreenButtonImages[0][0];
        return image.pixelColor(4, image.height() - 5);
    }

    // The centre of a signal symbol's outer lamp.
    static QPoint outerLamp(const TPanelSignalLamp& lamp) {
        switch (lamp.Orientation) {
        case SignalOrientation::Right:
            return {lamp.X + 9, lamp.Y + 2};
        case SignalOrientation::Left:
            return {lamp.X - 10, lamp.Y - 3};
        case SignalOrientation::Up:
            return {lamp.X + 2, lamp.Y - 10};
        default:
            return {lamp.X - 3, lamp.Y + 7};
        }
    }
};

} // namespace

TEST_F(PanelMouseWindow, TwoClicksOnThePanelSetARouteThatThePanelShows) {
    // Start 2 enters over the home section (2) onto track 402 (section 4, end button 1): the home signal's
    // symbol clears and track 402 shows the route.
    const TRouteStartButton& start = state.RouteStartButtons[2];
    const TRouteEndButton& end = state.RouteEndButtons[1];
    int lamp = 0;
    for (int k = 1; k <= state.PanelSignalLamps.count() && lamp == 0; ++k)
        if (state.PanelSignalLamps[k].Section == 2 && state.PanelSignalLamps[k].Direction == 0)
            lamp = k;
    ASSERT_NE(lamp, 0);
    const QPoint lampPoint = outerLamp(state.PanelSignalLamps[lamp]);
    const TIndicationSection& track = state.DispatcherSections[state.TrackSections[4].IndicationSection];
    const TIndicationElement& stroke = state.DispatcherElements[track.Elements[1]];
    const QPoint strokePoint((stroke.X1 + stroke.X2) / 2, (stroke.Y1 + stroke.Y2) / 2);
    ASSERT_NE(litGreen(), darkGreen());
    EXPECT_EQ(state.PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), darkGreen());
    EXPECT_EQ(state.PanelBitmap.pixelColor(lampPoint), PanelColour::Green);
    EXPECT_EQ(state.PanelBitmap.pixelColor(strokePoint), PanelColour::Silver);

    press(Qt::LeftButton, {start.X, start.Y});
    EXPECT_EQ(state.SelectingStart, 2);
    press(Qt::LeftButton, {end.X + 1, end.Y - 1});

    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_EQ(state.PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), litGreen());
    EXPECT_EQ(state.PanelBitmap.pixelColor(lampPoint), PanelColour::Lime);
    EXPECT_EQ(state.PanelBitmap.pixelColor(strokePoint), PanelColour::White);
    EXPECT_EQ(shown(lampPoint), PanelColour::Lime);

    // Emergency cancel: the cover opened with the right button, the button pressed with the left.
    const TEmergencyCancelButton& cancel = state.EmergencyCancelButtons[10];
    press(Qt::RightButton, {cancel.X, cancel.Y});
    press(Qt::LeftButton, {cancel.X, cancel.Y});
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(state.CancelCounters[cancel.Counter].Count, 1);
    EXPECT_EQ(state.PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), darkGreen());
    EXPECT_EQ(state.PanelBitmap.pixelColor(lampPoint), PanelColour::Green);
    EXPECT_EQ(state.PanelBitmap.pixelColor(strokePoint), PanelColour::Silver);
}

TEST_F(PanelMouseWindow, ARouteOverAnOccupiedSectionIsRefusedOnThePanel) {
    state.TrackSections[2].Occupied = 1;
    const TRouteStartButton& start = state.RouteStartButtons[1];
    press(Qt::LeftButton, {start.X, start.Y});
    press(Qt::LeftButton, {state.RouteEndButtons[1].X, state.RouteEndButtons[1].Y});
    EXPECT_EQ(state.Routes[1].State, RouteState::Chosen);
    for (int k = 1; k <= state.Switches.count(); ++k)
        EXPECT_EQ(state.Switches[k].RouteLocked, 0) << k;
    for (int k = 1; k <= state.PanelSignalLamps.count(); ++k)
        EXPECT_EQ(state.PanelSignalLamps[k].Lit, 0) << k;
}
