#pragma once

struct SimState;

// Leaving the editor mode in the middle of a day ("Editovat JŘ" unchecked): edits change the loaded
// records the running day stands on. What they took away from it is ended here, before the day resumes,
// so that the next tick starts from a sound day.
void EndWhatEditsTookAway(SimState& state);
