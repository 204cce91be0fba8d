/*
 * Builds a network's records for the tests: each builder fills a record, appends it through made()
 * so its array is allocated once at a fixed capacity, and returns the record's number. Lines and
 * posts also update the records they join, so stations must exist before their line, and a line
 * before its posts. An entry copies its train's number from the train's record, so the train must
 * be added before its entries.
 */
#include "fakes/SmallNetwork.h"

namespace {

// Allocates only on the first call for an array; later calls keep the array and its records as
// they are, and the capacity they pass is ignored.
template <typename T> RecordArray<T>& made(RecordArray<T>& array, int capacity) {
    if (!array.allocated())
        array.allocate(capacity);
    return array;
}

void addExit(TStation& station, int other, int line, std::uint8_t side) {
    // Exit slots are counted from 1: the pre-increment puts a station's first exit in slot 1, and
    // at() throws once the count passes the array's size.
    const auto k = std::size_t(++station.ExitCount);
    station.ExitStation.at(k) = other;
    station.ExitLine.at(k) = line;
    station.ExitSide.at(k) = side;
}

void addLink(PhoneLinkList& links, std::uint8_t& count, int other) {
    // AddPair's result becomes the new count, which is kept in a byte.
    count = std::uint8_t(AddPair(TLinkState::Idle, other, count, links));
}

TTimetableEntry& appendEntry(EntryList& list, int train, int number, int from, int to, double arrival,
                             double departure) {
    TTimetableEntry e;
    e.Train = train;
    e.TrainNumber = number;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = arrival;
    e.PlanDeparture = departure;
    return list[list.add(e)];
}

int addTrain(RecordArray<TTrain>& trains, int capacity, int number, int kind) {
    TTrain t;
    t.TrainNumber = number;
    t.Kind = std::uint8_t(kind);
    return made(trains, capacity).add(t);
}

} // namespace

int SmallNetwork::station(const QString& name, TStationKind kind) {
    TStation s;
    s.Nazev = name;
    s.StationKind = kind;
    s.Entries.allocate(EntryListCapacity);
    s.PlanEntries.allocate(EntryListCapacity);
    return made(network_.StationRecords, MaxStations).add(s);
}

int SmallNetwork::line(int end0, int end1, int length) {
    TLine l;
    l.EndStation = {end0, end1};
    l.Length = length;
    const int n = made(network_.LineRecords, MaxLines).add(l);
    // End 0 gets side 1 and end 1 gets side 0, the directions in which a train leaving each end
    // runs.
    addExit(network_.StationRecords[end0], end1, n, 1);
    addExit(network_.StationRecords[end1], end0, n, 0);
    return n;
}

int SmallNetwork::post(int line, int location) {
    TLine& l = network_.LineRecords[line];
    TBlockPost p;
    p.Line = line;
    p.SideStation = {std::uint8_t(l.EndStation[0]), std::uint8_t(l.EndStation[1])};
    p.Location = location;
    const int n = made(network_.BlockPostRecords, MaxBlockPosts).add(p);
    // A line's posts are numbered from 1, like exits.
    l.Posts.at(std::size_t(++l.BlockPostCount)) = n;
    return n;
}

void SmallNetwork::phone(int from, int to) {
    TStation& s = network_.StationRecords[from];
    addLink(s.PhoneLinks, s.PhoneLinkCount, to);
}

void SmallNetwork::phones(int a, int b) {
    phone(a, b);
    phone(b, a);
}

void SmallNetwork::postPhones(int post) {
    TBlockPost& p = network_.BlockPostRecords[post];
    // End 0 comes first, so its link precedes end 1's in the post's list.
    for (const int end : network_.LineRecords[p.Line].EndStation) {
        addLink(p.PhoneLinks, p.PhoneLinkCount, end);
        TStation& s = network_.StationRecords[end];
        addLink(s.PostLinks, s.PostLinkCount, post);
    }
}

int SmallNetwork::liveTrain(int number, int kind) {
    return addTrain(network_.LiveTrains, MaxLiveTrains, number, kind);
}

int SmallNetwork::timetableTrain(int number, int kind) {
    return addTrain(network_.TimetableTrains, MaxTimetableTrains, number, kind);
}

TTimetableEntry& SmallNetwork::liveEntry(int station, int train, int from, int to, double arrival,
                                         double departure) {
    // The train number is read from the running train's record, so liveTrain must already have
    // made that train.
    return appendEntry(network_.StationRecords[station].Entries, train,
                       network_.LiveTrains[train].TrainNumber, from, to, arrival, departure);
}

TTimetableEntry& SmallNetwork::planEntry(int station, int train, int from, int to, double arrival,
                                         double departure) {
    return appendEntry(network_.StationRecords[station].PlanEntries, train,
                       network_.TimetableTrains[train].TrainNumber, from, to, arrival, departure);
}

TTimetableEntry& SmallNetwork::liveEntryOf(int station, int train) {
    EntryList& list = network_.StationRecords[station].Entries;
    // The index from FindEntryOfTrain is used directly as the position in the list.
    return list[FindEntryOfTrain(train, list)];
}
