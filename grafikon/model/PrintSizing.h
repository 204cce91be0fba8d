#pragma once

#include "grafikon/model/CommandsGuard.h"
#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

namespace grafikon {

// Pixels of the print become millimetres by 3/13.
int PixelsToMm(int px);
// The paper's size as the dialog shows it, in whole millimetres: the page as the printer's page layout
// gives it, so that it is the paper's own size whatever the printer's resolution.
QSize PaperSizeMm(QSizeF pageMillimetres);
// Pixels per minute of the print: the scale in per cent divided by 25.
int PrintPixelsPerMinute(int scalePercent);
// Leaving the scale field rounds it down to a multiple of 25.
int ScaleOnLeaving(int scalePercent);
// The resolution's text ("300 X 300", "75 X 75") gives its DPI; 0 when it holds none.
int DpiOfChoice(const QString& text);

struct PrintWidthInput {
    int layers = 1;  // L, clamped to 1..30
    int overlap = 0; // O, minutes
    int scalePercent = 100;
    bool wholeDay = true;
    QString from; // "hh:mm" of "Od:"
    QString to;   // "hh:mm" of "do:"
};
// The print's width in pixels: the day (or the "Od:" span) and the overlaps shared among the layers,
// plus the 40 px margin.
int PrintWidthPixels(const PrintWidthInput& in);

// Whether the "Od:"/"do:" pair may stand: both times of day, "do:" not before "Od:".
bool TimeRangeAccepted(const QString& from, const QString& to);

// What the caption layout measures: the box of a text.
using TextSizeFn = std::function<QSize(const QString&)>;

// The height reached below the time axis by the lowest caption of one layer: the 73 time captions every
// 20 minutes, and the train numbers of the trains starting at a station within the kilometre range, each
// moved below every caption it would overlap.
int CaptionLayoutHeight(const DiagramDocument& doc, int scalePercent, int kmFrom, int kmTo,
                        const TextSizeFn& textSize);

enum class KmRange { All, Stations, Kilometres };
struct PrintHeightInput {
    int layers = 1;
    int scalePercent = 100;
    KmRange range = KmRange::All;
    int kmSpan = 0;           // "do" km − "Od" km, for the stations or the kilometres
    int captionHeight = 0;    // CaptionLayoutHeight, for the whole line
    int legendTextHeight = 0; // TextHeight("asaas")
    int largestKm = 0;
};
int PrintHeightPixels(const PrintHeightInput& in);

} // namespace grafikon
