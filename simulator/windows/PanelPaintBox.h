#pragma once

#include <QWidget>
#include <functional>

// The paint box of the panel area: shows its image at the factor the main window sets, crisp at whole
// factors and smoothed between them, and hands its painting and its mouse presses to the main window's
// handlers in image pixels.
class PanelPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PanelPaintBox(QWidget* parent);

    void setScale(double scale);
    double scale() const { return scale_; }

    std::function<void(QPainter&)> onPaint; // paints in image pixels
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;
    std::function<void(Qt::MouseButton, int, int)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale_ = 1.0;
};
