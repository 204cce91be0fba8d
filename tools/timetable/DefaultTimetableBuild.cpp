/*
 * Turns the tables read from a source folder into the network records and per-station plan entries
 * that the timetable writer stores. A Builder fills the NetworkModel in a fixed order: lines,
 * stations, block posts, trains, then plan entries. Each step looks up records that earlier steps
 * created, and the first failure stops the rest and leaves its message in the caller's error
 * string. The simulated station is not built from the tables but bound to the built-in track of a
 * SimState, whose sections also decide line entry sections and train start directions.
 * DefaultTimetableBytes chains reading, building and writing, and returns empty bytes on any
 * failure.
 */
#include "DefaultTimetableBuild.h"

#include "simulator/app/SimState.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/TimetableFile.h"

#include <algorithm>
#include <memory>

namespace {

// Dwell in seconds given to the departure and arrival entries that each train gets at a
// neighbouring station, where the tables give no dwell.
constexpr int NeighbourDwellSeconds = 60;
// The rise of a late train's speed over its base speed; Entry combines it with LateSpeedLimit.
constexpr int LateSpeedRise = 10;
constexpr int LateSpeedLimit = 100;
// The seven low bits are set, one per running day, so every built train runs on all days.
constexpr int EveryDayOfTheWeek = 0x7F; // running-day items "1" to "7"

// Converts minutes of the day to a time value: 605 minutes gives 10 hours, 5 minutes and 0
// seconds.
double TimeOfMinutes(int minutes) {
    return HoursMinutesSeconds(minutes / 60, minutes % 60, 0);
}

double TimeOf(const std::optional<int>& minutes) {
    // An absent time becomes NoTime rather than midnight, so "-" in the tables stays distinct from
    // 00:00.
    return minutes ? TimeOfMinutes(*minutes) : NoTime;
}

// The first kind with this abbreviation: the plain kinds come before their "mez." variants.
int KindOf(const QString& abbreviation) {
    // Kind numbers are 1-based; the result 0 means no match, and BuildTrains rejects the train for
    // it.
    for (int k = 1; k <= TrainKindCount; ++k)
        if (TrainKindNames[std::size_t(k)] == abbreviation)
            return k;
    return 0;
}

// The end of `line` at station `number`; -1 when the line does not end there.
int EndAt(const TLine& line, int number) {
    // End 0 is tested first, so a line with the same station at both ends reports 0.
    return line.EndStation[0] == number ? 0 : line.EndStation[1] == number ? 1 : -1;
}

// One station's entries before they are put in the order of their times.
struct PendingEntry {
    // Time is in minutes of the day and only orders the entries; Fields, Dwell and the two speeds
    // go unchanged to AddTimetableEntry, and the speeds stay 0 for an entry with no departure.
    int Time = 0;
    NewTimetableEntry Fields;
    int Dwell = 0;
    std::uint8_t SpeedOnTime = 0;
    std::uint8_t SpeedLate = 0;
};

class Builder {
public:
    // Holds references only, so the source, built-in state, network and error string must outlive
    // Build.
    Builder(const TimetableSource& source, SimState& builtIn, NetworkModel& network, QString& error)
        : source_(source), builtIn_(builtIn), n_(network), error_(error) {}

    bool Build() {
        // The && chain keeps the order that later steps depend on and stops at the first step that
        // returns false, keeping that step's error.
        return BuildLines() && BuildStations() && BuildBlockPosts() && BuildTrains() && BuildEntries();
    }

private:
    // Lets every check record its message and bail out in one statement, as in return Fail(...).
    bool Fail(const QString& what) {
        error_ = what;
        return false;
    }

    int Station(const QString& zkratka) const { return StationNumber(source_, zkratka); }

    // Returns the first line, in line order, that has both stations at its ends; it returns 0 when
    // there is none and also when a equals b.
    int LineBetween(int a, int b) const {
        for (int k = 1; k <= n_.LineCount(); ++k) {
            const TLine& line = n_.LineRecords[k];
            if (EndAt(line, a) >= 0 && EndAt(line, b) >= 0 && a != b)
                return k;
        }
        return 0;
    }

    // station is 1-based, as StationNumber returns it; this reads the source table, so it works
    // before any station record exists.
    bool Simulated(int station) const {
        return TStationKind(source_.Stations[std::size_t(station - 1)].Kind) == TStationKind::Simulated;
    }

