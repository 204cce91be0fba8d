/*
 * Draws the editor's network map onto the panel image: a silver background, a line for each
 * station exit through its first block post, and a labelled dot per station. A fresh
 * NetworkViewPainter per call walks the stations in index order and draws each connection once,
 * from its lower-indexed end. Signal marks are collected in marks_ while the lines are drawn, and
 * paint draws them last so they lie over lines and dots. Colours follow the editor's selected
 * station, line, block post and timetable train.
 */
#include "simulator/panel/NetworkView.h"

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelCanvas.h"
#include "simulator/panel/PanelColours.h"

#include <cmath>
#include <vector>

namespace {

// No more than this many signal marks are kept; any further ones are dropped without notice.
constexpr int MarkCapacity = 3000;
// Distance in pixels from a station or block post, along the line, at which its signal mark sits.
constexpr int MarkDistance = 3;
constexpr int ViewFontSize = 6;

struct EndMark {
    QPoint point;
    bool clear = false;
};

class NetworkViewPainter {
public:
    NetworkViewPainter(PanelView& view, const SimState& state)
        : state_(state), image_(view.PanelBitmap), canvas_(view) {}

    void paint() {
        canvas_.setBrushColor(PanelColour::Silver);
        canvas_.setPenColor(PanelColour::Silver);
        canvas_.setPenWidth(1);
        canvas_.rectangle(0, 0, image_.width(), image_.height());
        canvas_.setBrushColor(PanelColour::Green);
        canvas_.setPenColor(PanelColour::Black);
        canvas_.setFontSize(ViewFontSize);
        canvas_.setFontColor(PanelColour::Black);
        for (int i = 1; i <= state_.StationCount(); ++i) {
            drawConnections(i);
            drawStationDot(i);
        }
        for (const EndMark& mark : marks_) {
            // Lime marks a clear signal and red one that is not clear.
            const QColor& colour = mark.clear ? PanelColour::Lime : PanelColour::Red;
            canvas_.setPenColor(colour);
            canvas_.setBrushColor(colour);
            canvas_.ellipse(mark.point.x() - 1, mark.point.y() - 1, mark.point.x() + 1, mark.point.y() + 1);
        }
    }

private:
    // A train counts as selected only while SelectedTrain is a valid timetable index.
    bool trainSelected() const { return state_.TimetableTrains.valid(state_.SelectedTrain); }

    void addMark(QPoint from, QPoint towards, bool clear) {
        QPoint point;
        // PointTowards fails when the two points coincide, so such a mark is skipped.
        if (marks_.size() < std::size_t(MarkCapacity) &&
            PointTowards(from.x(), from.y(), towards.x(), towards.y(), MarkDistance, point))
            marks_.push_back({point, clear});
    }

    void choosePen(int line, bool locked) {
        // Yellow, for the selected line or a line on the selected train's path, wins over red for
        // a direction lock; otherwise the line is black.
        const bool highlighted =
            line == state_.SelectedLine || (trainSelected() && IsLineInTrainPath(state_, line));
        canvas_.setPenColor(highlighted ? PanelColour::Yellow
                            : locked    ? PanelColour::Red
                                        : PanelColour::Black);
    }

