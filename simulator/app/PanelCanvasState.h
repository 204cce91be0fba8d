#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>

// Pen, brush and font of the panel image's canvas. The drawers share them the way the panel drawing
// expects: several draw with what the caller leaves, so they outlive a single drawing call.
struct PanelCanvasState {
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    QColor BrushColor = Qt::white;
    bool BrushClear = false;
    QString FontName = QStringLiteral("Arial CE");
    int FontSize = 8; // points
    QColor FontColor = Qt::black;
    QPoint PenPos; // where a continued line starts
};

// How the logic asks the window to show the panel image after a change; unset in tests and tools.
struct PanelDisplay {
    std::function<void()> ShowPanel;
};
