/*
 * Turns key events and joystick button numbers into Hotkey values through two lookup tables, and
 * tracks which hotkeys are down. HotkeyStates keeps one held flag per device and key, plus one
 * pressed flag per key that a press sets and only take or releaseAll clear. A tap that ends before
 * the next pass is therefore still seen once. FrameRateMeter counts passes between one-second
 * windows.
 */
#include "simulator/traffic/Hotkeys.h"

#include "simulator/app/JoystickPort.h"

namespace {

// X11 key codes of the keys in the order of Hotkey: the digit row's "1" to "6", keypad 0 and keypad 3.
constexpr quint32 X11KeyCodes[HotkeyCount] = {10, 11, 12, 13, 14, 15, 90, 89};

// The numbers of the input states in the order of Hotkey: "button 10" to "button 16" and "button 19".
constexpr int InputStateNumbers[HotkeyCount] = {10, 11, 12, 13, 14, 15, 16, 19};

} // namespace

std::optional<Hotkey> HotkeyOfKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                  bool x11KeyCodes) {
    // When X11 codes are in use and the event carries a scan code, only the table decides: a code
    // not in it gives no hotkey even if the key is a digit.
    if (x11KeyCodes && nativeScanCode != 0) {
        for (int k = 0; k < HotkeyCount; ++k)
            if (X11KeyCodes[k] == nativeScanCode)
                return Hotkey(k);
        return std::nullopt;
    }
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad) {
        // With Num Lock off the keypad sends its second meaning.
        if (key == Qt::Key_0 || key == Qt::Key_Insert)
            return HotkeyDispatcherPanel;
        if (key == Qt::Key_3 || key == Qt::Key_PageDown)
            return HotkeySignalBoxPanel;
        return std::nullopt;
    }
    // Key_1 to Key_6 are consecutive, so Qt::Key_3 gives index 2, Hotkey4x.
    if (key >= Qt::Key_1 && key <= Qt::Key_6)
        return Hotkey(key - Qt::Key_1);
    return std::nullopt;
}

std::optional<Hotkey> HotkeyOfJoystickButton(int button) {
    // Buttons count from 0 and states from 1, so button 9 matches state 10, HotkeyNormal, and
    // button 18 matches 19, the signal box.
    for (int k = 0; k < HotkeyCount; ++k)
        if (InputStateNumbers[k] == button + 1)
            return Hotkey(k);
    return std::nullopt;
}

void HotkeyStates::press(Hotkey key, HotkeyDevice device) {
    held_[std::size_t(device)][std::size_t(key)] = true;
    pressed_[std::size_t(key)] = true;
}

void HotkeyStates::release(Hotkey key, HotkeyDevice device) {
    held_[std::size_t(device)][std::size_t(key)] = false;
}

void HotkeyStates::releaseAll() {
    for (auto& keys : held_)
        keys.fill(false);
    pressed_.fill(false);
}

bool HotkeyStates::held(std::size_t key) const {
    for (const auto& keys : held_)
        if (keys[key])
            return true;
    return false;
}

std::optional<Hotkey> HotkeyStates::take() {
    for (std::size_t k = 0; k < pressed_.size(); ++k) {
        // A key held on any device comes back on every pass even after its pressed flag was
        // cleared, while a tapped key comes back once.
        if (held(k) || pressed_[k]) {
            pressed_[k] = false;
            return Hotkey(k);
        }
    }
    return std::nullopt;
}

void ReadJoystickButtons(JoystickPort& joystick, HotkeyStates& states, bool takingPresses) {
    for (const JoystickButtonChange& change : joystick.readButtonChanges()) {
        const auto key = HotkeyOfJoystickButton(change.button);
        if (!key)
            continue;
        if (!change.pressed)
            states.release(*key, HotkeyDevice::Joystick);
        else if (takingPresses)
            states.press(*key, HotkeyDevice::Joystick);
    }
}

int FrameRateMeter::pass(qint64 ms) {
    // The first call only marks the window start and returns the rate so far, 0 at first.
    if (start_ < 0) {
        start_ = ms;
        return rate_;
    }
    ++frames_;
    const qint64 elapsed = ms - start_;
    // Example: 30 passes over 1200 ms give 30 * 1000 / 1200 = 25; below 1000 ms the previous rate
    // stays.
    if (elapsed >= 1000) {
        rate_ = int(qint64(frames_) * 1000 / elapsed);
        start_ = ms;
        frames_ = 0;
    }
    return rate_;
}
