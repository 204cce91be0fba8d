#pragma once

#include <QString>

struct SimState;

// The speech stage every sentence of a call passes. No recorded voices exist, so a text handed to it is
// done at once; the conversation waits only for the next poll of a dialog's timer.

// Hands `text` to the stage, spoken by `speaker` (a station, or a block post's index negated) in `voice`.
void Speak(SimState& state, const QString& text, int speaker, int voice);
// Takes the next piece of the text; with speech off it empties the stage.
void SpeakNext(SimState& state);
// Nothing is being spoken.
bool SpeechIdle(const SimState& state);
