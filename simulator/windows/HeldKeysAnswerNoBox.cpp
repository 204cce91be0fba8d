#include "simulator/windows/HeldKeysAnswerNoBox.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool answersABox(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Space;
}

} // namespace

HeldKeysAnswerNoBox::HeldKeysAnswerNoBox() {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldKeysAnswerNoBox::~HeldKeysAnswerNoBox() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldKeysAnswerNoBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!answersABox(key->key()))
        return false;
    if (event->type() == QEvent::KeyRelease) {
        lastReleases_.insert(key->key(), key->timestamp());
        return key->isAutoRepeat();
    }
    // The window system sends a repeat as a release and a press at one instant; where the press was not
    // yet there when the release was read, Qt takes the pair for a real one.
    const auto released = lastReleases_.constFind(key->key());
    return key->isAutoRepeat() || (released != lastReleases_.cend() && *released == key->timestamp());
}
