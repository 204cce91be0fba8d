/*
 * Builds a line's label from its end stations' short names and its posts' abbreviations.
 */
#include "simulator/network/LineLabel.h"

#include "simulator/network/NetworkModel.h"

#include <algorithm>

QString LineLabel(const NetworkModel& network, int line) {
    // An invalid line number gives an empty label.
    if (!network.LineRecords.valid(line))
        return {};
    const TLine& l = network.LineRecords[line];
    const auto shortName = [&network](int station) {
        return network.StationRecords.valid(station) ? network.StationRecords[station].ZkracenyNazev
                                                     : QString();
    };
    // An invalid end station gives an empty name but keeps its hyphen, so ends A and B with posts
    // X and Y give "A-X-Y-B", and a missing A gives "-X-Y-B".
    QString label = shortName(l.EndStation[0]) + u'-';
    // The post count is clamped to the list's room, and invalid posts are skipped together with
    // their hyphen.
    for (int k = 1; k <= std::min<int>(l.BlockPostCount, LinePostCapacity); ++k) {
        const int post = l.Posts[std::size_t(k)];
        if (network.BlockPostRecords.valid(post))
            label += network.BlockPostRecords[post].Zkratka + u'-';
    }
    return label + shortName(l.EndStation[1]);
}
