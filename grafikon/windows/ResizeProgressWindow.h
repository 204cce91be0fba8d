#pragma once

#include "grafikon/drawing/DrawingProgress.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace grafikon {

// "Měním velikost grafikonu": the message and the gauge of a full drawing. A drawing that ends before a
// user would notice it shows nothing; one that lasts brings the window up over the main window, asking
// the window system not to make it active, lets the windows repaint while it is up, and takes it away
// when the drawing ends, giving the window the user was in back its activation where it was taken.
// While the window is not up, the stage and the gauge's position are only noted, and its message and
// gauge are set from them when it comes up: a drawing that shows nothing touches no widget.
class ResizeProgressWindow : public QWidget, public DrawingProgress {
public:
    explicit ResizeProgressWindow(QWidget* parent = nullptr);

    void stage(const QString& message, int gaugeMaximum) override;
    void advance(int position) override;
    void finished() override;

    // Milliseconds on a steady clock; the window's own unless a test gives it one.
    using Clock = std::function<std::int64_t()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // A drawing this long is noticed: the window comes up.
    static constexpr std::int64_t ShowAfterMs = 300;
    // While the window is up, the windows repaint at most this often.
    static constexpr std::int64_t RepaintEveryMs = 50;

    QLabel* StageCaption = nullptr; // the stage of the drawing, "Zakresluji vlaky..." and the like
    QProgressBar* Gauge = nullptr;

private:
    void keepUp();
    // The message and the gauge as the drawing has noted them.
    void showStage();

    QPointer<QWidget> activeBefore_; // the window the user was in when this one came up
    QElapsedTimer steady_;
    Clock clock_;
    std::int64_t begun_ = -1; // when the running drawing began; -1 between drawings
    std::int64_t repainted_ = 0;
    QString message_;
    int maximum_ = 0;
    int position_ = 0;
};

} // namespace grafikon