    // The section of the built-in track that leads onto line k: the first with the line beyond an end,
    // as the station finds it after a load.
    int FirstSectionOnto(int k) const {
        // Built-in section numbers start at 1; 0 is returned when no section has line k at either
        // end.
        for (int s = 1; s <= builtIn_.TrackSections.count(); ++s) {
            const TTrackSection& section = builtIn_.TrackSections[s];
            if (section.Line[0] == k || section.Line[1] == k)
                return s;
        }
        return 0;
    }

    bool BuildLines() {
        n_.LineRecords.allocate(MaxLines);
        for (const SourceLine& l : source_.Lines) {
            NewLine line;
            line.EndStation = {Station(l.End0), Station(l.End1)};
            if (line.EndStation[0] == 0 || line.EndStation[1] == 0)
                return Fail(QStringLiteral("line %1: unknown end station").arg(n_.LineCount() + 1));
            line.BlockKind = TBlockKind(l.BlockKind);
            line.BlockEndIndex = {std::uint8_t(l.BlockEnd0), std::uint8_t(l.BlockEnd1)};
            line.Length = l.Length;
            // Block posts are matched against the count of lines added so far plus one, and are
            // listed by their 1-based position in blockposts.txt.
            for (std::size_t p = 0; p < source_.BlockPosts.size(); ++p)
                if (source_.BlockPosts[p].Line == n_.LineCount() + 1)
                    line.Posts.push_back(int(p) + 1);
            const int k = AddLine(n_.LineRecords, line);
            // Only an end at the simulated station gets an entry section. It must equal the first
            // built-in section that touches the line, otherwise the line is rejected, and it is
            // stored under that end's index, 0 or 1.
            for (int e = 0; e < 2; ++e) {
                if (!Simulated(line.EndStation[std::size_t(e)]))
                    continue;
                if (FirstSectionOnto(k) != l.ExitSection)
                    return Fail(QStringLiteral("line %1: exit section %2 is not the built-in one")
                                    .arg(k)
                                    .arg(l.ExitSection));
                n_.LineRecords[k].EntrySection[std::size_t(e)] = l.ExitSection;
            }
        }
        return true;
    }

    bool BuildStations() {
        n_.StationRecords.allocate(MaxStations);
        for (const SourceStation& s : source_.Stations) {
            // The number is the count of station records plus one, taken before the add; lines are
            // matched against it through their end station numbers.
            const int number = n_.StationCount() + 1;
            NewStation station;
            station.Nazev = s.Nazev;
            station.NazevV = s.NazevV;
            station.NazevZ = s.NazevZ;
            station.ZkracenyNazev = s.ZkracenyNazev;
            station.Zkratka = s.Zkratka;
            station.Vypravci = s.Vypravci;
            station.UseVe = std::uint8_t(s.Ve);
            station.UseZe = std::uint8_t(s.Ze);
            station.VypravciMale = std::uint8_t(s.Man);
            station.MapPos = QPoint(s.X, s.Y);
            // Exits and telephone links: the lines that end here, in line order.
            for (int k = 1; k <= n_.LineCount(); ++k) {
                const TLine& line = n_.LineRecords[k];
                const int end = EndAt(line, number);
                if (end < 0)
                    continue;
                // The station at the line's other end. ExitSides stores that far end's index, so a
                // station at end 0 records side 1.
                const int other = line.EndStation[std::size_t(1 - end)];
                station.ExitStations.push_back(other);
                station.ExitLines.push_back(k);
                station.ExitSides.push_back(std::uint8_t(1 - end));
                station.PhoneLinks.push_back({TLinkState::Idle, other});
            }
            station.ExitCount = std::uint8_t(station.ExitStations.size());
            // A block post whose line is outside 1..LineCount fails the build on the first
            // station's pass. Otherwise the post is linked to every station where its line ends.
            for (std::size_t p = 0; p < source_.BlockPosts.size(); ++p) {
                const int line = source_.BlockPosts[p].Line;
                if (line < 1 || line > n_.LineCount())
                    return Fail(QStringLiteral("block post %1: unknown line").arg(p + 1));
                if (EndAt(n_.LineRecords[line], number) >= 0)
                    station.PostLinks.push_back({TLinkState::Idle, int(p) + 1});
            }
            station.StationKind = TStationKind(s.Kind);
            // Only the simulated station takes its panels, track, switches, routes and track
            // groups from the built-in state; the other stations keep only the length from the
            // table.
            if (station.StationKind == TStationKind::Simulated) {
                if (!BindBuiltIn(station))
                    return false;
            } else {
                station.Length = s.Length;
            }
            AddStation(n_.StationRecords, station);
        }
        return true;
    }

