/*
 * Builds the top bar's line and station captions in two stages. The InputsOf functions gather from
 * SimState the values a caption depends on, and the Caption functions format those values as text.
 * The tick compares fresh inputs with the last ones shown, so formatting runs only on a change.
 * Record numbers that name no record read as default-constructed empty records.
 */
#include "simulator/traffic/TopBarLabels.h"

#include "simulator/app/SimState.h"

#include <algorithm>

namespace {

// Numbers read from a timetable file may name no record; such a reference reads as an empty record.
const TStation& stationOrEmpty(const SimState& state, int index) {
    // One default-constructed record, made once and shared by every call that falls back to it.
    static const TStation empty;
    return state.StationRecords.valid(index) ? state.StationRecords[index] : empty;
}

const TBlockPost& postOrEmpty(const SimState& state, int index) {
    static const TBlockPost empty;
    return state.BlockPostRecords.valid(index) ? state.BlockPostRecords[index] : empty;
}

QString flag(bool set, const char* yes, const char* no) {
    return QString::fromLatin1(set ? yes : no);
}

// A neighbour's exit signal towards the line; only its first two exits are looked at.
LineLabelInputs::End lineEnd(const TStation& station, int line) {
    LineLabelInputs::End end{station.Zkratka};
    if (station.StationKind == TStationKind::Neighbour) {
        // Exit 1 is used when its line matches; any other case, even no match at all, uses exit 2.
        // Ends that are not neighbours keep the End's default exitSignalClear.
        const int exit = station.ExitLine[1] == line ? 1 : 2;
        end.exitSignalClear = station.ExitSignalClear[std::size_t(exit)] != 0 ? 1 : 0;
    }
    return end;
}

QString exitSignal(const LineLabelInputs::End& end) {
    // A negative value adds no signal text; otherwise "|V" means clear and "|S" means stop.
    return end.exitSignalClear < 0 ? QString() : flag(end.exitSignalClear != 0, "|V", "|S");
}

// The link number picks the PhoneLinks entry whose state is shown: 1 for the station itself, 2 for
// its neighbour.
StationLabelInputs::Side stationSide(const TStation& station, int link) {
    return {station.Zkratka,
            station.CallActive,
            station.MessageDelivered,
            station.ActiveLink,
            CodeValue(station.PhoneLinks[std::size_t(link)].State),
            CodeValue(station.MsgKind)};
}

} // namespace

LineLabelInputs LineLabelInputsOf(const SimState& state, int line) {
    const TLine& l = state.LineRecords[line];
    LineLabelInputs inputs;
    inputs.end1 = lineEnd(stationOrEmpty(state, l.EndStation[1]), line);
    inputs.end0 = lineEnd(stationOrEmpty(state, l.EndStation[0]), line);
    inputs.directionLock = l.DirectionLock;
    inputs.postCount = std::min<int>(l.BlockPostCount, LinePostCapacity);
    // Posts are copied in reverse order, so with three posts Posts[3], [2] and [1] go to posts[0],
    // [1] and [2], and the caption reads from end1 towards end0.
    for (int k = inputs.postCount, shown = 0; k >= 1; --k, ++shown) {
        const TBlockPost& post = postOrEmpty(state, l.Posts[std::size_t(k)]);
        inputs.posts[std::size_t(shown)] = {post.Zkratka, post.SegmentOccupied, post.SignalClear};
    }
    return inputs;
}

StationLabelInputs StationLabelInputsOf(const SimState& state, int station) {
    const TStation& s = stationOrEmpty(state, station);
    // The neighbour side is the station on exit 1, and it reports its second phone link.
    return {stationSide(s, 1), stationSide(stationOrEmpty(state, s.ExitStation[1]), 2)};
}

// For example, end1 "A" clear, no direction locks, one free post "P" at stop and end0 "B" at stop
// give "A|V|--|S|P|S|--|S|B". Each post's index-1 values come before its abbreviation and its
// index-0 values after it.
QString LineLabelCaption(const LineLabelInputs& inputs) {
    QString text = inputs.end1.abbreviation;
    text += exitSignal(inputs.end1);
    text += flag(inputs.directionLock[1] != 0, "|X", "|-");
    for (int k = 0; k < inputs.postCount; ++k) {
        const LineLabelInputs::Post& post = inputs.posts[std::size_t(k)];
        text += flag(post.segmentOccupied[1] != 0, "X", "-");
        text += flag(post.signalClear[1] != 0, "|V", "|S");
        text += u'|' + post.abbreviation;
        text += flag(post.signalClear[0] != 0, "|V", "|S");
        text += flag(post.segmentOccupied[0] != 0, "|X", "|-");
    }
    text += flag(inputs.directionLock[0] != 0, "X", "-");
    text += exitSignal(inputs.end0);
    text += u'|' + inputs.end0.abbreviation;
    return text;
}

QString LineLabelCaption(const SimState& state, int line) {
    return LineLabelCaption(LineLabelInputsOf(state, line));
}

// The neighbour's fields mirror the station's in reverse order around the '-'. An upper-case
// letter means the flag is set.
QString StationLabelCaption(const StationLabelInputs& inputs) {
    const StationLabelInputs::Side& s = inputs.station;
    const StationLabelInputs::Side& n = inputs.neighbour;
    QString text = s.abbreviation + u'|';
    text += flag(s.callActive != 0, "V", "v");
    text += flag(s.messageDelivered != 0, "S|", "s|");
    text += QString::number(s.activeLink) + u'|';
    text += QString::number(s.linkState) + u'|';
    text += QString::number(s.messageKind) + u'-';
    text += QString::number(n.messageKind) + u'|';
    text += QString::number(n.linkState) + u'|';
    text += QString::number(n.activeLink) + u'|';
    text += flag(n.messageDelivered != 0, "S", "s");
    text += flag(n.callActive != 0, "V|", "v|");
    text += n.abbreviation;
    return text;
}

QString StationLabelCaption(const SimState& state, int station) {
    return StationLabelCaption(StationLabelInputsOf(state, station));
}
