/*
 * Tests SimulationTick through a fake world and a fake top-bar host. Each tick adds SpeedFactor
 * tenths to SimTenths and SimTime, and the blink phase flips every fifth tick whatever the speed
 * or reload. Labels are handed to the host only when their text changes. A tick does nothing while
 * busy, closing or without a station. A failing step ends its tick, pauses and is shown once.
 * Boxes left by steps, including the game over, open only after the tick has ended. The first tick
 * waits for the panel image, and HoldTicks keeps ticks out.
 */
#include "simulator/traffic/Tick.h"
#include "common/TextUtils.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/HoldTicks.h"
#include "simulator/app/SimState.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/TopBarLabels.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A started simulator without a timetable: the station exists, the first tick is done.
struct Ticking {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    FakeWorld world;
    FakeTickHost host;

    // FirstTick false and SimTime at the start make every tick an ordinary one that advances the
    // clock from SimStartTime.
    Ticking() {
        s().StationBuilt = true;
        s().FirstTick = false;
        s().SimTime = s().SimStartTime;
    }
    SimState& s() { return *state; }
    void tick() { SimulationTick(s(), world.ports, host); }
    // Ticks n times and returns the ticks (1-based, counted from here) on which the blink phase changed.
    std::vector<int> blinkTicks(int n) {
        std::vector<int> toggled;
        for (int k = 1; k <= n; ++k) {
            // Byte copy taken before the tick so a flip is seen as a change between the two reads.
            const Byte before = s().BlinkPhase;
            tick();
            if (s().BlinkPhase != before)
                toggled.push_back(k);
        }
        return toggled;
    }
};

// Five ticks per blink: ticks 5, 10, 15 and 20 of 20.
const std::vector<int> EveryFifthOf20{5, 10, 15, 20};

TEST(Tick, ClockGainsTheSpeedPerTickAndBlinksEveryFifthTick) {
    // At speed 16, 20 ticks add 320 tenths, 32 seconds of simulated time, yet the blink still
    // falls on the same ticks.
    for (const int speed : SpeedFactors) {
        SCOPED_TRACE(speed);
        Ticking t;
        SelectSpeed(t.s(), speed);
        const double start = t.s().SimStartTime;
        EXPECT_EQ(t.blinkTicks(20), EveryFifthOf20);
        EXPECT_EQ(t.s().SimTenths, 20 * speed);
        EXPECT_NEAR(t.s().SimTime - start, 20 * speed * OneSecond / 10, 1e-12);
    }
}

// One tick at 50x adds 50 tenths, 5 seconds; at normal speed each tick adds one tenth, so ten
// ticks make one second.
TEST(Tick, FiftyTimesIsFiveSecondsATickAndNormalOneSecondInTen) {
    Ticking t;
    SelectSpeed(t.s(), 50);
    t.tick();
    EXPECT_NEAR(t.s().SimTime - t.s().PrevSimTime, 5 * OneSecond, 1e-12);
    SelectSpeed(t.s(), 1);
    const double before = t.s().SimTime;
    for (int k = 0; k < 10; ++k)
        t.tick();
    EXPECT_NEAR(t.s().SimTime - before, OneSecond, 1e-12);
}

// Changing speed three ticks in, or two ticks after a blink, still leaves the next blink five
// ticks after the change, because SelectSpeed rebases BlinkOffset.
TEST(Tick, BlinkKeepsItsRhythmAcrossSpeedChanges) {
    Ticking t;
    t.blinkTicks(3);
    for (const int speed : {50, 4, 16, 1, 50}) {
        SCOPED_TRACE(speed);
        SelectSpeed(t.s(), speed);
        EXPECT_EQ(t.blinkTicks(20), EveryFifthOf20);
        t.blinkTicks(2); // change again between two blinks
    }
}

