#pragma once

struct SimState;

// What a tick needs of the windows.
class TickHost {
public:
    virtual ~TickHost() = default;
    // The first tick's start-up work (panel switch, initial-delay question, sounds). It asks questions, so
    // the host runs it outside the timer's handler and ordinary ticks go on meanwhile.
    virtual void PostFirstTickWork() = 0;
};

// One 100 ms tick of the simulation.
void Timer1Timer(SimState& state, TickHost& host);

// Advances the simulated clock by one tick at the current speed.
void AdvanceClock(SimState& state);
