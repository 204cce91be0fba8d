/*
 * Builds a station record from its arguments and finds a station's exit towards another station.
 * AddStation first checks every list against its capacity. It then copies the texts cut to length,
 * the 0-based argument lists into the 1-based record arrays, and the plain fields. Both entry
 * lists get the same timetable entries.
 */
#include "simulator/network/StationRecords.h"

namespace {

// Rejects a list longer than its capacity with RecordIndexError; an empty list passes.
template <typename T> void requireAtMost(const std::vector<T>& list, int capacity, const char* what) {
    if (list.size() > std::size_t(capacity))
        throw RecordIndexError(std::string("too many ") + what);
}

} // namespace

int AddStation(RecordArray<TStation>& stations, const NewStation& a) {
    requireAtMost(a.ExitStations, ExitCapacity, "exits");
    requireAtMost(a.ExitLines, ExitCapacity, "exits");
    requireAtMost(a.ExitSides, ExitCapacity, "exits");
    requireAtMost(a.SignalBoxPanels, SignalBoxCapacity, "signal boxes");
    requireAtMost(a.Entries, EntryListCapacity, "entries");
    requireAtMost(a.PhoneLinks, PhoneLinkCapacity, "telephone links");
    requireAtMost(a.PostLinks, PhoneLinkCapacity, "block-post links");
    // The declared counts are checked apart from the list lengths, because they are copied as
    // given rather than taken from the lists; a count below its list's length still passes.
    if (a.ExitCount > ExitCapacity || a.SignalBoxCount > SignalBoxCapacity ||
        a.TrackGroupCount > TrackGroupCapacity)
        throw RecordIndexError("station count beyond its list");

    TStation s;
    s.Nazev = CutText(a.Nazev, StationNameCapacity);
    s.NazevV = CutText(a.NazevV, StationNameCapacity);
    s.NazevZ = CutText(a.NazevZ, StationNameCapacity);
    s.ZkracenyNazev = CutText(a.ZkracenyNazev, StationNameCapacity);
    s.Zkratka = CutText(a.Zkratka, AbbreviationCapacity);
    s.Vypravci = CutText(a.Vypravci, DispatcherNameCapacity);
    for (std::size_t j = 0; j < a.ExitStations.size(); ++j)
        s.ExitStation[j + 1] = a.ExitStations[j];
    for (std::size_t j = 0; j < a.ExitLines.size(); ++j)
        s.ExitLine[j + 1] = a.ExitLines[j];
    for (std::size_t j = 0; j < a.ExitSides.size(); ++j)
        s.ExitSide[j + 1] = a.ExitSides[j];
    for (std::size_t j = 0; j < a.SignalBoxPanels.size(); ++j)
        s.SignalBoxPanels[j + 1] = a.SignalBoxPanels[j];
    s.ExitCount = a.ExitCount;
    s.StationKind = a.StationKind;
    s.DispatcherPanel = a.DispatcherPanel;
    s.SignalBoxCount = a.SignalBoxCount;
    s.TrackSections = a.TrackSections;
    s.Switches = a.Switches;
    // Each list gets room for EntryListCapacity entries, and the check above keeps a.Entries
    // within that.
    s.Entries.allocate(EntryListCapacity);
    s.PlanEntries.allocate(EntryListCapacity);
    for (const TTimetableEntry& e : a.Entries) {
        s.Entries.add(e);
        s.PlanEntries.add(e);
    }
    for (std::size_t j = 0; j < a.PhoneLinks.size(); ++j)
        s.PhoneLinks[j + 1] = a.PhoneLinks[j];
    for (std::size_t j = 0; j < a.PostLinks.size(); ++j)
        s.PostLinks[j + 1] = a.PostLinks[j];
    s.TrackSectionCount = a.TrackSectionCount;
    s.SwitchCount = a.SwitchCount;
    s.Routes = a.Routes;
    // These link counts come from the list lengths, unlike the exit and signal-box counts.
    s.PhoneLinkCount = std::uint8_t(a.PhoneLinks.size());
    s.RouteCount = a.RouteCount;
    s.TrackGroupCount = a.TrackGroupCount;
    s.TrackGroups = a.TrackGroups;
    s.PostLinkCount = std::uint8_t(a.PostLinks.size());
    s.Length = a.Length;
    s.UseVe = a.UseVe;
    s.UseZe = a.UseZe;
    s.VypravciMale = a.VypravciMale;
    s.SpeakerVoice = a.SpeakerVoice;
    s.MapPos = a.MapPos;
    s.MapPos2 = a.MapPos + QPoint(3, 3);
    // The record is built in full before it is appended, so a throw from the checks leaves the
    // array unchanged.
    return stations.add(s);
}

std::uint8_t ExitTowards(const TStation& station, int other) {
    // Returns the first match: exits to stations 4, 7, 4 with other 4 give 1.
    for (int k = 1; k <= station.ExitCount && k <= ExitCapacity; ++k)
        if (station.ExitStation[std::size_t(k)] == other)
            return std::uint8_t(k);
    return 0;
}
