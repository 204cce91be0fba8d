/*
 * Checks each line of a network for setup faults and returns one message per fault. NetworkFaults
 * walks the lines in order through lineFaults, which adds its texts in a fixed order: extra block
 * posts, posts on a line that is not telephone-only, posts outside the line, a line shorter than
 * its longest planned train, and block-end indices that point to the wrong neighbour. Block ends
 * come from the dispatcher panel of the line's end station. When there is no such panel, a block
 * end cannot be checked and counts as fitting.
 */
#include "simulator/timetable/NetworkFaults.h"

#include "simulator/app/BoxTexts.h"
#include "simulator/network/LineLabel.h"
#include "simulator/network/NetworkModel.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelTables.h"

#include <algorithm>

namespace {

// Gives null for an invalid station or a station with no panel. BlockEndFits treats null as
// fitting, and BlockEndTowardsOtherEnd turns it into 0.
const RecordArray<TBlockEnd>* panelBlockEnds(const NetworkModel& network, int station) {
    if (!network.StationRecords.valid(station))
        return nullptr;
    const TDispatcherPanel* panel = network.StationRecords[station].DispatcherPanel;
    return panel != nullptr ? panel->BlockEnds : nullptr;
}

QString stationName(const NetworkModel& network, int station) {
    return NameInBox(
        network.StationRecords.valid(station) ? network.StationRecords[station].Nazev : QString(), station);
}

QString postName(const NetworkModel& network, int post) {
    return NameInBox(network.BlockPostRecords.valid(post) ? network.BlockPostRecords[post].Nazev : QString(),
                     post);
}

QString trainLabel(const TTrain& t) {
    // A kind outside 1..TrainKindCount gives an empty name, so the label starts with the space.
    const QString kind = t.Kind >= 1 && t.Kind <= TrainKindCount ? TrainKindNames[t.Kind] : QString();
    return kind + u' ' + QString::number(t.TrainNumber);
}

// The faults of one line, in the order the box names them.
void lineFaults(const NetworkModel& network, int line, QStringList& faults) {
    const TLine& l = network.LineRecords[line];
    const QString label = LineLabel(network, line);
    // The count is clamped so that indexing Posts stays within its storage.
    const int posts = std::min<int>(l.BlockPostCount, LinePostCapacity);
    // Each post after the first gives one fault that names the first post. Three posts give two
    // faults.
    for (int k = 2; k <= posts; ++k)
        faults << SecondBlockPostText.arg(label, postName(network, l.Posts[1]),
                                          postName(network, l.Posts[std::size_t(k)]));
    for (int k = 1; k <= posts; ++k) {
        const int post = l.Posts[std::size_t(k)];
        // Post numbers that are not valid skip the checks below, though the loop above has already
        // named them.
        if (!network.BlockPostRecords.valid(post))
            continue;
        if (l.BlockKind != TBlockKind::TelephoneOnly)
            faults << PostOnLineBlockText.arg(label, postName(network, post));
        const int location = network.BlockPostRecords[post].Location;
        // A post must lie strictly inside the line. For Length 5000 the positions allowed are
        // 1..4999, which is why Length - 1 is passed to the text.
        if (!PostLiesOnLine(location, l.Length))
            faults << PostOffTheLineText.arg(postName(network, post), QString::number(location), label,
                                             QString::number(l.Length), QString::number(l.Length - 1));
    }
    // The check uses the planned timetable. The comparison is strict, so a train exactly as long
    // as the line passes.
    if (const TTrain* t = LongestTrainOver(network, line, false); t != nullptr && l.Length < t->TrainLength)
        faults << LineShorterThanTrainText.arg(label, QString::number(l.Length), trainLabel(*t),
                                               QString::number(t->TrainLength));
    for (int end = 0; end < 2; ++end) {
        const int index = l.BlockEndIndex[std::size_t(end)];
        // An index of 0 always fits. The text offers the first block end that points to the other
        // station, or 0 when there is none.
        if (!BlockEndFits(network, line, end, index))
            faults << WrongBlockEndText.arg(label, stationName(network, l.EndStation[std::size_t(end)]),
                                            QString::number(index), QString::number(end),
                                            QString::number(BlockEndTowardsOtherEnd(network, line, end)));
    }
}

} // namespace

const TTrain* LongestTrainOver(const NetworkModel& network, int line, bool live) {
    if (!network.LineRecords.valid(line))
        return nullptr;
    const TLine& l = network.LineRecords[line];
    const RecordArray<TTrain>& trains = live ? network.LiveTrains : network.TimetableTrains;
    const TTrain* longest = nullptr;
    // Both directions count: entries at each end that leave towards the other end.
    for (int e = 0; e < 2; ++e) {
        const int from = l.EndStation[std::size_t(e)];
        if (!network.StationRecords.valid(from))
            continue;
        const TStation& st = network.StationRecords[from];
        const EntryList& entries = live ? st.Entries : st.PlanEntries;
        for (int k = 1; k <= entries.count(); ++k) {
            const TTimetableEntry& entry = entries[k];
            // Entries whose train number is not valid in the chosen array are skipped.
            if (entry.ToStation != l.EndStation[std::size_t(1 - e)] || !trains.valid(entry.Train))
                continue;
            const TTrain& t = trains[entry.Train];
            // The strict comparison keeps the first of trains with equal length.
            if (longest == nullptr || t.TrainLength > longest->TrainLength)
                longest = &t;
        }
    }
    return longest;
}

int BlockEndTowardsOtherEnd(const NetworkModel& network, int line, int end) {
    if (!network.LineRecords.valid(line))
        return 0;
    const TLine& l = network.LineRecords[line];
    const RecordArray<TBlockEnd>* ends = panelBlockEnds(network, l.EndStation[std::size_t(end)]);
    if (ends == nullptr)
        return 0;
    // Numbering starts at 1 and the first match wins, so 0 can only mean none was found.
    for (int k = 1; k <= ends->count(); ++k)
        if ((*ends)[k].NeighbourStation == l.EndStation[std::size_t(1 - end)])
            return k;
    return 0;
}

bool BlockEndFits(const NetworkModel& network, int line, int end, int index) {
    if (!network.LineRecords.valid(line) || index == 0)
        return true;
    const TLine& l = network.LineRecords[line];
    const RecordArray<TBlockEnd>* ends = panelBlockEnds(network, l.EndStation[std::size_t(end)]);
    return ends == nullptr ||
           (ends->valid(index) && (*ends)[index].NeighbourStation == l.EndStation[std::size_t(1 - end)]);
}

// Both limits are excluded, so a post at 0 or at the line's length lies off the line.
bool PostLiesOnLine(int location, int length) {
    return location > 0 && location < length;
}

QStringList NetworkFaults(const NetworkModel& network) {
    QStringList faults;
    for (int line = 1; line <= network.LineCount(); ++line)
        lineFaults(network, line, faults);
    return faults;
}