    bool BindBuiltIn(NewStation& station) {
        // Every table is bound through index 1, the built-in station's slot in the link tables,
        // and the counts come from the built-in record lists.
        station.DispatcherPanel = builtIn_.DispatcherPanelTable[1];
        station.SignalBoxPanels = {builtIn_.SignalBoxPanelTable[1]};
        station.SignalBoxCount = 1;
        station.TrackSections = builtIn_.TrackSectionTable[1];
        station.TrackSectionCount = builtIn_.TrackSections.count();
        station.Switches = builtIn_.SwitchTable[1];
        station.SwitchCount = builtIn_.Switches.count();
        station.Routes = builtIn_.RouteTable[1];
        station.RouteCount = builtIn_.Routes.count();
        // The capacity is checked before the count is narrowed to uint8_t and before any row of
        // the fixed TrackGroups array is written.
        if (source_.TrackGroups.size() > std::size_t(TrackGroupCapacity))
            return Fail(QStringLiteral("more than %1 track groups").arg(TrackGroupCapacity));
        station.TrackGroupCount = std::uint8_t(source_.TrackGroups.size());
        for (std::size_t g = 0; g < source_.TrackGroups.size(); ++g) {
            const QStringList& tracks = source_.TrackGroups[g];
            if (tracks.size() > TrackGroupRowLength)
                return Fail(QStringLiteral("track group %1: more than %2 tracks")
                                .arg(g + 1)
                                .arg(TrackGroupRowLength));
            for (int p = 0; p < tracks.size(); ++p) {
                const int section = TrackSection(source_, tracks[p]);
                if (section == 0)
                    return Fail(QStringLiteral("track group %1: unknown track %2").arg(g + 1).arg(tracks[p]));
                // Both indices are 1-based (group g + 1, place p + 1); each track name is resolved
                // through tracks.txt to a built-in section number.
                station.TrackGroups[g + 1][std::size_t(p) + 1] = section;
            }
        }
        return true;
    }

    bool BuildBlockPosts() {
        n_.BlockPostRecords.allocate(MaxBlockPosts);
        for (const SourceBlockPost& p : source_.BlockPosts) {
            const TLine& line = n_.LineRecords[p.Line];
            NewBlockPost post;
            post.Line = p.Line;
            // The end station numbers are narrowed to uint8_t, and the post gets a telephone link
            // to each end of its line.
            post.SideStation = {std::uint8_t(line.EndStation[0]), std::uint8_t(line.EndStation[1])};
            post.Nazev = p.Nazev;
            post.NazevV = p.NazevV;
            post.NazevZ = p.NazevZ;
            post.ZkracenyNazev = p.ZkracenyNazev;
            post.Zkratka = p.Zkratka;
            post.Hlaskar = p.Hlaskar;
            post.Location = p.Location;
            post.UseVe = std::uint8_t(p.Ve);
            post.UseZe = std::uint8_t(p.Ze);
            post.HlaskarMale = std::uint8_t(p.Man);
            post.PhoneLinks = {{TLinkState::Idle, line.EndStation[0]},
                               {TLinkState::Idle, line.EndStation[1]}};
            post.MapPos = QPoint(p.X, p.Y);
            AddBlockPost(n_.BlockPostRecords, post);
        }
        return true;
    }

    // Returns the 1-based position in trains.txt of the first train with this number, which
    // matches the order BuildTrains adds trains; 0 when there is none.
    int TrainIndex(int number) const {
        for (std::size_t k = 0; k < source_.Trains.size(); ++k)
            if (source_.Trains[k].Number == number)
                return int(k) + 1;
        return 0;
    }

