#pragma once

#include <Qt>
#include <QtGlobal>
#include <array>
#include <optional>

// The keyboard's hotkeys, in the order the idle pass looks at them: "1" to "6" for the six speeds,
// numeric-pad 0 for the dispatcher panel and numeric-pad 3 for the signal box.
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

// Which hotkeys are down. A key counts from its press until its release, and a press is seen by the next
// pass even when the key was let go before it.
class HotkeyStates {
public:
    void press(Hotkey key);
    void release(Hotkey key);
    void releaseAll();
    // The first hotkey down, in table order, which is taken for this pass; a key still held comes again
    // on the next pass.
    std::optional<Hotkey> take();

private:
    std::array<bool, HotkeyCount> held_{};
    std::array<bool, HotkeyCount> pressed_{};
};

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
