// The panel drawn element by element, as the window draws it after every event and tick, against a full
// repaint of the same state, through a stretch of the default day.

#include "common/TextUtils.h"
#include "day/ScriptedDispatcher.h"
#include "panel/PanelTestSupport.h"
#include "simulator/app/StartUp.h"
#include "simulator/app/StdRandom.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/panel/PanelSwitching.h"
#include "simulator/traffic/Tick.h"
#include "traffic/DefaultDay.h"

#include <gtest/gtest.h>

namespace {

// The panel switch's window side, which the test does not look at.
struct SilentSwitchHost : PanelSwitchHost {
    void CheckPanelMenuItem(StationPanel) override {}
    void ReloadPanelAbbreviations(const QStringList&) override {}
    void ResortAbbreviations() override {}
};

// Where the panel shown differs from a full repaint: the first pixel that does, or none.
::testing::AssertionResult sameAsFullRepaint(SimState& s) {
    const QImage fresh = FreshPanelImage(s);
    if (fresh == s.PanelBitmap)
        return ::testing::AssertionSuccess();
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (fresh.pixel(x, y) != s.PanelBitmap.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs at "
                                                     << qPrintable(TimeToText(true, s.SimTime));
    return ::testing::AssertionFailure() << "the images differ in size";
}

int turnedLevers(const SimState& s) {
    int turned = 0;
    for (int k = 1; k <= s.SwitchLevers.count(); ++k)
        turned += s.SwitchLevers[k].Turned;
    return turned;
}

// The default day at 50x up to a quarter of an hour into its busiest hour: trains placed, offered and run
// through the station, routes set and dissolved on both panels, the signal box's levers worked, clicks at
// random on either panel (switch levers turned among them), everything that blinks blinking, and the panel
// shown switched every ten minutes. After every tick, and after the dispatcher's work before it, the panel
// is drawn from the state as the window draws it; in the half hour around the start of the busiest hour,
// which holds all of these, each of those images is compared with a full repaint.
TEST(PanelFrameDay, EveryTickDrawsWhatAFullRepaintOfTheStateDraws) {
    DefaultDay day;
    SimState& s = day.s;
    LoadButtonImages(s);
    const std::set<int> trains = TrainsTheScriptRuns(s);
    LeaveOutOtherTrains(s, trains);
    DayBehaviour behaviour;
    behaviour.randomClicks = 60;
    StdRandom choices(20261215);
    ScriptedDispatcher dispatcher(s, day.world.ports, day.host, trains, behaviour, choices);
    SilentSwitchHost switchHost;
    EnsurePanelBitmap(s);
    int hour = 0;
    BusiestHourOfTheDay(s, hour);
    const double compareFrom = hour / 24.0 - 15 * OneMinute;
    const double end = hour / 24.0 + 15 * OneMinute;

    int compared = 0;
    int framesDrawn = 0;
    int leverChanges = 0;
    int lastTurned = turnedLevers(s);
    for (int tick = 0; s.SimTime < end && !s.AppClosing; ++tick) {
        if (tick % 120 == 60)
            s.ActivePanel == StationPanel::Dispatcher ? ShowSignalBox(s, switchHost)
                                                      : ShowDispatcherPanel(s, switchHost);
        const bool comparing = s.SimTime >= compareFrom;
        dispatcher.act();
        framesDrawn += DrawPanelFromState(s, false) && comparing ? 1 : 0;
        if (comparing) {
            ASSERT_TRUE(sameAsFullRepaint(s)) << "after the dispatcher's work, tick " << tick;
        }
        day.world.clock.now += OneSecond / 10;
        SimulationTick(s, day.world.ports, day.host);
        framesDrawn += DrawPanelFromState(s, false) && comparing ? 1 : 0;
        if (comparing) {
            ASSERT_TRUE(sameAsFullRepaint(s)) << "after tick " << tick;
            ++compared;
            leverChanges += turnedLevers(s) != lastTurned ? 1 : 0;
        }
        lastTurned = turnedLevers(s);
    }
    EXPECT_GE(compared, 360);
    EXPECT_GE(dispatcher.routesSet, 20);
    EXPECT_GE(leverChanges, 1);
    EXPECT_GE(framesDrawn, 50);
}

} // namespace
