#include "MainWindowFixture.h"
#include "PanelClicks.h"
#include "simulator/panel/PanelColours.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QMouseEvent>
#include <QScrollArea>

namespace {

// The main window started as a user starts it, its first tick done (the dispatcher panel shown), driven
// with mouse events sent to its paint box.
class PanelMouseWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        startFirstTickDone();
        ASSERT_EQ(state.ActivePanel, StationPanel::Dispatcher);
    }

    // A click at the middle of an image pixel as the paint box shows it.
    void press(Qt::MouseButton button, QPoint pixel) { ClickImagePixel(*form->paintBox, button, pixel); }

    QPointF onScreen(QPoint pixel) const { return ShownAt(*form->paintBox, pixel); }

    // What the paint box shows at the middle of an image pixel.
    QColor shown(QPoint pixel) const {
        return form->paintBox->grab().toImage().pixelColor(onScreen(pixel).toPoint());
    }

    // The window out of its maximised state, sized so that the panel area is `width` wide and has
    // room to spare below the panel.
    void resizePanelArea(int width) {
        form->setWindowState(Qt::WindowNoState);
        form->resize(width, 2000);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->panelArea->width(), width);
    }

    QImage panelImage() const { return form->panelView().PanelBitmap.convertToFormat(QImage::Format_RGB32); }

    // A pixel inside a button's image, and the colour the lit, released image has there.
    static QPoint buttonPixel(int x, int y) { return {x, y - 2}; }
    QColor litGreen() const {
        const QImage& image = form->panelView().Images.GreenButtonImages[1][0];
        return image.pixelColor(4, image.height() - 5);
    }
    QColor darkGreen() const {
        const QImage& image = form->panelView().Images.GreenButtonImages[0][0];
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
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), darkGreen());
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(lampPoint), PanelColour::Green);
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(strokePoint), PanelColour::Silver);

    press(Qt::LeftButton, {start.X, start.Y});
    EXPECT_EQ(state.SelectingStart, 2);
    press(Qt::LeftButton, {end.X + 1, end.Y - 1});

    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), litGreen());
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(lampPoint), PanelColour::Lime);
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(strokePoint), PanelColour::White);
    EXPECT_EQ(shown(lampPoint), PanelColour::Lime);

    // Emergency cancel: the cover opened with the right button, the button pressed with the left.
    const TEmergencyCancelButton& cancel = state.EmergencyCancelButtons[10];
    press(Qt::RightButton, {cancel.X, cancel.Y});
    press(Qt::LeftButton, {cancel.X, cancel.Y});
    EXPECT_EQ(state.Routes[1].State, RouteState::Free);
    EXPECT_EQ(state.CancelCounters[cancel.Counter].Count, 1);
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(buttonPixel(start.X, start.Y)), darkGreen());
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(lampPoint), PanelColour::Green);
    EXPECT_EQ(form->panelView().PanelBitmap.pixelColor(strokePoint), PanelColour::Silver);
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

