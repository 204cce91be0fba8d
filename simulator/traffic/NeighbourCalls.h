#pragma once

struct SimState;

// Hangs up the station call that S placed: both sides go idle and rest for three ticks.
void HangUpStationCall(SimState& state, int S);
