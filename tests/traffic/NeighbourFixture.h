#pragma once

#include "fakes/NetworkFixture.h"

// A small network of telephones and lines, without the built-in station:
//
//   Tarnovec (1) ==line 1== A (2) ==line 2== B (3) ==line 3, posts 1 and 2== C (4)
//                           A (2) ==line 4, line block== C (4)
//
// Tarnovec is the simulated station, the others are neighbours. Every pair of stations on a line
// holds telephone links to each other (in the order the lines are listed), and each post of line 3 links to
// B (link 1) and C (link 2). Exit 1 of each station leads to the first line listed for it. A line's end 0
// is its left station above, so a train from left to right runs in direction 1.
struct NeighbourFixture : NetworkFixture {
    FakeRandom& random = world.random;

    static constexpr int Tarnovec = 1;
    static constexpr int A = 2;
    static constexpr int B = 3;
    static constexpr int C = 4;

    NeighbourFixture();

    // A live train of `kind`; its entries are added with addEntry.
    int addTrain(int number, int kind = 1);
    // Appends the train's entry at `station`, planned to arrive and depart at the given times (NoTime for
    // none), coming from `from` and going to `to`; returns its position.
    int addEntry(int station, int train, int from, int to, double arrival, double departure);
    TTimetableEntry& entry(int station, int train);

    // Puts `S` in a call answered from `caller` with a message waiting for it.
    void deliver(int S, int caller, TMessageKind kind, int train, double time);
    // The link of station `S` towards `other`.
    TPhoneLink& link(int S, int other);

    void runStations();
};

// A scripted whole number that RandomReal turns into `x`.
int RealDraw(double x);
