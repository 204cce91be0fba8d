/*
 * Builds and queries a grid index of the diagram over minutes of the day and kilometres.
 * BuildDiagramIndex sets the grid from the grain, the stations' kilometre span and the number of
 * parts. It then files each path segment under the cells its box covers, or in longSegments_ when
 * that is more than 64 cells, and each time label and train label under the one cell of its place.
 * The queries map an area to a range of cells and gather what those cells hold. An index that is
 * not built finds nothing, and CurrentIndex rebuilds the index once it has been emptied.
 */
#include "grafikon/model/DiagramIndex.h"

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PathLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grafikon {

namespace {

constexpr int MinutesPerDay = 1440;
constexpr int MostRows = 1024;
// A segment touching more cells (one across midnight spans the day) is kept once, in a list of its own.
constexpr int MostCellsPerSegment = 64;

// A point of a path as the index keeps it.
struct IndexPoint {
    bool known;
    int minute;
    double km;
};

IndexPoint PointAt(const DiagramDocument& doc, std::int32_t point, double time) {
    const auto km = PathPointKm(doc, point);
    return {km.has_value(), MinutesOfDay(time), double(km.value_or(0))};
}

} // namespace

int DiagramIndex::columnOf(int minute) const {
    // With 30 minutes a column, minute 1439 gives column 47. Minutes outside the day clamp to the
    // edge columns.
    return std::clamp(minute / minutesPerColumn_, 0, columns_ - 1);
}

int DiagramIndex::rowOf(double km) const {
    // Kilometres beyond the stations' (labels, bare kilometres) fall into the edge rows.
    const double row = std::floor((km - lowKm_) / kmPerRow_);
    return int(std::clamp(row, 0.0, double(rows_ - 1)));
}

DiagramIndex::CellRange DiagramIndex::cellsOf(const IndexArea& area) const {
    return {columnOf(area.firstMinute), columnOf(area.lastMinute), rowOf(area.lowKm), rowOf(area.highKm)};
}

std::vector<PathStretch> DiagramIndex::paths(const IndexArea& area) const {
    std::vector<PathStretch> found;
    // A reversed area, or a NaN kilometre that fails the comparison, finds nothing.
    if (!built_ || area.firstMinute > area.lastMinute || !(area.lowKm <= area.highKm))
        return found;
    // Each train's stretches from the cells met into one, found in one pass over them.
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    // first and last are indexed by train number, so every stretch kept must name a train below
    // trains_. This holds because both come from the same document.
    std::vector<std::uint32_t> first(trains_, none);
    std::vector<std::uint32_t> last(trains_, 0);
    std::vector<std::uint32_t> trains;
    const auto take = [&](const PathStretch& s) {
        // A train is listed once, when its first stretch is met; later stretches only widen its
        // range.
        if (first[s.train] == none)
            trains.push_back(s.train);
        first[s.train] = std::min(first[s.train], s.first);
        last[s.train] = std::max(last[s.train], s.last);
    };
    const CellRange cells = cellsOf(area);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
            for (const PathStretch& s : pathCells_[size_t(row) * size_t(columns_) + size_t(column)])
                take(s);
    // Long segments are tested by their own box rather than by cells, so each one is met at most
    // once per query.
    for (const LongSegment& s : longSegments_)
        if (s.firstMinute <= area.lastMinute && s.lastMinute >= area.firstMinute && s.lowKm <= area.highKm &&
            s.highKm >= area.lowKm)
            take(s.segment);
    // Sorted into train order, as paths promises. A merged range may include segments in between
    // that reach no part of the area.
    std::sort(trains.begin(), trains.end());
    found.reserve(trains.size());
    for (std::uint32_t train : trains)
        found.push_back({train, first[train], last[train]});
    return found;
}

std::vector<std::uint32_t> DiagramIndex::pointsIn(const std::vector<std::vector<std::uint32_t>>& cells,
                                                  const IndexArea& area) const {
    std::vector<std::uint32_t> found;
    if (!built_ || area.firstMinute > area.lastMinute || !(area.lowKm <= area.highKm))
        return found;
    const CellRange range = cellsOf(area);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const auto& cell = cells[size_t(row) * size_t(columns_) + size_t(column)];
            found.insert(found.end(), cell.begin(), cell.end());
        }
    // Each label sits in exactly one cell, so sorting the cells' contents gives ascending
    // positions without repeats.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::uint32_t> DiagramIndex::minuteDigits(const IndexArea& area) const {
    return pointsIn(digitCells_, area);
}

std::vector<std::uint32_t> DiagramIndex::trainLabels(const IndexArea& area) const {
    return pointsIn(labelCells_, area);
}

DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain) {
    DiagramIndex index;
    index.built_ = true;
    index.trains_ = std::uint32_t(doc.Trains.size());
    // FineGrain's 30 minutes give 48 columns; WholeGrain's 1440 give one.
    index.minutesPerColumn_ = std::clamp(grain.minutesPerColumn, 1, MinutesPerDay);
    index.columns_ = (MinutesPerDay + index.minutesPerColumn_ - 1) / index.minutesPerColumn_;
    // The rows span the stations; what lies beyond them is kept in the edge rows.
    double low = 0.0;
    double high = 0.0;
    if (!doc.Stations.empty()) {
        const auto [lowest, highest] =
            std::minmax_element(doc.Stations.begin(), doc.Stations.end(),
                                [](const TGraphStation& a, const TGraphStation& b) { return a.Km < b.Km; });
        low = lowest->Km;
        high = highest->Km;
    }
    // No more rows than give each cell a part on the average: a small diagram on a long line (or a line
    // with a kilometre typed wrong) keeps few cells.
    size_t parts = doc.TimeLabels.size() + doc.TrainLabels.size();
    for (const TGraphTrain& train : doc.Trains)
        parts += train.Stops.size();
    // For example, 600 parts over 48 columns allow 12 rows. Fewer parts than columns still allow
    // one row.
    const double mostRows = double(std::clamp(parts / size_t(index.columns_), size_t(1), size_t(MostRows)));
    // Stations from km 0 to 200 at 8 km a row would want ceil(201 / 8) = 26 rows. Capped at 12,
    // each row is widened below to 201 / 12 = 16.75 km, so the rows still span the stations. An
    // infinite grain gives 0 rows, which is clamped to 1.
    index.rows_ = int(std::clamp(std::ceil((high - low + 1) / grain.kmPerRow), 1.0, mostRows));
    index.lowKm_ = low;
    index.kmPerRow_ = std::max(grain.kmPerRow, (high - low + 1) / index.rows_);
    const size_t cellCount = size_t(index.columns_) * size_t(index.rows_);
    const auto cellOf = [&](int column, int row) {
        return size_t(row) * size_t(index.columns_) + size_t(column);
    };

    index.pathCells_.resize(cellCount);
    for (size_t t = 0; t < doc.Trains.size(); ++t) {
        const TGraphTrain& train = doc.Trains[t];
        const auto number = std::uint32_t(t);
        // A path starts at the train's start point, and segment i ends at stop i, so segment
        // numbers match stop positions.
        IndexPoint previous = PointAt(doc, train.StartPoint, train.StartTime);
        for (size_t i = 0; i < train.Stops.size(); ++i) {
            const IndexPoint next = PointAt(doc, train.Stops[i].Point, train.Stops[i].Time);
            // A segment with an end whose kilometre is unknown is not indexed, but the path still
            // moves on to its next point.
            if (previous.known && next.known) {
                const auto segment = std::uint32_t(i);
                const IndexArea box{std::min(previous.minute, next.minute),
                                    std::max(previous.minute, next.minute), std::min(previous.km, next.km),
                                    std::max(previous.km, next.km)};
                const auto cells = index.cellsOf(box);
                const int count =
                    (cells.lastColumn - cells.firstColumn + 1) * (cells.lastRow - cells.firstRow + 1);
                // A segment with ends at minutes 10 and 1430 covers columns 0 to 47, all 48 of
                // them. It goes to the long list as soon as it covers two rows.
                if (count > MostCellsPerSegment) {
                    index.longSegments_.push_back(
                        {{number, segment, segment}, box.firstMinute, box.lastMinute, box.lowKm, box.highKm});
                } else {
                    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
                        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                            auto& cell = index.pathCells_[cellOf(column, row)];
                            // Trains are filed in order, so a cell's last stretch belongs to this
                            // train only if an earlier segment of the train touched the cell. That
                            // stretch is then widened to this segment.
                            if (!cell.empty() && cell.back().train == number)
                                cell.back().last = segment;
                            else
                                cell.push_back({number, segment, segment});
                        }
                }
            }
            previous = next;
        }
    }

    index.digitCells_.resize(cellCount);
    for (size_t i = 0; i < doc.TimeLabels.size(); ++i) {
        const TTimeLabel& label = doc.TimeLabels[i];
        index.digitCells_[cellOf(index.columnOf(MinutesOfDay(label.Time)), index.rowOf(label.Km))].push_back(
            std::uint32_t(i));
    }

    index.labelCells_.resize(cellCount);
    for (size_t i = 0; i < doc.TrainLabels.size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels[i];
        // This is counted before the finiteness check, so labels that are never placed still set
        // the longest text.
        index.longestLabelText_ = std::max(index.longestLabelText_, int(label.Text.size()));
        if (!std::isfinite(label.Km))
            continue; // has no place on the diagram and is never drawn
        index.labelCells_[cellOf(index.columnOf(MinutesOfDay(label.Time)), index.rowOf(label.Km))].push_back(
            std::uint32_t(i));
    }
    return index;
}

const DiagramIndex& CurrentIndex(DiagramDocument& doc) {
    if (!doc.Index.built())
        doc.Index = BuildDiagramIndex(doc);
    return doc.Index;
}

} // namespace grafikon
