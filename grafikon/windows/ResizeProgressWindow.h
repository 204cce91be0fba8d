#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace grafikon {

// "Měním velikost grafikonu": a message and a gauge for long drawings. Drawing only the visible part of
// the diagram is quick enough that the window is kept but not brought up.
class ResizeProgressWindow : public QWidget {
public:
    explicit ResizeProgressWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
};

} // namespace grafikon
