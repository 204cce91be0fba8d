#pragma once

struct SimState;
struct TLine;

// The line-block buttons of the dispatcher panel's block ends. Each changes the simulated station's block
// end and its mirror (the neighbour's own block end for the same line, when the neighbour has a dispatcher
// panel), then redraws the block end and shows the panel; a press the state does not allow changes
// nothing.

// Consent for a train to come in: Free -> ConsentGiven here, ConsentReceived at the first mirror.
void GrantBlockConsent(SimState& state, int k);
// Consent taken back while no train has been sent (line still clear): both ends Free.
void WithdrawBlockConsent(SimState& state, int k);
// The train has arrived (TrainArrived): both ends Free with the line clear, every mirror.
void GiveArrivalNotice(SimState& state, int k);

// The side (0 or 1) of `line` whose end is the current station, given the side its track's direction
// points to: a line's ends are recorded in the line's own order, which need not follow the station's
// directions, so `side` is taken as it is unless only the other end names the current station.
int OwnLineSide(const SimState& state, const TLine& line, int side);
