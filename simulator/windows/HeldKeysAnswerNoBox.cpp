#include "simulator/windows/HeldKeysAnswerNoBox.h"

#include <QCoreApplication>
#include <QKeyEvent>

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
    if (!key->isAutoRepeat())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}
