#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct SimState;
struct TSignalBoxPanel;
struct TRouteStartButton;

// A position of a track walk: a section or a switch (at most one of them not 0); both 0 once the walk
// has run off the track.
struct WalkPosition {
    int Section = 0;
    int Switch = 0;
    bool OffTrack() const { return Section == 0 && Switch == 0; }
};

// The single step of every walk of the panel's operations, in direction d: a section leads to its next
// section or switch, a faced switch to the branch of its position, a trailed switch to its tip. A line
// beyond a section is off the track.
WalkPosition StepAlongTrack(const SimState& state, WalkPosition at, int d);

// Whether the walk in direction d faces switch w (enters it at the tip).
bool WalkFacesSwitch(const SimState& state, int w, int d);

// The route listed for end button `end` in start button `start`'s list 1 (first matching entry), else in
// its list 2; 0 when none, for end 0 and for a start that is no button. A count beyond the lists' room
// reads no further than the room.
int FindRouteByButtons(const SimState& state, int start, int end);

// The first start button whose ChosenEnd1 or ChosenEnd2 is `end`; 0 when none.
int FindStartByEnd(const SimState& state, int end);

// The signal-box panels of the station shown; none before a timetable is loaded.
std::vector<TSignalBoxPanel*> CurrentSignalBoxes(const SimState& state);

// The first release lever of a signal box of the station shown whose start button is `start`, with the
// box it belongs to; {nullptr, 0} when none.
struct ReleaseLeverRef {
    TSignalBoxPanel* Box = nullptr;
    int Lever = 0;
};
ReleaseLeverRef FindReleaseLeverOfStart(const SimState& state, int start);

// The first signal of the shown signal box's table at (section, direction) whose kind is 0 or 2 (main
// and entry signals); 0 when none.
int FindStationSignal(const SimState& state, int section, int direction);

// The search outward from start button s's boundary section for the signal of a route that ends against
// s's direction: lookup(section) is tried at each section, stepping against s's direction; the first
// switch met restarts the search once in s's direction, a second switch or the end of the track ends it
// with 0.
int SearchSignalOutward(const SimState& state, const TRouteStartButton& s,
                        const std::function<int(int section)>& lookup);

// Where the signal of the route of start s with ends e and f (f 0 for a one-list start) is found: by the
// key (Section, Direction) of its end, or by the outward search from s.
struct RouteSignalKey {
    bool Outward = false;
    int Section = 0;
    int Direction = 0;
};
RouteSignalKey RouteSignalKeyOf(const SimState& state, int s, int e, int f);

// The dispatcher lamp of that route: by its key, or by the outward search; 0 when none.
int FindRoutePanelLamp(const SimState& state, int s, int e, int f);