// The reload sets SimTenths back to 0 and keeps the 50x speed: 20 ticks then add 1000 tenths, 100
// seconds from SimStartTime.
TEST(Tick, BlinkKeepsItsRhythmAfterATimetableReload) {
    Ticking t;
    BuildBuiltinStation(t.s());
    t.s().StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
    ASSERT_TRUE(LoadTimetable(t.s(), t.world.ports, false));
    t.blinkTicks(3);
    SelectSpeed(t.s(), 50);
    t.blinkTicks(2);
    ASSERT_TRUE(LoadTimetable(t.s(), t.world.ports, false));
    EXPECT_EQ(t.s().SimTenths, 0);
    EXPECT_EQ(t.blinkTicks(20), EveryFifthOf20);
    EXPECT_DOUBLE_EQ(t.s().SimTime, t.s().SimStartTime + 20 * 5 * OneSecond);
}

// Thirteen tenths from 9:05:07 is 9:05:08.3: the seconds label shows 9:05:08 with a space before
// the single-digit hour and the tenths label .3. The forecast counters are shown as plain numbers.
TEST(Tick, WritesTheClockAndCounterLabels) {
    Ticking t;
    t.s().SimStartTime = HoursMinutesSeconds(9, 5, 7);
    t.s().SimTime = t.s().SimStartTime;
    t.s().ForecastCalls = 12;
    t.s().ForecastSteps = 345;
    for (int k = 0; k < 13; ++k)
        t.tick();
    EXPECT_EQ(t.host.texts[TopBarText::TimeOfDay], QStringLiteral(" 9:05:08"));
    EXPECT_EQ(t.host.texts[TopBarText::Tenths], QStringLiteral(".3"));
    EXPECT_EQ(t.host.texts[TopBarText::ForecastCalls], QStringLiteral("12"));
    EXPECT_EQ(t.host.texts[TopBarText::ForecastSteps], QStringLiteral("345"));
}

