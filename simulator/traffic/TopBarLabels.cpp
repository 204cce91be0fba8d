#include "simulator/traffic/TopBarLabels.h"

#include "simulator/app/SimState.h"

#include <algorithm>

namespace {

// Numbers read from a timetable file may name no record; such a reference reads as an empty record.
const TStation& stationOrEmpty(const SimState& state, int index) {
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
QString exitSignal(const TStation& station, int line) {
    if (station.StationKind != TStationKind::Neighbour)
        return {};
    const int exit = station.ExitLine[1] == line ? 1 : 2;
    return flag(station.ExitSignalClear[std::size_t(exit)] != 0, "|V", "|S");
}

} // namespace

QString LineLabelCaption(const SimState& state, int line) {
    const TLine& l = state.LineRecords[line];
    const TStation& end1 = stationOrEmpty(state, l.EndStation[1]);
    const TStation& end0 = stationOrEmpty(state, l.EndStation[0]);
    QString text = end1.Zkratka;
    text += exitSignal(end1, line);
    text += flag(l.DirectionLock[1] != 0, "|X", "|-");
    const int posts = std::min<int>(l.BlockPostCount, LinePostCapacity);
    for (int k = posts; k >= 1; --k) {
        const TBlockPost& post = postOrEmpty(state, l.Posts[std::size_t(k)]);
        text += flag(post.SegmentOccupied[1] != 0, "X", "-");
        text += flag(post.SignalClear[1] != 0, "|V", "|S");
        text += u'|' + post.Zkratka;
        text += flag(post.SignalClear[0] != 0, "|V", "|S");
        text += flag(post.SegmentOccupied[0] != 0, "|X", "|-");
    }
    text += flag(l.DirectionLock[0] != 0, "X", "-");
    text += exitSignal(end0, line);
    text += u'|' + end0.Zkratka;
    return text;
}

QString StationLabelCaption(const SimState& state, int station) {
    const TStation& s = stationOrEmpty(state, station);
    const TStation& n = stationOrEmpty(state, s.ExitStation[1]);
    QString text = s.Zkratka + u'|';
    text += flag(s.CallActive != 0, "V", "v");
    text += flag(s.MessageDelivered != 0, "S|", "s|");
    text += QString::number(s.ActiveLink) + u'|';
    text += QString::number(CodeValue(s.PhoneLinks[1].State)) + u'|';
    text += QString::number(CodeValue(s.MsgKind)) + u'-';
    text += QString::number(CodeValue(n.MsgKind)) + u'|';
    text += QString::number(CodeValue(n.PhoneLinks[2].State)) + u'|';
    text += QString::number(n.ActiveLink) + u'|';
    text += flag(n.MessageDelivered != 0, "S", "s");
    text += flag(n.CallActive != 0, "V|", "v|");
    text += n.Zkratka;
    return text;
}
