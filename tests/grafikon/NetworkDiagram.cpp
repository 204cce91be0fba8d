/*
 * Builds a synthetic diagram document of a given size with no randomness, so every call with the
 * same counts gives the same document. The stations come first, with their kms and kinds; then
 * each train gets a category, flags, a stretch, a direction, a start minute and its stops.
 * Everything is taken from loop indices by modular arithmetic.
 */
#include "NetworkDiagram.h"

#include "common/TimeOfDay.h"

#include <algorithm>

using namespace grafikon;

DiagramDocument NetworkDiagram(int stations, int trains, int shortestRun, int longestRun) {
    DiagramContent content;
    for (int i = 1; i <= stations; ++i) {
        // The km runs 1, 3, 7, 9, 13, and so on: alternate gaps of 2 and 4, always rising.
        content.Stations.push_back({QStringLiteral("Stanice %1").arg(i), 3 * (i - 1) + i % 2, nullptr});
        auto kind = std::make_shared<TGraphStationKind>();
        kind->StationNo = i;
        (i % 3 == 1 ? kind->Dopravna : kind->Zastavka) = 1;
        content.StationKinds.push_back(kind);
    }
    const char* categories[] = {"Os ", "R ", "Mn ", "EC ", "Sp ", "Pn ", "Ex "};
    for (int t = 0; t < trains; ++t) {
        TGraphTrain train;
        train.Number = QString::fromLatin1(categories[t % 7]) + QString::number(10000 + t);
        train.Cancelling = t % 29 == 0;
        train.OnDemand = t % 31 == 0;
        // The length cycles from shortestRun to longestRun and is capped at the station count. For
        // example, with 30 to 60, train 31 runs 30 stations again. longestRun must not be less
        // than shortestRun.
        const int length = std::min(shortestRun + t % (longestRun - shortestRun + 1), stations);
        // Starts are spread in steps of 37 over the stations where a full stretch still fits; the
        // divisor is kept at least one.
        const int first = (t * 37) % std::max(stations - length + 1, 1) + 1;
        const bool up = t % 2 == 0;
        const auto station = [&](int k) { return up ? first + k : first + length - 1 - k; };
        // The integer division spreads the start minutes over 0 to 1299 before they are turned
        // into a time.
        double time = (t * 1300 / std::max(trains, 1)) * OneMinute;
        train.StartPoint = station(0);
        train.StartTime = time;
        train.StartDelay = t % 11 == 0 ? 4 : 0;
        for (int k = 1; k < length; ++k) {
            time += (2 + (t + k) % 3) * OneMinute;
            const std::int32_t point = station(k);
            // Every fifth train gets delays of -1, 0, 1, 2 in turn.
            const std::int32_t delay = t % 5 == 0 ? k % 4 - 1 : 0;
            train.Stops.push_back({point, time, delay});
            // Traffic points get a second stop a minute later as the departure, but not at the
            // last station of the run.
            if (point % 3 == 1 && k + 1 < length) {
                time += OneMinute;
                train.Stops.push_back({point, time, delay});
            }
        }
        content.Trains.push_back(std::move(train));
    }
    return DiagramDocument(std::move(content));
}
