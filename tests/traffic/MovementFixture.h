#pragma once

#include "fakes/NetworkFixture.h"

// A small station with two neighbours, for driving trains by hand:
//
//   A (2) ==line 1 (1000 m, post 1 at 500 m)== [1 E 300 m] -sw1< [2 "1" 300 m] >sw2- [4 X 300 m] ==line 2== B
//   (3)
//                                                               < [3 "2" 200 m] >
//
// Tarnovec (1) is the simulated station. Direction 1 runs from A to B. Switch 1 is faced in direction 1,
// switch 2 in direction 0; both lie in position 0 (track "1"). Every section is a circuit of its own,
// each switch too. Dispatcher lamps (direction 1): 1 at E 10 m before its end, 2 at "1" and 3 at "2" at the
// very end;
// start buttons: 1 at E (routes 1 and 2 to ends 1 and 2 at the tracks), 2 and 3 at the tracks (routes 3
// and 4 to end 3 at X). Group cancel buttons 1..3 belong to the start buttons.
struct MovementFixture : NetworkFixture {

    MovementFixture();

    // Telephones along both lines and between post 1 and both ends of line 1: Tarnovec's links 1 Alfa,
    // 2 Beta and post link 1; Alfa's and Beta's link 1 and Alfa's post link 1 lead back; the post's links
    // are 1 Alfa and 2 Tarnovec.
    void linkTelephones();

    // A train of `kind` and `length` running at `speed` with entries at A, Tarnovec and B (as given).
    int addTrain(int kind, int length, int speed);
    // Appends a continuing train ("Pokrač.") that waits, not yet in the day, for one ending at `station`.
    int addContinuation(int kind, int length, int speed, int station);
    // Appends the train's entry at `station`.
    TTimetableEntry& addEntry(int station, int train, int from, int to);
    TTimetableEntry& entry(int station, int train);
    TTrain& train(int k) { return s.LiveTrains[k]; }

    // Puts the train's head on line `line` at `pos`, its rear `length` behind, both running in `dir`.
    void putOnLine(int train, int line, int dir, int headPos);
    // One movement step after the clock advanced by `secondsAhead`.
    void step(int train, double secondsAhead);
    // Advances the clock by `secondsAhead` and moves the train until `done` holds or `limit` steps.
    template <typename Done> int runUntil(int train, double secondsAhead, int limit, Done done) {
        for (int n = 1; n <= limit; ++n) {
            step(train, secondsAhead);
            if (done())
                return n;
        }
        return -1;
    }

    void setRoute(int route, int start, int end);
};
