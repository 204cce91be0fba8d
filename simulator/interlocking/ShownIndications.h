#pragma once

#include "simulator/station/StationCodes.h"

struct SimState;
struct TTrackSection;

// The track sections and switches are bound to the indications of the panel shown (the derivations
// rebind them at each switch of panels), so these set the indications of that panel only.

// Sets indication section `section` of the panel shown (0: none) to newState.
void SetShownSectionIndication(SimState& state, int section, IndicationState newState);

// What a freed track section shows on the panel shown: white while a route (on the dispatcher panel also
// a chosen end) or, on the signal box, a lever still locks it; else off.
IndicationState FreedSectionIndication(const SimState& state, const TTrackSection& section);

// Sets the dispatcher panel's indication of a free track section to newState, as a route over it is set
// or taken back; only while the dispatcher panel is shown, and an occupied section keeps its red.
void IndicateSectionOnDispatcher(SimState& state, int trackSection, IndicationState newState);

// The signal box's indications, which the lever operations, the lamp test, the switch throws and the
// trains set whichever panel is shown. Section or element 0, or one outside its array, changes nothing.
void SetSignalBoxSection(SimState& state, int section, IndicationState newState);
void SetSignalBoxElement(SimState& state, int element, IndicationState newState);
