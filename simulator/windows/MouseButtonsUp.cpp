#include "simulator/windows/MouseButtonsUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

bool awaiting = false;

// Lets through what ends the press (the releases, the moves) and everything that is no user's input; a
// new press, a key, a wheel turn or a window closed by its frame waits with the box.
class TakesOnlyReleases : public QObject {
public:
    TakesOnlyReleases() { qApp->installEventFilter(this); }
    ~TakesOnlyReleases() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            return event->spontaneous();
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void AwaitMouseButtonsUp() {
    if (awaiting || QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    awaiting = true;
    const TakesOnlyReleases onlyReleases;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    awaiting = false;
}

bool AwaitingMouseButtonsUp() {
    return awaiting;
}
