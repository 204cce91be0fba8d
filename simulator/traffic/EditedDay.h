#pragma once

#include <functional>

struct SimState;

// "Editovat JŘ" checked: the editor mode on over the running day. The day is paused with `pauseDay` (the
// window's "Pauza") unless the user has paused it already; the selections are those of "Editace GVD",
// the page shown first.
void StartEditorMode(SimState& state, const std::function<void()>& pauseDay);

// "Editovat JŘ" unchecked: the editor mode off, a station pick still pending ended, what the edits took
// away from the day ended (EndWhatEditsTookAway), and the day resumed with `resumeDay` only when
// StartEditorMode paused it: a pause of the user's own stays.
void EndEditorMode(SimState& state, const std::function<void()>& resumeDay);

// Leaving the editor mode in the middle of a day ("Editovat JŘ" unchecked): edits change the loaded
// records the running day stands on. What they took away from it is ended here, before the day resumes,
// so that the next tick starts from a sound day.
void EndWhatEditsTookAway(SimState& state);