// The rate is 0.1 s over the real time between ticks, in percent, rounded half to even: 4.0 s
// gives 2.5 and so 2%, 0.8 s gives 12.5 and so 12%. The pair 0.05, 0.15 giving 100% shows uneven
// ticks are evened out rather than read from the last alone. A zero interval leaves the label
// unset.
TEST(Tick, SpeedMeterShowsTheTickRateRoundedHalfToEven) {
    const struct {
        std::vector<double> intervals; // seconds between the ticks, the first from the last load
        const char* label;             // "" : left as it was
    } cases[] = {
        {{0.1}, "100%"},
        {{0.1, 0.1, 0.1}, "100%"},
        {{0.1, 0.05, 0.15}, "100%"},
        {{0.1, 0.2, 0.2}, "50%"},
        {{4.0}, "2%"},
        {{0.8}, "12%"},
        {{0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ticking t;
        t.s().LastRealTime = 0;
        t.world.clock.now = 0;
        for (const double seconds : c.intervals) {
            t.world.clock.now += seconds * OneSecond;
            t.tick();
        }
        EXPECT_EQ(t.host.texts.value(TopBarText::TickRate), QString::fromLatin1(c.label));
        EXPECT_DOUBLE_EQ(t.s().LastRealTime, t.world.clock.now);
    }
}

// Each line label runs from the abbreviation of EndStation[1] to that of EndStation[0], split by
// bars. Stations get a label only when the host gives them a place and the number is within
// StationCount.
TEST(Tick, LineAndStationLabelsOfTheDefaultTimetable) {
    Ticking t;
    BuildBuiltinStation(t.s());
    t.s().StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
    ASSERT_TRUE(LoadTimetable(t.s(), t.world.ports, false));
    ASSERT_GE(t.s().LineCount(), 2);
    t.host.stationPlaces = {7, 8, 9, 10};
    t.tick();
    for (int i = 2; i <= std::min(23, t.s().LineCount()); ++i) {
        const QString text = t.host.lineStates.value(i);
        const TLine& line = t.s().LineRecords[i];
        EXPECT_TRUE(text.startsWith(t.s().StationRecords[line.EndStation[1]].Zkratka + u'|'))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(u'|' + t.s().StationRecords[line.EndStation[0]].Zkratka))
            << text.toStdString();
    }
    for (int i = 7; i <= 10; ++i)
        EXPECT_EQ(t.host.stationStates.contains(i), i <= t.s().StationCount());
    EXPECT_FALSE(t.host.stationStates.contains(1)) << "a station without a place is not worked out";
}

// Place 250 lies beyond the stations, so only 2 and 3 are written. After the first tick a label
// reaches the host only when its own text changes, and each station's place is asked for once.
TEST(Tick, TheTopBarIsHandedOnlyWhatChangedAndShowsWhatTheStateMakes) {
    Ticking t;
    BuildBuiltinStation(t.s());
    t.s().StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY);
    ASSERT_TRUE(LoadTimetable(t.s(), t.world.ports, false));
    ASSERT_GE(t.s().StationCount(), 3);
    t.host.stationPlaces = {2, 3, 250};
    const auto expectShowsTheState = [&](FakeTickHost& host) {
        EXPECT_EQ(host.texts.value(TopBarText::TimeOfDay), TimeToText(true, t.s().SimTime));
        EXPECT_EQ(host.texts.value(TopBarText::Tenths), u'.' + QString::number(t.s().SimTenths % 10));
        for (int i = 1; i <= t.s().LineCount(); ++i)
            EXPECT_EQ(host.lineStates.value(i), LineLabelCaption(t.s(), i)) << i;
        for (const int i : {2, 3})
            EXPECT_EQ(host.stationStates.value(i), StationLabelCaption(t.s(), i)) << i;
    };
    t.tick();
    EXPECT_EQ(t.host.linesWritten.size(), t.s().LineCount());
    EXPECT_EQ(t.host.stationsWritten, (QList<int>{2, 3}));
    EXPECT_EQ(t.host.placesAsked, t.s().StationCount());
    expectShowsTheState(t.host);

    // A tenth later only the tenths differ.
    t.host.written.clear();
    t.host.linesWritten.clear();
    t.host.stationsWritten.clear();
    t.tick();
    EXPECT_EQ(t.host.written, QList<TopBarText>{TopBarText::Tenths});
    EXPECT_TRUE(t.host.linesWritten.isEmpty());
    EXPECT_TRUE(t.host.stationsWritten.isEmpty());
    EXPECT_EQ(t.host.placesAsked, t.s().StationCount()) << "each station's place is asked for once";

    // A line's lock and a station's call change their own labels only; the second turns over in ten ticks.
    t.s().LineRecords[2].DirectionLock[0] = 1;
    // Within these ten ticks the whole second turns over once, so the time of day is written
    // exactly once.
    t.s().StationRecords[3].MessageDelivered = 1;
    for (int k = 0; k < 10; ++k) {
        t.tick();
        expectShowsTheState(t.host);
    }
    EXPECT_EQ(t.host.linesWritten, QList<int>{2});
    EXPECT_EQ(t.host.stationsWritten, QList<int>{3});
    EXPECT_EQ(t.host.written.count(TopBarText::TimeOfDay), 1);

    // A new window is handed everything on its first tick.
    FakeTickHost other;
    other.stationPlaces = t.host.stationPlaces;
    // A new host has seen nothing, so every line is handed to it again.
    SimulationTick(t.s(), t.world.ports, other);
    EXPECT_EQ(other.linesWritten.size(), t.s().LineCount());
    expectShowsTheState(other);
}

// Rows due at 0.1 and 0.2, before the 0.5 start, change on the first tick: one repaint, and
// TimetableChanged is cleared. Row 3, due at 0.9, stays None, and a tick that changes no row
// repaints nothing.
TEST(Tick, ListsAreRepaintedOnceWhenRowsFallDue) {
    Ticking t;
    t.s().StationRecords.allocate(1);
    t.s().StationRecords.add(TStation{});
    t.s().LiveTrains.allocate(1);
    TTrain train;
    train.HeadLine = 1;
    train.Placed = 1;
    t.s().LiveTrains.add(train);
    TStation& station = t.s().StationRecords[1];
    station.Entries.allocate(3);
    for (const double departure : {0.1, 0.2, 0.9}) {
        TTimetableEntry e;
        e.Train = 1;
        e.PlanDeparture = departure;
        station.Entries.add(e);
    }
    t.s().CurrentStation = 1;
    t.s().SimStartTime = 0.5;
    t.s().SimTime = 0.5;
    t.tick();
    EXPECT_EQ(t.host.listRepaints, 1);
    EXPECT_FALSE(t.s().TimetableChanged);
    t.tick();
    EXPECT_EQ(t.host.listRepaints, 1) << "no row changed";
    EXPECT_EQ(station.Entries[3].RowState, TRowState::None);
}

