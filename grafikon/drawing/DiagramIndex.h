#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/MadeFrom.h"
#include "grafikon/model/DiagramView.h"

#include <QRect>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace grafikon {

// A part of the diagram in the index's units: minutes of the day and kilometres, both ends included.
struct IndexArea {
    int firstMinute = 0;
    int lastMinute = 0;
    double lowKm = 0.0;
    double highKm = 0.0;

    bool operator==(const IndexArea&) const = default;
};

// The part of the diagram within `reach` pixels of a region of the diagram image, in the index's units: a
// minute and a kilometre more on every side than the rounding to pixels needs.
IndexArea IndexAreaAround(const DiagramGeometry& g, const QRect& region, int reach);

// Segments first..last of one train's path; segment i runs from the point before stop i to stop i.
struct PathStretch {
    std::uint32_t train = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    bool operator==(const PathStretch&) const = default;
};

// How finely the index divides the diagram: into columns of so many minutes and rows of so many
// kilometres (at most 1024 rows, and no more than the parts kept fill).
struct IndexGrain {
    int minutesPerColumn;
    double kmPerRow;

    bool operator==(const IndexGrain&) const = default;
};
// Half an hour by eight kilometres: at the closest zoom the paint box shows some six by three cells, at
// the farthest the whole day by some thirty rows.
inline constexpr IndexGrain FineGrain{30, 8.0};
// One cell: every area finds the whole document, as a drawing without the index would walk it.
inline constexpr IndexGrain WholeGrain{1440, std::numeric_limits<double>::infinity()};

// Where the parts of a diagram lie, by minute of the day and kilometre: every path segment (by the box
// between its ends), minute digit and train label (by its place) is kept in the cells of a grid it
// touches, so that drawing finds what lies near the part shown without walking the whole document.
// It knows no zoom: drawing asks for an area grown by the farthest a part's pixels reach from its
// place, and judges each part found as it would without the index. The paths, the minute digits and the
// train labels are kept apart, each made from its own list and the stations (where it lies among them),
// so that placing a label leaves the paths' part. Whatever document it was made from, it finds no
// position past the lists of the document it is asked about: an index left behind by a change it was
// not told of draws a stale picture, never reads beside a list.
class DiagramIndex {
public:
    explicit DiagramIndex(IndexGrain grain = FineGrain) : grain_(grain) {}

    // For each of the document's trains with a segment that may reach the area, one stretch from its
    // first to its last such segment, in train order.
    std::vector<PathStretch> paths(const DiagramDocument& doc, const IndexArea& area) const;
    // Positions in the document's TimeLabels and TrainLabels of the labels whose place may lie in the
    // area, ascending.
    std::vector<std::uint32_t> minuteDigits(const DiagramDocument& doc, const IndexArea& area) const;
    std::vector<std::uint32_t> trainLabels(const DiagramDocument& doc, const IndexArea& area) const;
    // About how many segments lie in the area, each counted in every cell it touches: the segments of
    // each cell the area meets, by the share of the cell it covers. What drawing the paths there walks,
    // found without walking them.
    double pathsIn(const IndexArea& area) const;
    // The longest train label text: how far a label's pixels reach from its place follows from it.
    int longestLabelText() const { return longestLabelText_; }

    bool operator==(const DiagramIndex&) const = default;

private:
    friend DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain);
    friend const DiagramIndex& CurrentIndex(DiagramIndex& index, const DiagramDocument& doc);

    // Columns over the day and rows over the stations' kilometres (what lies beyond them is kept in
    // the edge rows); cells are numbered row by row.
    struct Grid {
        int columns = 1;
        int minutesPerColumn = 1440;
        int rows = 1;
        double lowKm = 0.0;
        double rowsPerKm = 1.0;

        int columnOf(int minute) const;
        int rowOf(double km) const;
        std::size_t cellOf(int minute, double km) const;

        bool operator==(const Grid&) const = default;
    };
    struct CellRange {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };
    // A segment whose box covers too many cells to be kept in each: tried against every area.
    struct LongSegment {
        PathStretch segment;
        IndexArea box;

        bool operator==(const LongSegment&) const = default;
    };

    Grid gridFor(const DiagramDocument& doc, std::size_t parts) const;
    static CellRange cellsOf(const Grid& grid, const IndexArea& area);
    // The points kept in the cells the area meets, ascending, none at or past `count`.
    static std::vector<std::uint32_t> pointsIn(const Grid& grid,
                                               const std::vector<std::vector<std::uint32_t>>& cells,
                                               const IndexArea& area, std::size_t count);
    void keepPaths(const DiagramDocument& doc);
    void keepMinuteDigits(const DiagramDocument& doc);
    void keepTrainLabels(const DiagramDocument& doc);

    IndexGrain grain_;
    MadeFrom<DiagramList::Trains, DiagramList::Stations> pathsMadeFrom_;
    MadeFrom<DiagramList::TimeLabels, DiagramList::Stations> digitsMadeFrom_;
    MadeFrom<DiagramList::TrainLabels, DiagramList::Stations> labelsMadeFrom_;
    std::uint32_t trains_ = 0;
    Grid pathGrid_;
    // Per cell: at most one stretch per train, covering its segments that touch the cell.
    std::vector<std::vector<PathStretch>> pathCells_;
    std::vector<LongSegment> longSegments_;
    Grid digitGrid_;
    std::vector<std::vector<std::uint32_t>> digitCells_;
    Grid labelGrid_;
    std::vector<std::vector<std::uint32_t>> labelCells_;
    int longestLabelText_ = 0;
};

// The whole index of the document, in cells of the grain given.
DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain = FineGrain);
// The index of the document as it is: the parts made from an earlier revision of it (or from another
// document) made anew first, in the index's own grain.
const DiagramIndex& CurrentIndex(DiagramIndex& index, const DiagramDocument& doc);

} // namespace grafikon
