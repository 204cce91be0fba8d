#pragma once

struct SimState;
struct Ports;
class TickHost;

// The parts of one block post's turn in RunBlockPosts (BlockPostCalls.cpp).

// Evaluates the message that reached post `post` and is not handled yet: an overheard offer or departure
// notice, or an arrival notice told to it. False when the post waits for the called party's answer,
// which ends the post's turn.
bool EvaluatePostMessage(SimState& state, int post);
// An overheard offer that the post listened to was accepted: the segments are taken and the signal
// towards the train's destination clears.
void TakeSegmentsForListenedOffer(SimState& state, int post);
// The post's own call (an arrival notice after a train passed): delivered once the station picked up,
// and once answered, the segment freed and the call torn down at both ends. False while the call goes on.
bool RunOwnPostCall(SimState& state, int post);
// A ringing link, or a station call set up over the line, gets a pick-up event.
void QueuePostPickUp(SimState& state, Ports& ports, int post);
