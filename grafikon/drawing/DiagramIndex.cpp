/*
 * Keeps a coarse grid over minute of day and kilometre for a document's paths, minute digits and
 * train labels, so drawing can find what lies near an area. keepPaths, keepMinuteDigits and
 * keepTrainLabels each fill their own grid from one list, size it with gridFor and record what
 * they were made from. CurrentIndex reruns only those whose record no longer holds the document.
 * Queries turn an area into a range of cells with cellsOf and gather what those cells keep; path
 * queries also test every long segment, and every query drops positions past the document's lists.
 */
#include "grafikon/drawing/DiagramIndex.h"

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/PathLabels.h"
#include "grafikon/model/PathSegments.h"

#include <algorithm>
#include <cmath>

namespace grafikon {

namespace {

// Upper bound on rows for any grid, whatever the grain or the kilometre span.
constexpr int MostRows = 1024;
// A segment touching more cells (one running over much of the line or the day) is kept once, in a list of
// its own.
constexpr int MostCellsPerSegment = 64;

} // namespace

IndexArea IndexAreaAround(const DiagramGeometry& g, const QRect& region, int reach) {
    // Pixels to minutes, widened by one on each side and clamped to -1..1440.
    const double left = (region.left() - reach) / g.scale - 1;
    const double right = (region.right() + reach) / g.scale + 1;
    // Pixel y of kilometre 0; y falls as kilometres rise, so the region's bottom gives lowKm. With
    // z=1, maxKm=100 the origin is 220, and bottom 120 with reach 0 gives lowKm = 100/2 - 1 = 49.
    const double origin = 2.0 * g.z * g.maxKm + 20;
    return {int(std::clamp(std::floor(left), -1.0, 1440.0)), int(std::clamp(std::ceil(right), -1.0, 1440.0)),
            (origin - region.bottom() - reach) / (2.0 * g.z) - 1,
            (origin - region.top() + reach) / (2.0 * g.z) + 1};
}

// Minutes before the day or past its end land in the edge columns.
int DiagramIndex::Grid::columnOf(int minute) const {
    return std::clamp(minute / minutesPerColumn, 0, columns - 1);
}

int DiagramIndex::Grid::rowOf(double km) const {
    // Every point of a large diagram comes here: a product and a truncation instead of a quotient and
    // a floor. Whatever their rounding, building and asking place a kilometre in the same row.
    const double row = (km - lowKm) * rowsPerKm;
    // Kilometres below lowKm, and NaN, for which the comparison fails, go to row 0.
    if (!(row >= 0.0))
        return 0;
    return row >= double(rows - 1) ? rows - 1 : int(row);
}

size_t DiagramIndex::Grid::cellOf(int minute, double km) const {
    return size_t(rowOf(km)) * size_t(columns) + size_t(columnOf(minute));
}

DiagramIndex::CellRange DiagramIndex::cellsOf(const Grid& grid, const IndexArea& area) {
    return {grid.columnOf(area.firstMinute), grid.columnOf(area.lastMinute), grid.rowOf(area.lowKm),
            grid.rowOf(area.highKm)};
}

DiagramIndex::Grid DiagramIndex::gridFor(const DiagramDocument& doc, size_t parts) const {
    Grid grid;
    // A column count rounded up so the day is covered: 30 minutes give 48 columns; 1440 gives one.
    grid.minutesPerColumn = std::clamp(grain_.minutesPerColumn, 1, MinutesPerDay);
    grid.columns = (MinutesPerDay + grid.minutesPerColumn - 1) / grid.minutesPerColumn;
    // With no stations the span is 0..0.
    double low = 0.0;
    double high = 0.0;
    if (!doc.Stations().empty()) {
        const auto [lowest, highest] =
            std::minmax_element(doc.Stations().begin(), doc.Stations().end(),
                                [](const TGraphStation& a, const TGraphStation& b) { return a.Km < b.Km; });
        low = lowest->Km;
        high = highest->Km;
    }
    // No more rows than give each cell a part on the average: a few parts on a long line (or a line
    // with a kilometre typed wrong) keep few cells.
    const double mostRows = double(std::clamp(parts / size_t(grid.columns), size_t(1), size_t(MostRows)));
    // A 200 km line at 8 km per row wants ceil(201/8) = 26 rows; with 500 segments over 48 columns
    // the cap is 10 rows. WholeGrain's infinite kmPerRow yields 0, clamped to 1.
    grid.rows = int(std::clamp(std::ceil((high - low + 1) / grain_.kmPerRow), 1.0, mostRows));
    grid.lowKm = low;
    // Rows are stretched to cover the whole span when the cap cut them: 201/10 = 20.1 km per row
    // beats 8. An infinite kmPerRow gives 0 rows per km, so every kilometre maps to row 0.
    grid.rowsPerKm = 1.0 / std::max(grain_.kmPerRow, (high - low + 1) / grid.rows);
    return grid;
}

void DiagramIndex::keepPaths(const DiagramDocument& doc) {
    // Records the document state this part is built from, which CurrentIndex later checks.
    pathsMadeFrom_.madeOf(doc);
    trains_ = std::uint32_t(doc.Trains().size());
    longSegments_.clear();
    size_t segments = 0;
    // Total stops across trains, the number of segments, sets how many rows the grid may get.
    for (const TGraphTrain& train : doc.Trains())
        segments += train.Stops.size();
    pathGrid_ = gridFor(doc, segments);
    pathCells_.assign(size_t(pathGrid_.columns) * size_t(pathGrid_.rows), {});
    // A point of a path with its cell, worked out once for the two segments it ends.
    struct Point {
        bool known;
        int minute;
        double km;
        int column;
        int row;
    };
    const auto pointAt = [&](std::int32_t point, double time) {
        const auto km = PathPointKm(doc, point);
        const int minute = MinutesOfDay(time);
        // A point whose kilometre cannot be found is unknown; a segment with an unknown end is
        // kept nowhere.
        return km ? Point{true, minute, double(*km), pathGrid_.columnOf(minute), pathGrid_.rowOf(*km)}
                  : Point{false, 0, 0.0, 0, 0};
    };
    const auto keep = [&](std::uint32_t train, std::uint32_t segment, const Point& from, const Point& to) {
        const CellRange cells{std::min(from.column, to.column), std::max(from.column, to.column),
                              std::min(from.row, to.row), std::max(from.row, to.row)};
        const int count = (cells.lastColumn - cells.firstColumn + 1) * (cells.lastRow - cells.firstRow + 1);
        // A segment spanning more than 64 cells goes to the long list with its exact minute and
        // kilometre box instead.
        if (count > MostCellsPerSegment) {
            const IndexArea box{std::min(from.minute, to.minute), std::max(from.minute, to.minute),
                                std::min(from.km, to.km), std::max(from.km, to.km)};
            longSegments_.push_back({{train, segment, segment}, box});
            return;
        }
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                auto& cell = pathCells_[size_t(row) * size_t(pathGrid_.columns) + size_t(column)];
                // Trains and their segments are visited in ascending order, so a cell's last entry
                // is the only one that can belong to this train. Extending it keeps one stretch
                // per train per cell, possibly spanning segments in between that miss the cell.
                if (!cell.empty() && cell.back().train == train)
                    cell.back().last = segment;
                else
                    cell.push_back({train, segment, segment});
            }
    };
    const auto at = [&](int minute, double km) {
        return Point{true, minute, km, pathGrid_.columnOf(minute), pathGrid_.rowOf(km)};
    };
    for (size_t t = 0; t < doc.Trains().size(); ++t) {
        const TGraphTrain& train = doc.Trains()[t];
        const auto number = std::uint32_t(t);
        Point previous = pointAt(train.StartPoint, train.StartTime);
        for (size_t i = 0; i < train.Stops.size(); ++i) {
            const Point next = pointAt(train.Stops[i].Point, train.Stops[i].Time);
            const auto segment = std::uint32_t(i);
            if (previous.known && next.known && !CrossesMidnight(previous.minute, next.minute)) {
                keep(number, segment, previous, next);
            } else if (previous.known && next.known) {
                // Where it is drawn: up to 24:00 and on from 0:00.
                const double midnight = KmAtMidnight(previous.minute, previous.km, next.minute, next.km);
                keep(number, segment, previous, at(MinutesPerDay, midnight));
                keep(number, segment, at(0, midnight), next);
            }
            // Moves on even past an unknown point, so the segment after it is dropped too.
            previous = next;
        }
    }
}

