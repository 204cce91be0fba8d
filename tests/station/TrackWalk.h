#pragma once

#include "simulator/station/TrackModel.h"

#include <vector>

// Walks through a station's track graph by the switches' positions, with which the tests check the built
// station's links and routes. Every function takes the arrays it reads; indexes are checked by the arrays.

inline bool FacesSwitch(const TSwitch& sw, int direction) {
    return direction == sw.FacingDirection;
}

// The element beyond the end of `at` by which a movement in `direction` leaves it: a section by its end
// `direction`, a faced switch by the branch of its position, a trailed switch by its tip. NoElement at a
// dead end; a line or nothing for `at` itself being a line or nothing.
TrackElement NextElement(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                         TrackElement at, int direction);

// The branch (0 or 1) of the switch that leads to `from`, or -1 when `from` lies on no branch.
int BranchTowards(const TSwitch& sw, TrackElement from);

// Whether the element at the end by which a movement in `direction` enters `at` is `from`: for a
// trailed switch either branch counts, whatever its position.
bool EntryLinksTo(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                  TrackElement at, int direction, TrackElement from);

struct TrackWalk {
    std::vector<TrackElement> Passed; // after the start, up to and with the target or the last element
    bool ReachedTarget = false;
    TrackElement StoppedAt; // what lay beyond the last element when the target was not reached
};

// Walks from `start` in `direction` by the switches' positions until `target`; stops short at a dead end,
// a line, or once more elements were passed than the track has (a loop).
TrackWalk WalkTo(const RecordArray<TTrackSection>& sections, const RecordArray<TSwitch>& switches,
                 TrackElement start, int direction, TrackElement target);

// Places a switch and the switch coupled with it, which takes the same or, inverted, the opposite position.
void PlaceSwitch(RecordArray<TSwitch>& switches, int index, int position);
