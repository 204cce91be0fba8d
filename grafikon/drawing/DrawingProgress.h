#pragma once

#include "grafikon/drawing/DiagramDrawingGuard.h"

#include <QString>

namespace grafikon {

inline const QString ResizingBitmapText = QStringLiteral("Měním velikost bitmapy ...");
inline const QString DrawingPathsText = QStringLiteral("Zakresluji vlaky...");
inline const QString DrawingMinuteLabelsText = QStringLiteral("Vytvářím časové popisky vlaků...");
inline const QString DrawingTrainLabelsText = QStringLiteral("Vytvářím popisky vlaků...");

// The gauge moves once per so many labels drawn.
inline constexpr int MinuteLabelsPerGaugeStep = 20;
inline constexpr int TrainLabelsPerGaugeStep = 5;

// How far a full drawing has come, told to whoever shows it; the drawing knows no window.
class DrawingProgress {
public:
    virtual ~DrawingProgress() = default;
    // A stage begins: its message, and the count its gauge runs to (0: no gauge).
    virtual void stage(const QString& message, int gaugeMaximum) = 0;
    // The gauge's position within the stage.
    virtual void advance(int position) = 0;
    // The drawing has ended, also when it failed.
    virtual void finished() = 0;
};

// One stage with a gauge: begun when made, its gauge advanced at every step-th item counted. Nothing
// is told without a progress to tell.
class StageGauge {
public:
    StageGauge(DrawingProgress* progress, const QString& message, int count, int step)
        : progress_(progress), step_(step) {
        if (progress_)
            progress_->stage(message, count);
    }

    void counted() {
        if (progress_ && ++done_ % step_ == 0)
            progress_->advance(done_);
    }

private:
    DrawingProgress* progress_;
    int step_;
    int done_ = 0;
};

} // namespace grafikon
