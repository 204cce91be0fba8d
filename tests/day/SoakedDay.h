#pragma once

#include "day/DayBehaviour.h"
#include "day/DayInvariants.h"
#include "day/ScriptedDispatcher.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StdRandom.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// How a soaked day runs, as a fuzz input's bytes say (missing bytes read as 0): the seed of its random
// draws, the speed and length of its first stretch, and how far its dispatcher strays.
struct SoakInput {
    std::uint32_t seed = 0;
    int speed = 50;
    int firstTicks = 200; // the first stretch at `speed`; the day goes on at 50x from then on
    DayBehaviour behaviour;
};
SoakInput ReadSoakInput(const std::uint8_t* data, std::size_t size);

// A day of a timetable, played tick by tick by the scripted dispatcher (Tarnovec's routes, levers and
// telephone), with the day's invariants checked after every tick: a broken rule, a tick that throws or
// reports an error box other than those a day may rightly show (DayTexts of BoxTexts.h) ends it. A game
// over (a train passing a block post unaccepted) ends it as it would end the program.
class SoakedDay {
public:
    // The end of a soaked day: half an hour past midnight.
    static constexpr double EndTime = 1.0 + 30.0 / 1440.0;

    // The simulator started on the timetable file's bytes; the dispatcher runs the trains through
    // Tarnovec, every other train stays out of the day.
    SoakedDay(const QByteArray& timetable, const SoakInput& input);

    // Whether the timetable loaded; a day that did not has nothing to run.
    bool loaded() const { return dispatcher_.has_value(); }
    // One tick; the rule it broke, or nothing.
    std::string tick();
    // Ticks until the clock passes `until`, a rule breaks or the game is over; the rule broken, or
    // nothing.
    std::string runUntil(double until);
    // The input, the tick and the time of day, for a report.
    std::string where() const;

    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& s = *owned;
    FakeWorld world;
    FakeTickHost host;
    StdRandom random;
    StdRandom choices;
    Ports ports;
    int ticks = 0;

private:
    SoakInput input_;
    std::optional<ScriptedDispatcher> dispatcher_;
    std::optional<DayInvariants> invariants_;
};
