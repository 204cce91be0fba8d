#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace grafikon {

struct DiagramDocument;

// A part of the diagram in the index's units: minutes of the day and kilometres, both ends included.
struct IndexArea {
    int firstMinute = 0;
    int lastMinute = 0;
    double lowKm = 0.0;
    double highKm = 0.0;
};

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
// place, and judges each part found as it would without the index.
class DiagramIndex {
public:
    bool built() const { return built_; }

    // For each train with a segment that may reach the area, one stretch from its first to its last
    // such segment, in train order.
    std::vector<PathStretch> paths(const IndexArea& area) const;
    // Positions in TimeLabels and TrainLabels of the labels whose place may lie in the area, ascending.
    std::vector<std::uint32_t> minuteDigits(const IndexArea& area) const;
    std::vector<std::uint32_t> trainLabels(const IndexArea& area) const;
    // The longest train label text: how far a label's pixels reach from its place follows from it.
    int longestLabelText() const { return longestLabelText_; }

    bool operator==(const DiagramIndex&) const = default;

private:
    friend DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain);

    // A segment whose box covers too many cells to be kept in each: tried against every area.
    struct LongSegment {
        PathStretch segment;
        int firstMinute;
        int lastMinute;
        double lowKm;
        double highKm;

        bool operator==(const LongSegment&) const = default;
    };
    struct CellRange {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };

    int columnOf(int minute) const;
    int rowOf(double km) const;
    CellRange cellsOf(const IndexArea& area) const;
    std::vector<std::uint32_t> pointsIn(const std::vector<std::vector<std::uint32_t>>& cells,
                                        const IndexArea& area) const;

    bool built_ = false;
    int columns_ = 1;
    int minutesPerColumn_ = 1440;
    int rows_ = 1;
    double lowKm_ = 0.0;
    double kmPerRow_ = 1.0;
    std::uint32_t trains_ = 0;
    int longestLabelText_ = 0;
    // Per cell, row by row: at most one stretch per train, covering its segments that touch the cell.
    std::vector<std::vector<PathStretch>> pathCells_;
    std::vector<LongSegment> longSegments_;
    std::vector<std::vector<std::uint32_t>> digitCells_;
    std::vector<std::vector<std::uint32_t>> labelCells_;
};

DiagramIndex BuildDiagramIndex(const DiagramDocument& doc, IndexGrain grain = FineGrain);
// The document's index, made first when a change has emptied it.
const DiagramIndex& CurrentIndex(DiagramDocument& doc);

} // namespace grafikon
