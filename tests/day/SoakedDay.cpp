#include "day/SoakedDay.h"

#include "simulator/app/BoxTexts.h"
#include "simulator/app/StartUp.h"
#include "simulator/interlocking/PanelSwitching.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <set>

namespace {

// The input, byte by byte; missing bytes read as 0.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int k = 0; k < 4; ++k)
            w = w << 8 | std::uint32_t(next());
        return w;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The shortest and longest first stretch, in ticks: at 50x the longest is about seven hours of the day.
constexpr int FewestTicks = 200;
constexpr int TicksPerStep = 20;
constexpr int DaySpeed = 50;

} // namespace

// Chances per tick (late routes, emergency cancels, clicks) stay small, per decision (offers, calls) may
// be large; a train sent unaccepted is chanced for every waiting train at every tick, so it stays rarer.
SoakInput ReadSoakInput(const std::uint8_t* data, std::size_t size) {
    InputBytes in(data, size);
    SoakInput input;
    input.seed = in.word();
    input.speed = SpeedFactors[std::size_t(in.next()) % std::size(SpeedFactors)];
    input.firstTicks = FewestTicks + in.next() * TicksPerStep;
    input.behaviour.lateRoutes = in.next();
    input.behaviour.refusedOffers = in.next() * 4;
    input.behaviour.droppedCalls = in.next();
    input.behaviour.sentUnaccepted = in.next() / 16;
    input.behaviour.emergencyCancels = in.next() / 8;
    input.behaviour.randomClicks = in.next();
    return input;
}

SoakedDay::SoakedDay(const QByteArray& timetable, const SoakInput& input)
    : random(input.seed), choices(~input.seed), ports{world.dialogs, world.files, random,         world.clock,
                                                      world.sound,   world.help,  &world.joystick},
      input_(input) {
    BuildBuiltinStation(s);
    FinishStationStartUp(s);
    if (LoadTimetableBytes(s, ports, timetable, false) != TimetableLoadResult::Loaded)
        return;
    world.dialogs.shown.clear(); // the trains a load leaves out are no fault of the day
    s.FirstTick = false;
    ChangeShownPanel(s, StationPanel::Dispatcher);
    SelectSpeed(s, input.speed);
    const std::set<int> trains = TrainsTheScriptRuns(s);
    LeaveOutOtherTrains(s, trains);
    dispatcher_.emplace(s, ports, host, trains, input.behaviour, choices);
    invariants_.emplace(s);
}

std::string SoakedDay::tick() {
    if (++ticks == input_.firstTicks)
        SelectSpeed(s, DaySpeed);
    try {
        dispatcher_->act();
        SimulationTick(s, ports, host);
    } catch (const std::exception& e) {
        return std::string("the tick threw: ") + e.what();
    }
    for (const FakeDialogs::Shown& shown : world.dialogs.shown)
        if (shown.kind == QStringLiteral("error") && !IsBoxOf(DayTexts, shown.text))
            return "the tick reported an error: " + shown.text.toStdString();
    return invariants_->Check();
}

std::string SoakedDay::runUntil(double until) {
    while (loaded() && s.SimTime < until && !s.AppClosing)
        if (std::string broken = tick(); !broken.empty())
            return broken;
    return {};
}

std::string SoakedDay::where() const {
    const int seconds = int(s.SimTime * 86400.0);
    char text[160];
    std::snprintf(text, sizeof text, "seed %u, speed %dx for %d ticks, tick %d (%d:%02d:%02d)", input_.seed,
                  input_.speed, input_.firstTicks, ticks, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
