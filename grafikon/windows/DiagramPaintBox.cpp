#include "grafikon/windows/DiagramPaintBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace grafikon {

DiagramPaintBox::DiagramPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaintBox1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (frame_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, frame_);
}

void DiagramPaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize size = event->size().expandedTo(QSize(1, 1));
    if (frame_.size() != size)
        frame_ = QImage(size, QImage::Format_RGB32);
    if (onResized)
        onResized();
}

} // namespace grafikon