void DiagramIndex::keepMinuteDigits(const DiagramDocument& doc) {
    digitsMadeFrom_.madeOf(doc);
    digitGrid_ = gridFor(doc, doc.TimeLabels().size());
    digitCells_.assign(size_t(digitGrid_.columns) * size_t(digitGrid_.rows), {});
    for (size_t i = 0; i < doc.TimeLabels().size(); ++i) {
        const TTimeLabel& label = doc.TimeLabels()[i];
        // Each digit is kept in the single cell of its place; places outside the grid fall into
        // edge cells.
        digitCells_[digitGrid_.cellOf(MinutesOfDay(label.Time), label.Km)].push_back(std::uint32_t(i));
    }
}

void DiagramIndex::keepTrainLabels(const DiagramDocument& doc) {
    labelsMadeFrom_.madeOf(doc);
    longestLabelText_ = 0;
    labelGrid_ = gridFor(doc, doc.TrainLabels().size());
    labelCells_.assign(size_t(labelGrid_.columns) * size_t(labelGrid_.rows), {});
    for (size_t i = 0; i < doc.TrainLabels().size(); ++i) {
        const TTrainLabel& label = doc.TrainLabels()[i];
        // Measured over every label, including those with no place that are never kept in a cell.
        longestLabelText_ = std::max(longestLabelText_, int(label.Text.size()));
        if (std::isfinite(label.Km)) // else it has no place on the diagram and is never drawn
            labelCells_[labelGrid_.cellOf(MinutesOfDay(label.Time), label.Km)].push_back(std::uint32_t(i));
    }
}

