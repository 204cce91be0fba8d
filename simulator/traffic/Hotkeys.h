#pragma once

#include <Qt>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

class JoystickPort;

// The hotkeys, in the order the idle pass looks at them: the keys "1" to "6" for the six speeds,
// numeric-pad 0 for the dispatcher panel and numeric-pad 3 for the signal box, and the joystick's buttons
// bound to the same input states.
enum Hotkey : int {
    HotkeyNormal,
    Hotkey2x,
    Hotkey4x,
    Hotkey8x,
    Hotkey16x,
    Hotkey50x,
    HotkeyDispatcherPanel,
    HotkeySignalBoxPanel,
    HotkeyCount
};

// The physical key of a key event: where the platform gives X11 key codes, the key's place on the
// keyboard decides (the digit row types letters in some layouts); elsewhere the key and the numeric-pad
// modifier do. No other key is a hotkey.
std::optional<Hotkey> HotkeyOfKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                  bool x11KeyCodes);

// The hotkey of a button of joystick 0 (numbered from 0). The joystick sets the same input states as the
// keys, each button the state of its own number counted from 1: the tenth button (number 9) is
// "button 10", the first speed. Buttons without a state of the table do nothing.
std::optional<Hotkey> HotkeyOfJoystickButton(int button);

// What sets a hotkey's input state; the state is down while any of them holds it.
enum class HotkeyDevice : int { Keyboard, Joystick, Count };

// Which hotkeys are down. A key counts from its press until its release, and a press is seen by the next
// pass even when the key was let go before it.
class HotkeyStates {
public:
    void press(Hotkey key, HotkeyDevice device = HotkeyDevice::Keyboard);
    void release(Hotkey key, HotkeyDevice device = HotkeyDevice::Keyboard);
    void releaseAll();
    // The first hotkey down, in table order, which is taken for this pass; a key still held comes again
    // on the next pass.
    std::optional<Hotkey> take();

private:
    bool held(std::size_t key) const;

    std::array<std::array<bool, HotkeyCount>, std::size_t(HotkeyDevice::Count)> held_{};
    std::array<bool, HotkeyCount> pressed_{};
};

// Joystick 0's button changes since the last pass into the input states. A press counts only while the
// program takes hotkeys (its window active, no modal window open), as a key press does; a release
// always counts, so no state stays down.
void ReadJoystickButtons(JoystickPort& joystick, HotkeyStates& states, bool takingPresses);

// Idle passes per second, over the last whole second.
class FrameRateMeter {
public:
    // Counts a pass at the steady millisecond counter `ms` and returns the current rate.
    int pass(qint64 ms);

private:
    qint64 start_ = -1;
    int frames_ = 0;
    int rate_ = 0;
};
