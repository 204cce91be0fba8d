#pragma once

struct SimState;
class TelephoneHost;

// Hangs up the player's own call at both ends once its dialog has closed: the far station or block
// post, the player's station and the block posts the call engaged. The message's train leaves the
// timetable list when the message completed its stay at the station. Every call field goes back to
// rest, the closing handshake's included, and each side rests three ticks.
void TearDownOwnCall(SimState& state, TelephoneHost& host);
