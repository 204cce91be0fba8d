#pragma once

#include <QColor>
#include <QWidget>

// A round telephone lamp of 6 x 6 pixels without outline; the telephone lights it by its colour.
class ShapeLamp : public QWidget {
    Q_OBJECT

public:
    ShapeLamp(QWidget* parent, const QString& name, const QColor& colour, int x, int y);

    QColor brushColor() const { return colour_; }
    void setBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// The colours of an unlit lamp.
inline const QColor DarkRedLamp = QColor(130, 0, 0);
inline const QColor DarkGreenLamp = QColor(0, 128, 0);
