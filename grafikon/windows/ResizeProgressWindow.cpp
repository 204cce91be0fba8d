#include "grafikon/windows/ResizeProgressWindow.h"

#include <QApplication>
#include <QVBoxLayout>

namespace grafikon {

ResizeProgressWindow::ResizeProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Měním velikost grafikonu"));
    // The user goes on in the main window once the drawing is done: the focus stays there all along.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setMinimumWidth(260);
    Gauge1 = new QProgressBar(this);
    Gauge1->setVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(Gauge1);
    steady_.start();
    clock_ = [this] { return steady_.elapsed(); };
}

void ResizeProgressWindow::stage(const QString& message, int gaugeMaximum) {
    if (begun_ < 0)
        begun_ = clock_();
    Label1->setText(message);
    Gauge1->setVisible(gaugeMaximum > 0);
    Gauge1->setRange(0, std::max(gaugeMaximum, 0));
    Gauge1->setValue(0);
    keepUp();
}

void ResizeProgressWindow::advance(int position) {
    Gauge1->setValue(std::min(position, Gauge1->maximum()));
    keepUp();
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
