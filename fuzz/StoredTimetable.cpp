/*
 * Compares a written network, record by record, with the one read back from its file and names the
 * first field that differs. FirstStoredDifference checks the name and start time, then hands each
 * of the four record lists to ListDifference with a per-record comparer. Each comparer walks the
 * fields through the STORED macro and checks counted arrays only up to their count. Doubles match
 * bit for bit; other fields are compared with ==.
 */
#include "StoredTimetable.h"

#include <bit>
#include <cstdint>

namespace {

bool Same(double a, double b) {
    // Bitwise, so a NaN matches a NaN of the same bits, while 0.0 and -0.0 differ.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <typename T> bool Same(const T& a, const T& b) {
    return a == b;
}

// The first `count` places from 1 of two arrays.
template <typename Array> bool SamePrefix(const Array& a, const Array& b, int count) {
    // Index 0 is never looked at, and a count of zero or less matches any two arrays.
    for (int k = 1; k <= count; ++k)
        if (!Same(a[std::size_t(k)], b[std::size_t(k)]))
            return false;
    return true;
}

std::string Named(const char* what, int index) {
    return std::string(what) + " " + std::to_string(index);
}

// Each compares one record and returns the first field that differs, or an empty text.
#define STORED(field)                                                                                        \
    if (!Same(a.field, b.field))                                                                             \
    return #field

std::string EntryDifference(const TTimetableEntry& a, const TTimetableEntry& b) {
    STORED(FromStation);
    STORED(ToStation);
    STORED(DesignatedTrack);
    STORED(PlanArrival);
    STORED(PlanDeparture);
    STORED(PassThrough);
    STORED(Train);
    STORED(TrainNumber);
    STORED(StopHere);
    STORED(TrackGroup);
    STORED(DwellSeconds);
    STORED(SpeedOnTime);
    STORED(SpeedLate);
    STORED(ExtraCount);
    // Runs after ExtraCount has matched, so b has as many connections. The text names the field as
    // written, "Extras[c].Entry", without the value of c.
    for (std::size_t c = 1; c <= a.ExtraCount; ++c) {
        STORED(Extras[c].Entry);
        STORED(Extras[c].Spare);
        STORED(Extras[c].TransferTime);
    }
    return {};
}

std::string StationDifference(const TStation& a, const TStation& b) {
    STORED(Nazev);
    STORED(NazevZ);
    STORED(NazevV);
    STORED(ZkracenyNazev);
    STORED(Zkratka);
    STORED(Vypravci);
    STORED(VypravciMale);
    STORED(UseVe);
    STORED(UseZe);
    STORED(ExitCount);
    // Exits are compared only up to the count, so slots past it may differ.
    if (!SamePrefix(a.ExitStation, b.ExitStation, a.ExitCount) ||
        !SamePrefix(a.ExitLine, b.ExitLine, a.ExitCount) || !SamePrefix(a.ExitSide, b.ExitSide, a.ExitCount))
        return "exits";
    STORED(StationKind);
    // The kind picks which fields are compared: a simulated station's panels, a neighbour's
    // length, and neither for any other kind.
    if (a.StationKind == TStationKind::Simulated) {
        STORED(DispatcherPanel);
        STORED(SignalBoxCount);
        if (!SamePrefix(a.SignalBoxPanels, b.SignalBoxPanels, a.SignalBoxCount))
            return "SignalBoxPanels";
        STORED(TrackSectionCount);
        STORED(SwitchCount);
        STORED(RouteCount);
        // These whole arrays are compared with ==, and only when the count is above zero.
        if (a.TrackSectionCount > 0)
            STORED(TrackSections);
        if (a.SwitchCount > 0)
            STORED(Switches);
        if (a.RouteCount > 0)
            STORED(Routes);
        STORED(TrackGroupCount);
        if (!SamePrefix(a.TrackGroups, b.TrackGroups, a.TrackGroupCount))
            return "TrackGroups";
    } else if (a.StationKind == TStationKind::Neighbour) {
        STORED(Length);
    }
    STORED(PhoneLinkCount);
    for (std::size_t k = 1; k <= a.PhoneLinkCount; ++k)
        STORED(PhoneLinks[k].Other);
    STORED(PostLinkCount);
    for (std::size_t k = 1; k <= a.PostLinkCount; ++k)
        STORED(PostLinks[k].Other);
    STORED(MapPos);
    STORED(MapPos2);
    // Checked before the loop, which indexes b by a's count.
    if (a.PlanEntryCount() != b.PlanEntryCount())
        return "PlanEntryCount";
    for (int k = 1; k <= a.PlanEntryCount(); ++k)
        if (const std::string field = EntryDifference(a.PlanEntries[k], b.PlanEntries[k]); !field.empty())
            return Named("entry", k) + " " + field;
    return {};
}

std::string TrainDifference(const TTrain& a, const TTrain& b) {
    STORED(CreationType);
    STORED(TrainNumber);
    STORED(BaseSpeed);
    STORED(HeadDir);
    STORED(TrainLength);
    STORED(Kind);
    STORED(ContinuesAs);
    STORED(StartStation);
    STORED(EndStation);
    // Creation types not listed compare no type-specific field.
    switch (a.CreationType) {
    case TCreationType::Normal:
        STORED(CancelTime);
        break;
    case TCreationType::Placed:
        STORED(HeadSection);
        STORED(PlaceTime);
        break;
    case TCreationType::Continuing:
        STORED(CancelTime);
        STORED(PrepTime);
        break;
    default:
        break;
    }
    STORED(RunsOnDemand);
    STORED(RunDays);
    STORED(Probability);
    return {};
}

std::string PostDifference(const TBlockPost& a, const TBlockPost& b) {
    STORED(Line);
    STORED(SideStation);
    STORED(SideSpare);
    STORED(Nazev);
    STORED(NazevZ);
    STORED(NazevV);
    STORED(ZkracenyNazev);
    STORED(Zkratka);
    STORED(Hlaskar);
    STORED(HlaskarMale);
    STORED(UseVe);
    STORED(UseZe);
    STORED(Location);
    STORED(PhoneLinkCount);
    for (std::size_t k = 1; k <= a.PhoneLinkCount; ++k)
        STORED(PhoneLinks[k].Other);
    STORED(MapPos);
    STORED(MapPos2);
    return {};
}

std::string LineDifference(const TLine& a, const TLine& b) {
    STORED(StopCount);
    for (std::size_t k = 1; k <= a.StopCount; ++k) {
        STORED(Stops[k].Umisteni);
        STORED(Stops[k].Nazev);
        STORED(Stops[k].Zkratka);
        STORED(Stops[k].DelkaNast);
    }
    STORED(BlockPostCount);
    if (!SamePrefix(a.Posts, b.Posts, a.BlockPostCount))
        return "Posts";
    STORED(ItemCount);
    for (std::size_t k = 1; k <= a.ItemCount; ++k) {
        STORED(Items[k].Value1);
        STORED(Items[k].Flag);
        STORED(Items[k].Value2);
    }
    STORED(EndStation);
    STORED(BlockKind);
    // BlockEndIndex is compared only for a line block, and PostMatrices only when the line has
    // posts.
    if (a.BlockKind == TBlockKind::LineBlock)
        STORED(BlockEndIndex);
    STORED(Length);
    STORED(EntrySection);
    if (a.BlockPostCount > 0)
        STORED(PostMatrices);
    return {};
}

#undef STORED

template <typename Record, typename Compare>
std::string ListDifference(const char* what, const RecordArray<Record>& a, int countA,
                           const RecordArray<Record>& b, int countB, Compare compare) {
    // A count mismatch gives a text such as "train count" before any record is compared, so the
    // loop never reads past b's count.
    if (countA != countB)
        return std::string(what) + " count";
    for (int k = 1; k <= countA; ++k)
        if (const std::string field = compare(a[k], b[k]); !field.empty())
            return Named(what, k) + " " + field;
    return {};
}

} // namespace

std::string FirstStoredDifference(const QString& name, double start, const NetworkModel& a,
                                  const LoadedTimetable& read) {
    if (name != read.TimetableName)
        return "TimetableName";
    // Compared bitwise, like every double here.
    if (!Same(start, read.SimStartTime))
        return "SimStartTime";
    const NetworkModel& b = read.Network;
    // All four lists are compared before the loop starts, because the initializer list is built
    // first. The loop then returns the first non-empty text in the order trains, stations, block
    // posts, lines.
    for (const std::string& difference : {
             ListDifference("train", a.TimetableTrains, a.TimetableTrainCount(), b.TimetableTrains,
                            b.TimetableTrainCount(), TrainDifference),
             ListDifference("station", a.StationRecords, a.StationCount(), b.StationRecords, b.StationCount(),
                            StationDifference),
             ListDifference("block post", a.BlockPostRecords, a.BlockPostCount(), b.BlockPostRecords,
                            b.BlockPostCount(), PostDifference),
             ListDifference("line", a.LineRecords, a.LineCount(), b.LineRecords, b.LineCount(),
                            LineDifference),
         })
        if (!difference.empty())
            return difference;
    return {};
}
