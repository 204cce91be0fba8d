/*
 * Watches every key event of the application and keeps HotkeyStates up to date, without ever
 * taking an event from its receiver. A release always lets its hotkey go, while a press counts
 * only when no text editor has the focus and no modal window is open. Auto-repeats are skipped, so
 * a held key counts as one press. Joystick buttons reach the same states only when ReadJoystick is
 * called.
 */
#include "simulator/windows/HotkeyFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

HotkeyFilter::HotkeyFilter(JoystickPort* joystick, QObject* parent)
    : QObject(parent), joystick_(joystick),
      x11KeyCodes_(QGuiApplication::platformName() == QStringLiteral("xcb")) {
    qApp->installEventFilter(this);
}

HotkeyFilter::~HotkeyFilter() {
    qApp->removeEventFilter(this);
}

bool HotkeyFilter::EditorHasFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
        qobject_cast<QComboBox*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus))
        return true;
    // A grid whose cells start editing on any key.
    if (const auto* view = qobject_cast<QAbstractItemView*>(focus))
        return view->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed);
    return false;
}

bool HotkeyFilter::ModalWindowOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

void HotkeyFilter::ReadJoystick() {
    if (joystick_ == nullptr)
        return;
    // Keys reach the application only while one of its windows is active.
    const bool active = QApplication::activeWindow() != nullptr;
    ReadJoystickButtons(*joystick_, states_, active && !ModalWindowOpen());
}

bool HotkeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            break;
        const auto hotkey = HotkeyOfKey(key->key(), key->modifiers(), key->nativeScanCode(), x11KeyCodes_);
        if (!hotkey)
            break;
        // A release counts even while an editor has the focus or a modal window is open, so a
        // hotkey pressed before either came is not left down.
        if (event->type() == QEvent::KeyRelease)
            states_.release(*hotkey);
        else if (!EditorHasFocus() && !ModalWindowOpen())
            states_.press(*hotkey);
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Keys let go in another application's window are never seen here.
        states_.releaseAll();
        break;
    default:
        break;
    }
    // The base filter returns false here, so every event still goes on to its receiver.
    return QObject::eventFilter(watched, event);
}
