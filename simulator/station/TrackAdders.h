#pragma once

#include "simulator/station/TrackData.h"

// Each adder appends one record after the array's last one and returns the new count; a full array
// raises RecordIndexError.

// The initial state sets its flag. A line end is stored in Line; the name is cut to TrackNameCapacity
// characters.
int AddTrackSection(RecordArray<TTrackSection>& sections, const TrackSectionRow& row,
                    SectionInitialState initialState = SectionInitialState::None);

// At rest, position 0, no flags.
int AddSwitch(RecordArray<TSwitch>& switches, const SwitchRow& row);

// Pairs beyond the row's stay zero; more than RoutePairLimit pairs raise RecordIndexError.
int AddRoute(RecordArray<TRoute>& routes, const RouteRow& row, RouteState state = RouteState::Free);
