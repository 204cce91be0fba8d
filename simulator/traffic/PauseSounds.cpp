#include "simulator/traffic/PauseSounds.h"

// The effect sounds are played once they land; until then there is nothing to stop or start.
void StopLoopedSoundsForPause(SimState&) {}
void StartRouteCancelSound(SimState&) {}