    void drawConnections(int i) {
        const TStation& station = state_.StationRecords[i];
        const QPoint at = station.MapPos;
        const bool neighbour = station.StationKind != TStationKind::Simulated;
        for (int k = 1; k <= std::min<int>(station.ExitCount, ExitCapacity); ++k) {
            const int o = station.ExitStation[std::size_t(k)];
            // Skipping o < i draws each pair once. A station's lines to lower indices were drawn
            // in earlier rounds, so its dot, drawn right after this, covers all its line ends.
            if (o < i || !state_.StationRecords.valid(o))
                continue;
            const TStation& other = state_.StationRecords[o];
            const bool otherNeighbour = other.StationKind != TStationKind::Simulated;
            const std::uint8_t otherExit = ExitTowards(other, i);
            const int n = station.ExitLine[std::size_t(k)];
            const int s = station.ExitSide[std::size_t(k)] & 1;
            const bool lineValid = state_.LineRecords.valid(n);
            const TLine empty{};
            // An invalid line index falls back to a default-built line, so the fields below can
            // still be read.
            const TLine& line = lineValid ? state_.LineRecords[n] : empty;
            // Only the line's first block post is shown, and the line is drawn as two straight
            // halves through it.
            const int post = line.BlockPostCount > 0 ? line.Posts[1] : 0;
            const bool withPost = state_.BlockPostRecords.valid(post);
            canvas_.moveTo(at.x(), at.y());
            if (withPost) {
                const TBlockPost& p = state_.BlockPostRecords[post];
                const QPoint pp = p.MapPos;
                // The half towards this station uses slot (s + 1) % 2 of the lock and the post's
                // signals, and the half towards the other station uses slot s; only the low bit of
                // ExitSide takes part.
                choosePen(n, line.DirectionLock[std::size_t((s + 1) % 2)] != 0);
                if (neighbour)
                    addMark(at, pp, station.ExitSignalClear[std::size_t(k)] != 0);
                addMark(pp, at, p.SignalClear[std::size_t((s + 1) % 2)] != 0);
                addMark(pp, other.MapPos, p.SignalClear[std::size_t(s)] != 0);
                if (otherNeighbour)
                    addMark(other.MapPos, pp, other.ExitSignalClear[otherExit] != 0);
                canvas_.lineTo(pp.x(), pp.y());
                choosePen(n, line.DirectionLock[std::size_t(s)] != 0);
            } else {
                choosePen(n, line.DirectionLock[0] != 0);
                if (neighbour)
                    addMark(at, other.MapPos, station.ExitSignalClear[std::size_t(k)] != 0);
                if (otherNeighbour)
                    addMark(other.MapPos, at, other.ExitSignalClear[otherExit] != 0);
            }
            // drawPost runs after the second half, so the post's dot lies over both halves.
            canvas_.lineTo(other.MapPos.x(), other.MapPos.y());
            if (withPost)
                drawPost(post);
        }
    }

    void drawPost(int post) {
        const TBlockPost& p = state_.BlockPostRecords[post];
        const QColor& colour = post == state_.SelectedBlockPost ? PanelColour::White : PanelColour::Blue;
        canvas_.setBrushColor(colour);
        canvas_.setPenColor(colour);
        canvas_.ellipse(p.MapPos.x() - 3, p.MapPos.y() - 3, p.MapPos.x() + 3, p.MapPos.y() + 3);
        // The brush is cleared for the label and then set back to the green that paint uses for
        // station dots.
        canvas_.setBrushClear();
        canvas_.setPenColor(PanelColour::Black);
        canvas_.textOut(p.MapPos2.x(), p.MapPos2.y(), p.Zkratka);
        canvas_.setBrushColor(PanelColour::Green);
    }

    void drawStationDot(int i) {
        const TStation& station = state_.StationRecords[i];
        QColor colour = i == state_.SelectedStation ? PanelColour::Yellow : PanelColour::Green;
        canvas_.setPenColor(colour);
        canvas_.setBrushColor(PanelColour::Green);
        if (trainSelected()) {
            const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
            // The end station shows red and the start lime, even over the selected station's
            // yellow; any colour but green fills the whole dot.
            if (i == t.EndStation)
                colour = PanelColour::Red;
            else if (i == t.StartStation)
                colour = PanelColour::Lime;
        }
        if (colour != PanelColour::Green) {
            canvas_.setPenColor(colour);
            canvas_.setBrushColor(colour);
        }
        const QPoint at = station.MapPos;
        canvas_.ellipse(at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3);
        canvas_.setPenColor(PanelColour::Black);
        canvas_.setBrushClear();
        canvas_.textOut(station.MapPos2.x(), station.MapPos2.y(), station.Zkratka);
        canvas_.setBrushColor(PanelColour::Green);
    }

    const SimState& state_;
    const QImage& image_;
    PanelCanvas canvas_;
    std::vector<EndMark> marks_;
};

} // namespace

bool PointTowards(int x1, int y1, int x2, int y2, int distance, QPoint& point) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Two points in one place give no direction to go.
    if (length == 0.0)
        return false;
    // From (0,0) towards (6,8) at distance 3: length 10, offsets 1.8 and 2.4 round to 2 and 2,
    // giving (2,2).
    point = QPoint(x1 + int(std::nearbyint(distance * dx / length)),
                   y1 + int(std::nearbyint(distance * dy / length)));
    return true;
}

bool IsLineInTrainPath(const SimState& state, int line) {
    for (std::size_t k = 1; k < state.TrainPathLines.size(); ++k) {
        if (state.TrainPathLines[k] == 0)
            return false;
        if (state.TrainPathLines[k] == line)
            return true;
    }
    return false;
}

void DrawNetworkView(PanelView& view, const SimState& state) {
    if (view.PanelBitmap.isNull())
        return;
    // Each call builds a new painter, so signal marks never carry over from an earlier drawing.
    NetworkViewPainter(view, state).paint();
}