// A tick that finds TickBusy set leaves it set, since the flag belongs to whoever set it.
TEST(Tick, BusyTickDoesNothing) {
    Ticking t;
    t.s().TickBusy = true;
    t.tick();
    EXPECT_EQ(t.s().SimTenths, 0);
    EXPECT_TRUE(t.host.written.isEmpty());
    EXPECT_TRUE(t.s().TickBusy);
}

TEST(Tick, NothingRunsWhileClosingOrWithoutTheStation) {
    Ticking closing;
    closing.s().AppClosing = true;
    closing.tick();
    Ticking unbuilt;
    unbuilt.s().StationBuilt = false;
    unbuilt.tick();
    for (Ticking* t : {&closing, &unbuilt}) {
        EXPECT_EQ(t->s().SimTenths, 0);
        EXPECT_TRUE(t->host.written.isEmpty());
    }
}

// The throw comes while writing the tenths, after the clock moved to 1. The tick clears TickBusy,
// shows the text, skips the later labels and asks the host to pause once. After the resume the
// next tick reaches 2.
TEST(Tick, FailedStepEndsTheTickPausesAndTheTickAfterTheResumeRuns) {
    Ticking t;
    t.host.onPause = [&] { PauseSimulation(t.s()); };
    bool fail = true;
    t.host.onText = [&](TopBarText text) {
        if (fail && text == TopBarText::Tenths)
            throw std::runtime_error(QStringLiteral("Fronta událostí je plná").toStdString());
    };
    t.tick();
    EXPECT_FALSE(t.s().TickBusy);
    EXPECT_EQ(t.world.dialogs.texts(), QStringList{QStringLiteral("Fronta událostí je plná")});
    EXPECT_FALSE(t.host.written.contains(TopBarText::ForecastCalls)) << "the rest of the tick ran";
    EXPECT_EQ(t.host.pausesAfterFailure, 1);
    fail = false;
    ResumeSimulation(t.s());
    t.tick();
    EXPECT_EQ(t.s().SimTenths, 2);
    EXPECT_TRUE(t.host.written.contains(TopBarText::ForecastSteps));
}

// A step that fails at every tick (a queue that stays full) is told once: the simulation pauses before
// the box, and no tick runs while it is paused, however often the timer would fire.
TEST(Tick, StepFailingAtEveryTickIsReportedOnceAndThePauseHolds) {
    // Only the first tick runs and fails. The pause it asks for stops the other 29 from advancing,
    // so one dialog is shown and SimTenths stays 1.
    Ticking t;
    t.host.onPause = [&] { PauseSimulation(t.s()); };
    t.host.onText = [&](TopBarText text) {
        if (text == TopBarText::Tenths)
            throw std::runtime_error(
                QStringLiteral("Fronta událostí stanice Tarnovec je plná.").toStdString());
    };
    for (int k = 0; k < 30; ++k)
        t.tick();
    EXPECT_EQ(t.world.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.host.pausesAfterFailure, 1);
    EXPECT_TRUE(t.s().Paused);
    EXPECT_EQ(t.s().SimTenths, 1);
}