std::vector<PathStretch> DiagramIndex::paths(const DiagramDocument& doc, const IndexArea& area) const {
    std::vector<PathStretch> found;
    // Nothing is found before paths were kept, or for an inverted area; a NaN kilometre fails the
    // comparison too.
    if (!pathsMadeFrom_.made() || area.firstMinute > area.lastMinute || !(area.lowKm <= area.highKm))
        return found;
    // Each train's stretches from the cells met into one, found in one pass over them.
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    // Per train, the lowest first and highest last segment met; none marks a train not yet met,
    // and trains lists each one once.
    std::vector<std::uint32_t> first(trains_, none);
    std::vector<std::uint32_t> last(trains_, 0);
    std::vector<std::uint32_t> trains;
    const auto take = [&](const PathStretch& s) {
        if (first[s.train] == none)
            trains.push_back(s.train);
        first[s.train] = std::min(first[s.train], s.first);
        last[s.train] = std::max(last[s.train], s.last);
    };
    const CellRange cells = cellsOf(pathGrid_, area);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
            for (const PathStretch& s : pathCells_[size_t(row) * size_t(pathGrid_.columns) + size_t(column)])
                take(s);
    // Long segments are matched by box overlap, both ends included.
    for (const LongSegment& s : longSegments_)
        if (s.box.firstMinute <= area.lastMinute && s.box.lastMinute >= area.firstMinute &&
            s.box.lowKm <= area.highKm && s.box.highKm >= area.lowKm)
            take(s.segment);
    std::sort(trains.begin(), trains.end());
    found.reserve(trains.size());
    const std::vector<TGraphTrain>& docTrains = doc.Trains();
    for (std::uint32_t train : trains) {
        // Trains are sorted, so once one lies past the document's list all the rest do.
        if (train >= docTrains.size())
            break;
        const size_t stops = docTrains[train].Stops.size();
        // Stretches are clipped to the document's stops, so an index made from another revision
        // never names a segment that is not there.
        if (first[train] < stops)
            found.push_back({train, first[train], std::min(last[train], std::uint32_t(stops - 1))});
    }
    return found;
}

