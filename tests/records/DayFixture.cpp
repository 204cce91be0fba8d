/*
 * Builds a fixed traffic day directly in a SimState: track sections, three station records with
 * Tarnovec as the simulated one, four live trains and each station's timetable entries for them.
 * The constructor fills the tables in a set order: sections, then stations, then trains, then
 * planned entries. It calls CopyNeighbourEntryTimes once every station holds its entries, and only
 * after that stamps the recorded times through entry(). The helpers in the anonymous namespace
 * build plain records with just the fields the fixture varies.
 */
#include "DayFixture.h"

#include "simulator/records/TrackList.h"

namespace {

// The built-in station's names of the track-list sections, in list order.
const QString TrackListNames[] = {
    "1",    "2",    "4",   "6",   "8",   "10",  "12",  "14",   "16",   "18",  "101", "102",
    "103",  "104",  "105", "107", "108", "111", "112", "114",  "116",  "118", "120", "401",
    "401a", "401b", "402", "403", "404", "405", "406", "406a", "406b", "410",
};

// Shorthand for HoursMinutesSeconds with the seconds defaulting to 0, so hm(10, 15) is 10:15:00.
double hm(int h, int m, int s = 0) {
    return HoursMinutesSeconds(h, m, s);
}

// Builds a neighbour station whose full and short name are the same text; the constructor switches
// Tarnovec to Simulated afterwards.
TStation station(const QString& name, const QString& abbreviation) {
    TStation s;
    s.Nazev = name;
    s.ZkracenyNazev = name;
    s.Zkratka = abbreviation;
    s.StationKind = TStationKind::Neighbour;
    return s;
}

// Builds a live train with no cancel or place time; the kind is stored as an unsigned byte.
TTrain train(int kind, int number, int start, int end, int length, int weight) {
    TTrain t;
    t.Kind = std::uint8_t(kind);
    t.TrainNumber = number;
    t.StartStation = start;
    t.EndStation = end;
    t.TrainLength = length;
    t.Weight = weight;
    t.CancelTime = NoTime;
    t.PlaceTime = NoTime;
    return t;
}

// Appends one stopping entry to the station's list, so the order of the calls at a station is its
// list order. A from or to of 0 is used where the train begins or ends at that station.
void add(SimState& s, int station, int train, int number, int from, int to, double arrival, double departure,
         int track) {
    TTimetableEntry e;
    e.Train = train;
    e.TrainNumber = number;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = arrival;
    e.PlanDeparture = departure;
    e.DesignatedTrack = track;
    e.StopHere = 1;
    s.StationRecords[station].Entries.add(e);
}

} // namespace

