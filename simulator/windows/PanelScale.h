#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

// How the panel area shows its image larger when the window gives it more room.

// The largest factor at which `image` fits into `space`, never below 1.
double FitScale(QSize image, QSize space);

// A whole factor shows every image pixel as a square of screen pixels; any other needs smoothing.
bool IsWholeScale(double scale);

// The size `image` takes on the screen at `scale`.
QSize ScaledSize(QSize image, double scale);

// The image pixel under a point of an image shown at `scale` from its top left corner.
QPoint ImagePixelAt(QPointF at, double scale);
