#include "grafikon/windows/ResizeProgressWindow.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>

namespace grafikon {

ResizeProgressWindow::ResizeProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowDoesNotAcceptFocus) {
    design::Name(this, design::progress::Window);
    setWindowTitle(QStringLiteral("Měním velikost grafikonu"));
    // The user goes on in the main window once the drawing is done: the focus stays there all along.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    StageCaption = new QLabel(this);
    design::Name(StageCaption, design::progress::Stage);
    StageCaption->setMinimumWidth(260);
    Gauge = new QProgressBar(this);
    design::Name(Gauge, design::progress::Gauge);
    Gauge->setVisible(false);
    layout->addWidget(StageCaption);
    layout->addWidget(Gauge);
    steady_.start();
    clock_ = [this] { return steady_.elapsed(); };
}

void ResizeProgressWindow::stage(const QString& message, int gaugeMaximum) {
    if (begun_ < 0)
        begun_ = clock_();
    message_ = message;
    maximum_ = std::max(gaugeMaximum, 0);
    position_ = 0;
    if (isVisible())
        showStage();
    keepUp();
}

void ResizeProgressWindow::advance(int position) {
    position_ = std::clamp(position, 0, maximum_);
    if (isVisible())
        Gauge->setValue(position_);
    keepUp();
}

void ResizeProgressWindow::showStage() {
    StageCaption->setText(message_);
    Gauge->setVisible(maximum_ > 0);
    Gauge->setRange(0, maximum_);
    Gauge->setValue(position_);
}

void ResizeProgressWindow::finished() {
    begun_ = -1;
    if (!isVisible())
        return;
    const bool wasActive = isActiveWindow();
    hide();
    // A window system that activates every window shown leaves none active once this one goes.
    if (wasActive && activeBefore_ && activeBefore_->isVisible())
        activeBefore_->activateWindow();
}

void ResizeProgressWindow::keepUp() {
    if (begun_ < 0)
        return;
    const std::int64_t now = clock_();
    if (!isVisible()) {
        if (now - begun_ < ShowAfterMs)
            return;
        activeBefore_ = QApplication::activeWindow();
        showStage();
        show();
        raise();
    } else if (now - repainted_ < RepaintEveryMs) {
        return;
    }
    repainted_ = now;
    // Paints this window and any other that needs it; the user's input waits for the drawing's end.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace grafikon
