#include "HeaviestTimetable.h"

#include "common/TimeOfDay.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/timetable/TimetableFile.h"

#include <QString>

namespace {

constexpr int Stations = MaxStations;
constexpr int Running = MaxLiveTrains;
constexpr int Spare = MaxTimetableTrains - Running;
constexpr double FirstDeparture = 2 * OneHour;

// A running train leaves its own station (the first two both from station 1) for the last one.
int startOf(int train) {
    return (train - 1) % (Stations - 1) + 1;
}

void addTrains(NetworkModel& n) {
    n.TimetableTrains.allocate(MaxTimetableTrains);
    for (int k = 1; k <= MaxTimetableTrains; ++k) {
        TTrain t;
        t.TrainNumber = 10000 + k;
        t.BaseSpeed = 80;
        t.TrainLength = 300;
        t.Kind = std::uint8_t(1 + k % TrainKindCount);
        t.CancelTime = NoTime;
        if (k <= Running) {
            t.StartStation = startOf(k);
            t.EndStation = Stations;
            t.HeadDir = 1;
        } else {
            // The spare trains run on demand, with an even chance.
            t.StartStation = 1;
            t.EndStation = Stations;
            t.HeadDir = 1;
            t.RunsOnDemand = 1;
            t.Probability = 2;
        }
        n.TimetableTrains.add(t);
    }
}

// Line k < Stations joins station k (end 0) with station k + 1 (end 1); the last line is a second one
// between stations 1 and 2, which the trains do not take. One block post halfway along each.
void addLinesAndPosts(NetworkModel& n) {
    n.LineRecords.allocate(MaxLines);
    n.BlockPostRecords.allocate(MaxBlockPosts);
    for (int k = 1; k <= MaxLines; ++k) {
        TLine line;
        line.EndStation = k < Stations ? std::array<int, 2>{k, k + 1} : std::array<int, 2>{1, 2};
        line.Length = 500;
        line.BlockPostCount = 1;
        line.Posts[1] = k;
        n.LineRecords.add(line);
        TBlockPost post;
        post.Line = k;
        post.SideStation = {std::uint8_t(line.EndStation[0]), std::uint8_t(line.EndStation[1])};
        post.Nazev = QStringLiteral("Hradlo %1").arg(k);
        post.Zkratka = QStringLiteral("H%1").arg(k);
        post.Location = 250;
        post.PhoneLinkCount = 2;
        post.PhoneLinks[1] = {TLinkState::Idle, line.EndStation[0]};
        post.PhoneLinks[2] = {TLinkState::Idle, line.EndStation[1]};
        n.BlockPostRecords.add(post);
    }
}

TTimetableEntry call(int train, int from, int to, double time) {
    TTimetableEntry e;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = from != 0 ? time : NoTime;
    e.PlanDeparture = to != 0 ? time : NoTime;
    e.PassThrough = 1;
    e.Train = train;
    e.TrainNumber = 10000 + train;
    return e;
}

// Running train k's call at station s, when it passes s: a minute for each station from its start.
bool runningCall(int k, int s, TTimetableEntry& e) {
    const int hop = s - startOf(k);
    if (hop < 0)
        return false;
    e = call(k, hop > 0 ? s - 1 : 0, s < Stations ? s + 1 : 0, FirstDeparture + hop * OneMinute);
    return true;
}

void addExit(TStation& station, int other, int line, std::uint8_t side) {
    const std::size_t x = ++station.ExitCount;
    station.ExitStation[x] = other;
    station.ExitLine[x] = line;
    station.ExitSide[x] = side;
    station.PhoneLinks[++station.PhoneLinkCount] = {TLinkState::Idle, other};
    station.PostLinks[++station.PostLinkCount] = {TLinkState::Idle, line};
}

void addStations(NetworkModel& n) {
    n.StationRecords.allocate(MaxStations);
    int spareCalls = 0;
    for (int s = 1; s <= Stations; ++s) {
        TStation station;
        station.Nazev = QStringLiteral("Stanice %1").arg(s);
        station.Zkratka = QString::number(s);
        station.Vypravci = QStringLiteral("Novák");
        station.StationKind = TStationKind::Neighbour;
        station.Length = 800;
        if (s > 1)
            addExit(station, s - 1, s - 1, 0);
        if (s < Stations)
            addExit(station, s + 1, s, 1);
        if (s <= 2)
            addExit(station, 3 - s, MaxLines, s == 1 ? 1 : 0);
        station.PlanEntries.allocate(EntryListCapacity);
        for (int k = 1; k <= Running; ++k)
            if (TTimetableEntry e; runningCall(k, s, e))
                station.PlanEntries.add(e);
        // The spare trains fill the list, each in turn.
        while (station.PlanEntryCount() < EntryListCapacity) {
            const int train = Running + 1 + spareCalls++ % Spare;
            station.PlanEntries.add(call(train, s > 1 ? s - 1 : 0, s < Stations ? s + 1 : 0,
                                         FirstDeparture + (s + train % 60) * OneMinute));
        }
        n.StationRecords.add(station);
    }
}

} // namespace

QByteArray HeaviestTimetable(const LinkTables& links) {
    NetworkModel n;
    addTrains(n);
    addLinesAndPosts(n);
    addStations(n);
    return WriteTimetable(QStringLiteral("Nejtěžší"), FirstDeparture - 5 * OneMinute, n, links);
}

std::deque<int> NoTrainOnDemand() {
    return std::deque<int>(std::size_t(Spare), 1);
}
