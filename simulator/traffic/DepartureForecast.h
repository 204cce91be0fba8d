#pragma once

#include <array>
#include <cstdint>

struct SimState;
class RandomPort;

// Priority of each train kind (indexed by TTrain::Kind, entry 0 unused); a lower number is a more
// important train.
inline constexpr std::array<std::uint8_t, 28> KindPriority{0,  7,  7, 6,  6, 5, 5, 19, 18, 17, 6,  24, 20, 22,
                                                           21, 23, 5, 12, 5, 5, 5, 6,  9,  15, 14, 13, 16, 7};

// Whether row `k` of neighbour S may be offered now onto the line of S's exit `x`, and at what departure.
// `ready` set: the result is the forecast departure from S. Not ready: the row's NextCheckTime says when
// to ask again (a row without a next station is left as it is). Counts ForecastCalls and ForecastSteps.
double ForecastDeparture(SimState& state, RandomPort& random, int S, int k, int x, bool& ready);

// Minutes from the other run's start C to the own run's end B when the runs [A, B] and [C, D] overlap.
int OverlapMinutes(double A, double B, double C, double D);
// The same with the line's minimum spacing of trains in direction `side` (0 while it is not set).
int LineOverlapMinutes(const SimState& state, int line, int side, double P, double Q);
// Minutes from C to B when B > C and D > A.
int GapMinutes(double A, double B, double C, double D);
// When the last train that `station` has sent or announced towards `toStation` arrives there; 0 when the
// line is plain and unlocked, or there is no such train.
double LatestArrivalOnLine(const SimState& state, int line, int station, int toStation);
