// The default day under many dispatchers: each input chooses a random seed, a speed, how long the day
// runs and how far Tarnovec's scripted dispatcher strays (late routes, refused offers, calls given up at
// any step, trains sent unaccepted, emergency cancels, clicks anywhere on the panel). After every tick the
// day's invariants must hold and the tick must have reported no error. A game over (a train passing a
// block post unaccepted) ends a day as it would end the program's. A broken rule prints the input's seed
// and the tick, and aborts, so that libFuzzer keeps the input.

#include "DefaultTimetableBuild.h"
#include "FuzzCheck.h"
#include "day/DayBehaviour.h"
#include "day/DayInvariants.h"
#include "day/ScriptedDispatcher.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StartUp.h"
#include "simulator/app/StdRandom.h"
#include "simulator/station/Derivations.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/Tick.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

// The shortest and longest run of an input, in ticks: at 50x the longest is about seven hours of the day.
constexpr int FewestTicks = 200;
constexpr int TicksPerStep = 20;

struct Day {
    std::uint32_t seed = 0;
    int speed = 50;
    int ticks = FewestTicks;
    DayBehaviour behaviour;
};

// Chances per tick (late routes, emergency cancels, clicks) stay small, per decision (offers, calls) may
// be large; a train sent unaccepted is chanced for every waiting train at every tick, so it stays rarer.
Day dayOf(const std::uint8_t* data, std::size_t size) {
    InputBytes in(data, size);
    Day day;
    day.seed = in.word();
    day.speed = SpeedFactors[std::size_t(in.next()) % std::size(SpeedFactors)];
    day.ticks = FewestTicks + in.next() * TicksPerStep;
    day.behaviour.lateRoutes = in.next();
    day.behaviour.refusedOffers = in.next() * 4;
    day.behaviour.droppedCalls = in.next();
    day.behaviour.sentUnaccepted = in.next() / 16;
    day.behaviour.emergencyCancels = in.next() / 8;
    day.behaviour.randomClicks = in.next();
    return day;
}

const QByteArray& defaultTimetable() {
    static const QByteArray* bytes = [] {
        QString error;
        auto* made = new QByteArray(DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error));
        FuzzCheck(!made->isEmpty(), "the default timetable is built");
        return made;
    }();
    return *bytes;
}

[[noreturn]] void broken(const Day& day, int tick, const SimState& s, const std::string& what) {
    const int seconds = int(s.SimTime * 86400.0);
    std::fprintf(stderr, "day soak: seed %u, speed %dx, tick %d (%d:%02d:%02d): %s\n", day.seed, day.speed,
                 tick, seconds / 3600, seconds / 60 % 60, seconds % 60, what.c_str());
    std::abort();
}

void runDay(const Day& day) {
    auto owned = std::make_unique<SimState>();
    SimState& s = *owned;
    FakeWorld world;
    FakeTickHost host;
    StdRandom random(day.seed);
    StdRandom choices(~day.seed);
    Ports ports{world.dialogs, world.files, random, world.clock, world.sound, world.help, &world.joystick};
    BuildBuiltinStation(s);
    FinishStationStartUp(s);
    FuzzCheck(LoadTimetableBytes(s, ports, defaultTimetable(), false) == TimetableLoadResult::Loaded,
              "the default timetable loads");
    s.FirstTick = false;
    s.ActivePanel = StationPanel::Dispatcher;
    RefreshSectionIndications(s);
    SelectSpeed(s, day.speed);
    const std::set<int> trains = TrainsTheScriptRuns(s);
    LeaveOutOtherTrains(s, trains);
    ScriptedDispatcher dispatcher(s, ports, host, trains, day.behaviour, choices);
    DayInvariants invariants(s);
    for (int tick = 1; tick <= day.ticks && !s.AppClosing; ++tick) {
        try {
            dispatcher.act();
            SimulationTick(s, ports, host);
        } catch (const std::exception& e) {
            broken(day, tick, s, std::string("the tick threw: ") + e.what());
        }
        for (const FakeDialogs::Shown& shown : world.dialogs.shown)
            if (shown.kind == QStringLiteral("error"))
                broken(day, tick, s, "the tick reported an error: " + shown.text.toStdString());
        if (const std::string rule = invariants.Check(); !rule.empty())
            broken(day, tick, s, rule);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runDay(dayOf(data, size));
    return 0;
}