    // The direction a train takes from its start: on the line towards its other end from a neighbour,
    // through the track towards the exit section of its destination's line from the simulated station.
    int StartDirection(int from, int line) const {
        // From a neighbour at end 0 the train heads in direction 1, and from end 1 it heads in
        // direction 0.
        if (!Simulated(from))
            return 1 - EndAt(n_.LineRecords[line], from);
        // From the simulated station, the line's entry section at that end decides the direction:
        // 0 when the section's Line[0] is this line, else 1.
        const TTrackSection& exit =
            builtIn_.TrackSections[n_.LineRecords[line]
                                       .EntrySection[std::size_t(EndAt(n_.LineRecords[line], from))]];
        return exit.Line[0] == line ? 0 : 1;
    }

    bool BuildTrains() {
        n_.TimetableTrains.allocate(MaxTimetableTrains);
        for (const SourceTrain& t : source_.Trains) {
            const QString name = t.Kind + QLatin1Char(' ') + QString::number(t.Number);
            TTrain train;
            train.CreationType = TCreationType(t.Type);
            train.TrainNumber = t.Number;
            train.BaseSpeed = std::uint8_t(t.Speed);
            train.TrainLength = t.Length;
            train.Kind = std::uint8_t(KindOf(t.Kind));
            train.StartStation = Station(t.From);
            train.EndStation = Station(t.To);
            if (train.Kind == 0 || train.StartStation == 0 || train.EndStation == 0)
                return Fail(name + QStringLiteral(": unknown kind or station"));
            const int simulated = Station(SimulatedStationAbbreviation);
            // A train starting at the simulated station takes the line to its destination; one
            // starting at a neighbour takes the line to the simulated station.
            const int firstLine =
                LineBetween(train.StartStation, Simulated(train.StartStation) ? train.EndStation : simulated);
            if (firstLine == 0)
                return Fail(name + QStringLiteral(": no line from its start station"));
            train.HeadDir = std::uint8_t(StartDirection(train.StartStation, firstLine));
            if (t.Then) {
                // Then names a train number, and TrainIndex turns it into that train's 1-based
                // position, which is what ContinuesAs holds.
                train.ContinuesAs = TrainIndex(*t.Then);
                if (train.ContinuesAs == 0)
                    return Fail(name + QStringLiteral(": continues as an unknown train"));
            }
            // Rejects a Type code below 0 or above that of Continuing before the switch below
            // branches on it.
            if (t.Type < 0 || t.Type > CodeValue(TCreationType::Continuing))
                return Fail(name + QStringLiteral(": unknown creation type"));
            switch (train.CreationType) {
            case TCreationType::Normal:
                train.CancelTime = TimeOf(t.Cancel);
                break;
            case TCreationType::Placed:
                // A placed train needs both a start track, resolved by name through tracks.txt,
                // and a place time; it gets no cancel time.
                train.HeadSection = TrackSection(source_, t.Track);
                train.PlaceTime = TimeOf(t.Place);
                if (train.HeadSection == 0 || !t.Place)
                    return Fail(name + QStringLiteral(": no start track or place time"));
                break;
            case TCreationType::Continuing:
                train.CancelTime = TimeOf(t.Cancel);
                // An absent prep time counts as 0 minutes.
                train.PrepTime = t.PrepMinutes.value_or(0) * OneMinute;
                break;
            }
            // Demand serves as both the on-demand flag and the probability: 0 runs always, while
            // 30 gives RunsOnDemand 1 and Probability 30.
            train.RunsOnDemand = t.Demand > 0 ? 1 : 0;
            train.Probability = std::uint8_t(t.Demand);
            train.RunDays = EveryDayOfTheWeek;
            n_.TimetableTrains.add(train);
        }
        return true;
    }

    PendingEntry Entry(const SourceTrain& t, int train, int from, int to, const std::optional<int>& arrival,
                       const std::optional<int>& departure, int dwell) const {
        PendingEntry e;
        // The sort key is the arrival minute, else the departure minute, else 0.
        e.Time = arrival.value_or(departure.value_or(0));
        e.Fields.FromStation = from;
        e.Fields.ToStation = to;
        e.Fields.PlanArrival = TimeOf(arrival);
        e.Fields.PlanDeparture = TimeOf(departure);
        e.Fields.Train = train;
        e.Fields.TrainNumber = t.Number;
        e.Dwell = dwell;
        // Speeds are set only for an entry with a departure. SpeedOnTime is one below the base;
        // SpeedLate rises by LateSpeedRise, is capped at LateSpeedLimit, but never falls below the
        // base. So base 80 gives 79 and 90, 95 gives 94 and 100, and 120 gives 119 and 120.
        if (departure) {
            e.SpeedOnTime = std::uint8_t(t.Speed - 1);
            e.SpeedLate = std::uint8_t(std::max(t.Speed, std::min(t.Speed + LateSpeedRise, LateSpeedLimit)));
        }
        return e;
    }

