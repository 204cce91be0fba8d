#pragma once

#include "simulator/base/RecordArray.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelElements.h"

struct StationState;

// The state part of setting an indication section: each member element takes the state its lamp kind
// shows for the new section state, then the section keeps the state. Section 0 changes nothing; a
// section or member index outside its array is skipped. Drawing is the panel's business.
void SetSectionIndicationState(int Section, IndicationState State, RecordArray<TIndicationSection>& Sections,
                               RecordArray<TIndicationElement>& Elements);

// The state an element of the given lamp kind takes when its section is set to State.
IndicationState MemberIndicationState(ElementKind LampKind, IndicationState State, IndicationState current);

// The four lamps of a block end, elements of its panel, show its state: the given, received and arrived
// lamps its State (a State outside the four known ones leaves them as they are), the line-clear lamp
// LineClear.
void ShowBlockEndState(const TBlockEnd& blockEnd, RecordArray<TIndicationElement>& Elements);
// Every block end of the built-in dispatcher panel shows its state; whatever changes a block end calls it.
void ShowBlockEndStates(StationState& state);