// The game over ends the tick at once: nothing later in it runs (here a switch throw that is due), and
// its box comes once the tick has ended, after which the window closes.
TEST(Tick, AGameOverEndsTheTickAtOnceAndItsBoxComesAfter) {
    // ThrowDoneTime 0.0 makes the throw due on this tick, so a resting switch afterwards would
    // show the tick went on past the game over.
    Ticking t;
    t.s().Switches.allocate(1);
    TSwitch moving;
    moving.ThrowDoneTime = 0.0;
    t.s().Switches.add(moving);
    t.s().MovingSwitchCount = 1;
    bool busyAtTheBox = true;
    t.world.dialogs.whileShown = [&] { busyAtTheBox = t.s().TickBusy; };
    t.host.onText = [&](TopBarText text) {
        if (text == TopBarText::ForecastSteps)
            LeaveGameOverBox(t.s(), QStringLiteral("Konec hry"));
    };
    t.tick();
    EXPECT_FALSE(t.s().TickBusy);
    EXPECT_FALSE(busyAtTheBox) << "the box opened once the tick had ended";
    EXPECT_FALSE(SwitchAtRest(t.s().Switches[1])) << "a throw completed after the game over";
    EXPECT_EQ(t.s().MovingSwitchCount, 1);
    EXPECT_EQ(t.world.dialogs.texts(), QStringList{QStringLiteral("Konec hry")});
    EXPECT_EQ(t.host.closes, 1);
    EXPECT_TRUE(t.s().AppClosing);
}

// The boxes a tick's steps leave open in their order once the tick has ended; a tick the window's timer
// runs while one is open (its event loop runs the timers) does nothing, and the day goes on after them.
TEST(Tick, TheBoxesOfATickOpenAfterItAndNoTickRunsUnderThem) {
    // Both boxes open in the order left once the tick is over, the second as an error. The tick
    // run inside each box finds them open and leaves SimTenths at 1. DayBoxes is empty afterwards
    // and the next tick advances again.
    Ticking t;
    bool left = false;
    t.host.onText = [&](TopBarText text) {
        if (text != TopBarText::ForecastSteps || left)
            return;
        left = true;
        LeaveMessageBox(t.s(), QStringLiteral("první"));
        LeaveErrorBox(t.s(), QStringLiteral("druhá"));
    };
    std::vector<std::int64_t> tenthsUnderTheBoxes;
    t.world.dialogs.whileShown = [&] {
        EXPECT_FALSE(t.s().TickBusy);
        t.tick();
        tenthsUnderTheBoxes.push_back(t.s().SimTenths);
    };
    t.tick();
    EXPECT_EQ(t.world.dialogs.texts(), (QStringList{QStringLiteral("první"), QStringLiteral("druhá")}));
    EXPECT_EQ(t.world.dialogs.shown[1].kind, QStringLiteral("error"));
    EXPECT_EQ(tenthsUnderTheBoxes, (std::vector<std::int64_t>{1, 1}));
    EXPECT_TRUE(t.s().DayBoxes.empty());
    t.world.dialogs.whileShown = nullptr;
    t.tick();
    EXPECT_EQ(t.s().SimTenths, 2);
}

// Until PanelPainted is set the first tick is not posted and ordinary ticks advance the clock. The
// first tick is then posted once without advancing it, leaving 1 until two more ticks make 3.
TEST(Tick, FirstTickOnlyOnceThePanelImageExists) {
    Ticking t;
    t.s().FirstTick = true;
    t.tick();
    EXPECT_EQ(t.host.firstTickPosts, 0);
    EXPECT_EQ(t.s().SimTenths, 1) << "ordinary ticks run before the panel image exists";
    EXPECT_TRUE(t.s().FirstTick);

    t.s().PanelPainted = true; // the panel area painted once
    t.tick();
    EXPECT_EQ(t.host.firstTickPosts, 1);
    EXPECT_FALSE(t.s().FirstTick);
    EXPECT_EQ(t.s().SimTenths, 1) << "the first tick does not advance the clock";
    EXPECT_FALSE(t.s().TickBusy);

    t.tick();
    t.tick();
    EXPECT_EQ(t.host.firstTickPosts, 1);
    EXPECT_EQ(t.s().SimTenths, 3);
}

// HoldTicks sets TickBusy so the tick inside does nothing. The inner hold's end leaves it set
// while the outer lives, and the outer's end clears it.
TEST(Tick, HoldTicksKeepsOrdinaryTicksOutAndRestores) {
    Ticking t;
    {
        HoldTicks hold(t.s());
        t.tick();
        { HoldTicks inner(t.s()); }
        EXPECT_TRUE(t.s().TickBusy);
    }
    EXPECT_FALSE(t.s().TickBusy);
    EXPECT_EQ(t.s().SimTenths, 0);
}

} // namespace