DayFixture::DayFixture() {
    SimState& s = state;
    // Reserves room for 100 sections but adds only 64, which the code below addresses as 1 to 64.
    s.TrackSections.allocate(100);
    for (int k = 0; k < 64; ++k)
        s.TrackSections.add(TTrackSection{});
    for (int k = 1; k <= 64; ++k) {
        s.TrackSections[k].Name = QStringLiteral("x") + QString::number(k);
        // Gives each section a placeholder name and a length of 100 + k, so section 23 gets length
        // 123.
        s.TrackSections[k].Length = 100 + k;
    }
    // Takes TrackListNames in the same order as TrackListSections; the listed sections keep their
    // lengths and only change their names.
    for (std::size_t i = 0; i < TrackListSections.size(); ++i)
        s.TrackSections[TrackListSections[i]].Name = TrackListNames[i];
    s.TimetableName = QStringLiteral("GVD 2000-2001");

    // The stations are added in order, so Tarnovec, Chrastava and Jeřmanice become records 1, 2
    // and 3, the numbers the trains and entries use.
    s.StationRecords.allocate(MaxStations);
    TStation tarnovec = station(QStringLiteral("Tarnovec"), QStringLiteral("Tč"));
    tarnovec.StationKind = TStationKind::Simulated;
    tarnovec.ExitCount = 2;
    tarnovec.ExitStation = {0, 2, 3};
    tarnovec.TrackSections = &s.TrackSections;
    tarnovec.TrackSectionCount = 64;
    s.StationRecords.add(tarnovec);
    s.StationRecords.add(station(QStringLiteral("Chrastava"), QStringLiteral("Cha")));
    s.StationRecords.add(station(QStringLiteral("Jeřmanice"), QStringLiteral("Jř")));
    // Gives each station's entry list capacity before the add helper appends to it.
    for (int k = 1; k <= 3; ++k)
        s.StationRecords[k].Entries.allocate(EntryListCapacity);

    s.LiveTrains.allocate(MaxLiveTrains);
    TTrain os = train(1, 5432, 2, 3, 180, 240);
    // The train helper takes no delay, so Os 5432's delay of 7 is set here.
    os.Delay = 7;
    s.LiveTrains.add(os);
    s.LiveTrains.add(train(2, 1234, 1, 3, 150, 300));
    s.LiveTrains.add(train(3, 77, 3, 2, 220, 410));
    // The order of the adds fixes the train numbers 1 to 4 that the entries' Train fields refer
    // to.
    s.LiveTrains.add(train(12, 900, 2, 3, 450, 1200));

    // Tarnovec, in list order: trains 2, 1, 3, 4.
    add(s, 1, 2, 1234, 0, 3, NoTime, hm(4, 16), 2);
    add(s, 1, 1, 5432, 2, 3, hm(10, 10), hm(10, 15), 1);
    add(s, 1, 3, 77, 3, 2, hm(12, 20), hm(12, 22), 4);
    add(s, 1, 4, 900, 2, 3, hm(23, 50), hm(23, 58), 6);
    add(s, 2, 1, 5432, 0, 1, NoTime, hm(10, 0), 0);
    add(s, 2, 3, 77, 1, 0, hm(12, 40), NoTime, 0);
    add(s, 2, 4, 900, 0, 1, NoTime, hm(23, 40), 0);
    add(s, 3, 2, 1234, 1, 0, hm(4, 30), NoTime, 0);
    add(s, 3, 1, 5432, 1, 0, hm(10, 30), NoTime, 0);
    add(s, 3, 3, 77, 0, 1, NoTime, hm(12, 0), 0);
    // Mn 900 has no planned time at Jeřmanice; its arrival there is stamped further down.
    add(s, 3, 4, 900, 1, 0, NoTime, NoTime, 0);
    // Runs after all three stations hold their entries and before any recorded time is stamped.
    CopyNeighbourEntryTimes(s);

    // entry() looks the train up by number, so train 1 here is the second row of Tarnovec's list.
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
    // Chrastava's departure of train 1 at 10:01 matches the departure notice Tarnovec received at
    // 10:01.
    entry(2, 1).ActualDeparture = hm(10, 1);

    TTimetableEntry& sp1 = entry(1, 2);
    // Left at 4:15, one minute before the planned 4:16.
    sp1.ActualDeparture = hm(4, 15);
    sp1.LogTrack = 2;
    TTimetableEntry& sp3 = entry(3, 2);
    sp3.ActualArrival = hm(4, 32);
    sp3.AcceptanceGiven = hm(4, 10);
    sp3.ArrivalNoticeReceived = hm(4, 33);

    TTimetableEntry& mn1 = entry(1, 4);
    mn1.ActualArrival = hm(23, 49, 30);
    // Adding 1.0 moves the time on by one whole day, so 0:02 counts as later than the planned
    // 23:58.
    mn1.ActualDeparture = 1.0 + hm(0, 2);
    mn1.ArrivalNoticeReceived = 1.0 + hm(0, 9);
    mn1.LogTrack = 6;
    entry(3, 4).ActualArrival = 1.0 + hm(0, 10);
}

// Finds the train's position in the station's entry list with FindEntryOfTrain and returns the
// stored entry, so callers edit it in place.
TTimetableEntry& DayFixture::entry(int station, int train) {
    TStation& s = state.StationRecords[station];
    return s.Entries[FindEntryOfTrain(train, s.EntryCount(), s.Entries)];
}
