#pragma once

#include "simulator/traffic/Hotkeys.h"

#include <QObject>

// Records which hotkeys are down from the application's key events, without taking any event away from
// its receiver. A key typed into an editor field (line edit, spin box, combo box, grid cell) is text, not
// a hotkey, and a key pressed while a modal window is open belongs to that window.
class HotkeyFilter : public QObject {
    Q_OBJECT

public:
    explicit HotkeyFilter(QObject* parent = nullptr);
    ~HotkeyFilter() override;

    HotkeyStates& states() { return states_; }

    // Whether the widget with the keyboard focus takes typed text.
    static bool EditorHasFocus();
    // Whether a modal window (a question, a message box, the about box) is open: the menu items the
    // hotkeys stand for cannot be reached then.
    static bool ModalWindowOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HotkeyStates states_;
    bool x11KeyCodes_ = false;
};
