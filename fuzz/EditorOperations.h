#pragma once

#include <fuzzer/FuzzedDataProvider.h>

struct SimState;
struct Ports;

// The editor mode's operations as both editor pages make them, with any arguments (refused ones
// included), drawn from a fuzz input: selections, numbers, yes/no fields, texts, added stations, stops
// and block posts, posts put on and taken off lines, train fields, route-grid edits and paths.

// Operations per input at the most: a long afternoon's editing in a few hundred bytes. Stations added
// are fewer: each comes with room for 1000 entries, which an input must make within its time.
inline constexpr int MaxEditorOperations = 64;
inline constexpr int MaxStationsAdded = 2;

// One operation of either page; `stationsAdded` counts the stations added so far.
void EditorOperation(FuzzedDataProvider& in, SimState& s, Ports& ports, int& stationsAdded);
// Up to MaxEditorOperations operations, as long as the input lasts.
void EditorOperations(FuzzedDataProvider& in, SimState& s, Ports& ports);