    bool BuildEntries() {
        // Indexed by 1-based station number, so slot 0 stays empty.
        std::vector<std::vector<PendingEntry>> pending(std::size_t(n_.StationCount()) + 1);
        const int simulated = Station(SimulatedStationAbbreviation);
        for (std::size_t k = 0; k < source_.Trains.size(); ++k) {
            const SourceTrain& t = source_.Trains[k];
            const int train = int(k) + 1;
            const int from = Station(t.From);
            const int to = Station(t.To);
            // Each train yields up to three entries: a departure at its start neighbour towards
            // the simulated station, its stop at the simulated station, and an arrival at its
            // destination neighbour. A side that is the simulated station itself, or a neighbour's
            // outer side, is left 0.
            if (from != simulated)
                pending[std::size_t(from)].push_back(
                    Entry(t, train, 0, simulated, std::nullopt, t.Departure, NeighbourDwellSeconds));
            PendingEntry here = Entry(t, train, from == simulated ? 0 : from, to == simulated ? 0 : to,
                                      t.TaArrival, t.TaDeparture, t.DwellSeconds);
            bool numeric = false;
            // The track text must parse as a plain number, such as "3". A text that toInt rejects
            // fails the train, as does a group outside 1 to the number of track groups.
            here.Fields.DesignatedTrack = t.Track.toInt(&numeric);
            here.Fields.PassThrough = t.PassThrough ? 1 : 0;
            here.Fields.TrackGroup = std::uint8_t(t.Group);
            if (!numeric || t.Group < 1 || t.Group > int(source_.TrackGroups.size()))
                return Fail(QString::number(t.Number) + QStringLiteral(": no track group or track"));
            pending[std::size_t(simulated)].push_back(here);
            if (to != simulated)
                pending[std::size_t(to)].push_back(
                    Entry(t, train, simulated, 0, t.Arrival, std::nullopt, NeighbourDwellSeconds));
        }
        for (int s = 1; s <= n_.StationCount(); ++s) {
            std::vector<PendingEntry>& entries = pending[std::size_t(s)];
            // stable_sort keeps trains.txt order among entries with the same minute, so two trains
            // at 07:30 are added in table order.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const PendingEntry& a, const PendingEntry& b) { return a.Time < b.Time; });
            for (const PendingEntry& e : entries)
                AddTimetableEntry(e.Fields, e.Dwell, e.SpeedOnTime, e.SpeedLate, {}, {},
                                  n_.StationRecords[s].PlanEntries);
        }
        return true;
    }

    const TimetableSource& source_;
    SimState& builtIn_;
    NetworkModel& n_;
    QString& error_;
};

} // namespace

bool BuildDefaultNetwork(const TimetableSource& source, SimState& builtIn, NetworkModel& network,
                         QString& error) {
    try {
        // A RecordIndexError thrown while filling the record tables becomes a false result
        // carrying its message.
        return Builder(source, builtIn, network, error).Build();
    } catch (const RecordIndexError& e) {
        error = QString::fromStdString(e.what());
        return false;
    }
}

QByteArray DefaultTimetableBytes(const QString& folder, QString& error) {
    const std::optional<TimetableSource> source = ReadTimetableSource(folder, error);
    if (!source)
        return {};
    auto builtIn = std::make_unique<SimState>();
    // The built-in station must exist first, because the build binds the simulated station to it
    // and checks line exit sections against its track.
    BuildBuiltinStation(*builtIn);
    NetworkModel network;
    if (!BuildDefaultNetwork(*source, *builtIn, network, error))
        return {};
    const int start = source->StartSeconds;
    // StartSeconds is split into hours, minutes and seconds: 22530 gives 6, 15 and 30.
    return WriteTimetable(source->Name, HoursMinutesSeconds(start / 3600, start / 60 % 60, start % 60),
                          network, *builtIn);
}
