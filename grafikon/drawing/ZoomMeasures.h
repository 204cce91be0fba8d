#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"
#include "grafikon/drawing/MadeFrom.h"
#include "grafikon/drawing/Sprite.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace grafikon {

struct DiagramGeometry;

// A text as the diagram writes it: its pixels (the rest transparent) from `offset` of the top left
// corner of its box, and the box's width; the pixels also as a sprite, which the canvas composes.
struct TextImage {
    QImage image;
    QPoint offset;
    int width = 0;
    Sprite sprite;
};

// The text written left and top aligned into a box of the given width and the font's height, as an
// image: drawn at the box's corner, it sets the pixels writing the text there would. Its width is the
// text's.
TextImage MakeTextImage(const QString& text, const QFont& font, const QColor& colour, int boxWidth);
void DrawTextImage(QPainter& p, QPoint boxCorner, const TextImage& text);

// The paint-box font has three sizes: 6 points at zoom 2, 8 bold up to zoom 6, 10 bold above. Whatever
// is drawn in fonts that follow it (the legend, the train labels) is made once per size.
int PaintBoxFontClass(int zoomLevel);
inline constexpr int PaintBoxFontClasses = 3;

// Texts of one kind drawn in one font, each made into an image when first drawn.
class TextImages {
public:
    // boxWidth gives each text's box from its width in the font.
    TextImages(QFont font, QColor colour, int (*boxWidth)(int textWidth));

    const TextImage& operator()(const QString& text);

private:
    QFont font_;
    QFontMetrics metrics_;
    QColor colour_;
    int (*boxWidth_)(int);
    // A node map: an image handed out stays where it is while others are added.
    std::unordered_map<QString, TextImage> images_;
};

// Text widths in one font, each measured once.
class TextWidths {
public:
    explicit TextWidths(const QFont& font) : metrics_(font) {}

    int operator()(const QString& text);

private:
    QFontMetrics metrics_;
    std::unordered_map<QString, int> widths_;
};

class DrawingMeasures;

// What drawing at one zoom measures: the fonts and their metrics, and through the drawing's measures the
// texts that recur (minute digits, hour and station numbers) as images, the train labels'
// widths, the kilometre strip's columns and the legend's lines.
struct ZoomMeasures {
    ZoomMeasures(DrawingMeasures& all, int zoomLevel);

    int zoomLevel;
    QFont boxFont;
    QFontMetrics boxMetrics;
    int digitHeight;

    // Train labels are drawn in one of two fonts; a label whose place lies farther from the part shown
    // than its text's length in the widest character, and the height of the higher font, is not seen.
    QFont largeLabelFont;
    QFontMetrics largeLabelMetrics;
    QFont otherLabelFont;
    QFontMetrics otherLabelMetrics;
    int widestLabelCharacter;
    int highestLabel;

    const TextImage& digit(const QString& text);
    const TextImage& hourNumber(int hour);
    const TextImage& stationNumber(int number);
    // How many lines the station legend takes in a paint box of this width, and each line's image.
    int legendLines(const DiagramDocument& doc, int boxWidth);
    const TextImage& legendLine(const DiagramDocument& doc, int boxWidth, int line);
    // Per station, whether its number stands in the strip's second column.
    const std::vector<bool>& stripSecondColumn(const DiagramDocument& doc, const DiagramGeometry& g);
    // A label text's width in its font.
    int labelWidth(const QString& text, bool large);

private:
    DrawingMeasures& all_;
    TextImages& digits_;
    TextImages& hourNumbers_;
    TextWidths& largeLabelWidths_;
    TextWidths& otherLabelWidths_;
};

// Everything drawing measures, kept for every zoom drawn: the texts of each font once, whatever zoom
// draws them, and of the stations the legend's lines (per paint-box font and width) and the strip's
// columns (per zoom), measured anew when the stations change.
class DrawingMeasures {
public:
    DrawingMeasures();
    DrawingMeasures(const DrawingMeasures&) = delete;
    DrawingMeasures& operator=(const DrawingMeasures&) = delete;

    ZoomMeasures& atZoom(int zoomLevel);
    // The stations' names or kilometres have changed: the legend and the strip are measured anew.
    void stationsChanged();

private:
    friend struct ZoomMeasures;

    struct Legend {
        int boxWidth = -1; // none measured
        QStringList lines;
        std::vector<std::optional<TextImage>> images;
    };

    TextImages& digits(int zoomLevel);
    TextImages& hourNumbers(int zoomLevel);
    TextWidths& labelWidths(int zoomLevel, bool large);
    Legend& legend(const DiagramDocument& doc, int zoomLevel, const QFont& font, int boxWidth);

    // Node maps: what is handed out stays where it is while others are added.
    std::map<int, ZoomMeasures> zooms_;
    std::map<int, TextImages> digits_;       // by point size
    std::map<bool, TextImages> hourNumbers_; // by boldness
    TextImages stationNumbers_;
    std::map<std::pair<int, bool>, TextWidths> labelWidths_; // by paint-box font, large or other
    std::array<Legend, PaintBoxFontClasses> legends_;
    std::map<int, std::vector<bool>> stripColumns_; // by zoom
};

// What drawing measured of a document, made when first asked for, and of its stations measured anew
// when their names or kilometres have changed since.
class KeptMeasures {
public:
    DrawingMeasures& of(const DiagramDocument& doc);

private:
    std::unique_ptr<DrawingMeasures> measures_;
    MadeFrom<DiagramList::Stations> stationsMeasured_;
};

} // namespace grafikon
