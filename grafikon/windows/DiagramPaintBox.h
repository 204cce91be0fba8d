#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPolygon>
#include <QWidget>
#include <functional>

namespace grafikon {

// The diagram area: shows the picture the drawing made, unscaled; asks for a new drawing, which
// sizes the picture, when its size changes.
class DiagramPaintBox : public QWidget {
public:
    explicit DiagramPaintBox(QWidget* parent);

    // The picture shown, kept by its owner (the main window's drawing); white until one is given.
    void showPicture(const QImage* picture);
    // The picture has changed: the part `moved` (where it lies now) moved by `by` with a scroll step,
    // everything else drawn anew; a part moved by nothing is as it was. What the window shows of the part
    // is moved as well, also after changes not painted yet, and only the rest is painted from the
    // picture; with nothing moved, all of it is.
    void pictureChanged(const QRect& moved, QPoint by);
    const QImage& frame() const { return picture_ ? *picture_ : none_; }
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
    const QImage* picture_ = nullptr;
    QImage none_;
    QPolygon overlay_;
};

} // namespace grafikon