TEST_F(PanelMouseWindow, TheSignalBoxLocksSetsAndSignalsARouteByClicksAtItsLevers) {
    // Start 3 belongs to a release lever: its route 7 to end 14 (over switch 26) stays chosen on the
    // dispatcher panel and is worked from the signal box of the station, as a loaded timetable links it.
    giveStations(1);
    state.StationRecords[1].DispatcherPanel = &state.BuiltinDispatcherPanel;
    state.StationRecords[1].SignalBoxPanels[1] = &state.BuiltinSignalBoxPanel;
    state.StationRecords[1].SignalBoxCount = 1;
    state.CurrentStation = 1;
    press(Qt::LeftButton, {state.RouteStartButtons[3].X, state.RouteStartButtons[3].Y});
    press(Qt::LeftButton, {state.RouteEndButtons[14].X, state.RouteEndButtons[14].Y});
    ASSERT_EQ(state.Routes[7].State, RouteState::Chosen);
    form->menu.signalBox->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.ActivePanel, StationPanel::SignalBox);

    auto find = [](const auto& levers, auto match) {
        for (int k = 1; k <= levers.count(); ++k)
            if (match(levers[k]))
                return k;
        return 0;
    };
    const int release = find(state.ReleaseLevers, [](const TReleaseLever& l) { return l.StartButton == 3; });
    const int lock = find(state.RouteLockLevers, [](const TRouteLockLever& l) { return l.EndButton == 14; });
    const int clear = find(state.SignalClearLevers,
                           [release](const TSignalClearLever& l) { return l.ReleaseLever == release; });
    const int switchLever =
        find(state.SwitchLevers, [](const TSwitchLever& l) { return l.SwitchA == 26 || l.SwitchB == 26; });
    ASSERT_TRUE(release != 0 && lock != 0 && clear != 0 && switchLever != 0);
    const TRoute& route = state.Routes[7];
    int wanted = -1;
    for (int i = 1; i <= route.PairCount; ++i)
        if (route.Pairs[std::size_t(i)].Switch == 26)
            wanted = route.Pairs[std::size_t(i)].Position - 1;
    ASSERT_GE(wanted, 0);

    // The switch lever turned when the switch lies wrong; the throw ends in the tick.
    if (state.Switches[26].Position != wanted) {
        press(Qt::LeftButton, {state.SwitchLevers[switchLever].X, state.SwitchLevers[switchLever].Y});
        EXPECT_FALSE(SwitchAtRest(state.Switches[26]));
        state.SimTime += 3.0 / 86400;
        form->Tick();
    }
    ASSERT_EQ(state.Switches[26].Position, wanted);
    ASSERT_TRUE(SwitchAtRest(state.Switches[26]));

    press(Qt::LeftButton, {state.RouteLockLevers[lock].X, state.RouteLockLevers[lock].Y});
    EXPECT_EQ(route.State, RouteState::Locked);
    const TRouteSetLever& set = state.RouteSetLevers[state.ReleaseLevers[release].RouteSetLever];
    press(Qt::LeftButton, {set.X, set.Y});
    EXPECT_EQ(route.State, RouteState::Set);
    const TSignalClearLever& signalClear = state.SignalClearLevers[clear];
    const TIndicationElement& lamp = state.SignalBoxElements[signalClear.Element];
    const QColor dark = form->panelView().PanelBitmap.pixelColor(lamp.X1, lamp.Y1);
    press(Qt::LeftButton, {signalClear.X, signalClear.Y});
    EXPECT_EQ(lamp.State, IndicationState::Route);
    EXPECT_NE(form->panelView().PanelBitmap.pixelColor(lamp.X1, lamp.Y1), dark) << "the lamp is shown lit";
}

TEST_F(PanelMouseWindow, AtTheDesignedSizeThePaintBoxShowsThePanelImageAsItIs) {
    form->setWindowState(Qt::WindowNoState);
    form->resize(779, 507);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->paintBox->scale(), 1.0);
    const QImage image = panelImage();
    EXPECT_EQ(form->paintBox->size(), image.size());
    EXPECT_TRUE(form->paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32) == image);
}

TEST_F(PanelMouseWindow, AWideWindowShowsThePanelLargerAndCrispAtAWholeFactor) {
    // The panel area 8 + 1400 pixels wide: the panel at twice its size, each pixel a square of four.
    resizePanelArea(8 + 2 * 700);
    ASSERT_EQ(form->paintBox->scale(), 2.0);
    EXPECT_EQ(form->paintBox->size(), QSize(1400, 740));
    const QImage image = panelImage();
    const QImage doubled = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(form->paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32) == doubled);
}

TEST_F(PanelMouseWindow, ClicksOnThePanelShownLargerSetARoute) {
    // One and a half times the size: the clicks land on the image pixels under them.
    resizePanelArea(8 + 1050);
    ASSERT_EQ(form->paintBox->scale(), 1.5);
    EXPECT_EQ(form->paintBox->size(), QSize(1050, 555));
    const TRouteStartButton& start = state.RouteStartButtons[2];
    const TRouteEndButton& end = state.RouteEndButtons[1];
    press(Qt::LeftButton, {start.X, start.Y});
    EXPECT_EQ(state.SelectingStart, 2);
    press(Qt::LeftButton, {end.X + 1, end.Y - 1});
    EXPECT_EQ(state.Routes[1].State, RouteState::Set);
    EXPECT_EQ(shown(buttonPixel(start.X, start.Y)), litGreen());
}
