#pragma once

#include <QWidget>
#include <functional>

// The paint box of the panel area: a fixed-size surface that hands its painting and its mouse presses
// to the main window's handlers, in image pixels.
class PanelPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PanelPaintBox(QWidget* parent);

    std::function<void(QPainter&)> onPaint;
    std::function<void(Qt::MouseButton, int, int)> onMouseDown;
    std::function<void(Qt::MouseButton, int, int)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
