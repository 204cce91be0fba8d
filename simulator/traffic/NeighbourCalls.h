#pragma once

#include <cstdint>

struct SimState;

// Message kinds of a telephone call.
inline constexpr std::uint8_t OfferMessage = 1;
inline constexpr std::uint8_t ArrivalNoticeMessage = 2;
inline constexpr std::uint8_t PredictedDepartureMessage = 3;
inline constexpr std::uint8_t DepartureNoticeMessage = 4;

// Station S rings station T with a message of `kind` about live train `train`, said with `time`: T's
// link to S rings, S's link to T calls, S's message block holds the message. False, with nothing changed,
// when either side has no link to the other.
bool RingStation(SimState& state, int S, int T, std::uint8_t kind, int train, double time);

// Station S rings block post P the same way, over S's post links.
bool RingBlockPost(SimState& state, int S, int P, std::uint8_t kind, int train, double time);

// Hangs up the station call that S placed: both sides go idle and rest for three ticks.
void HangUpStationCall(SimState& state, int S);
