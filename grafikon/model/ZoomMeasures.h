#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <unordered_map>
#include <vector>

namespace grafikon {

struct DiagramDocument;
struct DiagramGeometry;

// A text as the diagram writes it: its pixels (the rest transparent) from `offset` of the top left
// corner of its box, and the box's width.
struct TextImage {
    QImage image;
    QPoint offset;
    int width = 0;
};

// The text written left and top aligned into a box of the given width and the font's height, as an
// image: drawn at the box's corner, it sets the pixels writing the text there would. Its width is the
// text's.
TextImage MakeTextImage(const QString& text, const QFont& font, const QColor& colour, int boxWidth);
void DrawTextImage(QPainter& p, QPoint boxCorner, const TextImage& text);

// What drawing at one zoom measures, once for the zoom rather than at every drawing: the fonts and their
// metrics, and the texts that recur (minute digits, hour and station numbers) as images, each made when
// first drawn; of the stations, the kilometre strip's columns and the legend's lines as images (again
// for another paint box width), made when first drawn after the stations changed. Made anew when the
// zoom changes.
struct ZoomMeasures {
    explicit ZoomMeasures(int zoomLevel);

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
    // The station legend's lines in a paint box of this width.
    const std::vector<TextImage>& legend(const DiagramDocument& doc, int boxWidth);
    // Per station, whether its number stands in the strip's second column.
    const std::vector<bool>& stripSecondColumn(const DiagramDocument& doc, const DiagramGeometry& g);
    // The stations' names or kilometres have changed: the legend and the strip are measured anew.
    void stationsChanged();
    // A label text's width in its font.
    int labelWidth(const QString& text, bool large);

private:
    QFont hourFont_;
    QFont stripFont_;
    QFont digitFont_;
    // Node maps: an image handed out stays where it is while others are added.
    std::unordered_map<QString, TextImage> digits_;
    std::unordered_map<int, TextImage> hourNumbers_;
    std::unordered_map<int, TextImage> stationNumbers_;
    std::vector<TextImage> legend_;
    int legendBoxWidth_ = -1; // none measured
    std::vector<bool> stripSecondColumn_;
    bool stripMeasured_ = false;
    std::unordered_map<QString, int> largeLabelWidths_;
    std::unordered_map<QString, int> otherLabelWidths_;
};

// The document's measures of the zoom drawn, made first when the zoom has changed.
ZoomMeasures& CurrentMeasures(DiagramDocument& doc, const DiagramGeometry& g);

} // namespace grafikon
