#pragma once

#include <QWidget>
#include <functional>

// The paint box of the panel area: shows its image at the factor the main window sets, crisp at whole
// factors and smoothed between them, and hands its painting and its mouse presses to the main window's
// handlers in image pixels. It keeps which buttons it has seen go down, so that a press can be ended
// without its release (EndHeldPresses) and a release is handed on only for a press it has seen.
class PanelPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PanelPaintBox(QWidget* parent);

    void setScale(double scale);
    double scale() const { return scale_; }

    std::function<void(QPainter&)> onPaint; // paints in image pixels
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;
    std::function<void(Qt::MouseButton, int, int)> onMouseUp;

    // Ends every press held on the panel as its release would, where the pointer last was. A window that
    // a box blocks gets no release, and a release may be lost elsewhere (a window minimised under a held
    // button).
    void EndHeldPresses();
    Qt::MouseButtons heldButtons() const { return held_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void release(Qt::MouseButton button, QPoint at);

    double scale_ = 1.0;
    Qt::MouseButtons held_;
    QPoint lastAt_; // the image pixel of the last press
};
