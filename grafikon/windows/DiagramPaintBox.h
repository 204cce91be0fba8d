#pragma once

#include "grafikon/model/DiagramFrame.h"

#include <QImage>
#include <QMouseEvent>
#include <QPolygon>
#include <QWidget>
#include <functional>

namespace grafikon {

// The diagram area: shows the image the drawing made, unscaled; asks for a new drawing, which
// sizes the image, when its size changes.
class DiagramPaintBox : public QWidget {
public:
    explicit DiagramPaintBox(QWidget* parent);

    QImage& frame() { return frame_.image; }
    DiagramFrame& diagramFrame() { return frame_; }
    std::function<void()> onResized;
    std::function<void(QMouseEvent*)> onMousePress;
    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMouseRelease;

    // The outline of a dragged label, drawn dotted over the diagram; empty when nothing is dragged.
    void setOverlay(const QPolygon& outline);
    const QPolygon& overlay() const { return overlay_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DiagramFrame frame_;
    QPolygon overlay_;
};

} // namespace grafikon