double DiagramIndex::pathsIn(const IndexArea& area) const {
    if (!pathsMadeFrom_.made() || area.firstMinute > area.lastMinute || !(area.lowKm <= area.highKm))
        return 0.0;
    // Each cell's segments counted by the share of the cell the area covers along each side.
    const auto share = [](double low, double high, double cellLow, double cellHigh) {
        // Fraction of the cell's extent that the area overlaps, between 0 and 1.
        return std::clamp((std::min(high, cellHigh) - std::max(low, cellLow)) / (cellHigh - cellLow), 0.0,
                          1.0);
    };
    const CellRange cells = cellsOf(pathGrid_, area);
    const double kmPerRow = 1.0 / pathGrid_.rowsPerKm;
    // Long segments are counted in full, whatever part of them the area meets.
    double found = double(longSegments_.size());
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const double rowLow = pathGrid_.lowKm + row * kmPerRow;
        const double rowShare = share(area.lowKm, area.highKm, rowLow, rowLow + kmPerRow);
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const double columnLow = double(column) * pathGrid_.minutesPerColumn;
            // The last minute is included, so its column end is lastMinute+1: minutes 0..14 in a
            // 30-minute column give a share of 15/30 = 0.5.
            const double columnShare = share(area.firstMinute, area.lastMinute + 1.0, columnLow,
                                             columnLow + pathGrid_.minutesPerColumn);
            const size_t cell = size_t(row) * size_t(pathGrid_.columns) + size_t(column);
            found += double(pathCells_[cell].size()) * rowShare * columnShare;
        }
    }
    return found;
}

std::vector<std::uint32_t> DiagramIndex::pointsIn(const Grid& grid,
                                                  const std::vector<std::vector<std::uint32_t>>& cells,
                                                  const IndexArea& area, size_t count) {
    std::vector<std::uint32_t> found;
    if (area.firstMinute > area.lastMinute || !(area.lowKm <= area.highKm))
        return found;
    const CellRange range = cellsOf(grid, area);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const auto& cell = cells[size_t(row) * size_t(grid.columns) + size_t(column)];
            // Each point lies in a single cell, so the gathered list has no duplicates.
            found.insert(found.end(), cell.begin(), cell.end());
        }
    std::sort(found.begin(), found.end());
    // Positions at or past count, the size of the document's list, are dropped.
    found.erase(std::lower_bound(found.begin(), found.end(), count), found.end());
    return found;
}

std::vector<std::uint32_t> DiagramIndex::minuteDigits(const DiagramDocument& doc,
                                                      const IndexArea& area) const {
    return digitsMadeFrom_.made() ? pointsIn(digitGrid_, digitCells_, area, doc.TimeLabels().size())
                                  : std::vector<std::uint32_t>();
}

std::vector<std::uint32_t> DiagramIndex::trainLabels(const DiagramDocument& doc,
                                                     const IndexArea& area) const {
    return labelsMadeFrom_.made() ? pointsIn(labelGrid_, labelCells_, area, doc.TrainLabels().size())
                                  : std::vector<std::uint32_t>();
}

DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain) {
    DiagramIndex index(grain);
    index.keepPaths(doc);
    index.keepMinuteDigits(doc);
    index.keepTrainLabels(doc);
    return index;
}

const DiagramIndex& CurrentIndex(DiagramIndex& index, const DiagramDocument& doc) {
    // Each part is rebuilt only when its own record no longer holds the document, so changing
    // labels leaves the path grid as it is.
    if (!index.pathsMadeFrom_.holds(doc))
        index.keepPaths(doc);
    if (!index.digitsMadeFrom_.holds(doc))
        index.keepMinuteDigits(doc);
    if (!index.labelsMadeFrom_.holds(doc))
        index.keepTrainLabels(doc);
    return index;
}

} // namespace grafikon
