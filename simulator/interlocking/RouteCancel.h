#pragma once

class RandomPort;
struct SimState;

// The two ways the dispatcher panel takes a route down. Both end with the switches following their levers
// again and the panel shown.

// Emergency cancel button k ("NR", cover open): frees the route of its start pair that is Chosen, Locked
// or Set, puts a set route's signal back to stop, darkens its buttons and adds one to the button's
// counter. Routes a train has entered are left to the group cancel; so is a set route a train moves on
// (its head past the route's signal), whose switches must not move in front of it. A set route on which
// a train stands is freed around it: what lies ahead of the train and behind it is unlocked, the track
// under it stays occupied and locked until its rear leaves it (ReleaseRouteAroundTrains).
void EmergencyCancelRoute(SimState& state, RandomPort& random, int k);

// Armed group cancel button g ("Ruš"): disarms it and dissolves the route of its start pair in whatever
// state, darkens the signal box's route-set lever, release lamps and signal-clear lamp of that start, and
// makes a consent given on the line behind the start, whose line clear was used up, due for its arrival
// notice.
void CancelGroupRoute(SimState& state, RandomPort& random, int g);

// Undoes the locking of SetRoute for end button e of a route with start s: the track from e's section to
// s's boundary is unlocked and shown free where it is not occupied.
void ReleaseRouteTrack(SimState& state, int s, int e);

// The same for the emergency cancel: an element a standing train occupies stays locked, marked
// LockKeptForTrain, and is unlocked as the train's rear leaves it (ReleaseTrackChain).
void ReleaseRouteAroundTrains(SimState& state, int s, int e);
