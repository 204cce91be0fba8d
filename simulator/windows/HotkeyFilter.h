#pragma once

#include "simulator/traffic/Hotkeys.h"

#include <QObject>

class JoystickPort;

// Records which hotkeys are down from the application's key events, without taking any event away from
// its receiver, and from joystick 0's buttons when asked to read them. A key typed into an editor field
// (line edit, spin box, combo box, grid cell) is text, not a hotkey, and a key or button pressed while a
// modal window is open belongs to that window.
class HotkeyFilter : public QObject {
    Q_OBJECT

public:
    // Without a joystick the hotkeys come from the keyboard only.
    HotkeyFilter(JoystickPort* joystick, QObject* parent);
    ~HotkeyFilter() override;

    HotkeyStates& states() { return states_; }
    // The joystick's button changes since the last read; its presses count only while a window of the
    // application is active, as key presses reach it only then.
    void ReadJoystick();

    // Whether the widget with the keyboard focus takes typed text.
    static bool EditorHasFocus();
    // Whether a modal window (a question, a message box, the about box) is open: the menu items the
    // hotkeys stand for cannot be reached then.
    static bool ModalWindowOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HotkeyStates states_;
    JoystickPort* joystick_ = nullptr;
    bool x11KeyCodes_ = false;
};
