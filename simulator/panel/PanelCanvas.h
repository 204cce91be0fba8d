#pragma once

#include "simulator/panel/PanelViewGuard.h"

#include "simulator/app/PanelFonts.h"
#include "simulator/panel/PanelCanvasState.h"
#include "simulator/panel/PanelShapePixels.h"
#include "simulator/panel/PanelView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>

#include <optional>

// Drawing on the panel image the way the panel drawers expect it: pen, brush and font kept in the view
// between calls, a current pen point for continued lines, rectangles and ellipses given by two corners
// with the right and bottom edge left out, text placed by its top-left corner at an explicit pixel size,
// no antialiasing. Without an image every call does nothing. A line or ellipse drawn once on a 32-bit
// image, and every text, is kept in the view as the pixels it set, so drawing it again at the same place
// copies them in the colours of the moment.
class PanelCanvas {
public:
    explicit PanelCanvas(PanelView& view);
    PanelCanvas(QImage& image, PanelCanvasState& canvasState);

    bool active() const { return !image_.isNull(); }
    const PanelCanvasState& state() const { return st_; }

    void setPenColor(const QColor& colour) { st_.PenColor = colour; }
    void setPenWidth(int width) { st_.PenWidth = width; }
    void setBrushColor(const QColor& colour);
    void setBrushClear() { st_.BrushClear = true; }
    void setFontName(const QString& name) { st_.FontName = name; }
    void setFontSize(int points) { st_.FontSize = points; }
    void setFontColor(const QColor& colour) { st_.FontColor = colour; }

    void moveTo(int x, int y) { st_.PenPos = QPoint(x, y); }
    // A line from the pen point to (x, y) with the pen; the pen point moves there. A one-pixel line leaves
    // out its end point.
    void lineTo(int x, int y);
    // Outlined with the pen (one pixel) and filled with the brush: columns x1..x2-1, rows y1..y2-1.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const QPolygon& points);
    // Text with its top-left corner at (x, y) in the font colour, on the brush unless it is clear.
    void textOut(int x, int y, const QString& text);
    // The box textOut fills behind a text in the font of the moment.
    QSize textBox(const QString& text);
    // A rectangle filled with the brush, without an outline: columns x1..x2-1, rows y1..y2-1.
    void fillRectangle(int x1, int y1, int x2, int y2);
    // An image with black already made transparent.
    void drawImage(int x, int y, const QImage& image);
    // Fills with the brush colour from (x, y) over every 4-connected pixel that is not of the pen colour,
    // inside bounds only; nothing when (x, y) is of the pen colour or outside bounds.
    void floodFill(int x, int y, const QRect& bounds);
    // Copies area of source onto the same place of the image.
    void copyFrom(const QImage& source, const QRect& area);

private:
    // Whether a shape in this colour is drawn by setting the pixels it was found to cover before.
    bool bySpans(const QColor& colour) const;
    // Sets the pixels of the shape of the key in the pen's and, filled, the brush's colour, as `draw`
    // drew them the first time (inside reach); false when the colours are not drawn so.
    bool drawKeptShape(const PanelShapeKey& key, const QRect& reach, const PanelShapeDrawer& draw);
    // While the pixels set are noted (PanelCanvasState::Written): these runs, moved by offset; a rectangle;
    // or that a call set pixels otherwise.
    void noteRuns(const std::vector<PanelShapeSpan>& runs, QPoint offset = QPoint()) const;
    void noteRect(const QRect& rect) const;
    void noteOtherwise() const;
    // Whether the pixels being noted already hold the whole of area.
    bool writtenCovers(const QRect& area) const;

    QImage& image_;
    PanelCanvasState& st_;
};

// One painter open on the panel image while a whole panel is drawn, so that the canvas calls in between
// need not each open their own, with the pen, brush and font last set kept for the next call. It registers
// itself in the canvas state; while one is open on the same image, another does nothing.
class PanelPainting {
public:
    explicit PanelPainting(PanelView& view);
    PanelPainting(QImage& image, PanelCanvasState& canvasState);
    ~PanelPainting();
    PanelPainting(const PanelPainting&) = delete;
    PanelPainting& operator=(const PanelPainting&) = delete;

    enum class Pen { Outline, ThinLine, WideLine };
    struct Font {
        QFont font;
        int ascent = 0;
        int height = 0;
    };

    bool paints(const QImage& image) const { return painter_.has_value() && &image == &image_; }
    QPainter& painter() { return *painter_; }
    void setPen(Pen kind, const QColor& colour, int width);
    void setBrush(bool clear, const QColor& colour);
    // The font of the panel's font name and point size, set on the painter.
    const Font& useFont(const QString& name, int points);
    int textWidth(const QString& text) const { return metrics_->horizontalAdvance(text); }

private:
    QImage& image_;
    PanelCanvasState& st_;
    std::optional<QPainter> painter_;
    std::optional<Pen> penKind_;
    QColor penColour_;
    int penWidth_ = 0;
    std::optional<bool> brushClear_;
    QColor brushColour_;
    QString fontName_;
    int fontPoints_ = 0;
    Font font_;
    std::optional<QFontMetrics> metrics_;
};
