// Draws the two programs' icons at every size desktops use, as PNG images with a transparent
// background: the simulator's is a light signal showing green above a track of the panel; the diagram
// editor's is a sheet of a time-distance diagram with three stations and three train paths, one of them
// stopping on the way. Each size is drawn anew on a 256-unit square, so small sizes stay sharp.

#include "common/ProgramIcon.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double Units = 256.0;

// A pen of `units` on the 256-unit square, never thinner than a pixel and a half of the image.
QPen strokeOf(const QColor& colour, double units, int size) {
    QPen pen(colour, std::max(units, 1.5 * Units / size));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void fillLamp(QPainter& painter, QPointF centre, double radius, const QColor& colour, bool lit) {
    if (lit) {
        QRadialGradient glow(centre, radius * 1.5);
        glow.setColorAt(0.0, colour.lighter(160));
        glow.setColorAt(0.6, colour);
        glow.setColorAt(1.0, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius * 1.5, radius * 1.5);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void drawSimulatorIcon(QPainter& painter, int size) {
    // The panel: a rounded plate of the relay panel's grey green.
    painter.setPen(strokeOf(QColor(38, 54, 44), 6, size));
    painter.setBrush(QColor(84, 110, 94));
    painter.drawRoundedRect(QRectF(12, 12, 232, 232), 40, 40);
    // A track with a switch turning off it, lit white as a set route.
    painter.setPen(strokeOf(QColor(240, 240, 226), 16, size));
    painter.drawLine(QPointF(30, 214), QPointF(226, 214));
    painter.drawLine(QPointF(30, 170), QPointF(60, 170));
    painter.drawLine(QPointF(60, 170), QPointF(100, 214));
    // The signal: mast and head with the green lamp lit above the dark red one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRect(QRectF(140, 150, 18, 56));
    painter.setPen(strokeOf(QColor(236, 236, 236), 8, size));
    painter.setBrush(QColor(24, 24, 24));
    painter.drawRoundedRect(QRectF(104, 22, 90, 140), 42, 42);
    fillLamp(painter, QPointF(149, 66), 27, QColor(60, 230, 90), true);
    fillLamp(painter, QPointF(149, 124), 24, QColor(96, 28, 28), false);
}

void drawEditorIcon(QPainter& painter, int size) {
    // The sheet.
    painter.setPen(strokeOf(QColor(120, 120, 120), 6, size));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(QRectF(16, 16, 224, 224), 24, 24);
    // The hours across, the stations down.
    painter.setPen(strokeOf(QColor(200, 206, 214), 3, size));
    for (double x : {84.0, 128.0, 172.0})
        painter.drawLine(QPointF(x, 40), QPointF(x, 216));
    painter.setPen(strokeOf(QColor(110, 110, 110), 6, size));
    for (double y : {52.0, 128.0, 204.0})
        painter.drawLine(QPointF(32, y), QPointF(224, y));
    // Three trains: two down the line, one of them waiting at the middle station, and one up.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(strokeOf(QColor(208, 28, 28), 12, size));
    painter.drawLine(QPointF(40, 52), QPointF(124, 204));
    QPainterPath stopping(QPointF(96, 52));
    stopping.lineTo(144, 128);
    stopping.lineTo(170, 128);
    stopping.lineTo(218, 204);
    painter.setPen(strokeOf(QColor(30, 80, 208), 12, size));
    painter.drawPath(stopping);
    painter.setPen(strokeOf(QColor(26, 138, 42), 12, size));
    painter.drawLine(QPointF(150, 204), QPointF(216, 52));
}

bool writeIcon(const QString& file, int size, const std::function<void(QPainter&, int)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / Units, size / Units);
        draw(painter, size);
    }
    return QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RUN_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString runDirectory = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const int size : ProgramIconSizes) {
        ok &= writeIcon(ProgramIconFile(runDirectory, SimulatorDesktopId, size), size, drawSimulatorIcon);
        ok &= writeIcon(ProgramIconFile(runDirectory, EditorDesktopId, size), size, drawEditorIcon);
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the program icons beside %s\n", argv[1]);
        return 1;
    }
    return 0;
}
