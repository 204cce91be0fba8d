/*
 * Paints a 6 x 6 pixel filled circle with no outline in the lamp's colour, and repaints only when
 * setBrushColor is given a colour that differs from the one held.
 */
#include "simulator/windows/ShapeLamp.h"

#include <QPainter>

ShapeLamp::ShapeLamp(QWidget* parent, const QString& name, const QColor& colour, int x, int y)
    : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setGeometry(x, y, 6, 6);
}

void ShapeLamp::setBrushColor(const QColor& colour) {
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
}

void ShapeLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawEllipse(0, 0, 6, 6);
}
