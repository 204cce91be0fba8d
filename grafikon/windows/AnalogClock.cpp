/*
 * Paints a round clock face with twelve ticks and two hands, repainted every 10 seconds by its own
 * timer.
 */
#include "grafikon/windows/AnalogClock.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QPainter>
#include <QTime>
#include <cmath>

namespace grafikon {

AnalogClock::AnalogClock(QWidget* parent) : QWidget(parent) {
    design::Name(this, design::main::Clock);
    // qOverload picks the update overload without arguments, which repaints the whole widget.
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer_.start(10'000);
}

void AnalogClock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is two pixels smaller than the shorter side, so its 1 px outline stays inside the
    // widget.
    const double side = std::min(width(), height()) - 2;
    p.translate(width() / 2.0, height() / 2.0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), side / 2, side / 2);
    for (int i = 0; i < 12; ++i) {
        // Each tick is 30° from the last. Taking sin for x and -cos for y measures angles
        // clockwise from twelve, with y pointing down.
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(std::sin(a) * side * 0.40, -std::cos(a) * side * 0.40),
                   QPointF(std::sin(a) * side * 0.47, -std::cos(a) * side * 0.47));
    }
    const QTime now = QTime::currentTime();
    const double minuteAngle = now.minute() * M_PI / 30;
    // The hour hand moves with the minutes: at 3:30 it stands at 3.5 × 30° = 105°.
    const double hourAngle = (now.hour() % 12 + now.minute() / 60.0) * M_PI / 6;
    p.setPen(QPen(QColor(0, 0, 0x80), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(std::sin(hourAngle) * side * 0.25, -std::cos(hourAngle) * side * 0.25));
    p.drawLine(QPointF(0, 0),
               QPointF(std::sin(minuteAngle) * side * 0.40, -std::cos(minuteAngle) * side * 0.40));
}

} // namespace grafikon
