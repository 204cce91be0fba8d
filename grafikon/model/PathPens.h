#pragma once

#include "grafikon/model/DiagramDocument.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <optional>
#include <vector>

namespace grafikon {

inline const QColor Olive(0x80, 0x80, 0x00);
inline const QColor PathBlue(0x00, 0x00, 0xFF);
inline const QColor PathRed(0xFF, 0x00, 0x00);
inline const QColor PathGreen(0x00, 0xFF, 0x00);
inline const QColor MinuteGrey(0x80, 0x80, 0x80);

// The first two characters of a train number, upper-cased: the train's category ("R " is R and a blank).
QString TrainCategory(const QString& number);

bool InFreightSet(const QString& category);
bool InWideSet(const QString& category);
bool InMediumSet(const QString& category);

struct PathPen {
    QColor colour;
    int width;
    bool dotted;
};

PathPen ChoosePathPen(const TGraphTrain& train, int zoomLevel, bool findActive, const QString& foundNumber);
// The widest pen chosen: a fast train's, three times as wide above zoom 10.
inline constexpr int WidestPathPen = 9;

// The dash length of a dotted path of this width.
int DashLength(int width);

// Draws from one point to another in alternating drawn and skipped stretches of the dash length, the
// first drawn; the last stretch ends exactly at the target. A zero-length segment draws nothing. Given
// the area that is shown, only the stretches that reach it are walked: a segment far longer than the
// part shown (a long line at a high zoom) costs no more than that part.
void DashedLineTo(QPainter& painter, QPointF from, QPointF to, int width,
                  const std::optional<QRectF>& shown = std::nullopt);

// Draws paths in the pens chosen for them, with round ends and joins. A wide solid path goes out as
// flat-ended stretches, which the painter fills quickly, and a disc of the pen's width on every point:
// together the shape a round pen strokes, without the stroker's far slower outline of every join.
class PathPainter {
public:
    explicit PathPainter(QPainter& painter) : p_(painter) {}

    void polyline(const QPolygonF& points, const PathPen& chosen);
    void dashed(QPointF from, QPointF to, const PathPen& chosen, const QRectF& shown);

private:
    void use(const QPen& pen);
    const QImage& disc(const QColor& colour, int width);

    struct Disc {
        QRgb colour;
        int width;
        QImage image;
    };
    QPainter& p_;
    std::vector<Disc> discs_;
};

} // namespace grafikon
