// The panel drawn element by element, as the window draws it after every event and tick, against the image
// drawn anew (a full repaint with the elements drawn alone since over it), through a stretch of the
// default day.

#include "common/TextUtils.h"
#include "day/ScriptedDispatcher.h"
#include "panel/PanelTestSupport.h"
#include "simulator/app/StdRandom.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/panel/PanelDrawables.h"
#include "simulator/panel/PanelFrame.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/traffic/Tick.h"
#include "traffic/DefaultDay.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The panel switch's window side, which the test does not look at.
struct SilentSwitchHost : PanelSwitchHost {
    void CheckPanelMenuItem(StationPanel) override {}
    void ReloadPanelAbbreviations(const QStringList&) override {}
    void ResortAbbreviations() override {}
};

// Where the panel shown differs from the image drawn anew: the first pixel that does, or none.
::testing::AssertionResult sameAsFullRepaint(PanelView& view, const SimState& s) {
    const QImage fresh = FreshPanelImage(view, s);
    if (fresh == view.PanelBitmap)
        return ::testing::AssertionSuccess();
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (fresh.pixel(x, y) != view.PanelBitmap.pixel(x, y))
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

// Whether an element shows a state that blinks: a look that changes with the blink phase.
bool blinks(const SimState& s, const PanelDrawnElement& element) {
    const int i = element.Index;
    switch (element.Kind) {
    case DrawableKind::IndicationElement: {
        const auto& shown =
            s.ActivePanel == StationPanel::Dispatcher ? s.DispatcherElements : s.SignalBoxElements;
        return shown.valid(i) && shown[i].State == IndicationState::Blinking;
    }
    case DrawableKind::RouteStartButton:
        return s.RouteStartButtons[i].State == ButtonState::Blinking;
    case DrawableKind::RouteEndButton:
        return s.RouteEndButtons[i].State == ButtonState::Blinking;
    case DrawableKind::GroupCancelButton:
        return s.GroupCancelButtons[i].State == GroupCancelState::Blinking;
    case DrawableKind::ReleaseLever:
        return s.ReleaseLevers[i].State == ButtonState::Blinking;
    case DrawableKind::RouteLockLever:
        return s.RouteLockLevers[i].State == ButtonState::Blinking;
    default:
        return false;
    }
}

bool releaseLampsLit(const SimState& s) {
    for (int k = 1; k <= s.ReleaseLampPairs.count(); ++k)
        if (s.ReleaseLampPairs[k].State != ReleaseLampState::Dark)
            return true;
    return false;
}

// The default day up to a quarter of an hour into its busiest hour, at 50x but for a minute of it at the
// normal speed: trains placed, offered and run through the station, routes set and dissolved on both
// panels, the signal box's levers worked, clicks at random anywhere and on the buttons and levers of either
// panel, emergency cancels, everything that blinks blinking across the halves of the blink, and the panel
// shown switched every ten minutes. After every tick, after the dispatcher's work before it and while the
// dispatcher holds a button down, the panel is drawn from the state as the window draws it; in the half
// hour around the start of the busiest hour, which holds all of these, each image drawn is compared with
// the image drawn anew. Every kind of element the panels draw whose look can change has changed it on the
// way.
TEST(PanelFrameDay, EveryFrameDrawsWhatTheImageDrawnAnewShows) {
    DefaultDay day;
    SimState& s = day.s;
    PanelView view;
    LoadButtonImages(view, s.StartDirectory);
    const std::set<int> trains = TrainsTheScriptRuns(s);
    LeaveOutOtherTrains(s, trains);
    DayBehaviour behaviour;
    behaviour.randomClicks = 60;
    behaviour.controlClicks = 150;
    behaviour.emergencyCancels = 10;
    StdRandom choices(20261215);
    ScriptedDispatcher dispatcher(s, day.world.ports, day.host, trains, behaviour, choices);
    SilentSwitchHost switchHost;
    EnsurePanelBitmap(view, s);
    int hour = 0;
    BusiestHourOfTheDay(s, hour);
    const double compareFrom = hour / 24.0 - 15 * OneMinute;
    const double slowFrom = hour / 24.0 + 5 * OneMinute;
    constexpr int SlowTicks = 600; // a minute at the normal speed
    const double end = hour / 24.0 + 15 * OneMinute;

    bool comparing = false;
    int ticks = 0;
    int compared = 0;
    int framesDrawn = 0;
    int blinkedAcrossPhases = 0;
    std::map<DrawableKind, int> lookChanges;
    std::set<DrawableKind> kindsDrawn; // by the full repaints of both panels
    Byte lastPhase = s.BlinkPhase;
    // One frame as the window draws it, compared with the image drawn anew whenever it drew something,
    // and after every 50th tick.
    const auto frame = [&](const char* after, bool tick) {
        const PanelFrame before = view.Frame;
        const bool drew = DrawPanelFromState(view, s, false);
        if (!comparing)
            return;
        framesDrawn += drew ? 1 : 0;
        const PanelFrame& now = view.Frame;
        bool blinked = false;
        if (before.Valid && before.Panel == now.Panel && before.Drawn.size() == now.Drawn.size()) {
            for (std::size_t k = 0; k < now.Drawn.size(); ++k)
                if (now.Drawn[k].Look != before.Drawn[k].Look) {
                    ++lookChanges[now.Drawn[k].Kind];
                    blinked = blinked || (s.BlinkPhase != lastPhase && blinks(s, now.Drawn[k]));
                }
        } else {
            for (const PanelDrawnElement& element : now.Drawn)
                kindsDrawn.insert(element.Kind);
        }
        blinkedAcrossPhases += blinked ? 1 : 0;
        lastPhase = s.BlinkPhase;
        const bool compare = drew || (tick && ticks % 50 == 0);
        if (compare) {
            ++compared;
            EXPECT_TRUE(sameAsFullRepaint(view, s)) << after;
        }
    };
    dispatcher.whilePressed = [&] { frame("while a button is held down", false); };

    int leverChanges = 0;
    int lastTurned = turnedLevers(s);
    int slowLeft = SlowTicks;
    for (int tick = 0; s.SimTime < end && !s.AppClosing && !::testing::Test::HasFailure(); ++tick) {
        if (tick % 120 == 60)
            s.ActivePanel == StationPanel::Dispatcher ? ShowSignalBox(s, switchHost)
                                                      : ShowDispatcherPanel(s, switchHost);
        if (slowLeft == SlowTicks && s.SimTime >= slowFrom)
            SelectSpeed(s, 1);
        if (slowLeft < SlowTicks || s.SimTime >= slowFrom)
            if (slowLeft > 0 && --slowLeft == 0)
                SelectSpeed(s, 50);
        // Also while the signal box works a route of its own: its release lamps are lit only then.
        comparing = s.SimTime >= compareFrom || releaseLampsLit(s);
        dispatcher.act();
        frame("the dispatcher's work", false);
        day.world.clock.now += OneSecond / 10;
        SimulationTick(s, day.world.ports, day.host);
        ++ticks;
        frame("a tick", true);
        if (comparing)
            leverChanges += turnedLevers(s) != lastTurned ? 1 : 0;
        lastTurned = turnedLevers(s);
    }
    EXPECT_GE(compared, 900) << "frames compared";
    EXPECT_GE(dispatcher.routesSet, 20);
    EXPECT_GE(leverChanges, 1);
    EXPECT_GE(framesDrawn, 100);
    EXPECT_GE(blinkedAcrossPhases, 10) << "what blinks blinks across the halves of the blink";
    EXPECT_TRUE(kindsDrawn.contains(DrawableKind::CancelCounter) &&
                kindsDrawn.contains(DrawableKind::SwitchLever))
        << "both panels drawn in full";
    for (const DrawableKind kind : kindsDrawn) {
        if (DrawableLookCanChange(kind)) {
            EXPECT_GT(lookChanges[kind], 0) << "no element of kind " << int(kind) << " changed its look";
        }
    }
}

} // namespace
