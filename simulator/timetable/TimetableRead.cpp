/*
 * Turns a timetable file's bytes into a LoadedTimetable. It checks a header that is prefixed by
 * its own length, for both its prefix and its version. It then reads the timetable name, the
 * simulation start time and four counted lists in fixed order: trains, stations, block posts and
 * lines. Every range check either passes through ByteReader or throws FileFormatError, and
 * ReadTimetable turns that error into ReadError. The result is moved into the caller's object only
 * after the whole file has parsed and TimetableReferencesValid has passed, so a failed read leaves
 * `out` as it was. GiveRoomForEditing is a separate later step that widens the exact-size arrays.
 */
#include "simulator/station/LinkTables.h"
#include "simulator/station/TrackModel.h"
#include "simulator/timetable/ByteStreams.h"
#include "simulator/timetable/TimetableFile.h"

#include <limits>
#include <vector>

namespace {

constexpr int HeaderPrefixLength = 29; // "!a!a!Dediroze k Vezivezaze v."

// Reads the ASCII digits at `from` and `from + 1` as a decimal number: '0','7' give 7 and '1','2'
// give 12. A byte that is not a digit makes the file malformed rather than giving a wrong version.
// ReadTimetable calls this only after checking that the header is at least as long as
// TimetableFileHeader.
int twoDigits(const QByteArray& header, int from) {
    const char a = header[from];
    const char b = header[from + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        throw FileFormatError("version is not a number");
    return (a - '0') * 10 + (b - '0');
}

// A time of day, or exactly NoTime. NaN, infinities, negative times and times from midnight on are
// errors: every time the programs write lies within one day.
double readTime(ByteReader& in) {
    const double t = in.f64();
    // The condition is written in negated form so that NaN fails it, because every comparison with
    // NaN is false.
    if (!(t >= 0.0 && t < 1.0) && t != NoTime)
        throw FileFormatError("time outside the day");
    return t;
}

int readMetres(ByteReader& in) {
    // Lengths and positions along a line: negatives and values above MaxMetres are rejected.
    return in.i32In(0, MaxMetres);
}

int readNumber(ByteReader& in) {
    // Any non-negative 32-bit value is accepted.
    return in.i32In(0, std::numeric_limits<std::int32_t>::max());
}

QPoint readPoint(ByteReader& in) {
    // The x coordinate comes before y, the same order writePoint uses, and each must lie within
    // the map range.
    const int x = in.i32In(MinMapCoordinate, MaxMapCoordinate);
    const int y = in.i32In(MinMapCoordinate, MaxMapCoordinate);
    return {x, y};
}

// Reads `count` records into an array made for exactly that many. They are gathered as they are read,
// so a count alone takes no room: the memory a file costs grows with its bytes, not with its counts.
template <typename T, typename ReadOne> void readRecords(int count, RecordArray<T>& array, ReadOne readOne) {
    std::vector<T> records;
    for (int k = 1; k <= count; ++k)
        records.push_back(readOne());
    // Allocation happens only after every record has been read, so a throw from readOne leaves
    // `array` untouched. Records are numbered from 1, so record k sits at k - 1 in the vector.
    array.allocate(count);
    array.setCount(count);
    for (int k = 1; k <= count; ++k)
        array[k] = std::move(records[std::size_t(k - 1)]); // moved, not copied: a station carries its plan
}

// A station's plan list is made entry by entry, so that it knows each train's first entry.
template <typename ReadOne> void readRecords(int count, EntryList& list, ReadOne readOne) {
    std::vector<TTimetableEntry> entries;
    for (int k = 1; k <= count; ++k)
        entries.push_back(readOne());
    // Entries are added in file order, so each train's first entry is the first one the file holds
    // for it.
    list.allocate(count);
    for (const TTimetableEntry& e : entries)
        list.add(e);
}

TTrain readTrain(ByteReader& in) {
    TTrain t;
    t.CreationType = in.code<TCreationType>();
    t.TrainNumber = readNumber(in);
    t.BaseSpeed = in.u8();
    t.HeadDir = in.u8();
    t.TrainLength = readMetres(in);
    t.Kind = in.u8();
    t.ContinuesAs = in.i32();
    t.StartStation = in.i32();
    t.EndStation = in.i32();
    // What follows EndStation depends on CreationType. Normal carries CancelTime, Placed carries
    // HeadSection and PlaceTime, and Continuing carries CancelTime and PrepTime. For any other
    // code the length of the rest is unknown, so reading cannot go on.
    switch (t.CreationType) {
    case TCreationType::Normal:
        t.CancelTime = readTime(in);
        break;
    case TCreationType::Placed:
        t.HeadSection = in.i32();
        t.PlaceTime = readTime(in);
        break;
    case TCreationType::Continuing:
        t.CancelTime = readTime(in);
        t.PrepTime = readTime(in);
        break;
    default:
        throw FileFormatError("unknown creation type");
    }
    t.RunsOnDemand = in.u8();
    t.RunDays = in.i32();
    t.Probability = in.u8();
    return t;
}

TTimetableEntry readEntry(ByteReader& in) {
    TTimetableEntry e;
    e.FromStation = in.i32();
    e.ToStation = in.i32();
    e.DesignatedTrack = readNumber(in);
    e.PlanArrival = readTime(in);
    e.PlanDeparture = readTime(in);
    e.PassThrough = in.u8();
    e.Train = in.i32();
    e.TrainNumber = readNumber(in);
    e.StopHere = in.u8();
    e.TrackGroup = in.u8();
    e.DwellSeconds = in.i32In(0, MaxDwellSeconds);
    e.SpeedOnTime = in.u8();
    e.SpeedLate = in.u8();
    // The cap keeps Extras[1..ExtraCount] inside the array, and the places past ExtraCount keep
    // their defaults.
    e.ExtraCount = in.u8AtMost(ConnectionCapacity);
    for (int c = 1; c <= e.ExtraCount; ++c) {
        TEntryConnection& x = e.Extras[std::size_t(c)];
        x.Entry = in.i32();
        x.Spare = in.u32();
        x.TransferTime = readTime(in);
    }
    return e;
}

// The array registered under a stored number; a number outside the tables or naming nothing is an
// error, since the code working on a simulated station relies on its arrays.
template <typename T> T* boundArray(const std::array<T*, LinkTableSize + 1>& table, int number) {
    if (number < 1 || number > LinkTableSize || table[std::size_t(number)] == nullptr)
        throw FileFormatError("link table number names nothing");
    return table[std::size_t(number)];
}

template <typename T>
RecordArray<T>* readTrackArray(ByteReader& in, const std::array<RecordArray<T>*, LinkTableSize + 1>& table,
                               int& count) {
    // A count of 0 means the station has no such array; the writer then stores no table number, so
    // none is read.
    count = in.i32In(0, std::numeric_limits<std::int32_t>::max());
    if (count == 0)
        return nullptr;
    RecordArray<T>* array = boundArray(table, in.i32());
    // The file may use fewer records than the built-in array has, never more: 40 sections against
    // a 35-record array throw.
    if (count > array->count())
        throw FileFormatError("more records than the built-in array holds");
    return array;
}

void readSimulatedStationPart(ByteReader& in, const LinkTables& links, TStation& s) {
    // 0 stands for no dispatcher panel and leaves DispatcherPanel as it was; a nonzero number
    // takes the panel registered under it.
    const int panel = in.i32In(0, LinkTableSize);
    if (panel > 0)
        s.DispatcherPanel = links.DispatcherPanelTable[std::size_t(panel)];
    s.SignalBoxCount = in.u8AtMost(SignalBoxCapacity);
    if (s.SignalBoxCount > 0) {
        // Only the first box's number is stored, and the boxes are taken from consecutive numbers
        // first..first+count-1. With 3 boxes, `first` may be at most LinkTableSize - 2, so the
        // last box is at most LinkTableSize.
        const int first = in.i32In(1, LinkTableSize - s.SignalBoxCount + 1);
        for (int k = 1; k <= s.SignalBoxCount; ++k)
            s.SignalBoxPanels[std::size_t(k)] = boundArray(links.SignalBoxPanelTable, first - 1 + k);
    }
    s.TrackSections = readTrackArray(in, links.TrackSectionTable, s.TrackSectionCount);
    s.Switches = readTrackArray(in, links.SwitchTable, s.SwitchCount);
    s.Routes = readTrackArray(in, links.RouteTable, s.RouteCount);
    // The groups have to follow the track arrays, because TrackSectionCount bounds every cell.
    // Each row stores its own length, and a 0 cell closes a row the way the writer stores it.
    s.TrackGroupCount = in.u8AtMost(TrackGroupCapacity);
    for (int r = 1; r <= s.TrackGroupCount; ++r) {
        const int m = in.u8AtMost(TrackGroupRowLength);
        for (int p = 1; p <= m; ++p)
            s.TrackGroups[std::size_t(r)][std::size_t(p)] = in.i32In(0, s.TrackSectionCount);
    }
}

void readLinks(ByteReader& in, int count, PhoneLinkList& links) {
    for (int k = 1; k <= count; ++k)
        links[std::size_t(k)] = {TLinkState::Idle, in.i32()};
}

TStation readStation(ByteReader& in, const LinkTables& links) {
    TStation s;
    s.Nazev = in.text(StationNameCapacity);
    s.NazevZ = in.text(StationNameCapacity);
    s.NazevV = in.text(StationNameCapacity);
    s.ZkracenyNazev = in.text(StationNameCapacity);
    s.Zkratka = in.text(AbbreviationCapacity);
    s.Vypravci = in.text(DispatcherNameCapacity);
    s.VypravciMale = in.u8();
    s.UseVe = in.u8();
    s.UseZe = in.u8();
    s.ExitCount = in.u8AtMost(ExitCapacity);
    // Exits, like most lists here, are numbered from 1; ExitSide is either 0 or 1.
    for (std::size_t k = 1; k <= s.ExitCount; ++k) {
        s.ExitStation[k] = in.i32();
        s.ExitLine[k] = in.i32();
        s.ExitSide[k] = in.u8AtMost(1);
    }
    s.StationKind = in.code<TStationKind>();
    if (s.StationKind == TStationKind::Simulated)
        readSimulatedStationPart(in, links, s);
    else if (s.StationKind == TStationKind::Neighbour)
        s.Length = readMetres(in);
    else
        throw FileFormatError("unknown station kind");
    // The post-link count comes before a second copy of the station kind and two spare bytes; the
    // post links themselves follow after them.
    s.PhoneLinkCount = in.u8AtMost(PhoneLinkCapacity);
    readLinks(in, s.PhoneLinkCount, s.PhoneLinks);
    s.PostLinkCount = in.u8AtMost(PhoneLinkCapacity);
    if (in.code<TStationKind>() != s.StationKind)
        throw FileFormatError("station kind stored twice differently");
    // The writer stores these two bytes as zeros, and their value is not checked.
    in.raw(2);
    readLinks(in, s.PostLinkCount, s.PostLinks);
    s.MapPos = readPoint(in);
    s.MapPos2 = readPoint(in);
    // A station with no plan entries leaves PlanEntries unallocated, and widen leaves unallocated
    // lists alone.
    const int entries = in.i32In(0, EntryListCapacity);
    if (entries > 0)
        readRecords(entries, s.PlanEntries, [&] { return readEntry(in); });
    return s;
}

TBlockPost readBlockPost(ByteReader& in) {
    TBlockPost p;
    // The field order and text capacities match writeBlockPost exactly.
    p.Line = in.i32();
    p.SideStation[0] = in.u8();
    p.SideStation[1] = in.u8();
    p.SideSpare[0] = in.u8();
    p.SideSpare[1] = in.u8();
    p.Nazev = in.text(BlockPostNameCapacity);
    p.NazevZ = in.text(BlockPostNameCapacity);
    p.NazevV = in.text(BlockPostNameCapacity);
    p.ZkracenyNazev = in.text(BlockPostNameCapacity);
    p.Zkratka = in.text(BlockPostAbbreviationCapacity);
    p.Hlaskar = in.text(BlockPostNameCapacity);
    p.HlaskarMale = in.u8();
    p.UseVe = in.u8();
    p.UseZe = in.u8();
    p.Location = readMetres(in);
    p.PhoneLinkCount = in.u8AtMost(PhoneLinkCapacity);
    readLinks(in, p.PhoneLinkCount, p.PhoneLinks);
    p.MapPos = readPoint(in);
    p.MapPos2 = readPoint(in);
    return p;
}

TLine readLine(ByteReader& in) {
    TLine l;
    l.StopCount = in.u8AtMost(LineStopCapacity);
    for (std::size_t k = 1; k <= l.StopCount; ++k) {
        TLineStop& stop = l.Stops[k];
        stop.Umisteni = readMetres(in);
        stop.Nazev = in.text(40);
        stop.Zkratka = in.text(5);
        stop.DelkaNast = readMetres(in);
    }
    l.BlockPostCount = in.u8AtMost(LinePostCapacity);
    for (std::size_t k = 1; k <= l.BlockPostCount; ++k)
        l.Posts[k] = in.i32();
    l.ItemCount = in.u8AtMost(LineItemCapacity);
    for (std::size_t k = 1; k <= l.ItemCount; ++k) {
        l.Items[k].Value1 = in.i32();
        l.Items[k].Flag = in.u8();
        l.Items[k].Value2 = in.i32();
    }
    l.EndStation[0] = in.i32();
    l.EndStation[1] = in.i32();
    // The two block end indexes are present only for LineBlock lines.
    l.BlockKind = in.codeAtMost(TBlockKind::LineBlock);
    if (l.BlockKind == TBlockKind::LineBlock) {
        l.BlockEndIndex[0] = in.u8();
        l.BlockEndIndex[1] = in.u8();
    }
    l.Length = readMetres(in);
    l.EntrySection[0] = in.i32();
    l.EntrySection[1] = in.i32();
    // The matrices are stored only when the line has block posts. When they are, every cell of
    // every matrix is stored row by row, a count fixed by the PostMatrix type.
    if (l.BlockPostCount > 0)
        for (PostMatrix& matrix : l.PostMatrices)
            for (auto& row : matrix)
                for (std::uint8_t& cell : row)
                    cell = in.u8();
    return l;
}

// A counted list of records; an array is made only when the count is not 0. Arrays are read at their
// exact size; GiveRoomForEditing widens them once a file has been accepted.
template <typename T, typename ReadOne>
void readList(ByteReader& in, int limit, RecordArray<T>& array, ReadOne readOne) {
    const int count = in.i32In(0, limit);
    if (count > 0)
        readRecords(count, array, readOne);
}

template <typename T> void widen(RecordArray<T>& array, int capacity) {
    // Unallocated arrays (a count of 0 in the file) and arrays already wide enough are left as
    // they are. Otherwise the records move into a wider array with the same count: 12 trains read
    // at capacity 12 end at capacity MaxTimetableTrains, count still 12.
    if (!array.allocated() || array.capacity() >= capacity)
        return;
    RecordArray<T> wide(capacity);
    wide.setCount(array.count());
    for (int k = 1; k <= array.count(); ++k)
        wide[k] = std::move(array[k]);
    array = std::move(wide);
}

void widen(EntryList& list, int capacity) {
    if (!list.allocated() || list.capacity() >= capacity)
        return;
    EntryList wide(capacity);
    // The entries are added again in order, so the new list works out each train's first entry
    // again.
    for (int k = 1; k <= list.count(); ++k)
        wide.add(list[k]);
    list = std::move(wide);
}

} // namespace

// Call this after a file has been accepted. The stations are widened before their plan lists, so
// the lists widened are the ones that moved into the new station array.
void GiveRoomForEditing(NetworkModel& n) {
    widen(n.TimetableTrains, MaxTimetableTrains);
    widen(n.StationRecords, MaxStations);
    widen(n.BlockPostRecords, MaxBlockPosts);
    widen(n.LineRecords, MaxLines);
    for (int k = 1; k <= n.StationCount(); ++k)
        widen(n.StationRecords[k].PlanEntries, EntryListCapacity);
}

TimetableReadResult ReadTimetable(const QByteArray& bytes, const LinkTables& links, LoadedTimetable& out) {
    ByteReader in(bytes);
    try {
        // The header's length comes in a single byte in front of it.
        const int headerLength = in.u8();
        const QByteArray header = in.raw(headerLength);
        if (header.left(HeaderPrefixLength) != TimetableFileHeader.left(HeaderPrefixLength))
            return TimetableReadResult::NotTimetable;
        if (header.size() < TimetableFileHeader.size())
            throw FileFormatError("header without a version");
        // The version is the two digit pairs just after the prefix: "01" and "05" make 105. Only a
        // version above TimetableFileVersion is refused; older ones are read the same way.
        if (twoDigits(header, 29) * 100 + twoDigits(header, 32) > TimetableFileVersion)
            return TimetableReadResult::NewerVersion;

        // The parse fills a local object, so `out` changes only on success.
        LoadedTimetable loaded;
        loaded.TimetableName = in.text(TimetableNameCapacity);
        loaded.SimStartTime = readTime(in);
        NetworkModel& n = loaded.Network;
        readList(in, MaxTimetableTrains, n.TimetableTrains, [&] { return readTrain(in); });
        readList(in, MaxStations, n.StationRecords, [&] { return readStation(in, links); });
        readList(in, MaxBlockPosts, n.BlockPostRecords, [&] { return readBlockPost(in); });
        readList(in, MaxLines, n.LineRecords, [&] { return readLine(in); });
        // The file ends with its last line; bytes after it (a line end or an end-of-file mark that a copy
        // between machines leaves) are no part of the timetable and are not read.
        if (!TimetableReferencesValid(n))
            return TimetableReadResult::ReadError;
        out = std::move(loaded);
        return TimetableReadResult::Ok;
    } catch (const FileFormatError&) {
        return TimetableReadResult::ReadError;
    }
}
