#pragma once

struct SimState;
class TelephoneHost;

// The telephone's share of every tick: shows what the far side says in the open call dialog (the
// models state.IncomingCall and state.OutgoingCall), records an accepted answer to the player's
// message, runs the closing handshake with the line's block posts, lifts the handset when the far side
// answers, and keeps the panel's lamps, the ring and the slow-down in step with the calls.
void UpdateTelephone(SimState& state, TelephoneHost& host);

// The slow-down while phoning: at an accelerated speed the clock goes to normal speed, the chosen speed
// is kept for the end of the call and the caption says so.
void SlowDownForCall(SimState& state, TelephoneHost& host);

// The panel's part of the run: ringing key, lamps, ring and slow-down.
void UpdateTelephonePanel(SimState& state, TelephoneHost& host);
