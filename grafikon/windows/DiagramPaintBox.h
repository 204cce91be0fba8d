#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace grafikon {

// The diagram area (PaintBox1): shows the image the drawing made, unscaled; asks for a new drawing when
// its size changes.
class DiagramPaintBox : public QWidget {
public:
    explicit DiagramPaintBox(QWidget* parent);

    QImage& frame() { return frame_; }
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage frame_;
};

} // namespace grafikon
