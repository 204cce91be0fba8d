#include "simulator/telephone/Speech.h"

#include "common/TextUtils.h"
#include "simulator/app/SimState.h"

void Speak(SimState& state, const QString& text, int speaker, int voice) {
    state.SpeechText = UpperCaseCz(text);
    state.SpeechVoice = voice;
    state.SpeechSpeaker = speaker;
    SpeakNext(state);
}

void SpeakNext(SimState& state) {
    // Recorded speech is never switched on: whatever is left is dropped and the stage is idle.
    state.SpeechText.clear();
    state.SpeechState = 0;
}

bool SpeechIdle(const SimState& state) {
    return state.SpeechText.isEmpty() && state.SpeechState == 0;
}
