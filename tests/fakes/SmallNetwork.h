#pragma once

#include "simulator/network/NetworkModel.h"

#include <QString>
#include <cstdint>

// Builds a small network into a state record by record, for the tests' fixtures: stations, the lines
// between them with their exits, block posts, telephone links, trains and their entries. Each array is
// made at its full size when its first record comes, so the references handed out stay valid while the
// network grows; an array that gets no record stays absent, as without a timetable.
//
// A line's end 0 is the first station given: a train leaving that station onto the line runs in
// direction 1, a train leaving the other end in direction 0.
class SmallNetwork {
public:
    explicit SmallNetwork(NetworkModel& network) : network_(network) {}

    // A station named `name` of `kind` with empty live and plan entry lists; returns its number.
    int station(const QString& name, TStationKind kind = TStationKind::Neighbour);
    // A line of `length` metres from `end0` to `end1`; both stations get their next exit onto it.
    // Returns its number.
    int line(int end0, int end1, int length);
    // A block post `location` metres from end 0 of `line`, between the line's two stations; it becomes
    // the line's next post. Returns its number.
    int post(int line, int location);

    // Station `from` gets a telephone link to station `to`.
    void phone(int from, int to);
    // Stations a and b each get a link to the other.
    void phones(int a, int b);
    // The post gets links to the stations at both ends of its line (end 0 first), and each of them a
    // link to the post.
    void postPhones(int post);

    // A train numbered `number` of `kind` (0: none), running or in the timetable; returns its number.
    int liveTrain(int number, int kind = 0);
    int timetableTrain(int number, int kind = 0);
    // The call of a running train at `station`, coming from `from` and going on to `to` (0: it begins or
    // ends there), planned at the given times; appended to the station's live list.
    TTimetableEntry& liveEntry(int station, int train, int from, int to, double arrival = NoTime,
                               double departure = NoTime);
    // The same for a timetable train, appended to the station's plan list.
    TTimetableEntry& planEntry(int station, int train, int from, int to, double arrival = NoTime,
                               double departure = NoTime);
    // The running train's first entry in the station's live list.
    TTimetableEntry& liveEntryOf(int station, int train);

private:
    NetworkModel& network_;
};
