#pragma once

#include "grafikon/model/DiagramDocument.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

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

// The dash length of a dotted path of this width.
int DashLength(int width);

// Draws from one point to another in alternating drawn and skipped stretches of the dash length, the
// first drawn; the last stretch ends exactly at the target. A zero-length segment draws nothing.
void DashedLineTo(QPainter& painter, QPointF from, QPointF to, int width);

} // namespace grafikon
