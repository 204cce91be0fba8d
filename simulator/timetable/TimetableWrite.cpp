/*
 * Serializes a network and its timetable into the byte layout that ReadTimetable parses. The
 * layout is a header length byte, the header, the name and the start time, then trains, stations,
 * block posts and lines, each as a count followed by its records. Panel and track-array pointers
 * are replaced by the numbers under which LinkTables registers them. Each writer has to keep the
 * exact field order and widths of its reader, because changing one side alone makes saved files
 * unreadable. Bytes collect in memory and are returned whole.
 */
#include "simulator/station/LinkTables.h"
#include "simulator/station/TrackModel.h"
#include "simulator/timetable/ByteStreams.h"
#include "simulator/timetable/TimetableFile.h"

namespace {

// The number under which a panel is registered; 0 when it is not.
template <typename T> int tableNumberOf(const std::array<T*, LinkTableSize + 1>& table, const T* panel) {
    if (panel == nullptr)
        return 0;
    // This is a linear search over 1..LinkTableSize; a panel that is not registered gives 0, the
    // same as a null one.
    for (int k = 1; k <= LinkTableSize; ++k)
        if (table[std::size_t(k)] == panel)
            return k;
    return 0;
}

// Record 1 of a built-in array carries the number it is registered under.
template <typename T> int tableNumberOf(const RecordArray<T>* array) {
    // A null array, or one with no records, gives 0.
    return array != nullptr && array->capacity() >= 1 ? (*array)[1].TableNumber : 0;
}

template <typename T> void writeTrackArray(ByteWriter& out, int count, const RecordArray<T>* array) {
    out.i32(count);
    // The table number follows only a nonzero count, matching readTrackArray.
    if (count > 0)
        out.i32(tableNumberOf(array));
}

void writePoint(ByteWriter& out, QPoint p) {
    out.i32(p.x());
    out.i32(p.y());
}

void writeTrain(ByteWriter& out, const TTrain& t) {
    out.code(t.CreationType);
    out.i32(t.TrainNumber);
    out.u8(t.BaseSpeed);
    out.u8(t.HeadDir);
    out.i32(t.TrainLength);
    out.u8(t.Kind);
    out.i32(t.ContinuesAs);
    out.i32(t.StartStation);
    out.i32(t.EndStation);
    // Which times follow depends on CreationType; any other code writes none of them.
    switch (t.CreationType) {
    case TCreationType::Normal:
        out.f64(t.CancelTime);
        break;
    case TCreationType::Placed:
        out.i32(t.HeadSection);
        out.f64(t.PlaceTime);
        break;
    case TCreationType::Continuing:
        out.f64(t.CancelTime);
        out.f64(t.PrepTime);
        break;
    default:
        break;
    }
    out.u8(t.RunsOnDemand);
    out.i32(t.RunDays);
    out.u8(t.Probability);
}

void writeEntry(ByteWriter& out, const TTimetableEntry& e) {
    out.i32(e.FromStation);
    out.i32(e.ToStation);
    out.i32(e.DesignatedTrack);
    out.f64(e.PlanArrival);
    out.f64(e.PlanDeparture);
    out.u8(e.PassThrough);
    out.i32(e.Train);
    out.i32(e.TrainNumber);
    out.u8(e.StopHere);
    out.u8(e.TrackGroup);
    out.i32(e.DwellSeconds);
    out.u8(e.SpeedOnTime);
    out.u8(e.SpeedLate);
    // ExtraCount is followed by that many connections, each written as i32, u32 and f64.
    out.u8(e.ExtraCount);
    for (int c = 1; c <= e.ExtraCount; ++c) {
        const TEntryConnection& x = e.Extras[std::size_t(c)];
        out.i32(x.Entry);
        out.u32(x.Spare);
        out.f64(x.TransferTime);
    }
}

void writeLinks(ByteWriter& out, const PhoneLinkList& links, int count) {
    for (int k = 1; k <= count; ++k)
        out.i32(links[std::size_t(k)].Other);
}

void writeSimulatedStationPart(ByteWriter& out, const TStation& s, const LinkTables& links) {
    out.i32(tableNumberOf(links.DispatcherPanelTable, s.DispatcherPanel));
    out.u8(s.SignalBoxCount);
    // Only the first box's number is written; the reader takes the others from the consecutive
    // numbers after it.
    if (s.SignalBoxCount > 0)
        out.i32(tableNumberOf(links.SignalBoxPanelTable, s.SignalBoxPanels[1]));
    writeTrackArray(out, s.TrackSectionCount, s.TrackSections);
    writeTrackArray(out, s.SwitchCount, s.Switches);
    writeTrackArray(out, s.RouteCount, s.Routes);
    out.u8(s.TrackGroupCount);
    for (std::size_t r = 1; r <= s.TrackGroupCount; ++r) {
        // A row is stored up to and with its closing 0, or whole when it has none.
        const TrackGroupRow& row = s.TrackGroups[r];
        // A row 5, 8, 0, … gives m = 3 and writes 5, 8, 0; a row with no 0 writes all
        // TrackGroupRowLength cells.
        int m = TrackGroupRowLength;
        for (int p = 1; p <= TrackGroupRowLength; ++p)
            if (row[std::size_t(p)] == 0) {
                m = p;
                break;
            }
        out.u8(std::uint8_t(m));
        for (int p = 1; p <= m; ++p)
            out.i32(row[std::size_t(p)]);
    }
}

void writeStation(ByteWriter& out, const TStation& s, const LinkTables& links) {
    out.text(s.Nazev, StationNameCapacity);
    out.text(s.NazevZ, StationNameCapacity);
    out.text(s.NazevV, StationNameCapacity);
    out.text(s.ZkracenyNazev, StationNameCapacity);
    out.text(s.Zkratka, AbbreviationCapacity);
    out.text(s.Vypravci, DispatcherNameCapacity);
    out.u8(s.VypravciMale);
    out.u8(s.UseVe);
    out.u8(s.UseZe);
    out.u8(s.ExitCount);
    for (std::size_t k = 1; k <= s.ExitCount; ++k) {
        out.i32(s.ExitStation[k]);
        out.i32(s.ExitLine[k]);
        out.u8(s.ExitSide[k]);
    }
    out.code(s.StationKind);
    // A kind other than Simulated or Neighbour writes no middle part.
    if (s.StationKind == TStationKind::Simulated)
        writeSimulatedStationPart(out, s, links);
    else if (s.StationKind == TStationKind::Neighbour)
        out.i32(s.Length);
    out.u8(s.PhoneLinkCount);
    writeLinks(out, s.PhoneLinks, s.PhoneLinkCount);
    out.u8(s.PostLinkCount);
    // The kind is repeated and followed by two zero bytes; readStation checks that the repeat
    // matches and skips the two bytes.
    out.code(s.StationKind);
    out.u8(0);
    out.u8(0);
    writeLinks(out, s.PostLinks, s.PostLinkCount);
    writePoint(out, s.MapPos);
    writePoint(out, s.MapPos2);
    // Entries are written from 1 up to PlanEntryCount; with no entries, only the 0 count is
    // written.
    out.i32(s.PlanEntryCount());
    for (int k = 1; k <= s.PlanEntryCount(); ++k)
        writeEntry(out, s.PlanEntries[k]);
}

void writeBlockPost(ByteWriter& out, const TBlockPost& p) {
    out.i32(p.Line);
    out.u8(p.SideStation[0]);
    out.u8(p.SideStation[1]);
    out.u8(p.SideSpare[0]);
    out.u8(p.SideSpare[1]);
    out.text(p.Nazev, BlockPostNameCapacity);
    out.text(p.NazevZ, BlockPostNameCapacity);
    out.text(p.NazevV, BlockPostNameCapacity);
    out.text(p.ZkracenyNazev, BlockPostNameCapacity);
    out.text(p.Zkratka, BlockPostAbbreviationCapacity);
    out.text(p.Hlaskar, BlockPostNameCapacity);
    out.u8(p.HlaskarMale);
    out.u8(p.UseVe);
    out.u8(p.UseZe);
    out.i32(p.Location);
    out.u8(p.PhoneLinkCount);
    writeLinks(out, p.PhoneLinks, p.PhoneLinkCount);
    writePoint(out, p.MapPos);
    writePoint(out, p.MapPos2);
}

void writeLine(ByteWriter& out, const TLine& l) {
    out.u8(l.StopCount);
    for (std::size_t k = 1; k <= l.StopCount; ++k) {
        out.i32(l.Stops[k].Umisteni);
        out.text(l.Stops[k].Nazev, 40);
        out.text(l.Stops[k].Zkratka, 5);
        out.i32(l.Stops[k].DelkaNast);
    }
    out.u8(l.BlockPostCount);
    for (std::size_t k = 1; k <= l.BlockPostCount; ++k)
        out.i32(l.Posts[k]);
    out.u8(l.ItemCount);
    for (std::size_t k = 1; k <= l.ItemCount; ++k) {
        out.i32(l.Items[k].Value1);
        out.u8(l.Items[k].Flag);
        out.i32(l.Items[k].Value2);
    }
    out.i32(l.EndStation[0]);
    out.i32(l.EndStation[1]);
    out.code(l.BlockKind);
    if (l.BlockKind == TBlockKind::LineBlock) {
        out.u8(l.BlockEndIndex[0]);
        out.u8(l.BlockEndIndex[1]);
    }
    out.i32(l.Length);
    out.i32(l.EntrySection[0]);
    out.i32(l.EntrySection[1]);
    // The matrices are written only when the line has block posts, the same condition the reader
    // uses.
    if (l.BlockPostCount > 0)
        for (const PostMatrix& matrix : l.PostMatrices)
            for (const auto& row : matrix)
                for (std::uint8_t cell : row)
                    out.u8(cell);
}

template <typename T, typename WriteOne>
void writeList(ByteWriter& out, const RecordArray<T>& array, WriteOne writeOne) {
    // The count comes first, then records 1..count, so an empty list is just a 0.
    out.i32(array.count());
    for (int k = 1; k <= array.count(); ++k)
        writeOne(array[k]);
}

} // namespace

QByteArray WriteTimetable(const QString& timetableName, double simStartTime, const NetworkModel& n,
                          const LinkTables& links) {
    ByteWriter out;
    // The current TimetableFileHeader is always written, so a saved file carries this program's
    // version.
    out.u8(std::uint8_t(TimetableFileHeader.size()));
    out.raw(TimetableFileHeader);
    out.text(timetableName, TimetableNameCapacity);
    out.f64(simStartTime);
    writeList(out, n.TimetableTrains, [&](const TTrain& t) { writeTrain(out, t); });
    writeList(out, n.StationRecords, [&](const TStation& s) { writeStation(out, s, links); });
    writeList(out, n.BlockPostRecords, [&](const TBlockPost& p) { writeBlockPost(out, p); });
    writeList(out, n.LineRecords, [&](const TLine& l) { writeLine(out, l); });
    return out.bytes();
}
