/*
 * Builds a traffic day in a SimState through the SmallNetwork helper net, which creates the
 * stations, lines, live trains and entries and returns their indexes or references. The
 * constructor names the track sections and sets the names of the three stations. It marks Tarnovec
 * as simulated, links the stations with two lines and creates four trains and their stopping
 * entries. It then calls CopyNeighbourEntryTimes, and only after that stamps the recorded times
 * through entry().
 */
#include "DayFixture.h"

#include "simulator/reports/TrackList.h"

namespace {

// The built-in station's names of the track-list sections, in list order.
const QString TrackListNames[] = {
    "1",    "2",    "4",   "6",   "8",   "10",  "12",  "14",   "16",   "18",  "101", "102",
    "103",  "104",  "105", "107", "108", "111", "112", "114",  "116",  "118", "120", "401",
    "401a", "401b", "402", "403", "404", "405", "406", "406a", "406b", "410",
};

// Shorthand for HoursMinutesSeconds with the seconds defaulting to 0, so hm(4, 16) is 4:16:00.
double hm(int h, int m, int s = 0) {
    return HoursMinutesSeconds(h, m, s);
}

// Every call of the day's trains stops, at the track given (0: none).
void add(SmallNetwork& net, int station, int train, int from, int to, double arrival, double departure,
         int track) {
    // net.liveEntry returns the station's entry for the train with the planned times given; the
    // fields it does not take are set here.
    TTimetableEntry& e = net.liveEntry(station, train, from, to, arrival, departure);
    e.DesignatedTrack = track;
    e.StopHere = 1;
}

} // namespace

DayFixture::DayFixture() {
    SimState& s = state;
    // Reserves room for 100 sections and adds 64, addressed 1 to 64; section k gets the length 100
    // + k, so section 23 is 123 long.
    s.TrackSections.allocate(100);
    for (int k = 0; k < 64; ++k)
        s.TrackSections.add(TTrackSection{});
    for (int k = 1; k <= 64; ++k) {
        s.TrackSections[k].Name = QStringLiteral("x") + QString::number(k);
        s.TrackSections[k].Length = 100 + k;
    }
    // Gives the track-list sections their track names, in the order of TrackListSections; their
    // lengths stay as set above.
    for (std::size_t i = 0; i < TrackListSections.size(); ++i)
        s.TrackSections[TrackListSections[i]].Name = TrackListNames[i];
    s.TimetableName = QStringLiteral("GVD 2000-2001");

    const QString names[][2] = {
        {QStringLiteral("Tarnovec"), QStringLiteral("Tč")},
        {QStringLiteral("Chrastava"), QStringLiteral("Cha")},
        {QStringLiteral("Jeřmanice"), QStringLiteral("Jř")},
    };
    for (const auto& [name, abbreviation] : names) {
        // net.station finds the record by its full name; the short name is set to that same full
        // name.
        TStation& st = s.StationRecords[net.station(name)];
        st.ZkracenyNazev = name;
        st.Zkratka = abbreviation;
    }
    // Record 1 is Tarnovec, the index the trains and entries below use.
    TStation& tarnovec = s.StationRecords[1];
    tarnovec.StationKind = TStationKind::Simulated;
    tarnovec.TrackSections = &s.TrackSections;
    tarnovec.TrackSectionCount = 64;
    // Joins Chrastava to Tarnovec with 6000 and Tarnovec to Jeřmanice with 8000 as the line's last
    // argument.
    net.line(2, 1, 6000);
    net.line(1, 3, 8000);

    // Trains 1 Os 5432, 2 Sp 1234, 3 R 77, 4 Mn 900.
    const struct {
        int kind, number, start, end, length, weight;
    } trains[] = {
        {1, 5432, 2, 3, 180, 240},
        {2, 1234, 1, 3, 150, 300},
        {3, 77, 3, 2, 220, 410},
        {12, 900, 2, 3, 450, 1200},
    };
    for (const auto& t : trains) {
        // net.liveTrain creates the train from its number and kind and returns its index; the
        // other fields come from the table, with no cancel or place time.
        TTrain& train = s.LiveTrains[net.liveTrain(t.number, t.kind)];
        train.StartStation = t.start;
        train.EndStation = t.end;
        train.TrainLength = t.length;
        train.Weight = t.weight;
        train.CancelTime = NoTime;
        train.PlaceTime = NoTime;
    }
    // Index 1 is Os 5432, the first row of the table.
    s.LiveTrains[1].Delay = 7;

    // Tarnovec, in list order: trains 2, 1, 3, 4.
    add(net, 1, 2, 0, 3, NoTime, hm(4, 16), 2);
    add(net, 1, 1, 2, 3, hm(10, 10), hm(10, 15), 1);
    add(net, 1, 3, 3, 2, hm(12, 20), hm(12, 22), 4);
    add(net, 1, 4, 2, 3, hm(23, 50), hm(23, 58), 6);
    add(net, 2, 1, 0, 1, NoTime, hm(10, 0), 0);
    add(net, 2, 3, 1, 0, hm(12, 40), NoTime, 0);
    add(net, 2, 4, 0, 1, NoTime, hm(23, 40), 0);
    add(net, 3, 2, 1, 0, hm(4, 30), NoTime, 0);
    add(net, 3, 1, 1, 0, hm(10, 30), NoTime, 0);
    add(net, 3, 3, 0, 1, NoTime, hm(12, 0), 0);
    // Mn 900 has no planned time at Jeřmanice; its arrival there is stamped further down.
    add(net, 3, 4, 1, 0, NoTime, NoTime, 0);
    // Runs once every entry exists and before any recorded time is stamped.
    CopyNeighbourEntryTimes(s);

    // Os 5432 at Tarnovec was planned for 10:10–10:15 and is stamped as arriving at 10:13:40,
    // leaving at 10:15, with DelayMinutes 1.
    TTimetableEntry& os1 = entry(1, 1);
    os1.AcceptanceGiven = hm(10, 5);
    os1.NeighbourPredictedDeparture = hm(10, 0);
    os1.DepartureNoticeReceived = hm(10, 1);
    os1.LogTrack = 1;
    os1.ActualArrival = hm(10, 13, 40);
    os1.ActualDeparture = hm(10, 15);
    os1.ArrivalNoticeGiven = hm(10, 2);
    os1.AcceptanceReceived = hm(10, 11);
    os1.ArrivalNoticeReceived = hm(10, 14);
    os1.DelayMinutes = 1;
    entry(2, 1).ActualDeparture = hm(10, 1);

    TTimetableEntry& sp1 = entry(1, 2);
    sp1.ActualDeparture = hm(4, 15);
    sp1.LogTrack = 2;
    TTimetableEntry& sp3 = entry(3, 2);
    sp3.ActualArrival = hm(4, 32);
    sp3.AcceptanceGiven = hm(4, 10);
    sp3.ArrivalNoticeReceived = hm(4, 33);

    TTimetableEntry& mn1 = entry(1, 4);
    mn1.ActualArrival = hm(23, 49, 30);
    // Adding 1.0 moves the time on by one whole day, so the 0:02 departure counts as later than
    // the planned 23:58.
    mn1.ActualDeparture = 1.0 + hm(0, 2);
    mn1.ArrivalNoticeReceived = 1.0 + hm(0, 9);
    mn1.LogTrack = 6;
    entry(3, 4).ActualArrival = 1.0 + hm(0, 10);
}

TTimetableEntry& DayFixture::entry(int station, int train) {
    // Delegates the lookup to net; callers edit the returned entry in place.
    return net.liveEntryOf(station, train);
}
