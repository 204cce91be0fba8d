#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

struct NetworkModel;
struct SimState;
struct Ports;
class RandomPort;
class TimetableWindowsHost;

// Raised when more trains would run in one day than live numbers exist; what() is the Czech message
// for the error box.
class TooManyLiveTrains : public std::runtime_error {
public:
    explicit TooManyLiveTrains(int running);
};

// Turns the loaded timetable into the running day: the built-in station back at rest, on-demand trains
// drawn in timetable order, live entry lists with translated connections, live trains with their
// initial delays, the lines' last trains, the derived station data and the clock at the start time.
// `interactive` is true for a file the user chose (the editor's lists are refilled, the caption set).
// The same as MakeLiveDay followed by StartLiveDay.
void InstantiateTimetable(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host);

// The part of the day that lives in the network alone: who runs, the live entry lists, the live trains,
// the lines' last trains and the neighbours' planned times. Works on a network not yet swapped in, so a
// failure (TooManyLiveTrains, RecordIndexError) leaves the simulator as it was. A placed train whose
// start is no track of the simulated station, or whose dispatch has no room left in that station's event
// queue, does not run today, nor does a train that ends on a track shorter than itself (EndTrackTooShort):
// the timetable numbers of those trains are returned, in order. No train runs while station 1 is not the
// simulated station (SimulatedStationKindProblem).
std::vector<int> MakeLiveDay(NetworkModel& network, RandomPort& random, bool initialDelays);
// The one message that names the trains MakeLiveDay left out, each with its reason.
QString LeftOutMessage(const NetworkModel& network, const std::vector<int>& trains);

// For timetable train `train` of `length` metres that ends on the simulated station's track: the track
// it would end on there that is not longer than the train, as a placed train needs its track to be.
// That is its designated track when a track of its group bears that name (the train ends there); else
// the day may end it on any track of its group, and the longest of them is named when none holds it.
// 0 when the train ends on a track that holds it, or ends elsewhere or without a group. A train ending on
// a track too short would stand there for good with its rear outside it, keeping the track behind it
// occupied.
int EndTrackTooShort(const NetworkModel& network, int train, int length);
// The rest, on the state that holds that network: the built-in station at rest, the derived station
// data, the windows' lists and the clock.
void StartLiveDay(SimState& state, Ports& ports, bool interactive, TimetableWindowsHost* host);

// The live train whose entry at `station` has the latest planned arrival from `other` or planned
// departure towards it (the first of equal times); 0 when there is none.
int FindLastTrainTowards(const NetworkModel& network, int station, int other);

// Frees the network, the timetable and the trains; every count becomes 0.
void FreeTimetableData(SimState& state);
