#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/MadeFrom.h"
#include "grafikon/drawing/PixelCanvas.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/TrainLabelBoxes.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace grafikon {

inline const QColor Olive(0x80, 0x80, 0x00);
inline const QColor PathBlue(0x00, 0x00, 0xFF);
inline const QColor PathRed(0xFF, 0x00, 0x00);
inline const QColor PathGreen(0x00, 0xFF, 0x00);
inline const QColor MinuteGrey(0x80, 0x80, 0x80);

bool InFreightSet(const TrainCategory& category);
bool InWideSet(const TrainCategory& category);
bool InMediumSet(const TrainCategory& category);

struct PathPen {
    QColor colour;
    int width;
    bool dotted;
};

// What a train's number sets of its pen: the colour and the width at the closest zooms of its category.
struct CategoryPen {
    bool freight = false;
    int width = 1;
};
CategoryPen PenOfCategory(const TrainCategory& category);

// A category's width at the zoom: doubled above zoom 6, tripled above zoom 10, 6 made 7.
int PathPenWidth(int categoryWidth, int zoomLevel);
// Every colour a path is drawn in: a passenger train's, a freight train's, a cancelled one's, the one found.
inline const QColor PathColours[] = {QColor(Qt::black), PathBlue, PathRed, PathGreen};

PathPen ChoosePathPen(const TGraphTrain& train, int zoomLevel, bool findActive, const QString& foundNumber);
// The same, the train's category pen given.
PathPen ChoosePathPen(const TGraphTrain& train, CategoryPen category, int zoomLevel, bool findActive,
                      const QString& foundNumber);

// A piece of a path a drawing's walk found, kept for a band whose rows it may reach, in the pen of its
// stretch.
struct BandPiece {
    QPoint from;
    QPoint to;
    std::uint32_t stretch;
    bool joined; // continues the run of the band's piece before it
};
// The pieces of the paths a drawing walked, by band in the order of the walk, and the pens of their
// stretches. A drawing keeps them from one drawing to the next, so that their storage, megabytes on a busy
// diagram, is not asked of the system again every time.
struct PathPieces {
    std::vector<PathPen> pens;
    std::vector<std::vector<BandPiece>> byBand; // as many as the most bands drawn, the first in use
};

// The trains' category pens, by the trains' places in the document's list: every drawing draws the paths
// of thousands of trains, whose numbers change only with a new revision of the trains.
class TrainCategoryPens {
public:
    // The pens of the document's trains as they are, worked out anew when the trains have changed.
    const std::vector<CategoryPen>& of(const DiagramDocument& doc);

private:
    std::vector<CategoryPen> pens_;
    MadeFrom<DiagramList::Trains> madeFrom_;
};
// The widest pen chosen: a fast train's, three times as wide above zoom 10.
inline constexpr int WidestPathPen = 9;

// The dash length of a dotted path of this width.
int DashLength(int width);

// The stretches of a dotted path from one point to another: drawn and skipped ones of the dash length in
// turn, the first drawn, each from the start plus so many dash lengths, rounded; the last stretch ends
// exactly at the target, and a zero-length segment has none. Given the area that is shown, only the
// stretches that reach it are walked: a segment far longer than the part shown (a long line at a high
// zoom) costs no more than that part, and its stretches there are those of the whole walk.
void WalkDashes(QPointF from, QPointF to, int width, const std::optional<QRectF>& shown,
                const std::function<void(QPointF, QPointF)>& drawStretch);

// The drawn stretches of the walk as painter lines.
void DashedLineTo(QPainter& painter, QPointF from, QPointF to, int width,
                  const std::optional<QRectF>& shown = std::nullopt);

// The discs the painter fills on a solid wide path's points, one per colour and width, each made when
// first asked for. Bands drawn side by side share one with every disc made before they begin, which
// they only read: making a disc takes a painter.
class PathDiscs {
public:
    // Every disc a chosen pen may need, made unless made before: each of PathColours in every width
    // PathPenWidth gives above 1.
    void makeEvery();
    // The disc, made first when missing.
    const Sprite& of(QRgb colour, int width);
    // The disc made already; none when it was not.
    const Sprite* made(QRgb colour, int width) const;

private:
    struct Disc {
        QRgb colour;
        int width;
        Sprite image;
    };
    std::vector<Disc> discs_;
    bool everyMade_ = false;
};

// Draws paths in the pens chosen for them, round at their ends and joins: a wide path as stretches cut
// square at its points and a disc of the pen's width on every point, the shape a round pen strokes. A
// solid path's discs are those the painter fills; a dotted path's dashes are capped with discs centred on
// the path as its stretches are, so that each dash is as round above as below and the end of a dash at
// the lowest station reaches as far above the station line (and the time axis over it) as a stretch.
class PathPainter {
public:
    // Making the discs it needs.
    explicit PathPainter(PixelCanvas& canvas) : canvas_(canvas) {}
    // Taking them from discs made ahead (makeEvery), only read: a band's painter.
    PathPainter(PixelCanvas& canvas, const PathDiscs& madeAhead) : canvas_(canvas), madeAhead_(&madeAhead) {}

    // Consecutive segments through the points.
    void polyline(const std::vector<QPoint>& points, const PathPen& chosen);
    void dashed(QPoint from, QPoint to, const PathPen& chosen, const QRectF& shown);

private:
    const Sprite& disc(QRgb colour, int width);

    PixelCanvas& canvas_;
    const PathDiscs* madeAhead_ = nullptr;
    PathDiscs own_;
};

} // namespace grafikon
