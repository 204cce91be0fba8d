#pragma once

#include <QString>

struct SimState;

// What the network editor may change of a line without leaving a line the running day cannot use: each
// function says why a change is refused, as the control that makes it tells the user, or is empty when
// the change may go in.

// Why the running day stands on `line` now: a train on it, a train accepted onto it that has not come in,
// a lock not yet freed by its arrival notice, a line block not at rest, a block post holding it. Its
// length, its block, its block ends and its block post are changed only while it is free.
QString LineInUseRefusal(const SimState& state, int line);

// A new length of `line`: the line free, its block post on it (a post lies between its ends) and the
// longest train that runs over it (in the running day or in the timetable) no longer than the line, so
// that a train's rear leaves a station before its head reaches the other one.
QString LineLengthRefusal(const SimState& state, int line, int length);

// A new block kind of `line`: no line block on a line with block posts, the line free and its block ends
// those of the panels of its end stations.
QString LineBlockKindRefusal(const SimState& state, int line, int kind);

// A new block end `index` of `line` at its end `end`: the line free and, at a station with a dispatcher
// panel, one of that panel's block ends that leads to the line's other end (0: the station has none).
QString LineBlockEndRefusal(const SimState& state, int line, int end, int index);

// A new place of `post` along its line: the line free and the post between its ends.
QString PostLocationRefusal(const SimState& state, int post, int location);

// `post` put on `line`: a line with a line block has no posts; a line has one post, which the offers,
// reports and arrival notices of its trains go through; the post lies between the line's ends; the line
// is free.
QString PostOnLineRefusal(const SimState& state, int post, int line);
